/*
 * Tests the predicates that count how many numbers of a group a combination holds, alone or as
 * lists of entries joined by a match rule. It also tests the history check, which rejects
 * combinations equal to past drawings. Entry lists are built by hand or parsed from condition
 * texts in the form the dialog writes. Each entry is judged by the count its group reaches at its
 * positions. The history check runs over the raw drawing lists and through HistoryDrawingSet, and
 * a random test requires the two to agree.
 */
#include "U_filters.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Lists = std::vector<std::vector<int>>;

TEST(EntryTests, GroupCountContainsAllAndLockedEntry)
{
    // Group {1, 5} against 1 1 2 counts 1. Each group member found in v counts once, however often
    // v repeats it, so {1} passes and {2} fails.
    const std::vector<int> v = {1, 1, 2};
    EXPECT_TRUE(CheckGroupCount(v, std::vector<int> {1, 5}, std::vector<int> {1}));
    EXPECT_FALSE(CheckGroupCount(v, std::vector<int> {1, 5}, std::vector<int> {2}));
    // An empty allowed list admits no count, so it fails even where a count exists.
    EXPECT_FALSE(CheckGroupCount(v, std::vector<int> {1, 5}, std::vector<int> {}));
    // A number listed twice in the group counts twice.
    EXPECT_TRUE(CheckGroupCount(std::vector<int> {3, 1, 2}, std::vector<int> {3, 3}, std::vector<int> {2}));
    // An empty combination with an empty group gives a count of 0, which {0} allows.
    EXPECT_TRUE(CheckGroupCount(std::vector<int> {}, std::vector<int> {}, std::vector<int> {0}));

    // Needles may repeat: one 3 in the haystack covers both. An empty needle list counts as
    // contained.
    EXPECT_TRUE(ContainsAll(std::vector<int> {3, 8}, std::vector<int> {3, 3}));
    EXPECT_FALSE(ContainsAll(std::vector<int> {3, 8}, std::vector<int> {3, 4}));
    EXPECT_TRUE(ContainsAll(std::vector<int> {3, 8}, std::vector<int> {}));

    const std::vector<int> withKey = {5, 2, 9};
    // Key 5 is absent from 1 2 9, so the entry passes even with an empty allowed list. The count
    // is judged only when the key is present.
    EXPECT_TRUE(CheckLockedEntry(std::vector<int> {1, 2, 9}, 5, std::vector<int> {2}, std::vector<int> {}));
    // With 5 present, group {2, 7} finds only the 2, a count of 1. Group {5, 2} below finds both,
    // a count of 2, so the key itself is counted when listed.
    EXPECT_TRUE(CheckLockedEntry(withKey, 5, std::vector<int> {2, 7}, std::vector<int> {1}));
    EXPECT_FALSE(CheckLockedEntry(withKey, 5, std::vector<int> {2, 7}, std::vector<int> {2}));
    EXPECT_TRUE(CheckLockedEntry(withKey, 5, std::vector<int> {5, 2}, std::vector<int> {2}));
    EXPECT_FALSE(CheckLockedEntry(withKey, 5, std::vector<int> {5, 2}, std::vector<int> {}));
}

TEST(NumberGroups, EntriesAtTheirPositionsUnderTheRule)
{
    // One entry: numbers 3 to 7 are sought at positions 1 to 3, which must hold none of them.
    const Lists range = {{3, 4, 5, 6, 7}};
    const Lists firstThree = {{1, 2, 3}};
    const Lists none = {{0}};
    const std::vector<int> all = {MatchAll};
    // Positions 1 to 3 of 1 2 9 hold no number from 3 to 7, so count 0 passes. In 1 3 9 the 3
    // makes the count 1, which {0} rejects.
    EXPECT_TRUE(CheckNumberGroups(std::vector<int> {1, 2, 9}, range, firstThree, none, all));
    EXPECT_FALSE(CheckNumberGroups(std::vector<int> {1, 3, 9}, range, firstThree, none, all));
    // Without positions nothing is found: only a count of 0 passes.
    EXPECT_TRUE(CheckNumberGroups(std::vector<int> {3, 4, 5}, range, Lists {{}}, none, all));
    EXPECT_FALSE(CheckNumberGroups(std::vector<int> {3, 4, 5}, range, Lists {{}}, Lists {{1}}, all));

    // Two entries of which the second passes.
    const Lists groups = {{1}, {2}};
    // Entry one seeks 1 at position 1, where 2 stands, so its count of 0 misses {1}. Entry two
    // seeks 2 there and passes. With one of two entries passing, MatchAll fails and MatchAny
    // holds.
    const Lists positions = {{1}, {1}};
    const Lists counts = {{1}, {1}};
    const std::vector<int> combination = {2, 1};
    EXPECT_FALSE(CheckNumberGroups(combination, groups, positions, counts, all));
    EXPECT_TRUE(CheckNumberGroups(combination, groups, positions, counts, std::vector<int> {MatchAny}));
    // A rule of plain numbers lists how many entries may pass. One passes here, so {1} holds and
    // {0, 2} does not.
    EXPECT_TRUE(CheckNumberGroups(combination, groups, positions, counts, std::vector<int> {1}));
    EXPECT_FALSE(CheckNumberGroups(combination, groups, positions, counts, std::vector<int> {0, 2}));

    // With no entries, none pass. MatchAll holds vacuously, MatchAny does not, {0} holds, and an
    // empty rule allows no count at all.
    EXPECT_TRUE(CheckNumberGroups(combination, Lists {}, Lists {}, Lists {}, all));
    EXPECT_FALSE(CheckNumberGroups(combination, Lists {}, Lists {}, Lists {}, std::vector<int> {MatchAny}));
    EXPECT_TRUE(CheckNumberGroups(combination, Lists {}, Lists {}, Lists {}, std::vector<int> {0}));
    EXPECT_FALSE(CheckNumberGroups(combination, Lists {}, Lists {}, Lists {}, std::vector<int> {}));
    // The second entry has no lists of its own: it fails, and still counts.
    EXPECT_TRUE(CheckNumberGroups(combination, groups, Lists {{1}}, Lists {{0}}, std::vector<int> {1}));
}

TEST(NumberGroups, HotAndColdEntriesAsTheDialogWritesThem)
{
    TFilters_Structure r;
    // Entries are split by '|'. Each gives its numbers, then its positions in brackets, then its
    // count range in brackets. The closing part after the last '|' fills MatchRule.
    ParseGroupCondition(QStringLiteral("01 05 07[1 2 3 ][1-2]|09 04 02[1 2 3 ][0-1]|$1AND"), r.EntryNumbers,
                        r.EntryPositions, r.EntryValues, r.MatchRule);
    auto check = [&](std::vector<int> combination) {
        return CheckNumberGroups(combination, r.EntryNumbers, r.EntryPositions, r.EntryValues, r.MatchRule);
    };
    // Hot 1 5 7 at positions 1 to 3 finds the 1, a count of 1 inside 1-2. Cold 9 4 2 finds only
    // the 4, a count of 1 inside 0-1. Both entries pass.
    EXPECT_TRUE(check({1, 4, 8}));
    EXPECT_FALSE(check({3, 4, 8})); // no hot number
    EXPECT_FALSE(check({1, 4, 9})); // two cold numbers
    // The hot count is 2, from the 1 and the 5, still inside the range 1-2, so the range is
    // inclusive. The cold entry sees only 1 5 6 and counts 0.
    EXPECT_TRUE(check({1, 5, 6, 9})); // the fourth number is at no listed position
}

TEST(MustContain, EveryRequiredNumberAtTheEntrysPositions)
{
    TFilters_Structure r;
    // Entry one requires 3, listed twice, at positions 1 and 2. Entry two requires 7 at position
    // 3. One passing entry is enough under this rule.
    ParseMustContainCondition(QStringLiteral("3 3[1 2 ]|7[3 ]|$1OR"), r.EntryNumbers, r.EntryPositions, r.MatchRule);
    auto check = [&](std::vector<int> combination) {
        return CheckMustContain(combination, r.EntryNumbers, r.EntryPositions, r.MatchRule);
    };
    // A single 3 at position 1 satisfies the doubled 3, as with ContainsAll.
    EXPECT_TRUE(check({3, 8, 1}));
    EXPECT_TRUE(check({1, 8, 7}));
    EXPECT_FALSE(check({1, 8, 3}));
    // The 7 stands at position 1, not its listed position 3, and positions 1 and 2 hold no 3, so
    // neither entry passes.
    EXPECT_FALSE(check({7, 8, 1}));
    // The second entry has no position list and fails, so MatchAll fails although 3 stands at
    // position 1.
    EXPECT_FALSE(CheckMustContain(std::vector<int> {3}, Lists {{3}, {3}}, Lists {{1}}, std::vector<int> {MatchAll}));
}

TEST(LockedNumbers, TakesThePositionsBeforeTheNumbers)
{
    TFilters_Structure r;
    // This is parsed as key 5, numbers 2 and 7, positions 1 to 3 and count 1. The check takes the
    // positions before the numbers, the reverse of the parse order.
    ParseLockedCondition(QStringLiteral("05[2 7][1 2 3 ][1]|$1AND"), r.EntryKeys, r.EntryNumbers, r.EntryPositions,
                         r.EntryValues, r.MatchRule);
    auto check = [&](std::vector<int> combination) {
        return CheckLockedNumbers(combination, r.EntryKeys, r.EntryPositions, r.EntryNumbers, r.EntryValues,
                                  r.MatchRule);
    };
    // Read with numbers and positions swapped, 9 5 2 would fail: position 2
    // alone holds the 5 and none of 1, 2, 3.
    EXPECT_TRUE(check({9, 5, 2}));
    // Key 5 is present, but neither 2 nor 7 stands at positions 1 to 3. The count of 0 misses {1}.
    EXPECT_FALSE(check({9, 5, 1}));
    // Without the key at the listed positions, the entry passes whatever the count.
    EXPECT_TRUE(check({9, 1, 1}));
    EXPECT_TRUE(check({9, 1, 1, 5})); // the 5 stands at no listed position
    // Entry one holds key 5 with an empty number list, a count of 0 within {0}. Entry two lacks
    // number and count lists and fails even though 6 is absent, so MatchAll fails.
    EXPECT_FALSE(CheckLockedNumbers(std::vector<int> {5}, std::vector<int> {5, 6}, Lists {{1}, {1}}, Lists {{}},
                                    Lists {{0}}, std::vector<int> {MatchAll}));
}

// One history check: the combination, the past drawings, the 1-based positions compared, and
// whether the combination should pass.
struct HistoryCase
{
    std::vector<int> combination;
    Lists drawings;
    std::vector<int> positions;
    bool passes;
};

void printNumbers(const std::vector<int> &numbers, std::ostream *out)
{
    for (std::size_t i = 0; i < numbers.size(); ++i)
        *out << (i ? " " : "") << numbers[i];
}

// gtest finds this printer by name to show a case in failure output, for example 1 2 3 among [1 2
// 3|4 5 6] at 1 2 3.
void PrintTo(const HistoryCase &c, std::ostream *out)
{
    printNumbers(c.combination, out);
    *out << " among [";
    for (std::size_t i = 0; i < c.drawings.size(); ++i) {
        *out << (i ? "|" : "");
        printNumbers(c.drawings[i], out);
    }
    *out << "] at ";
    printNumbers(c.positions, out);
}

class HistoryTest : public testing::TestWithParam<HistoryCase>
{
};

// Both forms of the check, the plain lists and the prebuilt HistoryDrawingSet, must give the
// expected answer.
TEST_P(HistoryTest, FailsACombinationEqualToAListedDrawingAtEveryPosition)
{
    const HistoryCase &c = GetParam();
    EXPECT_EQ(CheckHistoryDrawings(c.combination, c.drawings, c.positions), c.passes);
    EXPECT_EQ(CheckHistoryDrawings(c.combination, HistoryDrawingSet(c.drawings, c.positions)), c.passes);
}

// A drawing rejects the combination when both hold equal numbers at every listed position. In
// these cases, position 0, position 4 with three numbers, or a drawing too short for position 3
// prevents a match. An empty position list matches every drawing, and no drawings reject nothing.
INSTANTIATE_TEST_SUITE_P(Drawings, HistoryTest,
                         testing::Values(HistoryCase {{1, 2, 3}, {{1, 2, 3}, {4, 5, 6}}, {1, 2, 3}, false},
                                         HistoryCase {{1, 2, 4}, {{1, 2, 3}, {4, 5, 6}}, {1, 2, 3}, true},
                                         HistoryCase {{1, 7, 3}, {{1, 9, 3}}, {1, 3}, false},
                                         HistoryCase {{3, 7, 1}, {{1, 9, 3}}, {1, 3}, true},
                                         // Place by place: the same numbers elsewhere do not match.
                                         HistoryCase {{3, 2, 1}, {{1, 2, 3}}, {1, 2, 3}, true},
                                         HistoryCase {{5, 5, 5}, {{1, 2, 3}}, {}, false},
                                         HistoryCase {{5, 5, 5}, {}, {}, true}, HistoryCase {{5, 5, 5}, {}, {1}, true},
                                         HistoryCase {{1, 2, 3}, {{1, 2, 3}}, {1, 2, 3, 4}, true},
                                         HistoryCase {{1, 2, 3}, {{1, 2}, {4, 5, 6}}, {1, 2, 3}, true},
                                         HistoryCase {{4, 5, 6}, {{1, 2}, {4, 5, 6}}, {1, 2, 3}, false},
                                         HistoryCase {{4, 5, 6}, {{4, 5, 6}}, {0, 1}, true},
                                         HistoryCase {{4, 5, 6}, {{4, 9, 6}}, {3, 1, 3}, false}));

// Compares the set with the list scan over 300 rounds, each with up to 400 drawings and 40
// combinations. The fixed seed makes any failure repeat.
TEST(HistoryDrawingSet, AnswersAsComparingEveryDrawing)
{
    std::mt19937 random(38);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 300; ++round) {
        // Few digits and many drawings, so that keys collide and repeat.
        Lists drawings(std::size_t(pick(0, 400)));
        for (std::vector<int> &drawing : drawings) {
            // One drawing in five gets 0 to 5 numbers, the rest get 3. One number in five comes
            // from -1 to 300, the rest from 0 to 3.
            drawing.resize(std::size_t(pick(0, 4) == 0 ? pick(0, 5) : 3));
            for (int &n : drawing)
                n = pick(0, 4) == 0 ? pick(-1, 300) : pick(0, 3);
        }
        std::vector<int> positions(std::size_t(pick(0, 4)));
        // Positions from -1 to 5 include some outside every drawing.
        for (int &p : positions)
            p = pick(-1, 5);
        const HistoryDrawingSet set(drawings, positions);
        for (int ticket = 0; ticket < 40; ++ticket) {
            std::vector<int> combination(std::size_t(pick(2, 4)));
            for (int &n : combination)
                n = pick(0, 3);
            // ASSERT stops at the first disagreement, and the round number locates it.
            ASSERT_EQ(CheckHistoryDrawings(combination, set), CheckHistoryDrawings(combination, drawings, positions))
                << "round " << round;
        }
    }
}

} // namespace
