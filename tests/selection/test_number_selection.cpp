// The selection panel's choices without its buttons: the quick picks, the
// random lines and the numbers of the last drawings per position.

#include "Exception.h"
#include "PoolTestSupport.h"
#include "TestSupport.h"
#include "U_DrawingsFile.h"
#include "U_NumberSelection.h"
#include "U_RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Resetting the global source before each test makes its draws start from the same sequence, so
// the expected digits can be spelled out.
class RandomChoiceTest : public testing::Test
{
protected:
    // Each test draws the sequence of a new process.
    void SetUp() override { RandomSource::global().reset(); }
};

TEST(QuickPick, FixedItemsSelectTheirDigits)
{
    // Names match by exact case, so "odd" selects nothing. "Random" has no fixed digits.
    const std::pair<const char *, std::optional<std::vector<int>>> cases[] = {
        {"Odd", std::vector<int> {1, 3, 5, 7, 9}},
        {"Even", std::vector<int> {0, 2, 4, 6, 8}},
        {"High", std::vector<int> {5, 6, 7, 8, 9}},
        {"Low", std::vector<int> {0, 1, 2, 3, 4}},
        {"Random", std::nullopt},
        {"odd", std::nullopt},
    };
    for (const auto &[item, digits] : cases)
        EXPECT_EQ(quickPickDigits(QString::fromLatin1(item)), digits) << item;
}

TEST_F(RandomChoiceTest, RandomPickTakesAvailableDigitsOnceInTheOrderDrawn)
{
    std::array<bool, 10> all {};
    all.fill(true);
    // The first three draws of the reset sequence are 9, 4 and 6, and all three are available and
    // at most 9.
    EXPECT_EQ(randomQuickPick(3, 9, all), (std::vector<int> {9, 4, 6}));

    // Every digit once, even when the lottery's numbers go past the buttons.
    std::vector<int> every = randomQuickPick(10, 19, all);
    // Sorting makes the check independent of draw order: each of the ten digits must appear
    // exactly once.
    std::sort(every.begin(), every.end());
    EXPECT_EQ(every, (std::vector<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(RandomChoiceTest, RandomPickStopsWhenNoDigitCanBeTaken)
{
    std::array<bool, 10> some {};
    some[4] = some[9] = true;
    EXPECT_EQ(randomQuickPick(5, 9, some), (std::vector<int> {9, 4}));

    // Nothing drawable: no draw is taken from the sequence.
    RandomSource::global().reset();
    std::array<bool, 10> aboveMax {};
    aboveMax[7] = true;
    EXPECT_TRUE(randomQuickPick(3, 5, aboveMax).empty());
    // 9 is the first value of a fresh sequence, so getting it here shows the empty pick used no
    // draw.
    EXPECT_EQ(RandomBelow(10), 9);
}

TEST_F(RandomChoiceTest, RandomLinesHoldOneDigitPerPosition)
{
    const QStringList lines = makeRandomLines(20, 3);
    ASSERT_EQ(lines.size(), 20);
    // The first line uses the same first three draws as the quick pick, joined by single spaces,
    // so three positions give five characters.
    EXPECT_EQ(lines.first(), QStringLiteral("9 4 6"));
    for (const QString &line : lines) {
        ASSERT_EQ(line.size(), 5) << line.toStdString();
        for (const int at : {0, 2, 4})
            EXPECT_TRUE(line[at].isDigit()) << line.toStdString();
    }
    EXPECT_TRUE(makeRandomLines(0, 4).isEmpty());
}

TEST(BeforeDrawings, DistinctNumbersOfEachPositionInTheLastDrawings)
{
    TempFolder folder;
    folder.write(QStringLiteral("d.dat"), "1/1/2026 1 2 3 4\r\n1/2/2026 5 2 3 0\r\n1/3/2026 1 9 3 4\r\n");
    const DrawingsFile drawings = DrawingsFile::read(folder.file(QStringLiteral("d.dat")), 9);
    using Lists = std::vector<std::vector<int>>;
    // The newest drawing, 1/3, alone gives one number per position.
    EXPECT_EQ(beforeDrawingsNumbers(drawings, 1, 4), (Lists {{1}, {9}, {3}, {4}}));
    // The two newest drawings are merged per position, without duplicates and in ascending order:
    // 2 and 9 become {2, 9}, and 4 and 0 become {0, 4}.
    EXPECT_EQ(beforeDrawingsNumbers(drawings, 2, 4), (Lists {{1, 5}, {2, 9}, {3}, {0, 4}}));
    // With three positions, each drawing's fourth number is ignored.
    EXPECT_EQ(beforeDrawingsNumbers(drawings, 3, 3), (Lists {{1, 5}, {2, 9}, {3}}));
    // Asking for four drawings when the file holds three fails with this index message.
    EXPECT_EQ(thrownMessage([&] { beforeDrawingsNumbers(drawings, 4, 4); }),
              QStringLiteral("List index out of bounds (-1)"));
}

TEST(SelectionFiles, WrittenSelectionsReadBackAndAFileThatIsNoneChangesNothing)
{
    TempFolder folder;
    // ".Num" is appended unless the name already ends with it in exactly that case.
    EXPECT_EQ(selectionFileName(QStringLiteral("a")), QStringLiteral("a.Num"));
    EXPECT_EQ(selectionFileName(QStringLiteral("a.Num")), QStringLiteral("a.Num"));
    EXPECT_EQ(selectionFileName(QStringLiteral("a.num")), QStringLiteral("a.num.Num"));
    const QString file = folder.file(QStringLiteral("mine.Num"));
    writeSelectionFile(file,
                       {QStringList {QStringLiteral("1"), QStringLiteral("3")}, QStringList(),
                        QStringList {QStringLiteral("7"), QStringLiteral("7")}, QStringList {QStringLiteral("0")}});
    // Each number is followed by a space and each selection ends with CRLF. An empty selection
    // gives an empty line, and repeated numbers are kept.
    EXPECT_EQ(folder.read(QStringLiteral("mine.Num")), QByteArray("1 3 \r\n\r\n7 7 \r\n0 \r\n"));
    EXPECT_EQ(readSelectionFile(file), (Selections {{{1, 3}, {}, {7, 7}, {0}}}));

    // Missing lines are empty selections; a line that is no number list is named.
    folder.write(QStringLiteral("short.Num"), "5 6\r\n");
    // A file with fewer lines is padded with empty selections up to four.
    EXPECT_EQ(readSelectionFile(folder.file(QStringLiteral("short.Num"))), (Selections {{{5, 6}, {}, {}, {}}}));
    folder.write(QStringLiteral("bad.Num"), "1\r\n2\r\nthree\r\n");
    try {
        readSelectionFile(folder.file(QStringLiteral("bad.Num")));
        ADD_FAILURE() << "a file that is no selection file was read";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("\"") + folder.file(QStringLiteral("bad.Num"))
                      + QStringLiteral("\" is no selection file: line 3: 'three' is not a valid integer value"));
    }
    EXPECT_EQ(thrownMessage([&] { readSelectionFile(folder.file(QStringLiteral("none.Num"))); }),
              QStringLiteral("Cannot open file \"") + folder.file(QStringLiteral("none.Num")) + QStringLiteral("\"."));
}

// The drawings are read newest first, and the first that cannot be read ends the reading.
TEST(BeforeDrawings, ShortOrMissingDrawingsAreRefusedInReadingOrder)
{
    TempFolder folder;
    folder.write(QStringLiteral("d.dat"), "1/1/2026 1 2 3 4\r\n1/2/2026 5 6\r\n");
    const QString file = folder.file(QStringLiteral("d.dat"));
    const DrawingsFile drawings = DrawingsFile::read(file, 9);
    EXPECT_EQ(thrownMessage([&] { beforeDrawingsNumbers(drawings, 10, 4); }),
              file + QStringLiteral(": line 2: the drawing holds fewer numbers than the lottery has positions"));
    // One drawing with two positions fits inside the short drawing's two numbers.
    EXPECT_EQ(beforeDrawingsNumbers(drawings, 1, 2), (std::vector<std::vector<int>> {{5}, {6}}));
    // With two positions both drawings are readable, so the request fails only when it runs out of
    // drawings.
    EXPECT_EQ(thrownMessage([&] { beforeDrawingsNumbers(drawings, 10, 2); }),
              QStringLiteral("List index out of bounds (-1)"));

    folder.write(QStringLiteral("d.dat"), "1/1/2026 1 2 3 4\r\n1/2/2026 5 x 7 8\r\n");
    EXPECT_EQ(thrownMessage([&] { beforeDrawingsNumbers(DrawingsFile::read(file, 9), 10, 4); }),
              file + QStringLiteral(": line 2: 'x' is not a valid integer value"));

    const QString missing = folder.file(QStringLiteral("missing.dat"));
    EXPECT_EQ(thrownMessage([&] { beforeDrawingsNumbers(DrawingsFile::read(missing, 9), 1, 4); }),
              QStringLiteral("Cannot open file ") + missing);
}

} // namespace
