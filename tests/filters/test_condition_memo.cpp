/*
 * Feeds memo strings to the condition parsers and checks the entry lists and match rule they fill,
 * or the EConvertError they raise. It also checks EvaluateMatchRule's verdict over k passing
 * entries of n. parse picks the parser for a case and returns a fresh record, so a case names only
 * the lists it expects filled and every other list must come back empty. A refused memo is matched
 * on the exact text the error message quotes.
 */
#include "Exception.h"
#include "TestSupport.h"
#include "U_filters.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Which parser reads the memo; the advanced parser with its kind code.
enum class Parser { Adv22, Adv23, Adv25, Group, MustContain, Locked, History };

// The History parser fills EntryNumbers and Positions instead of the entry lists. The three
// advanced kinds differ only in the kind code handed over: 22, 23 or 25.
TFilters_Structure parse(Parser parser, const QString &memo)
{
    TFilters_Structure r;
    switch (parser) {
    case Parser::Adv22:
        ParseAdvCondition(22, memo, r.EntryKeys, r.EntryPositions, r.EntryValues, r.MatchRule);
        break;
    case Parser::Adv23:
        ParseAdvCondition(23, memo, r.EntryKeys, r.EntryPositions, r.EntryValues, r.MatchRule);
        break;
    case Parser::Adv25:
        ParseAdvCondition(25, memo, r.EntryKeys, r.EntryPositions, r.EntryValues, r.MatchRule);
        break;
    case Parser::Group:
        ParseGroupCondition(memo, r.EntryNumbers, r.EntryPositions, r.EntryValues, r.MatchRule);
        break;
    case Parser::MustContain:
        ParseMustContainCondition(memo, r.EntryNumbers, r.EntryPositions, r.MatchRule);
        break;
    case Parser::Locked:
        ParseLockedCondition(memo, r.EntryKeys, r.EntryNumbers, r.EntryPositions, r.EntryValues, r.MatchRule);
        break;
    case Parser::History:
        ParseHistoryCondition(memo, r.EntryNumbers, r.Positions);
        break;
    }
    return r;
}

// The record members that the parsers fill.
struct Filled
{
    // Every list defaults to empty, so a designated initializer that names one list expects all
    // the others to stay empty after parsing.
    std::vector<int> keys = {};
    std::vector<std::vector<int>> numbers = {};
    std::vector<std::vector<int>> positions = {};
    std::vector<std::vector<int>> values = {};
    std::vector<int> rule = {};
    std::vector<int> historyPositions = {};
};

struct MemoCase
{
    Parser parser;
    const char *memo;
    Filled expected; // when no error is expected
    // When set, the memo must be refused and the error must quote this text; expected is then not
    // looked at.
    std::optional<const char *> failingText = std::nullopt;
};

// Builds a refusal case with empty expected lists.
MemoCase bad(Parser parser, const char *memo, const char *failingText)
{
    return {parser, memo, {}, failingText};
}

// gtest prints each parameter with this, so a failing case shows its memo rather than raw bytes.
void PrintTo(const MemoCase &c, std::ostream *out)
{
    *out << "'" << c.memo << "'";
}

class MemoTest : public testing::TestWithParam<MemoCase>
{
};

// A memo that should be refused but parses without throwing is reported as "no error". An
// exception of any type other than EConvertError is not caught here.
TEST_P(MemoTest, FillsTheEntryListsAndRuleOrRefusesTheMemo)
{
    const MemoCase &c = GetParam();
    const QString memo = QString::fromLatin1(c.memo);
    if (c.failingText) {
        try {
            parse(c.parser, memo);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(*c.failingText));
        }
        return;
    }
    const TFilters_Structure r = parse(c.parser, memo);
    EXPECT_EQ(r.EntryKeys, c.expected.keys);
    EXPECT_EQ(r.EntryNumbers, c.expected.numbers);
    EXPECT_EQ(r.EntryPositions, c.expected.positions);
    EXPECT_EQ(r.EntryValues, c.expected.values);
    EXPECT_EQ(r.MatchRule, c.expected.rule);
    EXPECT_EQ(r.Positions, c.expected.historyPositions);
}

// In "Odd[1 2 3 ][1-2]|Even[1 2][0]|$1AND" each entry is a head, a position list and a value list,
// where 1-2 expands to 1 and 2. The tail after "$" is a flag and a rule: flag 1 with "AND" gives
// MatchAll, with "OR" MatchAny, and with "2 3" the counts {2, 3}. Any other flag gives MatchAll
// whatever follows. Lowercase "and" or a trailing space is refused, quoting the rule text.
INSTANTIATE_TEST_SUITE_P(
    AdvancedMemos, MemoTest,
    testing::Values(
        MemoCase {Parser::Adv22, "", {}}, MemoCase {Parser::Group, "", {}},
        MemoCase {Parser::Adv22,
                  "Odd[1 2 3 ][1-2]|Even[1 2][0]|$1AND",
                  {.keys = {1, 2}, .positions = {{1, 2, 3}, {1, 2}}, .values = {{1, 2}, {0}}, .rule = {MatchAll}}},
        MemoCase {Parser::Adv22,
                  "Odd[1 2 3 ][1-2]|$1OR",
                  {.keys = {1}, .positions = {{1, 2, 3}}, .values = {{1, 2}}, .rule = {MatchAny}}},
        MemoCase {Parser::Adv22, "|$12 3", {.rule = {2, 3}}}, MemoCase {Parser::Adv22, "|$1", {.rule = {MatchAll}}},
        MemoCase {Parser::Adv22, "|$0OR", {.rule = {MatchAll}}},
        MemoCase {Parser::Adv22, "|$7and", {.rule = {MatchAll}}},
        MemoCase {Parser::Adv22, "|$1AND", {.rule = {MatchAll}}},
        MemoCase {Parser::Adv22, "|$11000001", {.rule = {MatchAll}}}, bad(Parser::Adv22, "|$1and", "and"),
        bad(Parser::Adv22, "|$1AND ", "AND"), bad(Parser::Adv22, "|$xAND", "x"),
        // What the dialog stores for an emptied list: a list without entries.
        MemoCase {Parser::Adv22, "$1AND", {.rule = {MatchAll}}}, MemoCase {Parser::Adv22, "$1OR", {.rule = {MatchAny}}},
        MemoCase {Parser::Group, "$12 3", {.rule = {2, 3}}}, bad(Parser::Adv22, "$xAND", "x"),
        // With a "|" a "$" heads an entry like any other: a hexadecimal group, or no sub-kind.
        MemoCase {Parser::Group,
                  "$8[1 2][1]|$1AND",
                  {.numbers = {{8}}, .positions = {{1, 2}}, .values = {{1}}, .rule = {MatchAll}}},
        MemoCase {Parser::Adv22, "$A[1 2][1]|$1AND", {.rule = {MatchAll}}},
        // After a "|" a "$" begins the tail, so a later head cannot begin with one:
        // the flag 8 is no 1, so the rule is every entry.
        MemoCase {Parser::Group,
                  "1[1 ][0]|$8[1 ][0]|$1OR",
                  {.numbers = {{1}}, .positions = {{1}}, .values = {{0}}, .rule = {MatchAll}}},
        // Heads of another kind, case or spacing name no sub-kind and add no entry.
        MemoCase {Parser::Adv23,
                  "Number Sum[1][5]|High[2][3]|Prime Sum[3][2]|$1AND",
                  {.keys = {1, 6}, .positions = {{1}, {3}}, .values = {{5}, {2}}, .rule = {MatchAll}}},
        MemoCase {Parser::Adv22,
                  "odd[1][1]| Odd[2][1]|Odd[3][1]|$1AND",
                  {.keys = {1}, .positions = {{3}}, .values = {{1}}, .rule = {MatchAll}}},
        MemoCase {Parser::Adv25, "Odd[1][1]|$1AND", {.rule = {MatchAll}}}, bad(Parser::Adv22, "Foo[x][1]|$1AND", "x"),
        MemoCase {Parser::Adv22, "Odd[][]|$1AND", {.keys = {1}, .positions = {{}}, .values = {{}}, .rule = {MatchAll}}},
        // Text between the lists is skipped.
        MemoCase {Parser::Adv22,
                  "Even[1]x[2 3]|$1AND",
                  {.keys = {2}, .positions = {{1}}, .values = {{2, 3}}, .rule = {MatchAll}}},
        bad(Parser::Adv22, "Odd[1][1]", "d"), bad(Parser::Adv22, "Odd[1][1]|", ""),
        // Entries the loop could not consume.
        bad(Parser::Adv22, "abc|def", "abc|def"), bad(Parser::Group, "|abc|def", "abc|def"),
        bad(Parser::MustContain, "1[1]|abc|$1AND", "abc|$1AND")));

// A number head is a list or a range, so 3-7 gives 3 to 7. A space just before "[" is refused,
// quoted as "5 " in the Locked memo. History memos are "|"-separated number lists whose last part
// becomes Positions: "1 2 3|" leaves Positions empty, a lone "1 2" fills only Positions, and a
// double space is refused.
INSTANTIATE_TEST_SUITE_P(
    NumberMemos, MemoTest,
    testing::Values(
        MemoCase {Parser::Group,
                  "3-7[1 2 3 ][0]|$1AND",
                  {.numbers = {{3, 4, 5, 6, 7}}, .positions = {{1, 2, 3}}, .values = {{0}}, .rule = {MatchAll}}},
        bad(Parser::Group, "1 2 3 [1][1]|$1AND", ""),
        MemoCase {Parser::Group,
                  "1 2[ 1 2 ][1]|$1AND",
                  {.numbers = {{1, 2}}, .positions = {{1, 2}}, .values = {{1}}, .rule = {MatchAll}}},
        MemoCase {Parser::Group,
                  "3 5 8[1 2 3 ][1 2]|0 4[1 2 3 ][0]|$1AND",
                  {.numbers = {{3, 5, 8}, {0, 4}},
                   .positions = {{1, 2, 3}, {1, 2, 3}},
                   .values = {{1, 2}, {0}},
                   .rule = {MatchAll}}},
        bad(Parser::Group, "3 5 8[1 2 3 ][1 2]|0 4[1 2 3 ][0]|", ""),
        MemoCase {Parser::Locked,
                  "5[1 2][1 2 3][0 1]|$1AND",
                  {.keys = {5}, .numbers = {{1, 2}}, .positions = {{1, 2, 3}}, .values = {{0, 1}}, .rule = {MatchAll}}},
        MemoCase {Parser::Locked,
                  " 05[1 2][1 2 ][0-1]|$1OR",
                  {.keys = {5}, .numbers = {{1, 2}}, .positions = {{1, 2}}, .values = {{0, 1}}, .rule = {MatchAny}}},
        bad(Parser::Locked, "5 [1 2][1 2 3][0 1]|$1AND", "5 "),
        MemoCase {Parser::MustContain,
                  "1 2[1 2 3][2]|$1AND",
                  {.numbers = {{1, 2}, {}}, .positions = {{1, 2, 3}, {2}}, .rule = {MatchAll}}},
        MemoCase {
            Parser::History, "1 2 3|4 5 6|1 2 3", {.numbers = {{1, 2, 3}, {4, 5, 6}}, .historyPositions = {1, 2, 3}}},
        MemoCase {Parser::History, "1 2", {.historyPositions = {1, 2}}},
        MemoCase {Parser::History, "1 2 3|", {.numbers = {{1, 2, 3}}}},
        MemoCase {Parser::History, " 1 2 ||\t3 ", {.numbers = {{1, 2}, {}}, .historyPositions = {3}}},
        MemoCase {Parser::History, "", {}}, bad(Parser::History, "1  2|1", "")));

// The cases read the rule as the allowed values of k. MatchAll alone needs k equal to n, so 0 of 0
// holds, and MatchAny alone needs at least one. A list of counts such as {1} or {0} needs k to be
// in it. An empty rule fails even 0 of 0, and two MatchAll entries do not act as one.
TEST(EvaluateMatchRule, DecidesOverKPassingItemsOfN)
{
    struct Case
    {
        std::vector<int> rule;
        int k;
        int n;
        bool holds;
    };
    const std::vector<Case> cases = {
        {{MatchAll}, 2, 2, true},
        {{MatchAll}, 1, 2, false},
        {{MatchAll}, 0, 0, true},
        {{MatchAny}, 1, 2, true},
        {{MatchAny}, 0, 2, false},
        {{MatchAny}, 0, 0, false},
        {{}, 0, 0, false},
        {{1}, 1, 2, true},
        {{0, 2}, 1, 2, false},
        {{0}, 0, 0, true},
        {{MatchAll, MatchAll}, 2, 2, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EvaluateMatchRule(c.rule, c.k, c.n), c.holds) << c.k << " of " << c.n;
}

} // namespace
