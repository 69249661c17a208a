// The figures of the Base, AC, Drawings Distributing, Drawings, Hot-Cold,
// Odd-Even and Highi-Low pages, and the ranking of numbers by frequency.

#include "Exception.h"
#include "TestSupport.h"
#include "U_DrawingFigures.h"
#include "U_statistic.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

// Rows labelled d1, d2, ... with the numbers texts.
StatisticRows rowsOf(const QStringList &numbers)
{
    // Each label is numbered from the count of lines built so far. The text follows "dN "
    // unchanged, so cell 1 keeps any spaces it had.
    QStringList lines;
    for (const QString &text : numbers)
        lines.append(QStringLiteral("d%1 ").arg(lines.size() + 1) + text);
    return StatisticRows(lines);
}

// By default there are four positions and a highest number of 9.
StatisticInputs inputsOf(std::vector<int> positions, int positionCount = 4, int maxNumber = 9)
{
    StatisticInputs inputs;
    inputs.positions = std::move(positions);
    inputs.positionCount = positionCount;
    inputs.maxNumber = maxNumber;
    return inputs;
}

QStringList column(const StatisticTable &table, int c)
{
    QStringList cells;
    for (const QStringList &row : table.rows)
        cells.append(c < row.size() ? row[c] : QStringLiteral("<none>"));
    return cells;
}

// Cells are separated by "|". A trailing "|" yields a final empty cell.
QStringList split(const char *texts)
{
    return QString::fromLatin1(texts).split(u'|');
}

TEST(BasePage, TheMeasuresOfADrawingFillColumnsTwoToTwentyOne)
{
    // Worked numbers for 3 7 7 2: the sum is 3 + 7 + 7 + 2 = 19, and the average shows 4, so 4.75
    // is cut to an integer. The minimum is 2 and the maximum 7. The hidden columns 9 and 10 are
    // the unit sum and unit different.
    const StatisticTable table
        = CalcComprehensiveAnalyze(rowsOf({QStringLiteral(" 3 7 7 2 ")}), inputsOf({1, 2, 3, 4}));
    ASSERT_EQ(table.rows.size(), 1u);
    // Odd, even, high, low, prime, sum, average, unit sum, unit different,
    // successive, groups, odd and even successive, minimum, maximum,
    // first-last, max, smallest and different distance, AC, same as last.
    EXPECT_EQ(table.rows[0], split("d1| 3 7 7 2 |3|1|2|2|4|19|4|19|3|0|0|3|0|2|7|5|5|0|3|4|0"));
    EXPECT_EQ(table.hidden, (QSet<int> {9, 10}));
    EXPECT_EQ(table.widths, (QMap<int, int> {{1, 60}}));
    EXPECT_TRUE(table.titles.isEmpty());

    // The AC page gives the same value, 4, that the Base page writes in its AC column.
    const StatisticTable ac = CalcACA(rowsOf({QStringLiteral("3 7 7 2")}), inputsOf({1, 2, 3, 4}));
    EXPECT_EQ(ac.rows, (std::vector<QStringList> {split("d1|3 7 7 2|4")}));
    EXPECT_EQ(ac.widths, (QMap<int, int> {{1, 60}}));
    EXPECT_TRUE(ac.hidden.isEmpty());
}

TEST(BasePage, TheLastColumnCountsEachRowAgainstTheRowAboveIt)
{
    const StatisticRows rows
        = rowsOf({QStringLiteral("1 2 3 4"), QStringLiteral("4 4 5 6"), QStringLiteral("4 5 6 7")});
    struct Case
    {
        const char *name;
        std::vector<int> positions;
        QStringList expected;
    };
    // For row 2 (4 4 5 6 against 1 2 3 4), both 4s count, giving 2. For row 3 (4 5 6 7 against 4 4
    // 5 6), 4, 5 and 6 give 3.
    const std::vector<Case> cases = {
        // Each occurrence in the row counts; a repeat in the row above adds nothing.
        {"every position", {1, 2, 3, 4}, split("0|2|3")},
        {"positions 1 and 2: 4 4 against 1 2, then 4 5 against 4 4", {1, 2}, split("0|0|1")},
        {"no position", {}, split("0|0|0")},
    };
    // Column 22 is the same-as-last count. The first row has no row above it and always gets 0.
    for (const Case &c : cases)
        EXPECT_EQ(column(CalcComprehensiveAnalyze(rows, inputsOf(c.positions)), 22), c.expected) << c.name;

    // A range of one drawing has no row above it.
    EXPECT_EQ(column(CalcComprehensiveAnalyze(rowsOf({QStringLiteral("4 4 5 6")}), inputsOf({1, 2, 3, 4})), 22),
              split("0"));
    // An empty range produces no rows.
    EXPECT_TRUE(CalcComprehensiveAnalyze({}, inputsOf({1, 2, 3, 4})).rows.empty());
    // The measures follow the positions, in their order.
    EXPECT_EQ(column(CalcComprehensiveAnalyze(rows, inputsOf({3, 4})), 7), split("7|11|13"));
}

// Each ten-column block holds the digits 0 to 9. The digit d of the k-th listed position (counting
// from 0) goes to column 2 + 10k + d; for example, position 4 with digit 7 goes to 2 + 30 + 7 =
// 39. The block follows the order in the position list, not the position number, and a skipped
// non-digit keeps its block.
TEST(DistributingPage, EachCheckedPositionWritesItsDigitIntoItsBlock)
{
    struct Case
    {
        const char *name;
        QString numbers;
        std::vector<int> positions;
        int positionCount;
        QMap<int, QString> cells; // the written cells from column 2 on
    };
    const std::vector<Case> cases = {
        {"four positions",
         QStringLiteral("3 0 7 7"),
         {1, 2, 3, 4},
         4,
         {{5, QStringLiteral("3")}, {12, QStringLiteral("0")}, {29, QStringLiteral("7")}, {39, QStringLiteral("7")}}},
        {"digit 0 first stands in column 2",
         QStringLiteral("0 9 1"),
         {1, 2, 3},
         3,
         {{2, QStringLiteral("0")}, {21, QStringLiteral("9")}, {23, QStringLiteral("1")}}},
        {"positions 2 and 4 fill blocks 1 and 2",
         QStringLiteral("1 2 3 4"),
         {2, 4},
         4,
         {{4, QStringLiteral("2")}, {16, QStringLiteral("4")}}},
        {"a bonus position fills block 4",
         QStringLiteral("1 2 3 6"),
         {1, 2, 3, 4},
         3,
         {{3, QStringLiteral("1")}, {14, QStringLiteral("2")}, {25, QStringLiteral("3")}, {38, QStringLiteral("6")}}},
        {"a fifth entry has no block",
         QStringLiteral("1 2 3 4 5"),
         {1, 2, 3, 4, 5},
         4,
         {{3, QStringLiteral("1")}, {14, QStringLiteral("2")}, {25, QStringLiteral("3")}, {36, QStringLiteral("4")}}},
        {"a number that is no digit is left out",
         QStringLiteral("12 3 10 4"),
         {1, 2, 3, 4},
         4,
         {{15, QStringLiteral("3")}, {36, QStringLiteral("4")}}},
    };
    for (const Case &c : cases) {
        const StatisticTable table
            = CalcDrawingsDistributing(rowsOf({c.numbers}), inputsOf(c.positions, c.positionCount));
        ASSERT_EQ(table.rows.size(), 1u) << c.name;
        const QStringList &row = table.rows[0];
        // There are 82 cells: the label, the text, and eight blocks of ten.
        EXPECT_EQ(row.size(), 82) << c.name;
        EXPECT_EQ(row.mid(0, 2), (QStringList {QStringLiteral("d1"), c.numbers})) << c.name;
        QMap<int, QString> written;
        // Only non-empty cells from column 2 on are collected, so any cell written outside the
        // expected ones makes the maps differ.
        for (int col = 2; col < row.size(); ++col) {
            if (!row[col].isEmpty())
                written.insert(col, row[col]);
        }
        EXPECT_EQ(written, c.cells) << c.name;
    }
}

TEST(DistributingPage, ShowsFourBlocksForFourPositionsAndThreeOtherwise)
{
    for (const int positions : {3, 4}) {
        // An empty range still sets the grid up.
        const StatisticTable table = CalcDrawingsDistributing({}, inputsOf({1, 2}, positions));
        const int shown = positions * 10;
        QMap<int, QString> titles;
        QMap<int, int> colors;
        const std::array<int, 4> blockColors = {128, 32768, 8388608, 8421376};
        QSet<int> hidden;
        for (int c = 2; c <= shown + 1; ++c) {
            titles.insert(c, QString::number((c - 2) % 10));
            colors.insert(c, blockColors[std::size_t((c - 2) / 10)]);
        }
        for (int c = shown + 2; c <= 81; ++c)
            hidden.insert(c);
        EXPECT_EQ(table.titles, titles) << positions;
        EXPECT_EQ(table.colors, colors) << positions;
        EXPECT_EQ(table.hidden, hidden) << positions;
        EXPECT_EQ(table.widths, (QMap<int, int> {{1, 60}})) << positions;
    }
}

TEST(DrawingsPage, ShowsTheNumbersAtTheCheckedPositionsAndHidesTheRest)
{
    QStringList sixteen;
    // The sixteen digits are 1 to 9, then 0, then 1 to 6.
    for (int i = 1; i <= 16; ++i)
        sixteen.append(QString::number(i % 10));
    struct Case
    {
        const char *name;
        QString numbers;
        std::vector<int> positions;
        QStringList values;
        QSet<int> hidden;
    };
    QSet<int> fromFive, fromTwo;
    for (int c = 5; c <= 16; ++c)
        fromFive.insert(c);
    for (int c = 2; c <= 16; ++c)
        fromTwo.insert(c);
    std::vector<int> all16(16);
    std::iota(all16.begin(), all16.end(), 1);
    // The values sit from column 2 on, and every column from 2 + the value count up to 16 is
    // hidden. A repeated position shows its number twice. Sixteen positions give only fifteen
    // values, and nothing is hidden.
    const std::vector<Case> cases = {
        {"three positions", QStringLiteral("3 0 7 7"), {1, 3, 4}, split("3|7|7"), fromFive},
        {"in the order of the positions", QStringLiteral("3 0 7 8"), {2, 4, 4}, split("0|8|8"), fromFive},
        {"no position", QStringLiteral("3 0 7 7"), {}, {}, fromTwo},
        {"no more than fifteen", sixteen.join(u' '), all16, sixteen.mid(0, 15), {}},
    };
    for (const Case &c : cases) {
        const StatisticTable table = CalcDrawingsNumber(rowsOf({c.numbers}), inputsOf(c.positions));
        ASSERT_EQ(table.rows.size(), 1u) << c.name;
        EXPECT_EQ(table.rows[0], QStringList({QStringLiteral("d1"), c.numbers}) + c.values) << c.name;
        EXPECT_EQ(table.hidden, c.hidden) << c.name;
        EXPECT_EQ(table.widths, (QMap<int, int> {{1, 60}})) << c.name;
    }
}

TEST(NumbersByFrequency, RanksEveryNumberOfTheGameByCount)
{
    using Lists = std::vector<std::vector<int>>;
    struct Case
    {
        const char *name;
        Lists drawings;
        std::vector<int> positions;
        int maxNumber;
        std::vector<int> expected;
    };
    std::vector<int> upTo80(81);
    std::iota(upTo80.begin(), upTo80.end(), 0);
    // In the first case, 1 is drawn three times, 2 twice, and 3, 4, 5 and 9 once, so 0, 6, 7 and 8
    // (never drawn) follow in ascending order. Only listed positions that fall inside a drawing
    // count, and numbers above maxNumber are skipped. The range is clamped to 0 to 80: 200 gives
    // 81 numbers and -3 gives only 0.
    const std::vector<Case> cases = {
        {"counts, then ties ascending, 0 ranked too",
         {{1, 2, 3}, {1, 4, 5}, {2, 1, 9}},
         {1, 2, 3},
         9,
         {1, 2, 3, 4, 5, 9, 0, 6, 7, 8}},
        {"0 drawn most", {{0, 0, 5}, {0, 7, 7}}, {1, 2, 3}, 9, {0, 7, 5, 1, 2, 3, 4, 6, 8, 9}},
        {"only the positions count", {{9, 1, 1}, {9, 2, 2}}, {1}, 9, {9, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"a position past a drawing adds nothing", {{3}, {4, 4}}, {1, 2}, 9, {4, 3, 0, 1, 2, 5, 6, 7, 8, 9}},
        {"positions outside are passed over", {{3, 4}}, {0, -1, 7, 2}, 9, {4, 0, 1, 2, 3, 5, 6, 7, 8, 9}},
        {"numbers above the game's are not counted", {{12, 3}, {81, 3}}, {1, 2}, 9, {3, 0, 1, 2, 4, 5, 6, 7, 8, 9}},
        {"nothing drawn", {}, {1, 2, 3}, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"a highest number of 80",
         {{80, 80, 1}},
         {1, 2, 3},
         80,
         [&] {
             // Here 80 is drawn twice and 1 once, then the never-drawn numbers follow in ascending
             // order: 0, then 2 to 79.
             std::vector<int> v = {80, 1, 0};
             for (int n = 2; n < 80; ++n)
                 v.push_back(n);
             return v;
         }()},
        {"no more than 80", {}, {1}, 200, upTo80},
        {"no fewer than 0", {{0}}, {1}, -3, {0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumbersByFrequency(c.drawings, c.positions, c.maxNumber), c.expected) << c.name;
}

// The hot, cold and middle groups and hits of a row, columns 2 to 7.
QStringList hotCold(const StatisticTable &table, std::size_t row)
{
    // The six cells are the hot, cold and middle groups, then the hits in each.
    return table.rows.at(row).mid(2);
}

TEST(HotColdPage, RanksUpToTwentyRowsBeforeEachRow)
{
    const StatisticTable table = CalcHotCold(
        rowsOf({QStringLiteral("1 2 3"), QStringLiteral("1 4 5"), QStringLiteral("2 1 9"), QStringLiteral("1 6 9")}),
        inputsOf({1, 2, 3}));
    // Four drawings plus a closing "Next Drawing" row make five rows.
    ASSERT_EQ(table.rows.size(), 5u);
    const QStringList zeros = split("0|0|0|0|0|0");
    EXPECT_EQ(hotCold(table, 0), zeros);
    // Row 1 has a row before it, but ranks nothing either.
    EXPECT_EQ(hotCold(table, 1), zeros);
    // 1 twice, then 2 3 4 5 once: ties ascend, so they descend in the cold group.
    EXPECT_EQ(hotCold(table, 2), split("01 02 03|09 08 07|04 05 00 06|2|1|0"));
    EXPECT_EQ(hotCold(table, 3), split("01 02 03|08 07 06|04 05 09 00|1|1|1"));
    // The closing row ranks all four rows: 1 four times, 2 and 9 twice each, and 3 to 6 once.
    EXPECT_EQ(table.rows[4], split("Next Drawing| ============== |01 02 09|08 07 00|03 04 05 06|0|0|0"));
    EXPECT_EQ(table.widths, (QMap<int, int> {{1, 60}, {2, 270}, {3, 270}, {4, 270}}));
    EXPECT_EQ(column(table, 0), split("d1|d2|d3|d4|Next Drawing"));
}

TEST(HotColdPage, ShortRangesLongRangesAndNoPositions)
{
    const QStringList zeros = split("0|0|0|0|0|0");
    // An empty range leaves one row of zeros without a drawing.
    EXPECT_EQ(CalcHotCold({}, inputsOf({1, 2, 3})).rows, (std::vector<QStringList> {split("||0|0|0|0|0|0")}));
    const StatisticTable one = CalcHotCold(rowsOf({QStringLiteral("1 2 3")}), inputsOf({1, 2, 3}));
    EXPECT_EQ(one.rows, (std::vector<QStringList> {split("d1|1 2 3|0|0|0|0|0|0")}));
    const StatisticTable two
        = CalcHotCold(rowsOf({QStringLiteral("7 7 7"), QStringLiteral("8 8 7")}), inputsOf({1, 2, 3}));
    ASSERT_EQ(two.rows.size(), 3u);
    EXPECT_EQ(hotCold(two, 1), zeros);
    // Ranking both rows gives 7 four times, then 8 twice, and the undrawn numbers in ascending
    // order.
    EXPECT_EQ(two.rows[2], split("Next Drawing| ============== |07 08 00|09 06 05|01 02 03 04|0|0|0"));

    // 25 rows: the first five are all 9s, which only the rows within 20 of them see.
    QStringList numbers;
    // From row 5 on, each row repeats 4, 2 and 3 in turn (i % 3 + 2), followed by 1.
    for (int i = 0; i < 25; ++i)
        numbers.append(i < 5 ? QStringLiteral("9 9 9") : QStringLiteral("%1 %1 1").arg(i % 3 + 2));
    const StatisticTable many = CalcHotCold(rowsOf(numbers), inputsOf({1, 2, 3}));
    ASSERT_EQ(many.rows.size(), 26u);
    // Row 24 ranks rows 4 to 23: one drawing of 9s is left.
    EXPECT_EQ(hotCold(many, 24).mid(0, 3), split("01 04 02|08 07 06|03 09 00 05"));
    EXPECT_EQ(hotCold(many, 24).mid(3), split("3|0|0"));
    // The closing row ranks rows 5 to 24: no 9 at all.
    EXPECT_EQ(hotCold(many, 25).mid(0, 3), split("01 02 04|09 08 07|03 00 05 06"));

    // No position: nothing is counted, every number ties and nothing hits.
    const StatisticTable none = CalcHotCold(
        rowsOf({QStringLiteral("1 2 3"), QStringLiteral("1 2 3"), QStringLiteral("1 1 1")}), inputsOf({}));
    // Every number ties, so the ranking is 0 to 9 in ascending order.
    EXPECT_EQ(hotCold(none, 2), split("00 01 02|09 08 07|03 04 05 06|0|0|0"));

    // A number in a group hits once per occurrence.
    const StatisticTable repeats = CalcHotCold(
        rowsOf({QStringLiteral("1 2 3"), QStringLiteral("1 2 3"), QStringLiteral("1 1 0")}), inputsOf({1, 2, 3}));
    // The ranking is 1, 2, 3, then 0, 4, ... 9. In the row 1 1 0, the two 1s hit the hot group
    // twice and the 0 hits the middle once.
    EXPECT_EQ(hotCold(repeats, 2), split("01 02 03|09 08 07|00 04 05 06|2|0|1"));
}

TEST(HotColdPage, GroupsFollowTheGamesHighestNumber)
{
    // 0 to 20: 21 numbers, seven in each group.
    const StatisticTable table
        = CalcHotCold(rowsOf({QStringLiteral("20 12 3"), QStringLiteral("12 5 3"), QStringLiteral("12 20 3")}),
                      inputsOf({1, 2, 3}, 3, 20));
    // Ranking rows 0 and 1 puts 3 and 12 twice, then 5 and 20 once. With 21 numbers each group
    // holds seven, against three, three and four when the highest number is 9. All three numbers
    // in 12 20 3 are hot.
    EXPECT_EQ(hotCold(table, 2), split("03 12 05 20 00 01 02|19 18 17 16 15 14 13|04 06 07 08 09 10 11|3|0|0"));
}

TEST(OddEvenAndHighLowPages, SplitTheNumbersIntoTwoClasses)
{
    struct Case
    {
        const char *name;
        QString numbers;
        std::vector<int> positions;
        int maxNumber;
        // Each side has seven cells: the two number lists, the two counts, the two sums, and one
        // digit per position. An odd or high number is written 1, and an even or low number 0.
        QStringList oddEven, lowHigh; // columns 2 to 8
    };
    // The lists and digits keep the position order, and a class with no numbers writes "0". With a
    // highest number of 9, 5 counts as high. With 20, 11 is high and 10 is low.
    const std::vector<Case> cases = {
        {"1 2 3",
         QStringLiteral("1 2 3"),
         {1, 2, 3},
         9,
         split("01 03 |02 |2|1|4|2|101"),
         split("01 02 03 |0|3|0|6|0|000")},
        {"0 is even, low and written 00",
         QStringLiteral("5 0 9"),
         {1, 2, 3},
         9,
         split("05 09 |00 |2|1|14|0|101"),
         split("00 |05 09 |1|2|0|14|101")},
        {"no odd number",
         QStringLiteral("2 4 6"),
         {1, 2, 3},
         9,
         split("0|02 04 06 |0|3|0|12|000"),
         split("02 04 |06 |2|1|6|6|001")},
        {"a repeat counts twice",
         QStringLiteral("3 3 8"),
         {1, 2, 3},
         9,
         split("03 03 |08 |2|1|6|8|110"),
         split("03 03 |08 |2|1|6|8|001")},
        {"in the order of the positions",
         QStringLiteral("1 2 3 4"),
         {4, 1},
         9,
         split("01 |04 |1|1|1|4|01"),
         split("04 01 |0|2|0|5|0|00")},
        {"no position", QStringLiteral("1 2 3"), {}, 9, split("0|0|0|0|0|0|"), split("0|0|0|0|0|0|")},
        {"the high bound follows the highest number",
         QStringLiteral("12 3 11 10"),
         {1, 2, 3, 4},
         20,
         split("03 11 |12 10 |2|2|14|22|0110"),
         split("03 10 |12 11 |2|2|13|23|1010")},
    };
    for (const Case &c : cases) {
        const StatisticInputs inputs = inputsOf(c.positions, 4, c.maxNumber);
        const StatisticTable oddEven = CalcOddEven(rowsOf({c.numbers}), inputs);
        const StatisticTable lowHigh = CalcBigSmall(rowsOf({c.numbers}), inputs);
        ASSERT_EQ(oddEven.rows.size(), 1u) << c.name;
        ASSERT_EQ(lowHigh.rows.size(), 1u) << c.name;
        EXPECT_EQ(oddEven.rows[0], QStringList({QStringLiteral("d1"), c.numbers}) + c.oddEven) << c.name;
        EXPECT_EQ(lowHigh.rows[0], QStringList({QStringLiteral("d1"), c.numbers}) + c.lowHigh) << c.name;
        EXPECT_EQ(oddEven.widths, (QMap<int, int> {{1, 60}})) << c.name;
        EXPECT_EQ(lowHigh.widths, (QMap<int, int> {{1, 60}})) << c.name;
    }
}

TEST(DrawingPages, AnUnreadableDrawingStopsThePageBeforeAnyRow)
{
    const StatisticRows rows = rowsOf({QStringLiteral("1 2 3"), QStringLiteral("1 x 3")});
    // Pages 0 to 5 and 10 all raise EConvertError on the second drawing's "x".
    for (int page : {0, 1, 2, 3, 4, 5, 10}) {
        const StatisticCalculator calculator = statisticCalculator(page);
        EXPECT_THROW(calculator(rows, inputsOf({1, 2, 3})), EConvertError) << page;
    }
}

TEST(DrawingPages, ThePagesRunTheirOwnFigures)
{
    const std::vector<std::pair<int, StatisticCalculator>> pages = {
        {0, CalcComprehensiveAnalyze},
        {1, CalcDrawingsDistributing},
        {2, CalcDrawingsNumber},
        {3, CalcHotCold},
        {4, CalcOddEven},
        {5, CalcBigSmall},
        {10, CalcACA},
    };
    // Each page index must map to its own calculator.
    for (const auto &[page, calculator] : pages)
        EXPECT_EQ(statisticCalculator(page), calculator) << page;
}

TEST(DrawingPages, NumberTexts)
{
    // Numbers are written with two digits.
    EXPECT_EQ(numberText(0), QStringLiteral("00"));
    EXPECT_EQ(numberText(7), QStringLiteral("07"));
    EXPECT_EQ(numberText(10), QStringLiteral("10"));
    EXPECT_EQ(numberText(80), QStringLiteral("80"));
}

} // namespace
