// Default conditions of the base filters from the lottery's last drawings:
// for every measure the range of values it took over the drawings, for every
// place the digits that stood there.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DataQuery;

// How many of the newest drawings the defaults are taken from.
inline constexpr int DefaultConditionDrawings = 20;

// "1 2 3": every position of a lottery of that many positions.
QString defaultPositionsText(int positions);

// Whether the base filter of the tag gets a default computed (and a step of
// the progress shown): the measures 1 to 21 and the places 41 to 44, but the
// thousands place only in a game of four positions.
bool hasComputedDefault(int tag, int positions);

// The default condition of the base filter of the tag over the drawings'
// numbers texts (oldest first): "low-high" for a measure, the digits seen for
// a place. The thousands place of a game of three positions gets the empty
// condition. Nothing, so that the row keeps its condition, for any other tag
// and for Same Last Drawn over a single drawing. Throws EConvertError on a
// text that is no number list.
std::optional<QString> defaultCondition(int tag, const QStringList &drawings, int positions);

// Writes its default condition, with every position, into each row of the
// query that has one, in one transaction once every default is computed;
// onStep(tag) runs before a default is computed. A failure writes nothing.
// The query stands on its first row before and after.
void BuildDefaultConditions(DataQuery *filters, const QStringList &drawings, int positions,
                            const std::function<void(int tag)> &onStep);
