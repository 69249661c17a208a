// The hot and cold numbers of the drawings filter: a third of the highest
// number each, the most and the least frequent at the positions, 0 counted.

#include "Exception.h"
#include "TestSupport.h"
#include "U_HotColdNumbers.h"

#include <gtest/gtest.h>

namespace {

// Checks hotColdNumbers, which counts how often each number from 0 to maxNumber stands at the
// chosen positions across the drawings and returns maxNumber / 3 hot and cold numbers, each
// written with at least two digits. Ties among hot numbers come in ascending order and among cold
// ones in descending order. In the first case 1 is drawn three times and 2 twice, so hot is 01 02
// and then 03, the smallest number drawn once; 0, never drawn, leads cold, followed by 09 and 08.
TEST(HotColdNumbers, TheMostAndTheLeastFrequentAtThePositions)
{
    // The second drawing's leading and trailing spaces are accepted.
    const QStringList three = {QStringLiteral("1 2 3 4"), QStringLiteral(" 1 2 5 6 "), QStringLiteral("1 7 8 9")};
    const struct
    {
        const char *name;
        QStringList lines;
        std::vector<int> positions;
        int maxNumber;
        QString hot;
        QString cold;
    } cases[] = {
        {"every position; the never drawn 0 is the coldest", three, {1, 2, 3, 4}, 9, "01 02 03", "00 09 08"},
        {"one position; equal counts in ascending order", three, {1}, 9, "01 00 02", "09 08 07"},
        {"positions in any order count the same", three, {4, 2}, 9, "02 04 06", "08 05 03"},
        {"no drawings", {}, {1, 2, 3, 4}, 9, "00 01 02", "09 08 07"},
        {"no position", three, {}, 9, "00 01 02", "09 08 07"},
        {"a bonus position beyond every drawing", three, {5}, 9, "00 01 02", "09 08 07"},
        {"0 drawn is counted", {QStringLiteral("0 0 0 5")}, {1, 2, 3, 4}, 9, "00 05 01", "09 08 07"},
        {"numbers from 10 on are written plainly",
         {QStringLiteral("10 11 12 3")},
         {1, 2, 3, 4},
         12,
         "03 10 11 12",
         "09 08 07 06"},
    };
    for (const auto &c : cases) {
        const HotColdNumbers numbers = hotColdNumbers(c.lines, c.positions, c.maxNumber);
        EXPECT_EQ(numbers.hot, c.hot) << c.name;
        EXPECT_EQ(numbers.cold, c.cold) << c.name;
    }
}

TEST(HotColdNumbers, ALineThatIsNoNumberListIsRefused)
{
    // A doubled space between numbers makes a line unreadable, as a letter does.
    EXPECT_THROW(hotColdNumbers({QStringLiteral("1 2 3 4"), QStringLiteral("1  2")}, {1}, 9), EConvertError);
    EXPECT_THROW(hotColdNumbers({QStringLiteral("1 x")}, {1}, 9), EConvertError);
}

} // namespace
