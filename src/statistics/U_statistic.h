// Routines that tabulate a series of values: the frequency table of a list of
// value texts, with its summary rows, and the bars of its chart; the ranking
// of numbers by how often they were drawn; and the line chart and frequency
// table of one column of a statistics page.
#pragma once

#include "Exception.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

// One bar: a distinct value text and how many values are that text.
struct DistributionBar
{
    QString label;
    int count;
    bool operator==(const DistributionBar &) const = default;
};

// One row of the frequency table "tmp": value, count and share, as texts.
struct DistributionRow
{
    QString value;
    QString count;
    QString share;
    bool operator==(const DistributionRow &) const = default;
};

struct ValueDistribution
{
    std::vector<DistributionBar> bars; // in the byte order of the texts
    std::vector<DistributionRow> rows; // one per distinct text, then the six summary rows
    // A text that is no integer stops the rows there; the rows before it
    // are kept, and the caller raises the error after writing them.
    std::optional<EConvertError> failure;
};

// The distinct texts in byte order (10 before 2). A row shows its text read
// as an integer and counts the values that are exactly that integer's decimal
// text, so "05" has a bar of its own but its row counts the "5"s. Without
// values the table holds "Total" 0 and summary rows without figures.
ValueDistribution valueDistribution(const QStringList &values);

// The largest highest number that NumbersByFrequency ranks up to.
inline constexpr int FrequencyMaxNumber = 80;

// The numbers 0 to maxNumber ranked by how often they stand at the 1-based
// positions of the drawings: the most frequent first, equal counts in
// ascending order, numbers never drawn last. Every number of a game is
// ranked, 0 included, so a digit game always gets all ten digits; maxNumber
// is taken within 0 to FrequencyMaxNumber. A position outside a drawing's
// numbers, and a number outside 0 to maxNumber, add nothing. Returns
// maxNumber + 1 numbers.
std::vector<int> NumbersByFrequency(std::span<const std::vector<int>> drawings, std::span<const int> positions,
                                    int maxNumber);

// One point of a column's line chart: the row's index, its cell read as an
// integer (0 for a text that is none) and the row's label.
struct ColumnPoint
{
    int x;
    int y;
    QString label;
    bool operator==(const ColumnPoint &) const = default;
};

struct ColumnDistribution
{
    std::vector<ColumnPoint> points; // one per non-empty cell
    std::vector<DistributionRow> rows; // empty when no cell holds a text
};

// A column of cells, with the labels of their rows: an empty cell adds no
// point but keeps its index. Unlike valueDistribution, a row shows the cell
// text itself and counts the cells of exactly that text; shares are of the
// non-empty cells; "Max" and "Min" are texts, the first in byte order among
// equal values. Without a non-empty cell there are no rows at all.
ColumnDistribution columnDistribution(const QStringList &labels, const QStringList &cells);
