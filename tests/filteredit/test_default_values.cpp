// The default conditions of the base filters from the newest drawings.

#include "Exception.h"
#include "U_DefaultConditions.h"

#include <gtest/gtest.h>

namespace {

const QStringList TwoDrawings = {QStringLiteral("1 2 3 4"), QStringLiteral("2 2 0 7")};

TEST(DefaultConditions, MeasuresGiveTheirRangeAndPlacesTheirDigits)
{
    const std::pair<int, const char *> cases[] = {
        {1, "1-2"}, // odd numbers: 2 and 1
        {6, "10-11"}, // sums: 10 and 11
        {14, "0-1"}, // minimum number
        {21, "2-2"}, // the second drawing holds 2 twice, both in the first
        {41, "1 2"}, // the thousands digits
        {44, "4 7"}, // the units digits
    };
    for (const auto &[tag, condition] : cases)
        EXPECT_EQ(defaultCondition(tag, TwoDrawings, 4), QString::fromLatin1(condition)) << tag;
    // A game of three positions reads the places from the left, and has no thousands.
    EXPECT_EQ(defaultCondition(42, {QStringLiteral("1 2 3"), QStringLiteral("9 8 3")}, 3), QStringLiteral("1 9"));
    EXPECT_EQ(defaultCondition(41, TwoDrawings, 3), QString());
}

TEST(DefaultConditions, RowsWithoutADefaultKeepTheirCondition)
{
    for (const int tag : {0, 22, 25, 38, 39, 45})
        EXPECT_EQ(defaultCondition(tag, TwoDrawings, 4), std::nullopt) << tag;
    // Same Last Drawn needs two drawings.
    EXPECT_EQ(defaultCondition(21, {QStringLiteral("1 2 3 4")}, 4), std::nullopt);
    EXPECT_THROW(defaultCondition(6, {QStringLiteral("1 x 3 4")}, 4), EConvertError);
}

TEST(DefaultConditions, StepsAndPositions)
{
    EXPECT_EQ(defaultPositionsText(4), QStringLiteral("1 2 3 4"));
    EXPECT_EQ(defaultPositionsText(0), QString());
    for (const int tag : {1, 21, 42, 43, 44})
        EXPECT_TRUE(hasComputedDefault(tag, 3)) << tag;
    EXPECT_TRUE(hasComputedDefault(41, 4));
    for (const int tag : {0, 22, 39, 45})
        EXPECT_FALSE(hasComputedDefault(tag, 4)) << tag;
    EXPECT_FALSE(hasComputedDefault(41, 3));
}

} // namespace
