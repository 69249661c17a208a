/*
 * Compiles memos of kinds 22, 23 and 24 with ParseAdvCondition and runs the matching check on one
 * combination, so each case tests parser and predicate together. An entry's head picks what is
 * measured at its positions, its value list says which measures pass, and the match rule decides
 * over how many entries passed. maxNumber is the lottery's highest number, which the High and Low
 * cases show moves the result. A last test calls the checks directly with lists that no parsed
 * memo produced.
 */
#include "FiltersTestSupport.h"
#include "U_filters.h"

#include <gtest/gtest.h>

namespace {

// A filter of kind 22, 23 or 24 compiled from its memo as the dialogs write
// it, then tested on one combination.
struct EntryCase
{
    int kind;
    const char *memo;
    std::vector<int> combination;
    bool passes;
    // Defaults to 9. The High cases set 19 to show that the same combination can pass under one
    // highest number and fail under another.
    int maxNumber = 9;
};

// Shows the kind, the memo and the combination in gtest's messages.
void PrintTo(const EntryCase &c, std::ostream *out)
{
    *out << c.kind << " '" << c.memo << "' [";
    for (const int n : c.combination)
        *out << ' ' << n;
    *out << " ]";
}

// Every kind other than 22 and 23 goes to CheckSuccessiveNumberFilter, so kind 24 is checked that
// way.
bool check(int kind, const std::vector<int> &combination, const TFilters_Structure &r, int maxNumber)
{
    switch (kind) {
    case 22:
        return CheckAdvNumberCount(combination, r.EntryKeys, r.EntryPositions, r.EntryValues, r.MatchRule, maxNumber);
    case 23:
        return CheckAdvNumberSum(combination, r.EntryKeys, r.EntryPositions, r.EntryValues, r.MatchRule, maxNumber);
    default:
        return CheckSuccessiveNumberFilter(combination, r.EntryKeys, r.EntryPositions, r.EntryValues, r.MatchRule,
                                           maxNumber);
    }
}

class EntryTest : public testing::TestWithParam<EntryCase>
{
};

TEST_P(EntryTest, CountsPassingEntriesUnderTheRule)
{
    const EntryCase &c = GetParam();
    TFilters_Structure r;
    ParseAdvCondition(c.kind, QString::fromLatin1(c.memo), r.EntryKeys, r.EntryPositions, r.EntryValues, r.MatchRule);
    EXPECT_EQ(check(c.kind, c.combination, r, c.maxNumber), c.passes);
}

// Entry 1 counts the odd numbers at positions 1 to 3 (1 or 2 allowed), entry 2
// the even numbers at positions 1 and 2 (none allowed).
#define ODD_EVEN "Odd[1 2 3 ][1-2]|Even[1 2 ][0]|$1"

// For {1, 3, 4}, entry 1 finds two odd numbers (allowed) and entry 2 finds no even number at
// positions 1 and 2 (allowed), so 2 of 2 pass: AND, OR and "2" hold, "1" does not. For {1, 2, 4},
// only entry 1 passes (one odd), so AND and "0 2" fail while OR and "1" hold. For {2, 4, 6},
// neither entry passes, so only "0" holds.
INSTANTIATE_TEST_SUITE_P(
    OddAndEven, EntryTest,
    testing::Values(EntryCase {22, ODD_EVEN "AND", {1, 3, 4}, true}, EntryCase {22, ODD_EVEN "OR", {1, 3, 4}, true},
                    EntryCase {22, ODD_EVEN "1", {1, 3, 4}, false}, EntryCase {22, ODD_EVEN "2", {1, 3, 4}, true},
                    EntryCase {22, ODD_EVEN "AND", {1, 2, 4}, false}, EntryCase {22, ODD_EVEN "OR", {1, 2, 4}, true},
                    EntryCase {22, ODD_EVEN "1", {1, 2, 4}, true}, EntryCase {22, ODD_EVEN "0 2", {1, 2, 4}, false},
                    EntryCase {22, ODD_EVEN "AND", {2, 4, 6}, false}, EntryCase {22, ODD_EVEN "OR", {2, 4, 6}, false},
                    EntryCase {22, ODD_EVEN "0", {2, 4, 6}, true}));

#undef ODD_EVEN

// The unit digits of 12 and 3 sum to 2 + 3 = 5. "|$1AND" has no entries and passes under AND as 0
// of 0, but fails under OR. An empty memo leaves an empty rule, which fails.
INSTANTIATE_TEST_SUITE_P(
    SubKinds, EntryTest,
    testing::Values(EntryCase {23, "The Unit Number Sum[1 2 ][5]|$1AND", {12, 3, 9}, true},
                    EntryCase {24, "Successive 2[1 2 3 4 ][1]|$1AND", {1, 2, 5, 6}, false},
                    EntryCase {24, "Successive 2[1 2 3 4 ][1]|$1AND", {1, 2, 3, 7}, false},
                    EntryCase {24, "Successive 2[1 2 3 4 ][1]|$1AND", {1, 2, 4, 9}, true},
                    EntryCase {24, "Successive[1 ][0]|$1AND", {5, 6, 7}, true},
                    // Position 4 of three numbers: nothing measured, the count is 0.
                    EntryCase {22, "Odd[4 ][0]|$1AND", {1, 3, 5}, true},
                    EntryCase {22, "Odd[4 ][1]|$1AND", {1, 3, 5}, false},
                    // The lottery's highest number sets the bound of High and Low Numbers Sum.
                    EntryCase {22, "High[1 2 ][1]|$1AND", {5, 12}, true, 19},
                    EntryCase {22, "High[1 2 ][1]|$1AND", {5, 12}, false, 9},
                    EntryCase {23, "Low Numbers Sum[1 2 ][5]|$1AND", {5, 12}, true, 19},
                    EntryCase {23, "High Numbers Sum[1 2 ][17]|$1AND", {5, 12}, true, 19},
                    // Prime Sum keeps its own positions [3] after the unknown head: 7 is no 2.
                    EntryCase {23, "Number Sum[1 ][5]|High[2 ][3]|Prime Sum[3 ][2]|$1AND", {5, 3, 7}, false},
                    EntryCase {23, "Number Sum[1 ][5]|High[2 ][3]|Prime Sum[3 ][2]|$1AND", {5, 3, 2}, true},
                    EntryCase {22, "|$1AND", {1, 2, 3}, true}, EntryCase {22, "|$1OR", {1, 2, 3}, false},
                    EntryCase {22, "", {1, 2, 3}, false}));

TEST(EntryPredicates, AKeyOfNoSubKindOrAnEntryWithoutListsFailsButCounts)
{
    const std::vector<int> combination = {1, 2, 3};
    const std::vector<std::vector<int>> positions = {{1}};
    const std::vector<std::vector<int>> values = {{1}};
    // Key 9 names no sub-kind, so its entry fails. It is still counted: MatchAll fails, while rule
    // {0}, meaning none of one passed, holds.
    EXPECT_FALSE(
        CheckAdvNumberCount(combination, std::vector<int> {9}, positions, values, std::vector<int> {MatchAll}, 9));
    EXPECT_TRUE(CheckAdvNumberCount(combination, std::vector<int> {9}, positions, values, std::vector<int> {0}, 9));
    EXPECT_FALSE(
        CheckAdvNumberSum(combination, std::vector<int> {0}, positions, values, std::vector<int> {MatchAny}, 9));
    // Entry 2 has a key but no lists of its own.
    const std::vector<int> twoKeys = {1, 2};
    // Entry 1 passes, since 1 at position 1 is one odd number. Entry 2 fails for want of lists,
    // giving 1 of 2: MatchAll fails and rule {1} holds.
    EXPECT_FALSE(CheckAdvNumberCount(combination, twoKeys, positions, values, std::vector<int> {MatchAll}, 9));
    EXPECT_TRUE(CheckAdvNumberCount(combination, twoKeys, positions, values, std::vector<int> {1}, 9));
    // checkAdvEntries takes the kind code itself; here kind 24 with key 1 over positions 1 to 3 of
    // 1, 2, 3, allowing 3, passes.
    EXPECT_TRUE(checkAdvEntries(24, combination, std::vector<int> {1}, std::vector<std::vector<int>> {{1, 2, 3}},
                                std::vector<std::vector<int>> {{3}}, std::vector<int> {MatchAll}, 9));
}

} // namespace
