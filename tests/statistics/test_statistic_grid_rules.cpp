// The colour and zoom rules of the statistics grids.

#include "TestSupport.h"
#include "U_StatisticGridRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// These are the colours expected for the values 0 to 6, in order, from Maroon for 0 to Olive for
// 6.
constexpr int Maroon = 128;
constexpr int Green = 32768;
constexpr int Navy = 8388608;
constexpr int Teal = 8421376;
constexpr int Fuchsia = 16711935;
constexpr int Purple = 8388736;
constexpr int Olive = 32896;

TEST(StatisticGridRules, ValuesZeroToSixHaveTheirColoursAndNoIntegerReadsZero)
{
    const std::vector<std::pair<QString, std::optional<int>>> cases = {
        {QStringLiteral("0"), Maroon},
        {QStringLiteral("1"), Green},
        {QStringLiteral("2"), Navy},
        {QStringLiteral("3"), Teal},
        {QStringLiteral("4"), Fuchsia},
        {QStringLiteral("5"), Purple},
        {QStringLiteral("6"), Olive},
        {QStringLiteral("7"), std::nullopt},
        {QStringLiteral("21"), std::nullopt},
        {QStringLiteral("-1"), std::nullopt},
        {QStringLiteral("x"), Maroon},
        {QStringLiteral("1 2"), Maroon},
        {QString(), Maroon},
        {QStringLiteral(" 3"), Teal},
    };
    // nullopt means the cell keeps the grid's own colour. Text that is no integer ("x", "1 2",
    // empty) is coloured as 0, while " 3" still reads as 3.
    for (const auto &[text, colour] : cases)
        EXPECT_EQ(statisticValueColor(text), colour) << text.toStdString();
}

TEST(StatisticGridRules, EachPageColoursItsOwnColumns)
{
    // The enumerators are the page indices the rules take. Pages 6, 8, 9 and 10 have no name here,
    // and 15 lies past the last page.
    enum Page { Base, Distributing, Drawings, HotCold, OddEven, HighLow, Sum = 7, Divided = 11, Multiple, Same, Prior };
    struct Case
    {
        const char *name;
        int page, column;
        QString text;
        int positions;
        std::optional<int> expected;
    };
    // Odd-Even and High-Low colour the counts from column 4, but not the class texts in column 3
    // or the pattern in column 8. With three positions, Distributing colours columns 2 to 11
    // maroon whatever the text; with four it colours nothing.
    const std::vector<Case> cases = {
        {"a 3 on the Sum page is teal", Sum, 2, QStringLiteral("3"), 4, Teal},
        {"7 keeps the grid's colour", Sum, 5, QStringLiteral("7"), 4, std::nullopt},
        {"no integer counts as 0", Sum, 8, QStringLiteral("x"), 4, Maroon},
        {"the numbers column is never coloured", Sum, 1, QStringLiteral("3"), 4, std::nullopt},
        {"Base colours every value column", Base, 22, QStringLiteral("4"), 4, Fuchsia},
        {"Base leaves the label alone", Base, 0, QStringLiteral("1"), 4, std::nullopt},
        {"Odd-Even: column 3 is a class text", OddEven, 3, QStringLiteral("1"), 4, std::nullopt},
        {"Odd-Even: column 4 is a count", OddEven, 4, QStringLiteral("1"), 4, Green},
        {"Odd-Even: column 7 is a sum", OddEven, 7, QStringLiteral("6"), 4, Olive},
        {"Odd-Even: the pattern is not coloured", OddEven, 8, QStringLiteral("0"), 4, std::nullopt},
        {"Highi-Low: column 3 is a class text", HighLow, 3, QStringLiteral("0"), 4, std::nullopt},
        {"Highi-Low: column 4 is a count", HighLow, 4, QStringLiteral("5"), 4, Purple},
        {"Highi-Low: the pattern is not coloured", HighLow, 8, QStringLiteral("1"), 4, std::nullopt},
        {"Hot-Cold: the groups are not coloured", HotCold, 4, QStringLiteral("1"), 4, std::nullopt},
        {"Hot-Cold: the hits are", HotCold, 5, QStringLiteral("1"), 4, Green},
        {"Divided: the pattern stays navy", Divided, 2, QStringLiteral("000"), 4, std::nullopt},
        {"Divided: a remainder count", Divided, 3, QStringLiteral("0"), 4, Maroon},
        {"Multiple: the pattern stays navy", Multiple, 2, QStringLiteral("00000"), 4, std::nullopt},
        {"Multiple: a group count", Multiple, 7, QStringLiteral("2"), 4, Navy},
        {"Prior Drawings", Prior, 9, QStringLiteral("3"), 4, Teal},
        {"Drawings has no colouring", Drawings, 3, QStringLiteral("1"), 4, std::nullopt},
        {"Same-time appearance has no colouring", Same, 2, QStringLiteral("1"), 4, std::nullopt},
        {"Distributing: maroon in block 1 for three positions", Distributing, 2, QStringLiteral("7"), 3, Maroon},
        {"Distributing: block 1 ends at column 11", Distributing, 11, QString(), 3, Maroon},
        {"Distributing: block 2 keeps its colour", Distributing, 12, QStringLiteral("0"), 3, std::nullopt},
        {"Distributing: no value colours", Distributing, 1, QStringLiteral("0"), 3, std::nullopt},
        {"Distributing: nothing for four positions", Distributing, 2, QStringLiteral("0"), 4, std::nullopt},
        {"a page outside the window", 15, 2, QStringLiteral("0"), 4, std::nullopt},
    };
    // The last argument is the number of positions; only the Distributing cases set it to 3.
    for (const Case &c : cases)
        EXPECT_EQ(statisticCellFontColor(c.page, c.column, c.text, c.positions), c.expected) << c.name;
}

TEST(StatisticGridRules, TheFocusedCellIsLightBlueOnTheFirstTwoPagesAndGreenOnTheOtherColouredOnes)
{
    const std::optional<int> Blue = StatisticFocusLightBlue;
    const std::optional<int> None;
    // The index is the page. Drawings (2) and Same-time appearance (13) get no focus colour, pages
    // 0 and 1 get light blue, and the rest get green.
    const std::vector<std::optional<int>> expected
        = {Blue, Blue, None, Green, Green, Green, Green, Green, Green, Green, Green, Green, Green, None, Green};
    for (int page = 0; page < 15; ++page)
        EXPECT_EQ(statisticCellRule(page).focusedColor, expected[std::size_t(page)]) << page;
    EXPECT_EQ(StatisticFocusLightBlue, 15780518);
    EXPECT_FALSE(statisticCellRule(-1).focusedColor);
}

// Each result is fed back as the next size, so the vector holds the size after each click.
std::vector<int> zoomSequence(StatisticZoom zoom, int size, int clicks)
{
    std::vector<int> sizes;
    for (int i = 0; i < clicks; ++i) {
        size = statisticZoomedGridSize(zoom, size);
        sizes.push_back(size);
    }
    return sizes;
}

TEST(StatisticGridRules, ZoomStepsThroughTheKnownSizes)
{
    struct Case
    {
        const char *name;
        StatisticZoom zoom;
        int start, clicks;
        std::vector<int> expected;
    };
    // In fits multiplying by 1.2 and dropping the fraction: 88 gives 105.6, so 105. Out fits
    // multiplying by 0.8, less one when the size divides by 5: 10 gives 8 - 1 = 7 and 105 gives 84
    // - 1 = 83. In from 105 still reaches 126, after which neither direction changes the grid.
    const std::vector<Case> cases = {
        {"in from 9, stuck above 105",
         StatisticZoom::In,
         9,
         17,
         {10, 12, 14, 16, 19, 22, 26, 31, 37, 44, 52, 62, 74, 88, 105, 126, 126}},
        {"out from 9 down to 0", StatisticZoom::Out, 9, 7, {7, 5, 3, 2, 1, 0, 0}},
        {"out from a multiple of 5 drops one more", StatisticZoom::Out, 10, 1, {7}},
        {"out at the limit", StatisticZoom::Out, 105, 1, {83}},
        {"out above the limit does nothing", StatisticZoom::Out, 126, 2, {126, 126}},
        {"in from 0 stays 0", StatisticZoom::In, 0, 1, {0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(zoomSequence(c.zoom, c.start, c.clicks), c.expected) << c.name;

    // Titles follow their grid's step whatever their own size.
    EXPECT_EQ(statisticZoomStep(StatisticZoom::In, 126), 151);
    // The title step ignores the grid limit: 126 × 1.2 = 151.2 gives 151, and 126 × 0.8 = 100.8
    // gives 100, with no extra drop since 126 does not divide by 5.
    EXPECT_EQ(statisticZoomStep(StatisticZoom::Out, 126), 100);
}

} // namespace
