// The formatted export: the four line layouts, the tickets they take, the
// name the file is saved under and what an empty, missing or protected pool
// gives.

#include "TestSupport.h"
#include "U_FormatExport.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

class FormatExportTest : public testing::Test
{
protected:
    // Writes the given pool, exports it to out.txt in the chosen layout, and returns the exported
    // bytes.
    QByteArray exported(const QByteArray &pool, ExportLayout layout)
    {
        folder.write(QStringLiteral("Tickets.Txt"), pool);
        FormatExportTickets(poolFile(), layout, folder.file(QStringLiteral("out.txt")));
        return folder.read(QStringLiteral("out.txt"));
    }

    QString poolFile() const { return folder.file(QStringLiteral("Tickets.Txt")); }

    TempFolder folder;
};

TEST_F(FormatExportTest, EachLayoutWritesEveryTicketAsOneLine)
{
    // Ticket 12 of the pool holds 3 0 7.
    QByteArray twelve;
    // Eleven tickets of 9 9 9 come before a failed twelfth ticket holding 3 0 7.
    for (int i = 0; i < 11; ++i)
        twelve += "9k9k9ktw";
    twelve += "3k0k7kywp";
    const struct
    {
        ExportLayout layout;
        QByteArray twelfth;
        QByteArray odd;
    } cases[] = {
        {ExportLayout::Blanks, "3 0 7", "5 12\r\n\r\n1 2 3 4 5 6\r\n1 2 3 4\r\n"},
        {ExportLayout::Dashes, "3-0-7", "5-12\r\n\r\n1-2-3-4-5-6\r\n1-2-3-4\r\n"},
        {ExportLayout::NumberedBlanks, "12. 3 0 7", "1. 5 12\r\n2.\r\n3. 1 2 3 4 5 6\r\n4. 1 2 3 4\r\n"},
        {ExportLayout::NumberedDashes, "12. 3-0-7", "1. 5-12\r\n2.\r\n3. 1-2-3-4-5-6\r\n4. 1-2-3-4\r\n"},
    };
    for (const auto &c : cases) {
        // Lines end in CRLF, so splitting on the line feed leaves a carriage return on each line
        // and an empty piece at the end. That gives 13 pieces for 12 tickets.
        const QList<QByteArray> lines = exported(twelve, c.layout).split('\n');
        ASSERT_EQ(lines.size(), 13) << int(c.layout);
        EXPECT_EQ(lines[11], c.twelfth + '\r') << int(c.layout);
        EXPECT_TRUE(lines[12].isEmpty());

        // Leading zeros go, a ticket without numbers keeps its place, failed
        // tickets count like passed ones, and numbers after the last ticket
        // end are no ticket.
        EXPECT_EQ(exported("05k12ktwyw1k2k3k4k5k6ktw1k2k3k4kywp8k8k", c.layout), c.odd) << int(c.layout);
    }
}

// The pool has 250 tickets with a mark after every hundredth. Numbering goes on to 101 after the
// first mark instead of starting again at 1.
TEST_F(FormatExportTest, TheNumberingRunsOverThePagesOfTheWholePool)
{
    QByteArray pool;
    for (int i = 0; i < 250; ++i)
        pool += QByteArray::number(i % 10) + "k1ktw" + (i % 100 == 99 ? "p" : "");
    const QList<QByteArray> lines = exported(pool, ExportLayout::NumberedDashes).split('\n');
    ASSERT_EQ(lines.size(), 251);
    EXPECT_EQ(lines[100], QByteArray("101. 0-1\r"));
    EXPECT_EQ(lines[249], QByteArray("250. 9-1\r"));
}

TEST_F(FormatExportTest, TheFileNameEndsInTxt)
{
    // The test is case-sensitive and looks only at the end of the whole path. Names ending in
    // ".txt" or ".Txt" are kept, while ".TXT" and a ".txt" inside a folder name still get ".txt"
    // appended.
    const QList<QPair<QString, QString>> names = {
        {QStringLiteral("abc"), QStringLiteral("abc.txt")},
        {QStringLiteral("abc.TXT"), QStringLiteral("abc.TXT.txt")},
        {QStringLiteral("abc.Txt"), QStringLiteral("abc.Txt")},
        {QStringLiteral("abc.txt"), QStringLiteral("abc.txt")},
        {QStringLiteral("/a.txt/abc"), QStringLiteral("/a.txt/abc.txt")},
    };
    for (const auto &[chosen, saved] : names)
        EXPECT_EQ(formatExportFileName(chosen), saved) << chosen.toStdString();
}

// An empty or missing pool replaces out.txt with an empty file rather than deleting it.
TEST_F(FormatExportTest, AnEmptyOrMissingPoolGivesAnEmptyFileInPlaceOfTheOld)
{
    folder.write(QStringLiteral("out.txt"), "old lines\r\n");
    EXPECT_TRUE(exported(QByteArray(), ExportLayout::Blanks).isEmpty());
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("out.txt"))));

    folder.write(QStringLiteral("out.txt"), "old lines\r\n");
    QFile::remove(poolFile());
    FormatExportTickets(poolFile(), ExportLayout::NumberedBlanks, folder.file(QStringLiteral("out.txt")));
    EXPECT_TRUE(folder.read(QStringLiteral("out.txt")).isEmpty());
}

// All three failures throw: exporting over the pool, writing into a missing folder, and layout 4,
// which is outside the four layouts tested above. The folder must then hold only the pool, so no
// failed export leaves an out.txt behind.
TEST_F(FormatExportTest, AFailedExportChangesNothing)
{
    const QByteArray pool = "1k2k3ktwp";
    folder.write(QStringLiteral("Tickets.Txt"), pool);

    // Over the pool itself the export would lose every ticket.
    const auto overPool = thrownMessage([&] { FormatExportTickets(poolFile(), ExportLayout::Blanks, poolFile()); });
    ASSERT_TRUE(overPool);
    EXPECT_TRUE(overPool->contains(QStringLiteral("ticket file itself"))) << overPool->toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("Tickets.Txt")), pool);

    const auto nowhere = thrownMessage(
        [&] { FormatExportTickets(poolFile(), ExportLayout::Blanks, folder.file(QStringLiteral("missing/out.txt"))); });
    ASSERT_TRUE(nowhere);
    EXPECT_TRUE(nowhere->startsWith(QStringLiteral("Cannot create "))) << nowhere->toStdString();

    EXPECT_TRUE(thrownMessage(
        [&] { FormatExportTickets(poolFile(), ExportLayout(4), folder.file(QStringLiteral("out.txt"))); }));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {QStringLiteral("Tickets.Txt")});
}

} // namespace
