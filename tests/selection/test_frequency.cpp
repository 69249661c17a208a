/*
 * Checks two frequency helpers. SortFrequencyDesc orders pairs by count, highest first, keeps
 * equal counts in their input order, and touches only the first n pairs. CountNumbersFrequency
 * fills all 80 pairs from a pool file, counting only numbers 1 to 80 and returning them sorted the
 * same way. The pool texts end each number with 'k' and each ticket with 'w'.
 */
#include "TestSupport.h"
#include "U_Frequency.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>

namespace {

// Turns pairs into (Count, Number) tuples so that EXPECT_EQ can compare and print them.
std::vector<std::pair<int, int>> asPairs(const FrequencyPair *pairs, int n)
{
    std::vector<std::pair<int, int>> result;
    for (int i = 0; i < n; ++i)
        result.emplace_back(pairs[i].Count, pairs[i].Number);
    return result;
}

TEST(SortFrequencyDesc, OrdersByCountAndKeepsTheOrderOfEqualCounts)
{
    FrequencyPair pairs[] = {{2, 1}, {5, 2}, {2, 3}, {5, 4}};
    SortFrequencyDesc(pairs, 4);
    // The 5s come out as numbers 2 then 4, and the 2s as numbers 1 then 3, which is their input
    // order.
    EXPECT_EQ(asPairs(pairs, 4), (std::vector<std::pair<int, int>> {{5, 2}, {5, 4}, {2, 1}, {2, 3}}));
    FrequencyPair unsorted[] = {{1, 9}, {3, 8}};
    // {1,9},{3,8} is out of order, so it stays unchanged only if lengths 1 and 0 leave the array
    // untouched.
    SortFrequencyDesc(unsorted, 1);
    SortFrequencyDesc(unsorted, 0);
    EXPECT_EQ(asPairs(unsorted, 2), (std::vector<std::pair<int, int>> {{1, 9}, {3, 8}}));
}

TEST(CountNumbersFrequency, CountsNumbersOneToEightyOverThePool)
{
    TempFolder folder;
    const QString pool = folder.file(QStringLiteral("Tickets.Txt"));
    std::array<FrequencyPair, 80> pairs;

    // Puts the counted pairs first, then every uncounted number with count 0 in ascending order,
    // which is the order a stable descending sort leaves.
    const auto expected = [](std::vector<std::pair<int, int>> counted) {
        std::vector<std::pair<int, int>> all = counted;
        for (int number = 1; number <= 80; ++number) {
            if (std::none_of(counted.begin(), counted.end(), [&](const auto &c) { return c.second == number; }))
                all.emplace_back(0, number);
        }
        return all;
    };

    // The digit 0 is no number from 1 to 80.
    folder.write(QStringLiteral("Tickets.Txt"), "0k0k7ktwp");
    CountNumbersFrequency(pool, pairs, false);
    EXPECT_EQ(asPairs(pairs.data(), 80), expected({{1, 7}}));

    // Failed tickets count too; numbers outside 1 to 80 do not.
    folder.write(QStringLiteral("Tickets.Txt"), "3k1k2kyw3k80k81k-3k2ktwp");
    CountNumbersFrequency(pool, pairs, false);
    EXPECT_EQ(asPairs(pairs.data(), 80), expected({{2, 2}, {2, 3}, {1, 1}, {1, 80}}));
    // The true flag drops only number 2, which is the last number of both tickets: 3 keeps its
    // count of 2, and 1 and 80 keep 1.
    CountNumbersFrequency(pool, pairs, true);
    EXPECT_EQ(asPairs(pairs.data(), 80), expected({{2, 3}, {1, 1}, {1, 80}}));

    folder.write(QStringLiteral("Tickets.Txt"), "twp");
    CountNumbersFrequency(pool, pairs, true);
    EXPECT_EQ(asPairs(pairs.data(), 80), expected({}));

    // A pool that cannot be read is reported by nothing but zero counts.
    QFile::remove(pool);
    // Filling with {9, 9} first shows that a failed read overwrites every pair rather than leaving
    // old values.
    pairs.fill({9, 9});
    CountNumbersFrequency(pool, pairs, false);
    EXPECT_EQ(asPairs(pairs.data(), 80), expected({}));
    // A folder at the pool's path opens but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(pool));
    pairs.fill({9, 9});
    CountNumbersFrequency(pool, pairs, false);
    EXPECT_EQ(asPairs(pairs.data(), 80), expected({}));
}

} // namespace
