// The drawings reader: labels, numbers texts and the newest drawings of a
// file, files that are missing or cannot be read, and the shipped drawings.

#include "Exception.h"
#include "TestSupport.h"
#include "U_DrawingsFile.h"

#include <gtest/gtest.h>

#include <QDir>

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
    const DrawingsFile drawings = DrawingsFile::read(folder.file(QStringLiteral("d.dat")));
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
    EXPECT_EQ(DrawingsFile::read(folder.file(QStringLiteral("good.dat"))).lastNumbersTexts(10),
              (QStringList {QStringLiteral("1 0 7"), QStringLiteral("4 5 6")}));
    try {
        drawings.lastNumbersTexts(2);
        ADD_FAILURE() << "a drawing that is no number list was handed out";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), drawings.lineMessage(2, QStringLiteral("'3/9/2011' is not a valid integer value")));
    }
}

TEST(DrawingsFile, MissingAndUnreadableFilesHoldNoDrawings)
{
    TempFolder folder;
    const QString missing = folder.file(QStringLiteral("missing.dat"));
    const DrawingsFile none = DrawingsFile::read(missing);
    EXPECT_EQ(none.status(), DrawingsFile::Status::Missing);
    EXPECT_FALSE(none.exists());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(readFailure(none), QStringLiteral("Cannot open file ") + missing);

    // A folder by the file's name exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkdir(folder.file(QStringLiteral("folder.dat"))));
    const DrawingsFile unreadable = DrawingsFile::read(folder.file(QStringLiteral("folder.dat")));
    EXPECT_EQ(unreadable.status(), DrawingsFile::Status::Unreadable);
    EXPECT_TRUE(unreadable.exists());
    EXPECT_TRUE(unreadable.isEmpty());
    EXPECT_TRUE(readFailure(unreadable));

    folder.write(QStringLiteral("empty.dat"), "");
    const DrawingsFile empty = DrawingsFile::read(folder.file(QStringLiteral("empty.dat")));
    EXPECT_EQ(empty.status(), DrawingsFile::Status::Read);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(readFailure(empty), std::nullopt);
}

TEST(DrawingsFile, EveryShippedDrawingIsADateAndItsDigits)
{
    const QDir shipped(QStringLiteral(STELVANE_SOURCE_DIR "/data/drawings"));
    const QStringList files = shipped.entryList({QStringLiteral("*.dat")}, QDir::Files);
    ASSERT_EQ(files.size(), 4);
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const DrawingsFile drawings = DrawingsFile::read(shipped.filePath(name));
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
