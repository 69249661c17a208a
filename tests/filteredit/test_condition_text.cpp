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
    EXPECT_EQ(line(QStringLiteral("Odd"), {linePositions({1, 2, 3}), QStringLiteral("1-2")}),
              QStringLiteral("Odd[1 2 3 ][1-2]"));
    EXPECT_EQ(line(QStringLiteral("Odd"), {linePositions({}), QStringLiteral("1")}), QStringLiteral("Odd[][1]"));
    EXPECT_EQ(line(QStringLiteral("05"), {QStringLiteral("1 2"), linePositions({1, 2}), QStringLiteral("0-1")}),
              QStringLiteral("05[1 2][1 2 ][0-1]"));
    EXPECT_EQ(line(QStringLiteral("3 5"), {linePositions({1})}),
              QStringLiteral("3 5[1 ]")); // Must Contain: no third part
    EXPECT_EQ(memo({QStringLiteral("a"), QStringLiteral("b")}, true, QStringLiteral("OR")), QStringLiteral("a|b|$1OR"));
    EXPECT_EQ(memo({}, true, QStringLiteral("AND")), QStringLiteral("$1AND"));
    EXPECT_EQ(historyMemo({QStringLiteral("1 2 3"), QStringLiteral("4 5 6")}, positionsText({1, 2, 3})),
              QStringLiteral("1 2 3|4 5 6|1 2 3"));
    EXPECT_EQ(historyMemo({}, QStringLiteral("1 2 3")), QStringLiteral("1 2 3"));
    EXPECT_EQ(historyMemo({QStringLiteral("1 2 3")}, QString()), QStringLiteral("1 2 3|"));
}

TEST(ConditionText, MemosReadBackIntoTheirDialog)
{
    const DialogList two = readMemo(QStringLiteral("Odd[1 2 3 ][1-2]|Even[1 ][0]|$0 2 3"));
    EXPECT_EQ(two.lines, (QStringList {QStringLiteral("Odd[1 2 3 ][1-2]"), QStringLiteral("Even[1 ][0]")}));
    EXPECT_FALSE(two.ruleOn);
    EXPECT_EQ(two.rule, QStringLiteral(" 2 3"));

    const DialogList empty = readMemo(QStringLiteral("$1AND"));
    EXPECT_TRUE(empty.lines.isEmpty());
    EXPECT_TRUE(empty.ruleOn);
    EXPECT_EQ(empty.rule, QStringLiteral("AND"));

    EXPECT_TRUE(readMemo(QString()).lines.isEmpty());
    EXPECT_THROW(readMemo(QStringLiteral("a|$xAND")), EConvertError);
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
    const HistoryMemo history = readHistoryMemo(QStringLiteral("1 2 3 4|5 6 7 8|1 2 3 4"));
    EXPECT_EQ(history.drawings, (QStringList {QStringLiteral("1 2 3 4"), QStringLiteral("5 6 7 8")}));
    EXPECT_EQ(history.positions, QStringLiteral("1 2 3 4"));
    EXPECT_TRUE(readHistoryMemo(QStringLiteral("1 2")).drawings.isEmpty());
    EXPECT_EQ(readHistoryMemo(QStringLiteral("1 2|")).drawings, QStringList {QStringLiteral("1 2")});

    const HotColdMemo written {{QStringLiteral("01 05 07"), QStringLiteral("1-2")},
                               {QStringLiteral("09 04 02"), QStringLiteral("0-1")}};
    const QString memo = hotColdMemo(written, {1, 2, 3});
    EXPECT_EQ(memo, QStringLiteral("01 05 07[1 2 3 ][1-2]|09 04 02[1 2 3 ][0-1]|$1AND"));
    const std::optional<HotColdMemo> read = readHotColdMemo(memo);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((QStringList {read->hot.numbers, read->hot.counts, read->cold.numbers, read->cold.counts}),
              (QStringList {"01 05 07", "1-2", "09 04 02", "0-1"}));

    // Without its rule part the run would refuse the memo; with it both lines must pass.
    std::vector<std::vector<int>> numbers, positions, counts;
    std::vector<int> rule;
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
    EXPECT_EQ(fflFileName(QStringLiteral("list.ffl")), QStringLiteral("list.ffl.Ffl"));
    EXPECT_EQ(fflFileName(QStringLiteral("list.Ffl")), QStringLiteral("list.Ffl"));
    EXPECT_EQ(fflFileName(QStringLiteral("list")), QStringLiteral("list.Ffl"));

    TempFolder dir;
    const QString withRule = dir.file(QStringLiteral("a.Ffl"));
    writeFfl(withRule, {QStringLiteral("1 2"), true, true, QStringLiteral("AND"), {QStringLiteral("Odd[1 2 ][1]")}});
    EXPECT_EQ(dir.read(QStringLiteral("a.Ffl")), QByteArray("1 2\r\n1AND\r\nOdd[1 2 ][1]\r\n"));
    const FflFile read = readFfl(withRule, true);
    EXPECT_EQ(read.positions, QStringLiteral("1 2"));
    EXPECT_TRUE(read.ruleOn);
    EXPECT_EQ(read.rule, QStringLiteral("AND"));
    EXPECT_EQ(read.lines, QStringList {QStringLiteral("Odd[1 2 ][1]")});

    const QString history = dir.file(QStringLiteral("h.Ffl"));
    writeFfl(history, {QString(), false, false, QString(), {QStringLiteral("1 2 3")}});
    EXPECT_EQ(dir.read(QStringLiteral("h.Ffl")), QByteArray("\r\n1 2 3\r\n"));
    EXPECT_EQ(readFfl(history, false).lines, QStringList {QStringLiteral("1 2 3")});

    // A history file read by a dialog with a rule: its first drawing line gives the digit and the rule.
    const FflFile crossed = readFfl(history, true);
    EXPECT_TRUE(crossed.ruleOn);
    EXPECT_EQ(crossed.rule, QStringLiteral(" 2 3"));

    dir.write(QStringLiteral("short.Ffl"), "1 2\r\n");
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
    for (const auto &c : cases)
        EXPECT_EQ(editorLines(QString::fromLatin1(c.text)), c.lines) << c.text;

    EXPECT_EQ(editorText({QStringLiteral("Odd[1 ][1]"), QStringLiteral("Even[2 ][0]")}),
              QStringLiteral("Odd[1 ][1]\nEven[2 ][0]\n"));
    EXPECT_EQ(editorText({}), QString());
    // The way there and back keeps every list, empty lines at either end included.
    for (const QStringList &lines :
         {QStringList {}, QStringList {QString()}, QStringList {QString(), QStringLiteral("a"), QString()}}) {
        EXPECT_EQ(editorLines(editorText(lines)), lines);
    }
}

} // namespace
