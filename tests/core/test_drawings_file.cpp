// The drawings reader: labels, numbers texts and the newest drawings of a
// file, files that are missing or cannot be read, and the shipped drawings.

#include "Exception.h"
#include "TestSupport.h"
#include "U_DrawingsFile.h"

#include <gtest/gtest.h>

#include <QDir>

#include <functional>
#include <optional>

namespace {

std::optional<QString> readFailure(const DrawingsFile &drawings)
{
    try {
        drawings.requireRead();
    } catch (const Exception &error) {
        return error.message();
    }
    return std::nullopt;
}

TEST(DrawingsFile, ReadsTheLabelAndNumbersOfEveryLine)
{
    TempFolder folder;
    folder.write(QStringLiteral("d.dat"), "3/7/2011 1 0 7\r\n3/8/2011 4 5 6\n3/9/2011\r12/25/2010  2 3 \r\n");
    const DrawingsFile drawings = DrawingsFile::read(folder.file(QStringLiteral("d.dat")), 9);
    EXPECT_EQ(drawings.status(), DrawingsFile::Status::Read);
    EXPECT_EQ(readFailure(drawings), std::nullopt);
    ASSERT_EQ(drawings.count(), 4);
    EXPECT_EQ(drawings.labels(),
              (QStringList {QStringLiteral("3/7/2011"), QStringLiteral("3/8/2011"), QString(),
                            QStringLiteral("12/25/2010")}));
    EXPECT_EQ(drawings.numbers(0), (std::vector<int> {1, 0, 7}));
    // A line without a blank is its own numbers text.
    EXPECT_EQ(drawings.numbersText(2), QStringLiteral("3/9/2011"));
    EXPECT_EQ(drawings.numbersText(3), QStringLiteral(" 2 3 "));
    // Numbers are read as written: blanks at either end make empty items. The
    // error names the file and the line.
    try {
        drawings.numbers(3);
        ADD_FAILURE() << "a line with blanks at its ends read as numbers";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(),
                  folder.file(QStringLiteral("d.dat")) + QStringLiteral(": line 4: '' is not a valid integer value"));
    }
    // The newest drawings for the measures are trimmed, oldest first, and
    // each is read as a number list, so that no measure meets one that is not.
    EXPECT_EQ(drawings.lastNumbersTexts(1), QStringList {QStringLiteral("2 3")});
    EXPECT_TRUE(drawings.lastNumbersTexts(0).isEmpty());
    folder.write(QStringLiteral("good.dat"), "3/7/2011 1 0 7\r\n3/8/2011  4 5 6 \r\n");
    EXPECT_EQ(DrawingsFile::read(folder.file(QStringLiteral("good.dat")), 9).lastNumbersTexts(10),
              (QStringList {QStringLiteral("1 0 7"), QStringLiteral("4 5 6")}));
    // A drawing shorter than the game's positions is named by its line.
    const DrawingsFile good = DrawingsFile::read(folder.file(QStringLiteral("good.dat")), 9);
    EXPECT_EQ(good.lastNumbersTexts(10, 3).size(), 2);
    try {
        good.lastNumbersTexts(1, 4);
        ADD_FAILURE() << "a drawing of three numbers was handed out for four positions";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), good.lineMessage(1, QStringLiteral("a drawing holds 4 numbers, not 3")));
    }
    try {
        drawings.lastNumbersTexts(2);
        ADD_FAILURE() << "a drawing that is no number list was handed out";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), drawings.lineMessage(2, QStringLiteral("'3/9/2011' is not a valid integer value")));
    }
}

// A number outside the lottery makes the drawing malformed; blank lines at the
// end of the file are no drawings at all.
TEST(DrawingsFile, NumbersOutsideTheLotteryAndBlankLinesAtTheEnd)
{
    TempFolder folder;
    folder.write(QStringLiteral("d.dat"), "4/17/2026 2147483647 2 0 3\r\n4/18/2026 1 2 3 9\r\n\r\n  \t\r\n");
    const QString file = folder.file(QStringLiteral("d.dat"));
    const DrawingsFile drawings = DrawingsFile::read(file, 9);
    ASSERT_EQ(drawings.count(), 2);
    EXPECT_EQ(drawings.labels(), (QStringList {QStringLiteral("4/17/2026"), QStringLiteral("4/18/2026")}));
    EXPECT_EQ(drawings.numbers(1), (std::vector<int> {1, 2, 3, 9}));
    EXPECT_EQ(drawings.lastNumbersTexts(1), QStringList {QStringLiteral("1 2 3 9")});
    const QString outside = file + QStringLiteral(": line 1: the number 2147483647 lies outside 0 to 9");
    for (const auto &read :
         std::vector<std::function<void()>> {[&] { drawings.numbers(0); }, [&] { drawings.lastNumbersTexts(2); }}) {
        try {
            read();
            ADD_FAILURE() << "a drawing outside the lottery was handed out";
        } catch (const EConvertError &error) {
            EXPECT_EQ(error.message(), outside);
        }
    }
    EXPECT_THROW(DrawingsFile::read(file, 8).numbers(1), EConvertError);
}

TEST(DrawingsFile, MissingAndUnreadableFilesHoldNoDrawings)
{
    TempFolder folder;
    const QString missing = folder.file(QStringLiteral("missing.dat"));
    const DrawingsFile none = DrawingsFile::read(missing, 9);
    EXPECT_EQ(none.status(), DrawingsFile::Status::Missing);
    EXPECT_FALSE(none.exists());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(readFailure(none), QStringLiteral("Cannot open file ") + missing);

    // A folder by the file's name exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkdir(folder.file(QStringLiteral("folder.dat"))));
    const DrawingsFile unreadable = DrawingsFile::read(folder.file(QStringLiteral("folder.dat")), 9);
    EXPECT_EQ(unreadable.status(), DrawingsFile::Status::Unreadable);
    EXPECT_TRUE(unreadable.exists());
    EXPECT_TRUE(unreadable.isEmpty());
    EXPECT_TRUE(readFailure(unreadable));

    folder.write(QStringLiteral("empty.dat"), "");
    const DrawingsFile empty = DrawingsFile::read(folder.file(QStringLiteral("empty.dat")), 9);
    EXPECT_EQ(empty.status(), DrawingsFile::Status::Read);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(readFailure(empty), std::nullopt);
}

// What a drawings file must be before it replaces the lottery's: every line a
// label, one blank and a drawing of the lottery.
TEST(DrawingsFile, FirstBadLineNamesWhatIsNotADrawing)
{
    const QList<QPair<QByteArray, QString>> cases = {
        {"3/7/2011 1 0 7\r\n3/8/2011 4 5 6\r\n\r\n", QString()},
        {"", QString()},
        // Without a date the first number is taken for the label.
        {"3/7/2011 1 0 7\n1 0 7\n", QStringLiteral("d.dat: line 2: a drawing holds 3 numbers, not 2")},
        {" 1 0 7\n", QStringLiteral("d.dat: line 1: the line does not begin with a label and a blank")},
        {"3/7/2011 1 0 7 8\n", QStringLiteral("d.dat: line 1: a drawing holds 3 numbers, not 4")},
        {"3/7/2011 1 0\r", QStringLiteral("d.dat: line 1: a drawing holds 3 numbers, not 2")},
        {"3/7/2011 1 10 7\n", QStringLiteral("d.dat: line 1: the number 10 lies outside 0 to 9")},
        {"<html>\n<body>Not found</body>\n",
         QStringLiteral("d.dat: line 1: the line does not begin with a label and a blank")},
    };
    for (const auto &[bytes, expected] : cases) {
        const QString problem = DrawingsFile::parse(bytes, QStringLiteral("d.dat"), 9).firstBadLine(3);
        if (expected.isEmpty())
            EXPECT_TRUE(problem.isEmpty()) << bytes.toStdString() << problem.toStdString();
        else
            EXPECT_EQ(problem, expected) << bytes.toStdString();
    }
    EXPECT_TRUE(DrawingsFile::parse("x 1 2 3", QString(), 9).firstBadLine(4).contains(QLatin1String("not 3")));
    EXPECT_FALSE(DrawingsFile::parse("x 1 x 3", QString(), 9).firstBadLine(3).isEmpty());
}

// Bytes from elsewhere replace the drawings only when they are UTF-8 text
// holding at least one drawing and nothing but drawings of the lottery.
TEST(DrawingsFile, ARefusalNamesWhyBytesCannotBecomeTheDrawings)
{
    const QList<QPair<QByteArray, QString>> cases = {
        {"3/7/2011 1 0 7\r\n3/8/2011 4 5 6\r\n\r\n \r\n", QString()},
        {"3/7/2011 1 0 7\r3/8/2011 4 5 6", QString()},
        {"\xe5\xb9\xb4"
         "3/7 1 0 7\n",
         QString()}, // a label in UTF-8
        {"\xef\xbb\xbf"
         "3/7/2011 1 0 7\n",
         QString()}, // and the mark some editors put first
        {"", QStringLiteral("d.dat: the file holds no drawings")},
        {"\r\n\n  \r\n", QStringLiteral("d.dat: the file holds no drawings")},
        {"3/7/2011\xff 1 0 7\n", QStringLiteral("d.dat: line 1: the line is not UTF-8 text")},
        {"3/7/2011 1 0 7\n3/8/2011\xc3 4 5 6\n", QStringLiteral("d.dat: line 2: the line is not UTF-8 text")},
        // A sequence cut off by the line's end, or the file's.
        {"3/7/2011 1 0 7\xe2\x82\r\n", QStringLiteral("d.dat: line 1: the line is not UTF-8 text")},
        {"3/7/2011 1 0 7\r\n\xe2", QStringLiteral("d.dat: line 2: the line is not UTF-8 text")},
        // A blank line comes first, as before a drawing.
        {"3/7/2011 1 0 7\n\n3/8/2011\x9f 4 5 6\n",
         QStringLiteral("d.dat: line 2: the line does not begin with a label and a blank")},
        {"3/7/2011 1 0 7\n\n3/9/2011 4 5 6\n",
         QStringLiteral("d.dat: line 2: the line does not begin with a label and a blank")},
        {"3/7/2011 1 0 7\n1 0 7\n", QStringLiteral("d.dat: line 2: a drawing holds 3 numbers, not 2")},
        {"3/7/2011 1 10 7\n", QStringLiteral("d.dat: line 1: the number 10 lies outside 0 to 9")},
    };
    for (const auto &[bytes, expected] : cases) {
        EXPECT_EQ(DrawingsFile::refusal(bytes, QStringLiteral("d.dat"), 3, 9), expected) << bytes.toStdString();
        // As the lines read() takes from the same bytes say.
        const DrawingsFile drawings = DrawingsFile::parse(bytes, QStringLiteral("d.dat"), 9);
        if (expected.isEmpty() || expected.contains(QLatin1String("a drawing"))
            || expected.contains(QLatin1String("label"))) {
            EXPECT_EQ(drawings.firstBadLine(3), expected) << bytes.toStdString();
        }
    }
    const std::atomic<bool> stop {true};
    EXPECT_FALSE(DrawingsFile::refusal("3/7/2011 1 0 7\n", QStringLiteral("d.dat"), 3, 9, &stop).isEmpty());
}

TEST(DrawingsFile, WritesLinesWithCrLfAndDateLabelsWithoutLeadingZeros)
{
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("d.dat"));
    DrawingsFile::write(file, {QStringLiteral("3/7/2011 1 0 7"), QStringLiteral("12/25/2010 2 3 4")});
    EXPECT_EQ(folder.read(QStringLiteral("d.dat")), QByteArray("3/7/2011 1 0 7\r\n12/25/2010 2 3 4\r\n"));
    DrawingsFile::write(file, {});
    EXPECT_EQ(folder.read(QStringLiteral("d.dat")), QByteArray());
    EXPECT_THROW(DrawingsFile::write(folder.file(QStringLiteral("no/d.dat")), {QStringLiteral("x")}), Exception);
    // A downloaded file is kept byte for byte, line ends and all.
    DrawingsFile::writeBytes(file, "3/7/2011 1 0 7\n3/8/2011 4 5 6");
    EXPECT_EQ(folder.read(QStringLiteral("d.dat")), QByteArray("3/7/2011 1 0 7\n3/8/2011 4 5 6"));
    const QString missing = folder.file(QStringLiteral("no/d.dat"));
    EXPECT_TRUE(thrownMessage([&] { DrawingsFile::writeBytes(missing, "x"); })
                    .value_or(QString())
                    .startsWith(QStringLiteral("Cannot write the drawings file ") + missing + QStringLiteral(": ")));

    EXPECT_EQ(DrawingsFile::dateLabel(QDate(2011, 3, 7)), QStringLiteral("3/7/2011"));
    EXPECT_EQ(DrawingsFile::dateLabel(QDate(2010, 12, 25)), QStringLiteral("12/25/2010"));
}

TEST(DrawingsFile, EveryShippedDrawingIsADateAndItsDigits)
{
    const QDir shipped(QStringLiteral(STELVANE_SOURCE_DIR "/data/drawings"));
    const QStringList files = shipped.entryList({QStringLiteral("*.dat")}, QDir::Files);
    ASSERT_EQ(files.size(), 4);
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const DrawingsFile drawings = DrawingsFile::read(shipped.filePath(name), 9);
        ASSERT_EQ(drawings.status(), DrawingsFile::Status::Read);
        ASSERT_GT(drawings.count(), 1000);
        const std::size_t digits = name.contains(QLatin1String("Pick-3")) ? 3 : 4;
        const QStringList labels = drawings.labels();
        for (qsizetype i = 0; i < drawings.count(); ++i) {
            ASSERT_EQ(labels[i].count(u'/'), 2) << i;
            const std::vector<int> numbers = drawings.numbers(i);
            ASSERT_EQ(numbers.size(), digits) << i;
            for (const int n : numbers)
                ASSERT_TRUE(n >= 0 && n <= 9) << i;
        }
    }
}

} // namespace
