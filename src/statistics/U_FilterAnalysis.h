// The filter assistant's analysis of one filter kind: for a filter tag or a
// place code, the value of that kind for every drawing of a range, with the
// names under which the assistant shows it. Which kinds it knows, their
// names, series and inputs are the table in U_FilterAnalysis.cpp.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The place codes that stand in for a filter tag: the digit at one place of
// every drawing.
inline constexpr int ThousandPlaceCode = 100;
inline constexpr int HundredPlaceCode = 101;
inline constexpr int TenPlaceCode = 102;
inline constexpr int UnitsPlaceCode = 103;

// What the condition dialog under the assistant holds for the entry being
// built: the sub-kind (tags 22 to 24; -1 for none), the two bounds of a
// range (tag 25), the numbers text (tags 26 and 29 to 37) and the residue or
// multiple items with their checks (tags 29 to 37).
struct ConditionEntryInputs
{
    int subKind = -1;
    QString rangeLow;
    QString rangeHigh;
    QString numbers;
    QList<QPair<QString, bool>> residueItems;
};

struct FilterAnalysis
{
    bool analysed = false; // false: nothing to show for this tag
    QString displayName; // heads the frequency table, starts the chart title
    QString qualifier; // in parentheses behind the display name
    QStringList values; // one decimal text per drawing (one fewer for "Same Last Drawn")
};

// "Position: " and the positions joined by ","; "Position: " alone for none.
QString analysisPositionsText(const std::vector<int> &positions);

// The caption that the kind gives the whole window, when it gives one.
std::optional<QString> analysisCaption(int tag);

// The analysis of the kind over the drawings' numbers texts. A kind that
// takes its entry from a condition dialog analyses nothing without `entry`,
// and so do tags without an entry in the table and a sub-kind outside its
// list. A numbers or group text that is no number list throws EConvertError;
// a position beyond a drawing's numbers is passed over, as the series do.
FilterAnalysis analyseFilter(int tag, const QStringList &drawings, const std::vector<int> &positions, int positionCount,
                             int maxNumber, const std::optional<ConditionEntryInputs> &entry);
