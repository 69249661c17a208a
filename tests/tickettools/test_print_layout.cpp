// The print layout of the pool: the head lines, the numbered cells in their
// columns, the empty lines between blocks, and the temporary text of the
// tickets, which goes with the layout's builder.

#include "TestSupport.h"
#include "U_PlaceText.h"
#include "U_PrintLayout.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// A pool of tickets given as texts of their numbers ("1 2 3"), all passed.
QByteArray pool(const QStringList &tickets)
{
    QByteArray bytes;
    for (const QString &ticket : tickets) {
        for (const QString &number : ticket.split(u' ', Qt::SkipEmptyParts))
            bytes += number.toLatin1() + 'k';
        bytes += "tw";
    }
    return bytes + 'p';
}

// Tickets 1 to count, ticket i holding the digits of i.
QStringList numbered(int count)
{
    QStringList tickets;
    for (int i = 1; i <= count; ++i)
        tickets.append(QString::number(i).split(QString(), Qt::SkipEmptyParts).join(u' '));
    return tickets;
}

QString cell(int place, const QString &numbers)
{
    return QStringLiteral("%1. %2   ").arg(place, 5).arg(numbers);
}

class PrintLayoutTest : public testing::Test
{
protected:
    QString build(const QByteArray &poolBytes, const PrintLayoutOptions &options)
    {
        folder.write(QStringLiteral("Tickets.Txt"), poolBytes);
        {
            // The builder lives only in this inner scope, so its temporary ticket text is gone
            // before the layout is read and before any test looks at the folder.
            const PrintLayoutTickets tickets(folder.file(QStringLiteral("Tickets.Txt")), layout());
            tickets.write(options);
        }
        return QString::fromUtf8(folder.read(QStringLiteral("lottery/Tickets_Print.Txt")));
    }

    QString lotteryFolder() const
    {
        // This also creates the folder, so every call of layout() makes sure the lottery folder
        // exists; mkpath succeeds when the folder is already there.
        QDir().mkpath(folder.file(QStringLiteral("lottery")));
        return folder.file(QStringLiteral("lottery"));
    }
    QString layout() const { return lotteryFolder() + QStringLiteral("/Tickets_Print.Txt"); }

    TempFolder folder;
};

// Options for c columns. blankLines and l put an empty line after every l lines, and the title and
// date stay off.
PrintLayoutOptions columns(int c, bool blankLines = false, int l = 5)
{
    PrintLayoutOptions options;
    options.columns = c;
    options.blankLines = blankLines;
    options.linesPerBlock = l;
    return options;
}

TEST_F(PrintLayoutTest, TicketsFillTheLinesColumnByColumn)
{
    PrintLayoutOptions titled = columns(2);
    titled.printTitle = true;
    PrintLayoutOptions dated = columns(3);
    dated.printTitle = true;
    dated.title = QStringLiteral(" Week 12 ");
    dated.printDate = true;
    dated.dateTime = QStringLiteral("3/14/26 9:05:01 PM");
    // Seven tickets in three columns: each line takes three cells in place order, and the last
    // line holds the one that is left. Every line ends with "\r\n".
    const QString seven = cell(1, "1") + cell(2, "2") + cell(3, "3") + "\r\n" + cell(4, "4") + cell(5, "5")
        + cell(6, "6") + "\r\n" + cell(7, "7") + "\r\n";

    const struct
    {
        const char *name;
        PrintLayoutOptions options;
        int tickets;
        QString text;
    } cases[] = {
        {"seven tickets in three columns", columns(3), 7, "\r\n" + seven},
        {"blocks of two lines end with an empty line", columns(2, true, 2), 8,
         "\r\n" + cell(1, "1") + cell(2, "2") + "\r\n" + cell(3, "3") + cell(4, "4") + "\r\n\r\n" + cell(5, "5")
             + cell(6, "6") + "\r\n" + cell(7, "7") + cell(8, "8") + "\r\n\r\n"},
        {"the count of lines restarts after each empty line", columns(1, true, 2), 5,
         "\r\n" + cell(1, "1") + "\r\n" + cell(2, "2") + "\r\n\r\n" + cell(3, "3") + "\r\n" + cell(4, "4") + "\r\n\r\n"
             + cell(5, "5") + "\r\n"},
        {"no empty lines without \"Lines:\"", columns(1, false, 1), 3,
         "\r\n" + cell(1, "1") + "\r\n" + cell(2, "2") + "\r\n" + cell(3, "3") + "\r\n"},
        {"an empty title still makes its three lines", titled, 3,
         "\r\n" + QString(11, u' ') + "\r\n\r\n\r\n" + cell(1, "1") + cell(2, "2") + "\r\n" + cell(3, "3") + "\r\n"},
        {"title and date above the tickets", dated, 7,
         "\r\n" + QString(11, u' ') + " Week 12 \r\n\r\n" + QString(24, u' ')
             + QStringLiteral("Print datetime\uFF1A3/14/26 9:05:01 PM\r\n\r\n") + seven},
        {"more columns than tickets make one line", columns(16), 2, "\r\n" + cell(1, "1") + cell(2, "2") + "\r\n"},
    };
    // Each case writes a fresh pool of tickets 1 to c.tickets over the same Tickets.Txt and the
    // same layout file.
    for (const auto &c : cases)
        EXPECT_EQ(build(pool(numbered(c.tickets)), c.options), c.text) << c.name;
}

TEST_F(PrintLayoutTest, ACellIsThePlaceThenTheTicketAsTheTextExportWritesIt)
{
    // A trailing blank in the ticket text is absorbed: "1 2 3 4 " gives the same cell as cell(9,
    // "1 2 3 4"). An empty ticket still gets ". " and the three blanks.
    EXPECT_EQ(printLayoutCell(9, "1 2 3 4 "), QByteArray("    9. 1 2 3 4   "));
    // A five-digit place fills the width exactly, and wider places widen the cell, as arg(place,
    // 5) does in cell().
    EXPECT_EQ(printLayoutCell(10000, "1 2"), QByteArray("10000. 1 2   "));
    EXPECT_EQ(printLayoutCell(123456, "7"), QByteArray("123456. 7   "));
    EXPECT_EQ(printLayoutCell(1, ""), QByteArray("    1.    "));

    // Leading zeros go, failed tickets count, a ticket without numbers keeps
    // its place, and numbers after the last ticket end are no ticket.
    const QString text = build("05k12ktw7k8kywtw1k2k", columns(2));
    // "5 12" takes place 1, the failed "7 8" place 2, and the empty ticket place 3. The unended
    // "1k2k" makes no cell.
    EXPECT_EQ(text, "\r\n" + cell(1, "5 12") + cell(2, "7 8") + "\r\n" + cell(3, "") + "\r\n");

    // A ticket far longer than usual makes its cell the same way.
    QByteArray huge;
    QStringList numbers;
    // 3000 one-digit numbers, cycling 0 to 9, make each huge ticket 6000 bytes of pool.
    for (int i = 0; i < 3000; ++i) {
        huge += QByteArray::number(i % 10) + 'k';
        numbers.append(QString::number(i % 10));
    }
    // With blocks of one line, each line is followed by an empty line. Tickets 1 and 2 share the
    // first line, and ticket 3 stands alone on the second.
    EXPECT_EQ(build(huge + "tw1ktw" + huge + "tw", columns(2, true, 1)),
              "\r\n" + cell(1, numbers.join(u' ')) + cell(2, "1") + "\r\n\r\n" + cell(3, numbers.join(u' '))
                  + "\r\n\r\n");
}

TEST(PlaceTextTest, PlacesCountOnAcrossEveryCarry)
{
    // Most values sit just below a carry into a new digit. 9999999999 lies past the 32-bit range,
    // so the place counts in qint64.
    for (const qint64 before : {qint64(0), qint64(8), qint64(9), qint64(99), qint64(9999), qint64(99999),
                                qint64(9999999), qint64(99999999), qint64(123456789), qint64(9999999999)}) {
        PlaceText place(before);
        // next() moves the place on by one before it is written, so the expected text is before +
        // 1.
        place.next();
        const QByteArray expected = QByteArray::number(before + 1);
        char text[32];
        // put writes the digits with no terminator and returns their end, so the length is the end
        // minus the buffer start. putAligned<5> pads on the left to five characters, and wider
        // numbers stay whole: 99999 becomes "100000".
        EXPECT_EQ(QByteArray(text, place.put(text) - text), expected) << before;
        EXPECT_EQ(QByteArray(text, place.putAligned<5>(text) - text), expected.rightJustified(5, ' ')) << before;
    }
}

TEST_F(PrintLayoutTest, TheTenThousandthTicketHasNoBlankInFront)
{
    // 10000 tickets in four columns make 2500 lines, and the last line holds places 9997 to 10000.
    const QString text = build(pool(QStringList(10000, QStringLiteral("1 2 3 4"))), columns(4));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Splitting on "\r\n" gives the empty text before the leading line break, then the 2500 lines,
    // then the empty text after the final line break.
    ASSERT_EQ(lines.size(), 1 + 2500 + 1);
    EXPECT_EQ(lines[1], cell(1, "1 2 3 4") + cell(2, "1 2 3 4") + cell(3, "1 2 3 4") + cell(4, "1 2 3 4"));
    // Place 10000 fills all five characters of the place field, so its cell starts with the digits
    // and no blank.
    EXPECT_EQ(lines[2500],
              cell(9997, "1 2 3 4") + cell(9998, "1 2 3 4") + cell(9999, "1 2 3 4")
                  + QStringLiteral("10000. 1 2 3 4   "));
    EXPECT_TRUE(lines[2501].isEmpty());
}

TEST_F(PrintLayoutTest, OnlyTheLayoutStaysInTheFolder)
{
    build(pool(numbered(3)), columns(1));
    EXPECT_EQ(QDir(lotteryFolder()).entryList(QDir::Files), QStringList {QStringLiteral("Tickets_Print.Txt")});

    // The ticket text lives as long as the builder, under a name of its own.
    folder.write(QStringLiteral("Tickets.Txt"), pool(numbered(3)));
    {
        const PrintLayoutTickets tickets(folder.file(QStringLiteral("Tickets.Txt")), layout());
        EXPECT_TRUE(QFile::exists(tickets.fileName()));
        EXPECT_NE(QFileInfo(tickets.fileName()).fileName(), QStringLiteral("tmp_print.Txt"));
        // The temporary text holds each ticket's numbers, each followed by a blank, with one
        // ticket per line ended by "\r\n".
        EXPECT_EQ(folder.read(QStringLiteral("lottery/") + QFileInfo(tickets.fileName()).fileName()),
                  QByteArray("1 \r\n2 \r\n3 \r\n"));
    }
    // Once the builder is destroyed, its temporary text is removed.
    EXPECT_EQ(QDir(lotteryFolder()).entryList(QDir::Files), QStringList {QStringLiteral("Tickets_Print.Txt")});
}

TEST_F(PrintLayoutTest, APoolWithoutTicketsIsAReadErrorAndTheOldLayoutStays)
{
    lotteryFolder();
    folder.write(QStringLiteral("lottery/Tickets_Print.Txt"), "earlier");
    for (const bool exists : {false, true}) {
        // The first pass has no pool at all and the second an empty one. On the first pass the
        // file is missing, and remove only returns false.
        QFile::remove(folder.file(QStringLiteral("Tickets.Txt")));
        if (exists)
            folder.write(QStringLiteral("Tickets.Txt"), QByteArray());
        // The constructor throws in both passes: the old layout keeps its text, and no temporary
        // file appears.
        EXPECT_EQ(
            thrownMessage([&] { PrintLayoutTickets(folder.file(QStringLiteral("Tickets.Txt")), layout()); }),
            QStringLiteral("Read File Error!"));
        EXPECT_EQ(folder.read(QStringLiteral("lottery/Tickets_Print.Txt")), QByteArray("earlier"));
        EXPECT_EQ(QDir(lotteryFolder()).entryList(QDir::Files), QStringList {QStringLiteral("Tickets_Print.Txt")});
    }

    // A layout that cannot be written leaves nothing behind either.
    folder.write(QStringLiteral("Tickets.Txt"), pool(numbered(2)));
    const PrintLayoutTickets tickets(folder.file(QStringLiteral("Tickets.Txt")), layout());
    // A folder with the layout's name makes the layout impossible to create, while the builder and
    // its temporary text already exist.
    ASSERT_TRUE(QFile::remove(layout()));
    ASSERT_TRUE(QDir(lotteryFolder()).mkdir(QStringLiteral("Tickets_Print.Txt")));
    const auto message = thrownMessage([&] { tickets.write(columns(1)); });
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->startsWith(QStringLiteral("Cannot create ") + layout())) << message->toStdString();
}

TEST_F(PrintLayoutTest, AFullDiskWhileTheTicketsAreWrittenNamesTheLayoutFile)
{
    // Tickets 1 to 5000 make a temporary ticket text of tens of thousands of bytes, far more than
    // the 4096 given to FileSizeLimit.
    folder.write(QStringLiteral("Tickets.Txt"), pool(numbered(5000)));
    const FileSizeLimit full(4096);
    const auto message
        = thrownMessage([&] { PrintLayoutTickets(folder.file(QStringLiteral("Tickets.Txt")), layout()); });
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->startsWith(QStringLiteral("Cannot create ") + layout())) << message->toStdString();
    // The error names the layout path, not the temporary ticket file.
    EXPECT_FALSE(message->contains(QStringLiteral("tmp_print"))) << message->toStdString();
    // Neither the partial temporary text nor any layout is left afterwards.
    EXPECT_TRUE(QDir(lotteryFolder()).entryList(QDir::Files).isEmpty());
}

} // namespace
