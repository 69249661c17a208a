// Filter rows as the editors store them, compiled into records, and the
// verdicts of the records on chosen tickets.

#include "DataQuery.h"
#include "Exception.h"
#include "TestSupport.h"
#include "U_FilterCompile.h"
#include "U_FilterEval.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Builds a row's texts in the order type, tag, caption, condition, memo, positions, hold; the last
// two default to all four positions and a holding filter.
FilterRowTexts row(const char *type, const char *tag, const char *caption, const char *condition, const char *memo = "",
                   const char *positions = "1 2 3 4", const char *hold = "1")
{
    return {QString::fromUtf8(type),      QString::fromUtf8(tag),  QString::fromUtf8(caption),
            QString::fromUtf8(condition), QString::fromUtf8(memo), QString::fromUtf8(positions),
            QString::fromUtf8(hold)};
}

// Only an exactly empty condition or memo counts as empty. A blank, a trailing space, a number
// past the list bound, a lowercase rule, a tag x in an advanced row or a leading space in the memo
// is unreadable. A type of 4, or of 1 with a trailing space, is skipped rather than refused.
TEST(FilterCompile, RefusedRowsAndTheirMessages)
{
    struct Case
    {
        FilterRowTexts row;
        CompileStatus status;
    };
    const std::vector<Case> cases = {
        {row("1", "1", "Odd", ""), CompileStatus::EmptyCondition},
        {row("1", "1", "Odd", " "), CompileStatus::UnreadableCondition},
        {row("1", "1", "Odd", "1 "), CompileStatus::UnreadableCondition},
        {row("1", "6", "Sum", "0-2000000"), CompileStatus::UnreadableCondition}, // past the list bound
        {row("2", "22", "Adv", "", "Odd[1 ][1]|$1AND"), CompileStatus::EmptyCondition},
        {row("2", "22", "Adv", "......", "Odd[1 ][1]|$1and"), CompileStatus::UnreadableCondition},
        {row("2", "x", "Adv", "......", "Odd[1 ][1]|$1AND"), CompileStatus::UnreadableCondition},
        {row("3", "26", "Number Groups Filter", "......", " 1 2[1 ][1]|$1AND"), CompileStatus::UnreadableCondition},
        {row("4", "1", "Odd", "1"), CompileStatus::Skipped},
        {row("1 ", "1", "Odd", "1"), CompileStatus::Skipped},
    };
    for (const Case &c : cases)
        EXPECT_EQ(compileFilterRow(c.row).status, c.status) << c.row.condition.toStdString();

    EXPECT_EQ(emptyConditionMessage(QStringLiteral("Odd")), QStringLiteral("Filter Name: [Odd] condition is empty!"));
    EXPECT_EQ(unreadableConditionMessage(QStringLiteral("Odd")),
              QStringLiteral("Filter Name: [Odd] condition formate error!"));
    // A stored row never holds these; they are not refused but raised.
    EXPECT_THROW(compileFilterRow(row("1", "x", "Odd", "1")), EConvertError);
    // A doubled space in the positions is raised the same way, while the advanced row with tag x
    // above is only refused as unreadable.
    EXPECT_THROW(compileFilterRow(row("1", "1", "Odd", "1", "", "1  2")), EConvertError);
}

TEST(FilterCompile, RecordsCarryTheRowsListsAndSense)
{
    // The condition 10-12 20 gives the range spelled out and then the single number; the positions
    // keep the order they were written in, 4 before 1.
    const CompiledRow base = compileFilterRow(row("1", "6", "Number Sum", "10-12 20", "", "4 1", " 1"));
    ASSERT_EQ(base.status, CompileStatus::Compiled);
    EXPECT_EQ(base.record.Values, (std::vector<int> {10, 11, 12, 20}));
    EXPECT_EQ(base.record.Positions, (std::vector<int> {4, 1}));
    EXPECT_EQ(base.record.Tag, 6);
    EXPECT_EQ(base.record.Type, 1);
    EXPECT_FALSE(base.record.Hold); // only "1" exactly holds
    EXPECT_EQ(base.record.Caption, QStringLiteral("Number Sum"));

    // An advanced memo holds entries split by bars, each a name with bracketed positions and
    // values, and it ends in the rule. Here Odd gives key 1, Prime gives key 5, and OR becomes
    // MatchAny, while the record's own positions stay empty.
    const CompiledRow adv = compileFilterRow(row("2", "22", "Count", "......", "Odd[1 2 3 ][1-2]|Prime[4 ][0]|$1OR"));
    ASSERT_EQ(adv.status, CompileStatus::Compiled);
    EXPECT_EQ(adv.record.EntryKeys, (std::vector<int> {1, 5}));
    EXPECT_EQ(adv.record.EntryPositions, (std::vector<std::vector<int>> {{1, 2, 3}, {4}}));
    EXPECT_EQ(adv.record.EntryValues, (std::vector<std::vector<int>> {{1, 2}, {0}}));
    EXPECT_EQ(adv.record.MatchRule, std::vector<int> {MatchAny});
    EXPECT_TRUE(adv.record.Positions.empty());

    // A list emptied in its dialog: no entries, the rule it was stored with.
    const CompiledRow emptied = compileFilterRow(row("2", "22", "Count", "......", "$1AND"));
    ASSERT_EQ(emptied.status, CompileStatus::Compiled);
    EXPECT_TRUE(emptied.record.EntryKeys.empty());
    EXPECT_EQ(emptied.record.MatchRule, std::vector<int> {MatchAll});

    // A complex memo is read by its caption, not its tag. Divided by 6 takes the numbers before
    // the brackets, while the same row with a lowercase caption compiles with no entries and no
    // rule.
    const CompiledRow divided = compileFilterRow(row("3", "32", "Divided by 6", "......", "0 6[1 2 ][1]|$1AND"));
    EXPECT_EQ(divided.record.EntryNumbers, (std::vector<std::vector<int>> {{0, 6}}));
    const CompiledRow unknown = compileFilterRow(row("3", "32", "divided by 6", "......", "0 6[1 2 ][1]|$1AND"));
    ASSERT_EQ(unknown.status, CompileStatus::Compiled);
    EXPECT_TRUE(unknown.record.EntryNumbers.empty());
    EXPECT_TRUE(unknown.record.MatchRule.empty());

    // A history memo holds drawings split by bars, and the last part gives the positions to
    // compare.
    const CompiledRow history
        = compileFilterRow(row("3", "38", "Delete History Drawings", "......", "1 2 3|4 5 6|1 3"));
    EXPECT_EQ(history.record.EntryNumbers, (std::vector<std::vector<int>> {{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(history.record.Positions, (std::vector<int> {1, 3}));

    // A locked entry reads as the key 05, followed by the bracketed locked numbers, positions and
    // values.
    const CompiledRow locked = compileFilterRow(row("3", "28", "Locked Numbers", "......", "05[1 2][1 2 ][0-1]|$1AND"));
    EXPECT_EQ(locked.record.EntryKeys, std::vector<int> {5});
    EXPECT_EQ(locked.record.EntryNumbers, (std::vector<std::vector<int>> {{1, 2}}));
    EXPECT_EQ(locked.record.EntryPositions, (std::vector<std::vector<int>> {{1, 2}}));
    EXPECT_EQ(locked.record.EntryValues, (std::vector<std::vector<int>> {{0, 1}}));
}

// Compiles the row and asks a fresh evaluator for its verdict. A refused status is reported but
// the row is still evaluated. The default game has four positions and numbers up to 9.
bool verdict(const FilterRowTexts &filterRow, std::vector<int> ticket, LotteryParameters lottery = {4, 9, {}})
{
    const CompiledRow compiled = compileFilterRow(filterRow);
    EXPECT_EQ(compiled.status, CompileStatus::Compiled) << filterRow.condition.toStdString();
    FilterEvaluator evaluator(std::move(lottery));
    return evaluator.passes(compiled.record, ticket);
}

TEST(FilterEvaluation, BaseKindsOnChosenTickets)
{
    // Odd counts odd numbers at the listed positions: 3 and 5 at positions 1 and 3 make 2, so 0-1
    // fails.
    EXPECT_TRUE(verdict(row("1", "1", "Odd", "2", "", "1 3"), {3, 8, 5, 2}));
    EXPECT_FALSE(verdict(row("1", "1", "Odd", "0-1", "", "1 3"), {3, 8, 5, 2}));
    EXPECT_TRUE(verdict(row("1", "1", "Odd", "0", "", "5 6"), {3, 8, 5, 2})); // no numbers: count 0
    EXPECT_TRUE(verdict(row("1", "1", "Odd", "1", "", "5"), {3, 8, 5, 2, 7})); // position 5: the bonus number
    EXPECT_TRUE(verdict(row("1", "6", "Number Sum", "18", ""), {3, 8, 5, 2}));
    EXPECT_TRUE(verdict(row("1", "3", "High", "2"), {3, 8, 5, 2})); // 5 and 8 reach 9 / 2 + 1
    EXPECT_TRUE(verdict(row("1", "3", "High", "1"), {3, 8, 5, 2}, {4, 15, {}})); // with 15, only 8
    EXPECT_TRUE(verdict(row("1", "21", "Same Last Drawn", "2", "", "1 2"), {1, 9, 0, 0}, {4, 9, {1, 1, 4}}));
    // Measures without numbers to measure, and places the ticket lacks, fail quietly.
    EXPECT_FALSE(verdict(row("1", "7", "Average Value", "0", "", "5 6"), {3, 8, 5, 2}));
    // Average Value over positions 5 and 6 fails where Odd passed with 0, and Max Distance fails
    // over a single position.
    EXPECT_FALSE(verdict(row("1", "17", "Max Distance", "0", "", "1"), {3, 8, 5, 2}));
    // Units reads the last of four positions, 2 here; in a three-position game it reads the third,
    // 5; a three-number ticket in a four-position game has no units, so it fails.
    EXPECT_TRUE(verdict(row("1", "44", "Units", "2"), {3, 8, 5, 2}));
    EXPECT_TRUE(verdict(row("1", "44", "Units", "5"), {3, 8, 5, 2}, {3, 9, {}}));
    EXPECT_FALSE(verdict(row("1", "44", "Units", "5"), {3, 8, 5}));
    EXPECT_FALSE(verdict(row("1", "41", "Thousand", "3"), {}));
    EXPECT_TRUE(verdict(row("1", "41", "Thousand", "3"), {3, 8, 5, 2}, {3, 9, {}}));
}

TEST(FilterEvaluation, AdvancedEntriesThroughTheirMemos)
{
    // On 3 5 2 8 the Odd entry sees 3 and 5 and the Even entry sees 2 and 8, so only the Low entry
    // misses; on 3 5 8 8 all three pass.
    const FilterRowTexts all = row("2", "22", "Count", "......", "Odd[1 2 ][2]|Even[3 4 ][2]|Low[1 2 3 4 ][1]|$1AND");
    EXPECT_FALSE(verdict(all, {3, 5, 2, 8})); // the third entry fails
    EXPECT_TRUE(verdict(all, {3, 5, 8, 8}));
    FilterRowTexts two = all;
    // With the rule 2 in place of AND, the ticket whose third entry failed passes on its other
    // two.
    two.memo = QStringLiteral("Odd[1 2 ][2]|Even[3 4 ][2]|Low[1 2 3 4 ][1]|$12");
    EXPECT_TRUE(verdict(two, {3, 5, 2, 8}));
    EXPECT_TRUE(verdict(row("2", "24", "Succ", "......", "Successive 2[1 2 3 4 ][2]|$1AND"), {1, 2, 4, 5}));
    // AND over no entries asks for all of zero hits and passes, while OR needs at least one hit
    // and fails.
    EXPECT_TRUE(verdict(row("2", "22", "Count", "......", "$1AND"), {1, 2, 3, 4})); // no entries: all of none
    EXPECT_FALSE(verdict(row("2", "22", "Count", "......", "$1OR"), {1, 2, 3, 4}));
}

} // namespace

namespace {

TEST(FilterEvaluation, ComplexKindsThroughTheirMemos)
{
    // Counts the different group numbers at positions 1 to 3: 1 1 5 gives one, 1 2 5 gives two.
    const FilterRowTexts groups = row("3", "26", "Number Groups Filter", "......", "1 2 3[1 2 3 ][1]|$1AND");
    EXPECT_TRUE(verdict(groups, {1, 1, 5, 0})); // 1 counts once
    EXPECT_FALSE(verdict(groups, {1, 2, 5, 0}));
    // 0 and 4 lie in 0-4, which makes the count 2.
    EXPECT_TRUE(verdict(row("3", "25", "Range Filter", "......", "0-4[1 2 3 4 ][2]|$1AND"), {0, 9, 4, 8}));
    // Positions 1 and 2 hold 1 and 2, neither of them 0 or 5, so the count is 0.
    EXPECT_TRUE(verdict(row("3", "31", "Divided by 5", "......", "0 5[1 2 ][0]|$1AND"), {1, 2, 0, 5}));
    // Must Contain has no values: it passes when both numbers appear at the positions, and 3 is
    // missing from the first three of 7 1 2 3.
    EXPECT_TRUE(verdict(row("3", "27", "Must Contain the Numbers", "......", "3 7[1 2 3 4 ]|$1AND"), {7, 1, 3, 3}));
    EXPECT_FALSE(verdict(row("3", "27", "Must Contain the Numbers", "......", "3 7[1 2 3 ]|$1AND"), {7, 1, 2, 3}));
    // When the key 7 is on the ticket, the count of the locked 1 and 2 must meet the values: 7 2 3
    // 4 holds 2 and fails, and 7 5 3 4 holds neither and passes.
    const FilterRowTexts locked = row("3", "28", "Locked Numbers", "......", "07[1 2][1 2 3 4 ][0]|$1AND");
    EXPECT_TRUE(verdict(locked, {1, 2, 3, 4})); // no 7: the entry passes
    EXPECT_FALSE(verdict(locked, {7, 2, 3, 4}));
    EXPECT_TRUE(verdict(locked, {7, 5, 3, 4}));
    // A ticket fails when it equals a drawing at positions 1 to 3: 5 6 7 0 matches 5 6 7 8 there,
    // while 5 6 0 8 matches neither drawing.
    const FilterRowTexts history = row("3", "38", "Delete History Drawings", "......", "5 6 7 8|1 2 3 4|1 2 3");
    EXPECT_FALSE(verdict(history, {5, 6, 7, 0}));
    EXPECT_TRUE(verdict(history, {5, 6, 0, 8}));
    // With an empty positions part even a ticket sharing no number with the drawing fails, and a
    // memo with no bar lets a ticket equal to its numbers pass.
    EXPECT_FALSE(verdict(row("3", "38", "Delete History Drawings", "......", "5 6 7 8|"), {0, 0, 0, 0}));
    EXPECT_TRUE(verdict(row("3", "38", "Delete History Drawings", "......", "1 2 3"), {1, 2, 3, 4}));
}

} // namespace

namespace {

// The filter rows of a copy of the build's database.
class CheckedRowsTest : public testing::Test
{
protected:
    // Works on a copy of the build's database, so ticking rows changes only the copy; a failed
    // copy stops the test.
    void SetUp() override
    {
        const QString database = folder.file(QStringLiteral("Quarvel_data.mdb"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(STELVANE_PRISTINE_DIR "/Data/Quarvel_data.mdb"), database));
        connection.open(database);
    }

    void tick(const QString &caption, const QString &condition)
    {
        DataQuery rows(QStringLiteral("rows"), &connection, QStringLiteral("select * from Filters"));
        rows.open();
        for (int row = 0; row < rows.recordCount(); ++row) {
            if (rows.text(row, QStringLiteral("Condition_Caption")) == caption)
                rows.updateRow(row,
                               {{QStringLiteral("Checked"), QStringLiteral("1")},
                                {QStringLiteral("Condition"), condition},
                                {QStringLiteral("IncludePos"), QStringLiteral("1 2 3 4")}});
        }
    }

    TempFolder folder;
    DataConnection connection {QStringLiteral("checked-rows")};
    DataQuery query {QStringLiteral("tmpQuery"), &connection};
};

TEST_F(CheckedRowsTest, TickedRowsCompileInTableOrderUpToTheFirstRefused)
{
    tick(QStringLiteral("Number Sum"), QStringLiteral("10-20"));
    tick(QStringLiteral("Odd"), QStringLiteral("1-2"));
    // Number Sum was ticked first but comes second: the records follow the table order, Odd with
    // tag 1 before Number Sum with tag 6, and 10-20 gives eleven values.
    CompiledFilters compiled = compileCheckedFilters(&query);
    EXPECT_EQ(compiled.status, CompileStatus::Compiled);
    ASSERT_EQ(compiled.filters.size(), 2u);
    EXPECT_EQ(compiled.filters[0].Tag, 1);
    EXPECT_EQ(compiled.filters[1].Tag, 6);
    EXPECT_EQ(compiled.filters[1].Values.size(), 11u);

    tick(QStringLiteral("Even"), QString());
    // Even is refused for its empty condition and only Odd comes back, so Even lies between Odd
    // and Number Sum in the table.
    compiled = compileCheckedFilters(&query);
    EXPECT_EQ(compiled.status, CompileStatus::EmptyCondition);
    EXPECT_EQ(compiled.refusedCaption, QStringLiteral("Even"));
    ASSERT_EQ(compiled.filters.size(), 1u);
    EXPECT_EQ(compiled.filters[0].Caption, QStringLiteral("Odd"));
}

} // namespace
