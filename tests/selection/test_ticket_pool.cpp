#include "DataQuery.h"
#include "Exception.h"
#include "PoolTestSupport.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "U_DataMod.h"
#include "U_PoolScan.h"
#include "U_TicketPool.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

struct Row
{
    QString id;
    QString numbers;
    QString tag;
    bool operator==(const Row &) const = default;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << '{' << row.id.toStdString() << " \"" << row.numbers.toStdString() << "\" \"" << row.tag.toStdString()
         << "\"}";
}

// The ticket table of a copy of the build's database.
class TicketTableTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("Data"))));
        const QString database = QStringLiteral("Data/Quarvel_data.mdb");
        ASSERT_TRUE(QFile::copy(QStringLiteral(STELVANE_PRISTINE_DIR "/") + database, folder.file(database)));
        ProgramFolder::setOverride(folder.path());
        data = std::make_unique<TDataMod>();
        query = data->QueTickets;
        clearTable();
    }
    void TearDown() override
    {
        data.reset();
        ProgramFolder::setOverride(QString());
    }

    void clearTable()
    {
        query->setSql(QStringLiteral("delete from Tickets"));
        query->execSql();
    }

    std::vector<Row> load(int page)
    {
        LoadTicketPage(page, query, pool, QStringLiteral("Tickets"));
        return rows();
    }

    std::vector<Row> rows() const
    {
        std::vector<Row> result;
        for (int r = 0; r < query->recordCount(); ++r) {
            EXPECT_FALSE(query->value(r, QStringLiteral("Tickets")).isNull());
            result.push_back({query->text(r, QStringLiteral("ID")), query->text(r, QStringLiteral("Tickets")),
                              query->text(r, QStringLiteral("Tag"))});
        }
        return result;
    }

    // The rows a page of these tickets must give.
    static std::vector<Row> pageRows(const std::vector<Ticket> &tickets, int page)
    {
        std::vector<Row> expected;
        for (int i = (page - 1) * 100; i < std::min<int>(page * 100, int(tickets.size())); ++i) {
            QStringList numbers;
            for (const int n : tickets[i].numbers)
                numbers.append(QString::number(n));
            expected.push_back({QString::number(i + 1), numbers.join(u' '),
                                tickets[i].passed ? QStringLiteral(" ") : QStringLiteral("x")});
        }
        return expected;
    }

    TempFolder folder;
    std::unique_ptr<TDataMod> data;
    DataQuery *query = nullptr;
    QString pool = folder.file(QStringLiteral("Data/Tickets.Txt"));
};

struct ByteCase
{
    const char *name;
    QByteArray bytes;
    int page;
    int pages;
    int tickets;
    std::vector<Row> rows;
};

TEST_F(TicketTableTest, ReadingRulesGiveCountsAndPageRows)
{
    const QString blank = QStringLiteral(" ");
    const QString x = QStringLiteral("x");
    const auto row = [](int id, const char *numbers, const QString &tag) {
        return Row {QString::number(id), QString::fromLatin1(numbers), tag};
    };
    const std::vector<ByteCase> cases = {
        {"three tickets",
         "3k7k1ktw0k5k5kyw9k9k2ktwp",
         1,
         1,
         3,
         {row(1, "3 7 1", blank), row(2, "0 5 5", x), row(3, "9 9 2", blank)}},
        {"zero bytes", "", 1, 0, 0, {}},
        {"every k ends a number", "12k3ktw", 1, 0, 1, {row(1, "12 3", blank)}},
        {"k after k is a zero", "5kk7ktwp", 1, 1, 1, {row(1, "5 0 7", blank)}},
        {"a ticket without numbers", "twp", 1, 1, 1, {row(1, "", blank)}},
        {"leading zeros dropped", "05k1kywp", 1, 1, 1, {row(1, "5 1", x)}},
        {"blank and CR end numbers", "1 2\r3ktwp", 1, 1, 1, {row(1, "1 2 3", blank)}},
        {"atol on odd texts",
         "+7k-3k\t9ka5k5ak99999999999k-99999999999ktwp",
         1,
         1,
         1,
         {row(1, "7 -3 9 0 5 2147483647 -2147483648", blank)}},
        {"the last mark wins", "1kytw2kw3ktyw", 1, 0, 3, {row(1, "1", blank), row(2, "2", blank), row(3, "3", x)}},
        {"LF stops the loader, not the counters", "1ktwp\n2ktwp3ktwp", 1, 3, 3, {row(1, "1", blank)}},
        {"nothing after LF loads", "1ktwp\n2ktwp3ktwp", 2, 3, 3, {}},
        {"NUL stops the loader, not the counters",
         QByteArray("1ktw\0"
                    "2ktwp",
                    10),
         1,
         1,
         2,
         {row(1, "1", blank)}},
        {"a page past the marks", "1ktwp2ktwp", 3, 2, 2, {}},
        {"page 0", "1ktwp", 0, 1, 1, {}},
        {"tickets after the last mark load as one more page", "1ktwp2ktw", 2, 1, 2, {row(101, "2", blank)}},
        // A number text is not ended by a ticket or page end, so it carries over.
        {"text carried over a page mark", "7ktw5p8ktwp", 2, 2, 2, {row(101, "58", blank)}},
        {"text carried over a ticket end", "1kt4wp2ktwp", 2, 2, 2, {row(101, "42", blank)}},
    };
    for (const ByteCase &c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(QStringLiteral("Data/Tickets.Txt"), c.bytes);
        EXPECT_EQ(GetTicketPageCount(pool), c.pages);
        EXPECT_EQ(GetTicketCount(pool), c.tickets);
        const TicketPoolCounts counts = countTicketPool(pool);
        EXPECT_EQ(counts.pages, c.pages);
        EXPECT_EQ(counts.tickets, c.tickets);
        clearTable();
        EXPECT_EQ(load(c.page), c.rows);
    }
}

TEST_F(TicketTableTest, MissingPoolIsEmptyAndLeavesTheTableAsItWas)
{
    query->setSql(QStringLiteral("insert into Tickets values (7, '1 2 3', ' ')"));
    query->execSql();
    EXPECT_EQ(GetTicketPageCount(pool), 0);
    EXPECT_EQ(GetTicketCount(pool), 0);
    EXPECT_EQ(load(1), (std::vector<Row> {{QStringLiteral("7"), QStringLiteral("1 2 3"), QStringLiteral(" ")}}));
    EXPECT_TRUE(query->isOpen());
    EXPECT_EQ(query->sql(), QStringLiteral("Select * from Tickets"));
}

TEST_F(TicketTableTest, PoolOf250TicketsPagesByHundreds)
{
    const std::vector<Ticket> tickets = numberedTickets(250);
    const QByteArray bytes = poolBytes(tickets);
    folder.write(QStringLiteral("Data/Tickets.Txt"), bytes);
    EXPECT_EQ(bytes.count('p'), 3);
    EXPECT_EQ(GetTicketPageCount(pool), 3);
    EXPECT_EQ(GetTicketCount(pool), 250);
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        clearTable();
        EXPECT_EQ(load(page), pageRows(tickets, page));
    }
    EXPECT_EQ(load(3).size(), 50u);
}

TEST_F(TicketTableTest, LoaderAppendsToWhatTheTableHoldsAndStandsOnTheLastRow)
{
    folder.write(QStringLiteral("Data/Tickets.Txt"), poolBytes(numberedTickets(125)));
    load(2);
    LoadTicketPage(2, query, pool, QStringLiteral("Tickets"));
    ASSERT_EQ(query->recordCount(), 50);
    EXPECT_EQ(query->currentRow(), 49);
    EXPECT_EQ(query->text(49, QStringLiteral("ID")), QStringLiteral("125"));
    EXPECT_EQ(query->sql(), QStringLiteral("Select * from Tickets"));
}

// The page table lives in memory: turning pages, each an emptying and a
// load, leaves the database file and its folder exactly as they were.
TEST_F(TicketTableTest, PageViewsWriteNothingToTheDatabaseFile)
{
    const std::vector<Ticket> tickets = numberedTickets(250);
    folder.write(QStringLiteral("Data/Tickets.Txt"), poolBytes(tickets));
    const QString database = folder.file(QStringLiteral("Data/Quarvel_data.mdb"));
    const FileState before = FileState::of(database);
    ASSERT_FALSE(before.bytes.isEmpty());
    for (const int page : {1, 2, 3, 2, 1}) {
        SCOPED_TRACE(page);
        clearTable();
        EXPECT_EQ(load(page), pageRows(tickets, page));
    }
    const FileState after = FileState::of(database);
    EXPECT_TRUE(after.bytes == before.bytes);
    EXPECT_EQ(after.modifiedNs, before.modifiedNs);
    EXPECT_EQ(after.companions, before.companions);
}

// Every reading of the table resets the grid: a load reads it once, whether
// it appended rows or not.
TEST_F(TicketTableTest, ALoadReadsTheTableOnceAndStandsOnWhatItAppended)
{
    struct Case
    {
        const char *name;
        std::optional<QByteArray> pool;
        int page;
        int rows;
        int currentRow;
    };
    const std::vector<Case> cases = {
        {"a full page", poolBytes(numberedTickets(250)), 2, 100, 99},
        {"the short last page", poolBytes(numberedTickets(250)), 3, 50, 49},
        {"a page past the end", poolBytes(numberedTickets(250)), 4, 0, -1},
        {"an empty pool", QByteArray(), 1, 0, -1},
        {"no pool", std::nullopt, 1, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pool);
        if (c.pool)
            folder.write(QStringLiteral("Data/Tickets.Txt"), *c.pool);
        clearTable();
        int readings = 0;
        const QMetaObject::Connection counting
            = QObject::connect(query, &DataQuery::reset, [&] { readings += query->isOpen() ? 1 : 0; });
        LoadTicketPage(c.page, query, pool, QStringLiteral("Tickets"));
        QObject::disconnect(counting);
        EXPECT_EQ(readings, 1);
        EXPECT_TRUE(query->isOpen());
        EXPECT_EQ(query->recordCount(), c.rows);
        EXPECT_EQ(query->currentRow(), c.currentRow);
    }
}

// A page that cannot be written in leaves the grid on what the table held.
TEST_F(TicketTableTest, AFailedAppendLeavesTheQueryOpenOnTheTable)
{
    folder.write(QStringLiteral("Data/Tickets.Txt"), poolBytes(numberedTickets(250)));
    query->setSql(QStringLiteral("insert into Tickets values (7, '1 2 3', ' ')"));
    query->execSql();
    QSqlQuery(query->connection()->database()).exec(QStringLiteral("PRAGMA query_only = ON"));
    const std::optional<QString> message = thrownMessage([&] { load(2); });
    QSqlQuery(query->connection()->database()).exec(QStringLiteral("PRAGMA query_only = OFF"));
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->endsWith(QStringLiteral(": it is read-only."))) << message->toStdString();
    EXPECT_TRUE(query->isOpen());
    EXPECT_EQ(rows(), (std::vector<Row> {{QStringLiteral("7"), QStringLiteral("1 2 3"), QStringLiteral(" ")}}));
}

// Long pools are passed over to the page asked for; every page must come out
// as a reading from the first byte gives it, whatever stands where.
TEST_F(TicketTableTest, EveryPageOfALongPoolLoadsWhatAFullReadingGives)
{
    std::vector<Ticket> tickets = numberedTickets(1234);
    tickets[517].numbers = {123, 45};
    tickets[998].numbers = {};
    // Tabs and other low bytes are passed over on the way, as atol skips a leading tab.
    QByteArray bytes = poolBytes(tickets);
    for (const qsizetype at : {qsizetype(2500), qsizetype(9000), qsizetype(9001)}) {
        const qsizetype number = bytes.indexOf('k', at) + 1;
        bytes.insert(number, at == 9001 ? '\v' : '\t');
    }
    folder.write(QStringLiteral("Data/Tickets.Txt"), bytes);
    for (int page = 1; page <= 14; ++page) {
        SCOPED_TRACE(page);
        clearTable();
        EXPECT_EQ(load(page), pageRows(tickets, page));
    }

    // An LF inside page 7 ends the readable pool there.
    QByteArray cut = poolBytes(tickets);
    const qsizetype sixth = [&] {
        qsizetype at = -1;
        for (int i = 0; i < 6; ++i)
            at = cut.indexOf('p', at + 1);
        return at;
    }();
    const qsizetype lineFeed = cut.indexOf('w', sixth + 200) + 1;
    cut.insert(lineFeed, '\n');
    folder.write(QStringLiteral("Data/Tickets.Txt"), cut);
    EXPECT_EQ(GetTicketPageCount(pool), 13);
    EXPECT_EQ(GetTicketCount(pool), 1234);
    clearTable();
    const std::vector<Row> page7 = load(7);
    ASSERT_FALSE(page7.empty());
    EXPECT_LT(page7.size(), 100u);
    std::vector<Row> whole7 = pageRows(tickets, 7);
    whole7.resize(page7.size());
    EXPECT_EQ(page7, whole7);
    clearTable();
    EXPECT_TRUE(load(8).empty());
}

// The loader reads the pool in pieces. Where a page mark is the first byte
// of a piece, the bytes it looks back at lie in the piece before; a page may
// lie across two pieces; and where the start cannot be trusted (a number
// left unfinished before the mark, or more marks in a row than the loader
// looks back over) the pool is read from its first byte. Every page must
// come out as a reading of the whole file gives it.
TEST_F(TicketTableTest, PagesAcrossThePiecesTheLoaderReads)
{
    constexpr qsizetype Piece = TicketPoolPieces::DefaultPieceBytes;
    const auto wholeReading = [](const QByteArray &bytes, int page) {
        std::vector<Row> rows;
        int current = 1;
        TicketPoolReader().read(
            bytes.constData(), bytes.constData() + bytes.size(),
            [&](const std::vector<int> &numbers, bool passed) {
                if (current == page) {
                    QStringList texts;
                    for (const int n : numbers)
                        texts.append(QString::number(n));
                    rows.push_back({QString::number((page - 1) * 100 + int(rows.size()) + 1), texts.join(u' '),
                                    passed ? QStringLiteral(" ") : QStringLiteral("x")});
                }
                return true;
            },
            [&] { return ++current <= page; });
        return rows;
    };
    // Puts the bytes given before the page mark nearest below the end of the
    // first piece, and pads the first number with zeros so that this mark is
    // the first byte of the second piece.
    const auto markAtPieceStart = [&](const QByteArray &beforeMark) {
        QByteArray bytes = poolBytes(numberedTickets(40000));
        const qsizetype mark = bytes.lastIndexOf('p', Piece - beforeMark.size());
        bytes.insert(mark, beforeMark);
        bytes.insert(0, QByteArray(Piece - (mark + beforeMark.size()), '0'));
        EXPECT_EQ(bytes[Piece], 'p');
        return bytes;
    };
    struct PieceCase
    {
        const char *why;
        QByteArray bytes;
    };
    const std::vector<PieceCase> cases = {
        {"a clean start", markAtPieceStart({})},
        {"a number left unfinished", markAtPieceStart("7tw")},
        {"more marks than the loader looks back over",
         markAtPieceStart("7" + QByteArray(30, 'p') + QByteArray("tw").repeated(40))},
    };
    for (const PieceCase &c : cases) {
        SCOPED_TRACE(c.why);
        folder.write(QStringLiteral("Data/Tickets.Txt"), c.bytes);
        const int boundary = int(c.bytes.left(Piece + 1).count('p'));
        const int across = int(c.bytes.left(2 * Piece).count('p')) + 1;
        for (const int page : {1, boundary, boundary + 1, boundary + 2, across, GetTicketPageCount(pool)}) {
            SCOPED_TRACE(page);
            clearTable();
            const std::vector<Row> expected = wholeReading(c.bytes, page);
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(load(page), expected);
        }
    }
}

TEST_F(TicketTableTest, CountersCountEveryByteOfLargeFiles)
{
    // Long runs of one byte and bytes the reader stops at, in blocks of all sizes.
    QByteArray bytes(70000, 'p');
    bytes += QByteArray(333, 'w') + QByteArray(3, '\0') + "ppw\nw" + QByteArray(17, 'k');
    for (int i = 0; i < 5000; ++i)
        bytes += char("pwk\0\nt"[i % 6]);
    folder.write(QStringLiteral("Data/Tickets.Txt"), bytes);
    const int pages = int(std::count(bytes.begin(), bytes.end(), 'p'));
    const int tickets = int(std::count(bytes.begin(), bytes.end(), 'w'));
    EXPECT_EQ(GetTicketPageCount(pool), pages);
    EXPECT_EQ(GetTicketCount(pool), tickets);
    EXPECT_EQ(countTicketPool(pool).pages, pages);
    EXPECT_EQ(countTicketPool(pool).tickets, tickets);
}

// The count a side-by-side run makes of each block: the ticket ends before
// the first NUL or LF, wherever it stands against the scan's pieces of 32
// bytes; other low bytes are passed over.
TEST(PoolScan, TicketEndsAreCountedUpToTheFirstNulOrLf)
{
    QByteArray bytes;
    for (int i = 0; i < 9000; ++i)
        bytes += "wkw1"[i % 4];
    const auto plainly = [](const QByteArray &b) {
        const qsizetype stop = std::min<qsizetype>(b.indexOf('\0') < 0 ? b.size() : b.indexOf('\0'),
                                                   b.indexOf('\n') < 0 ? b.size() : b.indexOf('\n'));
        return std::make_pair(qint64(std::count(b.begin(), b.begin() + stop, 'w')), qint64(stop));
    };
    // 8160 bytes are the most one lane counts before it is summed.
    for (const qsizetype at : {0, 1, 31, 32, 33, 127, 128, 8159, 8160, 8999}) {
        for (const char low : {'\0', '\n', '\t', '\x01'}) {
            QByteArray b = bytes;
            b[at] = low;
            b[at < 8000 ? at + 700 : at - 1] = '\t';
            const PoolTicketEnds ends = countTicketEndsBeforeStop(b.constData(), b.size());
            EXPECT_EQ(std::make_pair(ends.ticketEnds, ends.length), plainly(b)) << at << ' ' << int(low);
        }
    }
    const PoolTicketEnds none = countTicketEndsBeforeStop(bytes.constData(), 0);
    EXPECT_EQ(none.ticketEnds, 0);
    EXPECT_EQ(none.length, 0);
}

TEST_F(TicketTableTest, AnUnreadablePoolRaisesEachRoutinesMessage)
{
    query->setSql(QStringLiteral("insert into Tickets values (7, '1 2 3', ' ')"));
    query->execSql();
    ASSERT_TRUE(QDir().mkpath(pool));
    EXPECT_EQ(thrownMessage([&] { GetTicketPageCount(pool); }), QStringLiteral("创建映射文件失败!"));
    EXPECT_EQ(thrownMessage([&] { GetTicketCount(pool); }), QStringLiteral("File read error!"));
    EXPECT_EQ(thrownMessage([&] { countTicketPool(pool); }), QStringLiteral("创建映射文件失败!"));
    EXPECT_EQ(thrownMessage([&] { load(1); }), QStringLiteral("File error!"));
    EXPECT_TRUE(query->isOpen());
    EXPECT_EQ(rows().size(), 1u);

    // A table name becomes SQL text, so only the ticket table is accepted.
    EXPECT_THROW(LoadTicketPage(1, query, pool, QStringLiteral("Tickets; drop table lottery")), Exception);
    EXPECT_EQ(query->sql(), QStringLiteral("Select * from Tickets"));
}

// A file that stands for a pool (a project's) is a pool when the program
// reads it whole as one: whatever the readers take as tickets, but not bytes
// that make no ticket, nor page marks or ticket ends that the counts see and
// the reading does not.
TEST(TicketPoolCheck, APoolIsWhatTheReadersReadAsTicketsAndTheCountsAgree)
{
    const QList<QPair<QByteArray, QString>> cases = {
        {"", QString()},
        {"3k7k1ktw0k5k5kyw9k9k2ktwp", QString()},
        {"twp", QString()}, // a ticket without numbers
        {"12k-5k\xe5ktwp", QString()}, // any text but the reserved bytes is a number's
        {poolBytes(numberedTickets(200)), QString()},
        // Not as the writers write, but read as tickets all the same.
        {"2k7tkywp", QString()},
        {"1k2k3kw", QString()},
        {"1k2k3ktw", QString()},
        {"1k 2k\r3ktwptwtw", QString()},
        {"1ktwp\n", QString()},
        {QByteArrayLiteral("1ktwp\n\0notes"), QString()},
        {"\x8f\x03zq\x7f!\x01\xe4*^\x10", QStringLiteral("the file ends inside a ticket")},
        {"1k2k3tw", QStringLiteral("the file ends inside a ticket")}, // the 3 waits for its end
        {"1ktwp\r", QStringLiteral("the file ends inside a ticket")}, // a CR ends a number: 0
        {"1ktwp\r\n", QStringLiteral("byte 7: the byte 10 ends the reading inside a ticket")},
        {"1k2k\n3ktwp", QStringLiteral("byte 5: the byte 10 ends the reading inside a ticket")},
        {QByteArrayLiteral("1ktwp\0") + poolBytes(numberedTickets(3)),
         QStringLiteral("byte 6: the byte 0 ends the reading, yet page marks \"p\" or ticket ends \"w\" follow it")},
        {"1ktw\nw",
         QStringLiteral("byte 5: the byte 10 ends the reading, yet page marks \"p\" or ticket ends \"w\" "
                        "follow it")},
    };
    for (const auto &[bytes, problem] : cases)
        EXPECT_EQ(ticketPoolProblem(bytes), problem) << bytes.left(40).toStdString();

    TempFolder folder;
    folder.write(QStringLiteral("Tickets.Txt"), "1k2k3");
    EXPECT_EQ(ticketPoolFileProblem(folder.file(QStringLiteral("Tickets.Txt"))),
              QStringLiteral("the file ends inside a ticket"));
    folder.write(QStringLiteral("Empty.Txt"), "");
    EXPECT_EQ(ticketPoolFileProblem(folder.file(QStringLiteral("Empty.Txt"))), QString());
}

} // namespace
