// The figures of the Successive, Sum, Distance, Range, Divided, Multiple,
// Same-time appearance and Prior Drawings pages.

#include "Exception.h"
#include "TestSupport.h"
#include "U_SpreadFigures.h"
#include "U_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace {

// Drawings labelled d1, d2, ... with the numbers texts given.
StatisticRows drawings(const QStringList &numbers)
{
    // Each line gets the label "d" plus its one-based index and a blank, so "1 2 3" becomes "d1 1
    // 2 3"; any blanks inside the given text reach the row as they are.
    QStringList lines;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        lines.append(QStringLiteral("d%1 ").arg(i + 1) + numbers[i]);
    return StatisticRows(lines);
}

// maxNumber defaults to 9. The positions are one-based, as the agreement test below counts p from
// 1.
StatisticInputs inputsFor(std::vector<int> positions, int maxNumber = 9)
{
    StatisticInputs inputs;
    inputs.positions = std::move(positions);
    inputs.maxNumber = maxNumber;
    return inputs;
}

// A row's cells from column 2 on, joined by blanks.
QString values(const StatisticTable &table, std::size_t row)
{
    // Cells 0 and 1 hold the label and the numbers text, so mid(2) leaves only the computed
    // figures.
    return table.rows.at(row).mid(2).join(u' ');
}

const std::vector<int> FirstThree = {1, 2, 3};
const std::vector<int> AllFour = {1, 2, 3, 4};

TEST(SpreadFigures, SuccessiveAndDistanceMeasureNeighboursInPositionOrder)
{
    struct Case
    {
        const char *name;
        StatisticCalculator calculator;
        QString numbers;
        std::vector<int> positions;
        QString expected;
    };
    // With positions {1, 4}, only the first and last numbers of "1 5 3 2" are taken, 1 and 2, so
    // they become neighbours and the figures change from "0 0 3 0" to "2 1 0 0". In the distance
    // cases the first figure is highest minus lowest: 9 - 1 = 8 and 5 - 5 = 0. One position or
    // none gives all zeros.
    const std::vector<Case> cases = {
        {"runs", CalcBeJoined, QStringLiteral("1 2 3 5"), AllFour, QStringLiteral("3 1 2 0")},
        {"an ascending and an even run", CalcBeJoined, QStringLiteral("2 4 5 6"), AllFour, QStringLiteral("3 1 0 2")},
        {"odd neighbours", CalcBeJoined, QStringLiteral("1 5 3 2"), AllFour, QStringLiteral("0 0 3 0")},
        {"the positions' order makes the neighbours",
         CalcBeJoined,
         QStringLiteral("1 5 3 2"),
         {1, 4},
         QStringLiteral("2 1 0 0")},
        {"distances", CalcApart, QStringLiteral("1 7 3 9"), AllFour, QStringLiteral("8 6 4 2")},
        {"one number repeated", CalcApart, QStringLiteral("5 5 5 5"), AllFour, QStringLiteral("0 0 0 1")},
        {"one position", CalcApart, QStringLiteral("1 7 3 9"), {2}, QStringLiteral("0 0 0 0")},
        {"no position", CalcBeJoined, QStringLiteral("1 2 3 4"), {}, QStringLiteral("0 0 0 0")},
    };
    for (const Case &c : cases) {
        const StatisticTable table = c.calculator(drawings({c.numbers}), inputsFor(c.positions));
        // Each case builds a single drawing, so exactly one row must come back before values()
        // reads row 0.
        ASSERT_EQ(table.rows.size(), 1u) << c.name;
        EXPECT_EQ(values(table, 0), c.expected) << c.name;
    }

    // The drawing's own cells stay as the file has them; the numbers column is narrow.
    const StatisticTable table
        = CalcApart(drawings({QStringLiteral(" 1 2 3 4 "), QStringLiteral("4 3 2 1")}), inputsFor(AllFour));
    // The numbers cell keeps the outer blanks of " 1 2 3 4 ", yet its figures equal those of "4 3
    // 2 1": 4 - 1 = 3 first. So the blanks matter only to the stored text.
    EXPECT_EQ(table.rows[0].mid(0, 2), (QStringList {QStringLiteral("d1"), QStringLiteral(" 1 2 3 4 ")}));
    EXPECT_EQ(values(table, 0), QStringLiteral("3 1 1 1"));
    EXPECT_EQ(values(table, 1), QStringLiteral("3 1 1 1"));
    EXPECT_EQ(table.widths.value(1), 60);
}

TEST(SpreadFigures, SumsSplitAtTheHighThresholdAndAddUnitDigits)
{
    struct Case
    {
        QString numbers;
        std::vector<int> positions;
        int maxNumber;
        QString expected; // total, high, low, odd, even, prime, unit digits
    };
    // High and low split the total. With highest 9, 5 counts as high and 4 as low; with 20, 10 is
    // low and 11 high; with 200, 123 is high and 12 low. Prime adds only primes, so "1 2 3" gives
    // 2 + 3 = 5 and "5 7 9" gives 12. With no positions, "4 5 0 9" gives zero in all seven
    // figures.
    const std::vector<Case> cases = {
        {QStringLiteral("1 2 3"), FirstThree, 9, QStringLiteral("6 0 6 4 2 5 6")},
        {QStringLiteral("5 7 9"), FirstThree, 9, QStringLiteral("21 21 0 21 0 12 21")},
        {QStringLiteral("0 0 4"), FirstThree, 9, QStringLiteral("4 0 4 0 4 0 4")},
        {QStringLiteral("4 5 0 9"), {}, 9, QStringLiteral("0 0 0 0 0 0 0")},
        // 12 and 123 add their second digit; H follows the highest number.
        {QStringLiteral("12 123 9"), FirstThree, 200, QStringLiteral("144 123 21 132 12 0 13")},
        {QStringLiteral("10 11 3"), FirstThree, 20, QStringLiteral("24 11 13 14 10 14 4")},
    };
    for (const Case &c : cases) {
        const StatisticTable table = CalcSumA(drawings({c.numbers}), inputsFor(c.positions, c.maxNumber));
        EXPECT_EQ(values(table, 0), c.expected) << c.numbers.toStdString();
        // Every page here gives the numbers column, column 1, the width 60.
        EXPECT_EQ(table.widths.value(1), 60);
    }
}

TEST(SpreadFigures, RangeCountsDigitsPerRangeAndTitlesTheRanges)
{
    struct Case
    {
        int interval;
        QString numbers;
        int maxNumber;
        QString expected;
        QStringList titles;
    };
    const QStringList three = {QStringLiteral("0-2"), QStringLiteral("3-5"), QStringLiteral("6-9")};
    // The ten digits 0-9 are shared out and the last range takes what is left. Two ranges give 0-4
    // and 5-9. Three give 0-2, 3-5 and 6-9. Four give widths of two up to 6-9, so "1 5 9" counts
    // 1, 0, 1, 1. A maxNumber of 20 still yields only the digit ranges.
    const std::vector<Case> cases = {
        {2, QStringLiteral("1 5 9"), 9, QStringLiteral("1 2"), {QStringLiteral("0-4"), QStringLiteral("5-9")}},
        {3, QStringLiteral("1 5 9"), 9, QStringLiteral("1 1 1"), three},
        {4,
         QStringLiteral("1 5 9"),
         9,
         QStringLiteral("1 0 1 1"),
         {QStringLiteral("0-1"), QStringLiteral("2-3"), QStringLiteral("4-5"), QStringLiteral("6-9")}},
        // A box without a number asks for three ranges.
        {0, QStringLiteral("1 5 9"), 9, QStringLiteral("1 1 1"), three},
        // Numbers above 9 lie in no range; a repeated digit counts twice.
        {2, QStringLiteral("3 12 3"), 20, QStringLiteral("2 0"), {QStringLiteral("0-4"), QStringLiteral("5-9")}},
    };
    for (const Case &c : cases) {
        StatisticInputs inputs = inputsFor(FirstThree, c.maxNumber);
        inputs.interval = c.interval;
        const StatisticTable table = CalcIntervalA(drawings({c.numbers}), inputs);
        EXPECT_EQ(values(table, 0), c.expected) << c.interval << " " << c.numbers.toStdString();
        // Titles are keyed by the figure columns, starting at 2 after label and numbers, so three
        // ranges use keys 2, 3 and 4.
        EXPECT_EQ(table.titles.keys(), QList<int>({2, 3, 4, 5}).mid(0, c.titles.size())) << c.interval;
        EXPECT_EQ(table.titles.values(), c.titles) << c.interval;
        EXPECT_EQ(table.widths.value(1), 60);
    }

    // Over no drawings the columns are titled all the same.
    StatisticInputs inputs = inputsFor(FirstThree);
    inputs.interval = 4;
    // The titles depend only on the inputs, so an empty set of drawings still gets four of them.
    const StatisticTable empty = CalcIntervalA({}, inputs);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.titles.size(), 4);
}

TEST(SpreadFigures, DividedCountsRemaindersAndMultipleCountsGroups)
{
    struct Case
    {
        const char *name;
        StatisticCalculator calculator;
        int divisor;
        int maxNumber;
        QString numbers;
        std::vector<int> positions;
        QString expected;
    };
    const std::vector<int> five = {1, 2, 3, 4, 5};
    // A Divided row starts with one cell joining the remainder counts from 0 to divisor - 1, then
    // the same counts one per cell. By 4, "2 7 9" leave 2, 3 and 1, so "0111". By 10, both 0 and
    // 10 add to remainder 0. Multiple rows have the same shape over five groups.
    const std::vector<Case> cases = {
        {"by 3", CalcResidue, 3, 9, QStringLiteral("2 7 9"), FirstThree, QStringLiteral("111 1 1 1")},
        {"by 4", CalcResidue, 4, 9, QStringLiteral("2 7 9"), FirstThree, QStringLiteral("0111 0 1 1 1")},
        {"0 and 10 leave 0", CalcResidue, 10, 20, QStringLiteral("0 7 10"), FirstThree,
         QStringLiteral("2000000100 2 0 0 0 0 0 0 1 0 0")},
        {"no position", CalcResidue, 3, 9, QStringLiteral("2 7 9"), {}, QStringLiteral("000 0 0 0")},
        {"groups up to 9", CalcMultiple, 3, 9, QStringLiteral("2 7 9"), FirstThree, QStringLiteral("10110 1 0 1 1 0")},
        {"a repeat counts twice", CalcMultiple, 3, 9, QStringLiteral("3 3 5"), FirstThree,
         QStringLiteral("01200 0 1 2 0 0")},
        {"groups up to 20", CalcMultiple, 3, 20, QStringLiteral("14 15 18 16 11"), five,
         QStringLiteral("11111 1 1 1 1 1")},
        {"0 and numbers above the highest count nowhere", CalcMultiple, 3, 20, QStringLiteral("20 0 21 1 10"), five,
         QStringLiteral("02001 0 2 0 0 1")},
        {"14 is above 9", CalcMultiple, 3, 9, QStringLiteral("14 7 0"), FirstThree, QStringLiteral("10000 1 0 0 0 0")},
        {"no position", CalcMultiple, 3, 9, QStringLiteral("2 7 9"), {}, QStringLiteral("00000 0 0 0 0 0")},
    };
    for (const Case &c : cases) {
        StatisticInputs inputs = inputsFor(c.positions, c.maxNumber);
        inputs.divisor = c.divisor;
        const StatisticTable table = c.calculator(drawings({c.numbers}), inputs);
        EXPECT_EQ(values(table, 0), c.expected) << c.name;
        EXPECT_EQ(table.widths.value(1), 60) << c.name;
    }

    // A zero divisor is expected to be rejected with Exception.
    StatisticInputs inputs = inputsFor(FirstThree);
    inputs.divisor = 0;
    EXPECT_THROW(CalcResidue(drawings({QStringLiteral("1 2 3")}), inputs), Exception);
}

TEST(SpreadFigures, CompanionsCountTheOccurrencesBesideTheNumber)
{
    const std::vector<std::vector<int>> lists = {{1, 2, 3}, {1, 2, 2}, {4, 5, 6}, {2, 2, 1}, {1, 0, 12}};
    // Keys run over every number from 1 to the highest except the one asked about, with 0 for
    // those never beside it. The five 2s come from one in {1, 2, 3} and two each in {1, 2, 2} and
    // {2, 2, 1}.
    const std::map<int, int> ofOne = CountCompanionNumbers(1, lists, 9);
    // A 2 twice beside one 1 counts twice; 0 and 12 are no companions.
    EXPECT_EQ(ofOne, (std::map<int, int> {{2, 5}, {3, 1}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}));
    // Two 2s beside a 1 count the 1 once.
    EXPECT_EQ(CountCompanionNumbers(2, lists, 9).at(1), 3);
    // With highest 1 the only number in range is 1 itself, so the map has no keys.
    EXPECT_EQ(CountCompanionNumbers(1, lists, 1), (std::map<int, int> {}));
}

TEST(SpreadFigures, SameTimeAppearanceListsCompanionsByCount)
{
    const StatisticRows rows = drawings({QStringLiteral("1 2 3"), QStringLiteral("1 2 2"), QStringLiteral("4 5 6")});
    // There is one row per number from 1 to maxNumber: the two-digit number, then lists of the
    // numbers seen beside it 0, 1, 2, 3, and 4 or more times. For 01, 2 appears once in "1 2 3"
    // and twice in "1 2 2", three times, so 02 sits in the fourth list.
    const StatisticTable table = CalcAppearCount(rows, inputsFor(FirstThree));
    ASSERT_EQ(table.rows.size(), 9u);
    const std::vector<QStringList> expected = {
        {"01", "04 05 06 07 08 09", "03", "", "02", ""},
        {"02", "04 05 06 07 08 09", "03", "01", "", ""},
        {"03", "04 05 06 07 08 09", "01 02", "", "", ""},
        {"04", "01 02 03 07 08 09", "05 06", "", "", ""},
    };
    for (std::size_t r = 0; r < expected.size(); ++r)
        EXPECT_EQ(table.rows[r], expected[r]) << r;
    EXPECT_EQ(table.rows[6], (QStringList {"07", "01 02 03 04 05 06 08 09", "", "", "", ""}));
    EXPECT_EQ(table.rows[8][0], QStringLiteral("09"));

    // Four times or more, two-digit numbers.
    QStringList often(5, QStringLiteral("1 2 11"));
    often.append(QStringLiteral("10 1 3"));
    // Five copies of "1 2 11" put 2 and 11 beside 1 five times, which lands them in the last list.
    // 10 and 3 appear beside 1 once, in "10 1 3".
    const StatisticTable high = CalcAppearCount(drawings(often), inputsFor(FirstThree, 12));
    ASSERT_EQ(high.rows.size(), 12u);
    EXPECT_EQ(high.rows[0], (QStringList {"01", "04 05 06 07 08 09 12", "03 10", "", "", "02 11"}));
    EXPECT_EQ(high.rows[9], (QStringList {"10", "02 04 05 06 07 08 09 11 12", "01 03", "", "", ""}));

    // No position, no drawing: every other number in column 1.
    for (const auto &[name, figures] : {std::pair {"no position", CalcAppearCount(rows, inputsFor({}))},
                                        std::pair {"no drawing", CalcAppearCount({}, inputsFor(FirstThree))}}) {
        // Without positions or without drawings no count rises above 0, so every row lists all the
        // other numbers in its first list.
        ASSERT_EQ(figures.rows.size(), 9u) << name;
        EXPECT_EQ(figures.rows[1], (QStringList {"02", "01 03 04 05 06 07 08 09", "", "", "", ""})) << name;
    }
    // With maxNumber 1 the single row has no other number to list.
    EXPECT_EQ(CalcAppearCount(rows, inputsFor(FirstThree, 1)).rows,
              (std::vector<QStringList> {{"01", "", "", "", "", ""}}));
}

// The page's lists against CountCompanionNumbers, over a few drawings and
// over more drawings than there are kinds of drawing (which are counted a
// kind at a time): numbers outside 1 to the highest, repeats, and a position
// past the end of a short drawing.
TEST(SpreadFigures, SameTimeAppearanceAgreesWithTheCompanionCounts)
{
    // Numbers 0, 5 and 6 lie outside 1 to 4. Position 4 is missing from every drawing with only
    // three numbers.
    const int maxNumber = 4;
    const std::vector<int> positions = {1, 2, 4};
    std::uint32_t seed = 7;
    // A linear congruential step on a fixed seed makes the drawings the same on every run. The
    // bits from 16 up, taken modulo below, give 0 to below - 1.
    const auto random = [&seed](int below) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 16) % unsigned(below));
    };
    QStringList texts;
    std::vector<std::vector<int>> lists; // the numbers at the positions
    for (int d = 0; d < 130; ++d) {
        QStringList numbers;
        std::vector<int> atPositions;
        // Drawings whose index divides by 3 get three numbers, so atPositions holds only two
        // numbers for them.
        for (int p = 1; p <= (d % 3 == 0 ? 3 : 4); ++p) {
            // Mostly numbers that count nowhere, so that the counts stay small.
            const int n = random(5) == 0 ? 1 + random(4) : std::array {0, 5, 6}[std::size_t(random(3))];
            numbers.append(QString::number(n));
            if (std::find(positions.begin(), positions.end(), p) != positions.end())
                atPositions.push_back(n);
        }
        texts.append(numbers.join(u' '));
        lists.push_back(atPositions);
    }
    // 5 * 5 * 5 kinds of drawing at three positions.
    for (const std::size_t count : {std::size_t(10), lists.size()}) {
        // Ten drawings are compared, then all 130, which exceed the 125 kinds, so kinds are bound
        // to repeat.
        const StatisticTable table
            = CalcAppearCount(drawings(texts.first(qsizetype(count))), inputsFor(positions, maxNumber));
        ASSERT_EQ(table.rows.size(), 4u);
        for (int x = 1; x <= maxNumber; ++x) {
            // Each other number, with the column that lists it.
            std::vector<std::pair<int, int>> listed;
            for (int column = 1; column <= 5; ++column) {
                // Each listed number is paired with its column; empty lists split to nothing.
                for (const QString &y : table.rows[std::size_t(x - 1)][column].split(u' ', Qt::SkipEmptyParts))
                    listed.emplace_back(y.toInt(), column);
            }
            std::sort(listed.begin(), listed.end());
            std::vector<std::pair<int, int>> expected;
            // Count c belongs in column 1 + min(c, 4). Each other number appears in exactly one
            // column, so the sorted pairs line up with the map's ascending keys.
            for (const auto &[y, companions] : CountCompanionNumbers(x, std::span(lists).first(count), maxNumber))
                expected.emplace_back(y, 1 + std::min(companions, 4));
            EXPECT_EQ(listed, expected) << count << " drawings, row " << x;
        }
    }
}

TEST(SpreadFigures, PriorDrawingsCountRepeatsFromTheRowsBefore)
{
    // Only earlier rows are compared, so the first row is all zeros. Row 3, "1 5 9", gets 2 from
    // "5 6 1" (1 and 5), then 1 from "3 4 5" and 1 from "1 2 3".
    const StatisticTable example = CalcBeforeDrawings(
        drawings({QStringLiteral("1 2 3"), QStringLiteral("3 4 5"), QStringLiteral("5 6 1"), QStringLiteral("1 5 9")}),
        inputsFor(FirstThree));
    EXPECT_EQ(values(example, 0), QStringLiteral("0 0 0 0 0 0 0 0"));
    EXPECT_EQ(values(example, 1), QStringLiteral("1 0 0 0 0 0 0 0"));
    EXPECT_EQ(values(example, 2), QStringLiteral("1 1 0 0 0 0 0 0"));
    EXPECT_EQ(values(example, 3), QStringLiteral("2 1 1 0 2 0 0 0"));
    EXPECT_EQ(example.widths.value(1), 60);

    // The same drawing again and again: each look-back starts at its own row.
    const StatisticTable same
        = CalcBeforeDrawings(drawings(QStringList(7, QStringLiteral("1 2 3"))), inputsFor(FirstThree));
    // A column fills only once its look-back fits in the rows before it: the fifth already at row
    // 3, the fourth and sixth at row 4.
    const QStringList rows = {"0 0 0 0 0 0 0 0", "3 0 0 0 0 0 0 0", "3 3 0 0 0 0 0 0", "3 3 3 0 3 0 0 0",
                              "3 3 3 3 3 3 0 0", "3 3 3 3 3 3 3 0", "3 3 3 3 3 3 3 3"};
    for (qsizetype j = 0; j < rows.size(); ++j)
        EXPECT_EQ(values(same, std::size_t(j)), rows[j]) << j;

    struct Pair
    {
        QString before, after;
        std::vector<int> positions;
        QString back1;
    };
    // The first figure counts each number of the later drawing found in the earlier one, repeats
    // included. The two 7s of "7 7 2" give 2. Order does not matter, so "5 3 1" after "1 3 5"
    // gives 3.
    const std::vector<Pair> pairs = {
        {QStringLiteral("7 1 1"), QStringLiteral("7 7 2"), FirstThree, QStringLiteral("2")},
        {QStringLiteral("7 1 1"), QStringLiteral("2 1 1"), FirstThree, QStringLiteral("2")},
        {QStringLiteral("1 3 5"), QStringLiteral("5 3 1"), FirstThree, QStringLiteral("3")},
        {QStringLiteral("1 3 5"), QStringLiteral("5 3 1"), {}, QStringLiteral("0")},
    };
    // rows[1][2] is the second drawing's first figure, after its label and numbers cells.
    for (const Pair &p : pairs)
        EXPECT_EQ(CalcBeforeDrawings(drawings({p.before, p.after}), inputsFor(p.positions)).rows[1][2], p.back1)
            << p.before.toStdString() << " / " << p.after.toStdString();

    // One drawing back is the Same Last Drawn measure.
    QStringList history;
    unsigned seed = 7;
    for (int i = 0; i < 300; ++i) {
        QStringList numbers;
        for (int p = 0; p < 4; ++p) {
            // This is another fixed-seed step; the bits from 16 up, taken modulo 10, give digits 0
            // to 9.
            seed = seed * 1103515245u + 12345u;
            numbers.append(QString::number((seed >> 16) % 10));
        }
        history.append(numbers.join(u' '));
    }
    const std::vector<int> positions = {1, 3, 4};
    const StatisticTable figures = CalcBeforeDrawings(drawings(history), inputsFor(positions));
    QStringList back1;
    for (const QStringList &row : figures.rows)
        back1.append(row[2]);
    // The first drawing has none before it, hence the leading "0".
    EXPECT_EQ(back1, QStringList {QStringLiteral("0")} + GetSameLastDrawnSeries(history, positions));
}

TEST(SpreadFigures, AnUnreadableDrawingGivesNoTableAndNoDrawingGivesNoRows)
{
    const std::vector<std::pair<const char *, StatisticCalculator>> calculators = {
        {"Successive", CalcBeJoined},   {"Sum", CalcSumA},
        {"Distance", CalcApart},        {"Range", CalcIntervalA},
        {"Divided", CalcResidue},       {"Multiple", CalcMultiple},
        {"Same-time", CalcAppearCount}, {"Prior", CalcBeforeDrawings},
    };
    // The unreadable "x" is only in the second drawing, yet the whole call must throw.
    const StatisticRows bad = drawings({QStringLiteral("1 2 3"), QStringLiteral("1 x 3")});
    // A doubled blank between numbers is rejected, while outer blanks such as those of " 1 2 3 4 "
    // are accepted.
    const StatisticRows doubleBlank = drawings({QStringLiteral("1  2 3")});
    for (const auto &[name, calculator] : calculators) {
        EXPECT_THROW(calculator(bad, inputsFor(FirstThree)), EConvertError) << name;
        EXPECT_THROW(calculator(doubleBlank, inputsFor(FirstThree)), EConvertError) << name;
        const StatisticTable none = calculator({}, inputsFor(FirstThree));
        // Same-time appearance keeps one row per number from 1 to 9 even without drawings; the
        // other pages have one row per drawing.
        EXPECT_EQ(none.rows.size(), calculator == CalcAppearCount ? 9u : 0u) << name;
    }
}

} // namespace
