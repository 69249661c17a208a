// The filter assistant's analysis of one kind over a range of drawings, and
// the column of a statistics page as a line chart with its frequency table.

#include "Exception.h"
#include "TestSupport.h"
#include "U_FilterAnalysis.h"
#include "U_statistic.h"

#include <gtest/gtest.h>

namespace {

// Worked for tag 1 at positions 1 and 3: 1 and 3 give 2, 5 and 0 give 1, and 2 and 5 give 1. The
// sums for tag 6 are 10, 19 and 18.
const QStringList Drawings = {QStringLiteral("1 2 3 4"), QStringLiteral("5 5 0 9"), QStringLiteral("2 3 5 8")};
const std::vector<int> AllFour = {1, 2, 3, 4};

ConditionEntryInputs subKind(int index)
{
    ConditionEntryInputs entry;
    entry.subKind = index;
    return entry;
}

ConditionEntryInputs range(const char *low, const char *high)
{
    ConditionEntryInputs entry;
    entry.rangeLow = QString::fromLatin1(low);
    entry.rangeHigh = QString::fromLatin1(high);
    return entry;
}

// The numbers text and the residue items make up the condition entry that filter groups read.
ConditionEntryInputs numbers(const char *text, QList<QPair<QString, bool>> items = {})
{
    ConditionEntryInputs entry;
    entry.numbers = QString::fromLatin1(text);
    entry.residueItems = std::move(items);
    return entry;
}

QList<QPair<QString, bool>> items(std::initializer_list<std::pair<const char *, bool>> list)
{
    QList<QPair<QString, bool>> result;
    for (const auto &[text, checked] : list)
        result.append({QString::fromLatin1(text), checked});
    return result;
}

// An empty entry stands for a condition dialog that was never opened.
struct Case
{
    int tag;
    std::optional<ConditionEntryInputs> entry;
    std::vector<int> positions;
    int positionCount;
    const char *name;
    const char *qualifier;
    QStringList values;
};

TEST(FilterAnalysisTest, EveryKindHasItsNameQualifierAndValues)
{
    // The range 0 to 4 holds 4 of the numbers in 1 2 3 4, only 0 in 5 5 0 9, and 2 and 3 in 2 3 5
    // 8. The group filters count distinct members present, so 5 5 0 9 gives 2 for "5 9" and 3 for
    // the residue-0,2 set. Checked items join the name in list order. With three positions, tag
    // 101 reads the first numbers and tag 103 the third.
    const QList<Case> cases = {
        {1, std::nullopt, {1, 3}, 4, "Odd", "Position: 1,3", {"2", "1", "1"}},
        {6, std::nullopt, AllFour, 4, "Number Sum", "Position: 1,2,3,4", {"10", "19", "18"}},
        {2, std::nullopt, {}, 4, "Even", "Position: ", {"0", "0", "0"}},
        // One value per drawing after the first.
        {21, std::nullopt, AllFour, 4, "Same Last Drawn", "Position: 1,2,3,4", {"0", "1"}},
        {22, subKind(4), AllFour, 4, "Prime", "Position: 1,2,3,4", {"2", "2", "3"}},
        {23, subKind(1), AllFour, 4, "High Numbers Sum", "Position: 1,2,3,4", {"0", "19", "13"}},
        {23, subKind(6), {4}, 4, "The Unit Number Sum", "Position: 4", {"4", "9", "8"}},
        {24, subKind(5), {1, 2, 3}, 4, "Successive 3", "Position: 1,2,3", {"1", "0", "0"}},
        {25, range("0", "4"), AllFour, 4, "Range Filter (0-4)", "Position: 1,2,3,4", {"4", "1", "2"}},
        {26, numbers(" 5 9 "), AllFour, 4, "Number Groups Filter (5 9)", "Position: 1,2,3,4", {"0", "2", "1"}},
        {26, numbers(""), AllFour, 4, "Number Groups Filter ()", "Position: 1,2,3,4", {"0", "0", "0"}},
        {29,
         numbers("0 2 3 5 6 8 9", items({{"0", true}, {"1", false}, {"2", true}})),
         AllFour,
         4,
         "Divided by 3 (0,2)",
         "Position: 1,2,3,4",
         {"2", "3", "4"}},
        {36, numbers(""), AllFour, 4, "Divided by 10 ()", "Position: 1,2,3,4", {"0", "0", "0"}},
        {37,
         numbers("0 2 3 4 6 8 9", items({{"7", false}, {"5", false}, {"3", true}, {"2", true}, {"1", false}})),
         AllFour,
         4,
         "Multiple Filter (3,2)",
         "Position: 1,2,3,4",
         {"3", "2", "3"}},
        // Positions aside.
        {45, std::nullopt, {1}, 4, "Different Number Count", "Different Number Count", {"4", "3", "4"}},
        {100, std::nullopt, {}, 4, "Position 1 Number", "Position 1", {"1", "5", "2"}},
        {101, std::nullopt, {}, 4, "Position 2 Number", "Position 2", {"2", "5", "3"}},
        {101, std::nullopt, {}, 3, "Position 2 Number", "Position 2", {"1", "5", "2"}},
        {103, std::nullopt, {}, 3, "Position 4 Number", "Position 4", {"3", "0", "5"}},
    };
    for (const Case &c : cases) {
        // Each failure is labelled with its tag and name.
        SCOPED_TRACE(testing::Message() << "tag " << c.tag << " " << c.name);
        const FilterAnalysis analysis = analyseFilter(c.tag, Drawings, c.positions, c.positionCount, 9, c.entry);
        EXPECT_TRUE(analysis.analysed);
        EXPECT_EQ(analysis.displayName, QString::fromLatin1(c.name));
        EXPECT_EQ(analysis.qualifier, QString::fromLatin1(c.qualifier));
        EXPECT_EQ(analysis.values, c.values);
    }
}

TEST(FilterAnalysisTest, KindsWithoutAnAnalysisOrTheirEntryGiveNothing)
{
    // The list kinds, the place-digit tags themselves and the unknown ones.
    for (const int tag : {0, 27, 28, 38, 39, 40, 41, 42, 43, 44, 46, 99, 104}) {
        // A valid numbers entry is passed, so the lack of an analysis comes from the tag itself.
        EXPECT_FALSE(analyseFilter(tag, Drawings, AllFour, 4, 9, numbers("1")).analysed) << tag;
    }
    // The kinds that read a condition dialog, opened without one.
    for (const int tag : {22, 23, 24, 25, 26, 29, 33, 37})
        EXPECT_FALSE(analyseFilter(tag, Drawings, AllFour, 4, 9, std::nullopt).analysed) << tag;
    // No sub-kind selected, or one beyond the list.
    for (const auto &[tag, index] : {std::pair {22, -1}, {22, 5}, {23, 7}, {24, 8}, {24, -1}})
        EXPECT_FALSE(analyseFilter(tag, Drawings, AllFour, 4, 9, subKind(index)).analysed) << tag << " " << index;
}

TEST(FilterAnalysisTest, AnEmptyRangeGivesNoValues)
{
    for (const int tag : {1, 7, 14, 21, 45, 100, 103}) {
        // An empty range is still analysed, and it yields an empty list of values.
        const FilterAnalysis analysis = analyseFilter(tag, {}, AllFour, 4, 9, std::nullopt);
        EXPECT_TRUE(analysis.analysed) << tag;
        EXPECT_TRUE(analysis.values.isEmpty()) << tag;
    }
}

TEST(FilterAnalysisTest, UnreadableTextsFail)
{
    // A non-numeric group text, an empty range bound, and a drawing containing "y" all raise
    // EConvertError.
    EXPECT_THROW(analyseFilter(26, Drawings, AllFour, 4, 9, numbers("1 x")), EConvertError);
    EXPECT_THROW(analyseFilter(25, Drawings, AllFour, 4, 9, range("0", "")), EConvertError);
    EXPECT_THROW(analyseFilter(1, {QStringLiteral("1 2 y 4")}, AllFour, 4, 9, std::nullopt), EConvertError);
}

TEST(FilterAnalysisTest, ABonusPositionBeyondTheDrawnNumbersAddsNothing)
{
    // The fifth position lies past the four drawn numbers, so each sum equals the first number
    // alone. The qualifier still lists position 5.
    const FilterAnalysis analysis = analyseFilter(6, Drawings, {1, 5}, 4, 9, std::nullopt);
    EXPECT_EQ(analysis.values, (QStringList {"1", "5", "2"}));
    EXPECT_EQ(analysis.qualifier, QStringLiteral("Position: 1,5"));
}

TEST(FilterAnalysisTest, SomeKindsNameTheWholeWindow)
{
    EXPECT_EQ(analysisCaption(45), QStringLiteral("Different Number Count"));
    EXPECT_EQ(analysisCaption(101), QStringLiteral("Hundred"));
    EXPECT_EQ(analysisCaption(102), QStringLiteral("Ten"));
    EXPECT_EQ(analysisCaption(103), QStringLiteral("Units"));
    for (const int tag : {0, 1, 6, 22, 100})
        EXPECT_FALSE(analysisCaption(tag).has_value()) << tag;
}

QStringList labels(int n)
{
    QStringList result;
    for (int i = 1; i <= n; ++i)
        result.append(QStringLiteral("1/%1/2026").arg(i));
    return result;
}

std::vector<DistributionRow> rows(std::initializer_list<std::array<const char *, 3>> list)
{
    std::vector<DistributionRow> result;
    for (const auto &[value, count, share] : list)
        result.push_back({QString::fromLatin1(value), QString::fromLatin1(count), QString::fromLatin1(share)});
    return result;
}

TEST(ColumnDistributionTest, PointsPerRowAndTheTableOfTheTexts)
{
    // The rows run in text order, so "10" sorts before "2". The average is over the distinct
    // values: (10 + 2 + 3) / 3 = 5.00. The shares are 1/4 = 25.00% and 2/4 = 50.00%.
    const ColumnDistribution column = columnDistribution(labels(4), {"3", "3", "10", "2"});
    EXPECT_EQ(column.points,
              (std::vector<ColumnPoint> {{0, 3, QStringLiteral("1/1/2026")},
                                         {1, 3, QStringLiteral("1/2/2026")},
                                         {2, 10, QStringLiteral("1/3/2026")},
                                         {3, 2, QStringLiteral("1/4/2026")}}));
    EXPECT_EQ(column.rows,
              rows({{"10", "1", "25.00%"},
                    {"2", "1", "25.00%"},
                    {"3", "2", "50.00%"},
                    {"Total", "4", "100%"},
                    {"Max Frequency", "2", ""},
                    {"Min Frequency", "1", ""},
                    {"Max", "10", ""},
                    {"Min", "2", ""},
                    {"Average", "5.00", ""}}));
}

TEST(ColumnDistributionTest, EmptyCellsKeepTheirPlaceButCountNowhere)
{
    // Empty cells produce no point, but the remaining points keep their row index as x. Only the
    // two "4"s are counted, so 2/2 gives 100.00%.
    const ColumnDistribution column = columnDistribution(labels(4), {"", "4", "", "4"});
    EXPECT_EQ(column.points,
              (std::vector<ColumnPoint> {{1, 4, QStringLiteral("1/2/2026")}, {3, 4, QStringLiteral("1/4/2026")}}));
    EXPECT_EQ(column.rows.front(), rows({{"4", "2", "100.00%"}}).front());
    EXPECT_EQ(column.rows[1], rows({{"Total", "2", "100%"}}).front());
}

TEST(ColumnDistributionTest, TextsAreKeptAsWrittenAndReadAsZeroWhenNoNumber)
{
    // "05" and "5" are rows of their own; among equal values the first in
    // byte order is Max; a text that is no number reads 0.
    const ColumnDistribution column = columnDistribution(labels(5), {"5", "05", "1 3", "3", "5"});
    EXPECT_EQ(column.points[2], (ColumnPoint {2, 0, QStringLiteral("1/3/2026")}));
    EXPECT_EQ(column.rows,
              rows({{"05", "1", "20.00%"},
                    {"1 3", "1", "20.00%"},
                    {"3", "1", "20.00%"},
                    {"5", "2", "40.00%"},
                    {"Total", "5", "100%"},
                    {"Max Frequency", "2", ""},
                    {"Min Frequency", "1", ""},
                    {"Max", "05", ""},
                    {"Min", "1 3", ""},
                    {"Average", "3.25", ""}}));
}

TEST(ColumnDistributionTest, AColumnWithoutTextsHasNoTable)
{
    // No texts, or only empty ones, give neither points nor a table; not even the Total row is
    // written.
    for (const QStringList &cells : {QStringList {}, QStringList {"", ""}}) {
        const ColumnDistribution column = columnDistribution(labels(int(cells.size())), cells);
        EXPECT_TRUE(column.points.empty());
        EXPECT_TRUE(column.rows.empty());
    }
}

} // namespace
