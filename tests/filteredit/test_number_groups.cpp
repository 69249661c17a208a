/*
 * Checks how numbers from 0 to maxNumber are grouped: residueNumbers keeps those whose remainder
 * by the divisor is ticked, and multipleNumbers gives each ticked group the multiples of its
 * number that no group earlier in the order 7, 5, 3, 2, 1 has taken, listed ascending through
 * numbersText.
 */
#include "U_NumberGroups.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberGroups, RemaindersOfADivisor)
{
    const struct
    {
        int divisor;
        std::vector<int> remainders;
        int maxNumber;
        const char *numbers;
    } cases[] = {
        {3, {0, 2}, 9, "0 2 3 5 6 8 9"},
        {3, {2, 0}, 9, "0 2 3 5 6 8 9"}, // ascending whatever the order of the ticks
        {10, {7}, 9, "7"},
        {10, {0}, 9, "0"},
        {4, {}, 9, ""},
        {5, {1}, 20, "1 6 11 16"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbersText(residueNumbers(c.divisor, c.remainders, c.maxNumber)), QString::fromLatin1(c.numbers))
            << c.divisor << " " << c.numbers;
}

// Earlier groups take their numbers even when they are not ticked: 0 goes to 7, so {5} alone gives
// only 5, and 6 goes to 3, so {2} lacks it.
TEST(NumberGroups, MultipleGroupsTakeWhatTheGroupsBeforeThemLeft)
{
    const struct
    {
        std::vector<int> groups;
        int maxNumber;
        const char *numbers;
    } cases[] = {
        {{7}, 9, "0 7"},
        {{5}, 9, "5"},
        {{3}, 9, "3 6 9"},
        {{2}, 9, "2 4 8"},
        {{1}, 9, "1"},
        {{7, 5, 3, 2, 1}, 9, "0 1 2 3 4 5 6 7 8 9"},
        {{}, 9, ""},
        // 14, 21 and 28 are sevens; 10, 15, 20, 25 and 30 fives; 12, 18, 24 and 27 threes.
        {{7}, 30, "0 7 14 21 28"},
        {{5}, 30, "5 10 15 20 25 30"},
        {{3}, 30, "3 6 9 12 18 24 27"},
        {{2}, 30, "2 4 8 16 22 26"},
        {{1}, 30, "1 11 13 17 19 23 29"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbersText(multipleNumbers(c.groups, c.maxNumber)), QString::fromLatin1(c.numbers)) << c.numbers;
}

} // namespace
