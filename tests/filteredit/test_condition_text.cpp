/*
 * Checks the text forms that the condition dialogs store. A line is a head followed by bracketed
 * parts. A memo joins lines with "|" and ends in "$", a digit and the rule. An .Ffl file puts the
 * positions, the digit-and-rule line and each line on its own CRLF-ended line. Writers and readers
 * are checked in pairs, so what a dialog writes reads back into the same fields, and the hot/cold
 * memo is also fed to ParseGroupCondition to show that the run accepts it. File errors are caught
 * with thrownMessage on TempFolder files, so each message can be checked for the file's path and
 * the fault.
 */
#include "Exception.h"
#include "TestSupport.h"
#include "U_ConditionText.h"
#include "U_filters.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

using namespace ConditionText;

namespace {

TEST(ConditionText, LinesAndMemosAsTheDialogsWriteThem)
{
    // linePositions writes each position followed by a space, so {1, 2, 3} becomes "1 2 3 " and an
    // empty list gives empty brackets.
    EXPECT_EQ(line(QStringLiteral("Odd"), {linePositions({1, 2, 3}), QStringLiteral("1-2")}),
              QStringLiteral("Odd[1 2 3 ][1-2]"));
    EXPECT_EQ(line(QStringLiteral("Odd"), {linePositions({}), QStringLiteral("1")}), QStringLiteral("Odd[][1]"));
    EXPECT_EQ(line(QStringLiteral("05"), {QStringLiteral("1 2"), linePositions({1, 2}), QStringLiteral("0-1")}),
              QStringLiteral("05[1 2][1 2 ][0-1]"));
    EXPECT_EQ(line(QStringLiteral("3 5"), {linePositions({1})}),
              QStringLiteral("3 5[1 ]")); // Must Contain: no third part
    // memo joins the lines with "|" and appends "$", then 1 for a rule that is on, then the rule;
    // with no lines only that ending remains.
    EXPECT_EQ(memo({QStringLiteral("a"), QStringLiteral("b")}, true, QStringLiteral("OR")), QStringLiteral("a|b|$1OR"));
    EXPECT_EQ(memo({}, true, QStringLiteral("AND")), QStringLiteral("$1AND"));
    // historyMemo puts the positions last. positionsText({1, 2, 3}) gives "1 2 3" without the
    // trailing space that linePositions adds.
    EXPECT_EQ(historyMemo({QStringLiteral("1 2 3"), QStringLiteral("4 5 6")}, positionsText({1, 2, 3})),
              QStringLiteral("1 2 3|4 5 6|1 2 3"));
    EXPECT_EQ(historyMemo({}, QStringLiteral("1 2 3")), QStringLiteral("1 2 3"));
    // An empty positions text still leaves its "|" separator.
    EXPECT_EQ(historyMemo({QStringLiteral("1 2 3")}, QString()), QStringLiteral("1 2 3|"));
}

TEST(ConditionText, MemosReadBackIntoTheirDialog)
{
    // The part after "$" splits into its first character as the on flag, 0 here, and the rest as
    // the rule, with its leading space kept.
    const DialogList two = readMemo(QStringLiteral("Odd[1 2 3 ][1-2]|Even[1 ][0]|$0 2 3"));
    EXPECT_EQ(two.lines, (QStringList {QStringLiteral("Odd[1 2 3 ][1-2]"), QStringLiteral("Even[1 ][0]")}));
    EXPECT_FALSE(two.ruleOn);
    EXPECT_EQ(two.rule, QStringLiteral(" 2 3"));

    const DialogList empty = readMemo(QStringLiteral("$1AND"));
    EXPECT_TRUE(empty.lines.isEmpty());
    EXPECT_TRUE(empty.ruleOn);
    EXPECT_EQ(empty.rule, QStringLiteral("AND"));

    EXPECT_TRUE(readMemo(QString()).lines.isEmpty());
    // A non-digit after "$" throws EConvertError instead of reading as off.
    EXPECT_THROW(readMemo(QStringLiteral("a|$xAND")), EConvertError);
}

TEST(ConditionText, LinesComeApartByTheirBrackets)
{
    const struct
    {
        const char *line;
        int count;
        QStringList expected; // the head, then the parts
    } cases[] = {
        {"Odd[1 2 3 ][1-2]", 2, {"Odd", "1 2 3 ", "1-2"}},
        {"05[1 2][1 2 ][0-1]", 3, {"05", "1 2", "1 2 ", "0-1"}},
        {" 0 3 [ 1 ][ 1-2 ]", 2, {" 0 3 ", " 1 ", " 1-2 "}}, // nothing trimmed
        {"Odd[][1]", 2, {"Odd", "", "1"}},
        {"no brackets", 2, {"", "", ""}},
        // Without a further "[", the text after the last one is read again.
        {"3 5[1 ]", 2, {"3 5", "1 ", "1 "}},
        {"0-4[1 2", 2, {"0-4", "", ""}},
        {"", 3, {"", "", "", ""}},
    };
    // lineParts takes the number of bracketed parts to read. In every case below it returns that
    // many parts, filling missing ones with empty texts.
    for (const auto &c : cases) {
        const LineParts read = lineParts(QString::fromLatin1(c.line), c.count);
        EXPECT_EQ(QStringList {read.head} + read.parts, c.expected) << c.line;
    }
}

TEST(ConditionText, OlderRuleTextsShowAsTheirWords)
{
    // Only the exact older texts are replaced, so " &&" with a leading space stays as it is.
    EXPECT_EQ(shownRule(QStringLiteral("&&")), QStringLiteral("AND"));
    EXPECT_EQ(shownRule(QStringLiteral("##")), QStringLiteral("OR"));
    for (const QString &kept : {QStringLiteral("AND"), QStringLiteral(" &&"), QStringLiteral("1-2"), QString()})
        EXPECT_EQ(shownRule(kept), kept);
}

TEST(ConditionText, DialogFflFilesAreCheckedWholeBeforeUse)
{
    TempFolder dir;
    // The positions line takes ranges, so "1 3-4" reads as 1, 3 and 4. The second line starts with
    // the on digit 0, followed by the rule OR. The last CRLF ends the empty line before it, so
    // that one empty line is kept.
    dir.write(QStringLiteral("good.Ffl"), "1 3-4\r\n0OR\r\nOdd[1 ][1]\r\n\r\n");
    const DialogFfl good = readDialogFfl(dir.file(QStringLiteral("good.Ffl")), 5);
    EXPECT_EQ(good.positions, (std::vector<int> {1, 3, 4}));
    EXPECT_FALSE(good.ruleOn);
    EXPECT_EQ(good.rule, QStringLiteral("OR"));
    EXPECT_EQ(good.lines, (QStringList {QStringLiteral("Odd[1 ][1]"), QString()}));
    // No positions and no lines are a list too.
    dir.write(QStringLiteral("bare.Ffl"), "\r\n1\r\n");
    // An empty positions line and a rule line holding only the digit are both accepted.
    const DialogFfl bare = readDialogFfl(dir.file(QStringLiteral("bare.Ffl")), 5);
    EXPECT_TRUE(bare.positions.empty());
    EXPECT_TRUE(bare.ruleOn);
    EXPECT_TRUE(bare.rule.isEmpty());
    EXPECT_TRUE(bare.lines.isEmpty());

    const struct
    {
        const char *content;
        const char *says;
    } bad[] = {
        {"", "the file is empty"},
        {"1 2\r\n", "line 2"},
        {"1 x\r\n1AND\r\n", "line 1 is not a list of positions"},
        {"1  2\r\n1AND\r\n", "line 1 is not a list of positions"},
        {"1 6\r\n1AND\r\n", "position 6"},
        {"0\r\n1AND\r\n", "position 0"},
        {"1 2\r\nAND\r\n", "line 2 does not begin with the digit"},
        {"1 2\r\n\r\nOdd[1 ][1]\r\n", "line 2 does not begin with the digit"},
    };
    for (const auto &c : bad) {
        dir.write(QStringLiteral("bad.Ffl"), c.content);
        const std::optional<QString> message
            = thrownMessage([&] { readDialogFfl(dir.file(QStringLiteral("bad.Ffl")), 5); });
        ASSERT_TRUE(message.has_value()) << c.content;
        EXPECT_TRUE(message->contains(dir.file(QStringLiteral("bad.Ffl")))) << message->toStdString();
        EXPECT_TRUE(message->contains(QLatin1String(c.says))) << message->toStdString();
    }
    // A missing file is reported with its path as well.
    const QString missing = dir.file(QStringLiteral("missing.Ffl"));
    const std::optional<QString> message = thrownMessage([&] { readDialogFfl(missing, 5); });
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->contains(missing)) << message->toStdString();
}

TEST(ConditionText, HotColdMemosGiveTheirNumbersAndCounts)
{
    struct Case
    {
        QString memo;
        std::optional<std::array<QString, 4>> expected; // hot numbers, hot counts, cold numbers, cold counts
    };
    const std::vector<Case> cases = {
        {QStringLiteral("01 05 07[1 2 3 ][1-2]|09 04 02[1 2 3 ][0-1]|$1 2 3 4"),
         std::array<QString, 4> {QStringLiteral("01 05 07"), QStringLiteral("1-2"), QStringLiteral("09 04 02"),
                                 QStringLiteral("0-1")}},
        // Lines without brackets give empty texts; a missing cold line too.
        {QStringLiteral("01 05|$"), std::array<QString, 4> {}},
        {QStringLiteral("01[1 ][2]|"), std::array<QString, 4> {QStringLiteral("01"), QStringLiteral("2"), {}, {}}},
        {QStringLiteral("01[1 ][2]"), std::nullopt},
        {QString(), std::nullopt},
    };
    // A memo without "|" gives nothing. Otherwise each side takes its head as the numbers and its
    // second bracketed part as the counts, skipping the positions part between them.
    for (const Case &c : cases) {
        const std::optional<HotColdMemo> read = readHotColdMemo(c.memo);
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.memo.toStdString();
        if (!read)
            continue;
        EXPECT_EQ((std::array<QString, 4> {read->hot.numbers, read->hot.counts, read->cold.numbers, read->cold.counts}),
                  *c.expected)
            << c.memo.toStdString();
    }
}

// The drawings filter's memos go back into its dialog and are read by the run.
TEST(ConditionText, DrawingsFilterMemosReadBackAndCompile)
{
    // The last "|" piece holds the positions and the pieces before it the drawings. Without any
    // "|" there are no drawings, while "1 2|" has one.
    const HistoryMemo history = readHistoryMemo(QStringLiteral("1 2 3 4|5 6 7 8|1 2 3 4"));
    EXPECT_EQ(history.drawings, (QStringList {QStringLiteral("1 2 3 4"), QStringLiteral("5 6 7 8")}));
    EXPECT_EQ(history.positions, QStringLiteral("1 2 3 4"));
    EXPECT_TRUE(readHistoryMemo(QStringLiteral("1 2")).drawings.isEmpty());
    EXPECT_EQ(readHistoryMemo(QStringLiteral("1 2|")).drawings, QStringList {QStringLiteral("1 2")});

    const HotColdMemo written {{QStringLiteral("01 05 07"), QStringLiteral("1-2")},
                               {QStringLiteral("09 04 02"), QStringLiteral("0-1")}};
    // hotColdMemo writes both lines with the same positions and ends the memo with the AND rule
    // switched on.
    const QString memo = hotColdMemo(written, {1, 2, 3});
    EXPECT_EQ(memo, QStringLiteral("01 05 07[1 2 3 ][1-2]|09 04 02[1 2 3 ][0-1]|$1AND"));
    const std::optional<HotColdMemo> read = readHotColdMemo(memo);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((QStringList {read->hot.numbers, read->hot.counts, read->cold.numbers, read->cold.counts}),
              (QStringList {"01 05 07", "1-2", "09 04 02", "0-1"}));

    // Without its rule part the run would refuse the memo; with it both lines must pass.
    std::vector<std::vector<int>> numbers, positions, counts;
    std::vector<int> rule;
    // Each line yields its head's numbers, its bracketed positions and its counts: "1-2" gives {1,
    // 2}, "0-1" gives {0, 1}, and the AND rule reads as MatchAll.
    ParseGroupCondition(memo, numbers, positions, counts, rule);
    EXPECT_EQ(numbers, (std::vector<std::vector<int>> {{1, 5, 7}, {9, 4, 2}}));
    EXPECT_EQ(positions, (std::vector<std::vector<int>> {{1, 2, 3}, {1, 2, 3}}));
    EXPECT_EQ(counts, (std::vector<std::vector<int>> {{1, 2}, {0, 1}}));
    EXPECT_EQ(rule, std::vector<int> {MatchAll});
    // No position ticked still compiles.
    EXPECT_NO_THROW(ParseGroupCondition(hotColdMemo(written, {}), numbers, positions, counts, rule));
}

TEST(ConditionText, FflFilesKeepTheirLayoutAndSuffix)
{
    // The .Ffl suffix is added unless the name already ends in it with exactly that case, so
    // list.ffl gets a second one.
    EXPECT_EQ(fflFileName(QStringLiteral("list.ffl")), QStringLiteral("list.ffl.Ffl"));
    EXPECT_EQ(fflFileName(QStringLiteral("list.Ffl")), QStringLiteral("list.Ffl"));
    EXPECT_EQ(fflFileName(QStringLiteral("list")), QStringLiteral("list.Ffl"));

    TempFolder dir;
    const QString withRule = dir.file(QStringLiteral("a.Ffl"));
    // Written with a rule, the file holds the positions line, then 1 and the rule, then each line,
    // every one ending in CRLF.
    writeFfl(withRule, {QStringLiteral("1 2"), true, true, QStringLiteral("AND"), {QStringLiteral("Odd[1 2 ][1]")}});
    EXPECT_EQ(dir.read(QStringLiteral("a.Ffl")), QByteArray("1 2\r\n1AND\r\nOdd[1 2 ][1]\r\n"));
    const FflFile read = readFfl(withRule, true);
    EXPECT_EQ(read.positions, QStringLiteral("1 2"));
    EXPECT_TRUE(read.ruleOn);
    EXPECT_EQ(read.rule, QStringLiteral("AND"));
    EXPECT_EQ(read.lines, QStringList {QStringLiteral("Odd[1 2 ][1]")});

    const QString history = dir.file(QStringLiteral("h.Ffl"));
    // Without a rule, only the empty positions line and the lines are written.
    writeFfl(history, {QString(), false, false, QString(), {QStringLiteral("1 2 3")}});
    EXPECT_EQ(dir.read(QStringLiteral("h.Ffl")), QByteArray("\r\n1 2 3\r\n"));
    EXPECT_EQ(readFfl(history, false).lines, QStringList {QStringLiteral("1 2 3")});

    // A history file read by a dialog with a rule: its first drawing line gives the digit and the rule.
    const FflFile crossed = readFfl(history, true);
    // Here the first drawing line "1 2 3" reads as the on digit 1 followed by the rule " 2 3".
    EXPECT_TRUE(crossed.ruleOn);
    EXPECT_EQ(crossed.rule, QStringLiteral(" 2 3"));

    dir.write(QStringLiteral("short.Ffl"), "1 2\r\n");
    // A file of one line lacks the rule line that a dialog with a rule needs, and a missing file
    // throws in either mode.
    EXPECT_THROW(readFfl(dir.file(QStringLiteral("short.Ffl")), true), Exception);
    EXPECT_THROW(readFfl(dir.file(QStringLiteral("missing.Ffl")), false), Exception);
}

TEST(ConditionText, EditorTextTurnsIntoLinesByItsBreaks)
{
    const struct
    {
        const char *text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {QStringLiteral("a")}},
        {"a\nb\n", {QStringLiteral("a"), QStringLiteral("b")}}, // the break at the end adds no line
        {"a\n\n", {QStringLiteral("a"), QString()}}, // only one break at the end is dropped
        {"a\n\nb", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"\n", {QString()}},
        {"a\r\nb\r\n", {QStringLiteral("a"), QStringLiteral("b")}},
        {"a\rb\n\rc", {QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c")}},
        {" 1 2[1 ]x \n", {QStringLiteral(" 1 2[1 ]x ")}}, // as typed: untrimmed, unchecked
    };
    // Both CRLF and a lone CR count as one break. In "a\rb\n\rc" the LF and the CR are two breaks,
    // which gives an empty line between b and c.
    for (const auto &c : cases)
        EXPECT_EQ(editorLines(QString::fromLatin1(c.text)), c.lines) << c.text;

    // editorText ends every line with a break, so the text reads back into the same lines with
    // nothing added.
    EXPECT_EQ(editorText({QStringLiteral("Odd[1 ][1]"), QStringLiteral("Even[2 ][0]")}),
              QStringLiteral("Odd[1 ][1]\nEven[2 ][0]\n"));
    EXPECT_EQ(editorText({}), QString());
    // The way there and back keeps every list, empty lines at either end included.
    for (const QStringList &lines :
         {QStringList {}, QStringList {QString()}, QStringList {QString(), QStringLiteral("a"), QString()}}) {
        // {""} becomes a single break, which reads back as one empty line because only one closing
        // break is dropped.
        EXPECT_EQ(editorLines(editorText(lines)), lines);
    }
}

} // namespace
