#include "U_TicketPool.h"

#include "DataQuery.h"
#include "Exception.h"
#include "FileMapping.h"
#include "U_PoolReader.h"
#include "U_PoolScan.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <exception>
#include <limits>
#include <vector>

namespace {

// Messages of the failed readings, as the user sees them.
const QString PageCountFailed = QStringLiteral("创建映射文件失败!");
const QString TicketCountFailed = QStringLiteral("File read error!");
const QString PageLoadFailed = QStringLiteral("File error!");

// The only tables a page is loaded into: the name becomes part of the SQL.
const QStringList PageTables = {QStringLiteral("Tickets")};

// Whether a reader arriving at start, just after a page mark, holds no
// number text, no numbers and no mark, so that reading may begin there. It
// holds them only in a file no writer makes; that file is read from its
// start. The bytes before start are looked at from begin on, the file's
// first byte where beginsFile.
bool isCleanPageStart(const char *begin, const char *start, bool beginsFile)
{
    if (start - begin < 2 || start[-2] != TicketPool::TicketEnd)
        return false;
    const char *p = start - 3;
    while (p >= begin
           && (*p == TicketPool::PassedMark || *p == TicketPool::FailedMark || *p == TicketPool::TicketEnd
               || *p == TicketPool::PageMark))
        --p;
    if (p < begin)
        return beginsFile;
    return *p == TicketPool::NumberEnd || *p == ' ' || *p == '\r';
}

struct PageRow
{
    QString numbers;
    bool passed;
};

// The rows of the page; none for a missing or empty pool. The pool is read
// in pieces up to the page's closing mark, and the page marks before the
// page are passed over without reading the tickets.
std::vector<PageRow> readPoolPage(const QString &fileName, int page)
{
    TicketPoolPieces pool(fileName, PageLoadFailed);
    std::vector<PageRow> rows;
    if (page < 1)
        return rows;
    qint64 marks = page - 1;
    const char *start = nullptr;
    while (marks > 0 || !start) {
        if (!pool.next())
            return rows;
        start = passPageMarks(pool.piece(), pool.end(), marks);
        // A NUL or LF before the page ends the readable pool.
        if (!start)
            return rows;
    }
    int current = page;
    if (!(pool.beginsFile() && start == pool.begin()) && !isCleanPageStart(pool.begin(), start, pool.beginsFile())) {
        pool.rewind();
        if (!pool.next())
            return rows;
        start = pool.piece();
        current = 1;
    }
    bool pageDone = false;
    TicketPoolReader reader;
    const auto onTicket = [&](const std::vector<int> &numbers, bool passed) {
        if (current == page) {
            // Empty, not NULL, for a ticket without numbers.
            QString text = QStringLiteral("");
            for (size_t i = 0; i < numbers.size(); ++i) {
                if (i > 0)
                    text += u' ';
                text += QString::number(numbers[i]);
            }
            rows.push_back({text, passed});
        }
        return true;
    };
    const auto onPage = [&] { return !(pageDone = ++current > page); };
    // One reader for every piece: its reading goes on from piece to piece.
    while (reader.read(start, pool.end(), onTicket, onPage) == pool.end() && !pageDone && pool.next())
        start = pool.piece();
    return rows;
}

void appendRows(DataQuery *query, const QString &tableName, int page, const std::vector<PageRow> &rows)
{
    DataConnection *connection = query->connection();
    qint64 id = (qint64(page) - 1) * TicketPool::TicketsPerPage;
    connection->inTransaction([&] {
        QSqlQuery insert(connection->database());
        const auto fail = [&] { connection->throwError(insert.lastError()); };
        if (!insert.prepare(QStringLiteral("insert into ") + tableName + QStringLiteral(" values (?, ?, ?)")))
            fail();
        for (const PageRow &row : rows) {
            insert.bindValue(0, QString::number(++id));
            insert.bindValue(1, row.numbers);
            insert.bindValue(2, row.passed ? QStringLiteral(" ") : QStringLiteral("x"));
            if (!insert.exec())
                fail();
        }
    });
}

// The counts of a mapped pool; zeros for a missing or empty one.
template<typename Count> auto countInPool(const QString &fileName, const QString &failMessage, Count &&count)
{
    FileMapping pool;
    const bool hasBytes = mapTicketPool(pool, fileName, failMessage);
    return count(hasBytes ? pool.data() : nullptr, hasBytes ? pool.size() : 0);
}

int toInt(qint64 count)
{
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}

} // namespace

int GetTicketPageCount(const QString &fileName)
{
    return toInt(countInPool(fileName, PageCountFailed, countPageMarks));
}

int GetTicketCount(const QString &fileName)
{
    return toInt(countInPool(fileName, TicketCountFailed, countTicketEnds));
}

TicketPoolCounts countTicketPool(const QString &fileName)
{
    const PoolByteCounts counts = countInPool(fileName, PageCountFailed, countPoolBytes);
    return {toInt(counts.pageMarks), toInt(counts.ticketEnds)};
}

void LoadTicketPage(int page, DataQuery *query, const QString &fileName, const QString &tableName)
{
    if (!PageTables.contains(tableName))
        throw Exception(QStringLiteral("No ticket page is loaded into the table ") + tableName);

    std::vector<PageRow> rows;
    std::exception_ptr failure;
    try {
        rows = readPoolPage(fileName, page);
        if (!rows.empty())
            appendRows(query, tableName, page, rows);
    } catch (...) {
        failure = std::current_exception();
    }

    // The rows are read once, after they are all in: the grid is reset once per page.
    query->setSql(QStringLiteral("Select * from ") + tableName);
    if (failure) {
        // The grid keeps showing what the table holds; the first failure is the one to tell.
        try {
            query->open();
        } catch (...) { }
        std::rethrow_exception(failure);
    }
    query->open();
    if (!rows.empty())
        query->last();
}

QString ticketPoolProblem(QByteArrayView bytes)
{
    // Read as every reader of the program reads it.
    TicketPoolReader reader;
    qint64 tickets = 0;
    qint64 pages = 0;
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    const char *const stop = reader.read(
        begin, end,
        [&](const std::vector<int> &, bool) {
            ++tickets;
            return true;
        },
        [&] {
            ++pages;
            return true;
        });
    const auto stopByte = [&] {
        return QStringLiteral("byte %1: the byte %2 ends the reading")
            .arg(stop - begin + 1)
            .arg(int(static_cast<unsigned char>(*stop)));
    };
    // Bytes that make no ticket: no pool, but other data.
    if (reader.holdsTicket())
        return stop == end ? QStringLiteral("the file ends inside a ticket")
                           : stopByte() + QStringLiteral(" inside a ticket");
    // The counts of pages and tickets take in the bytes after the reading's
    // end: the pages and tickets they count must be those the reading finds.
    const PoolByteCounts counts = countPoolBytes(begin, end - begin);
    if (counts.pageMarks != pages || counts.ticketEnds != tickets)
        return stopByte() + QStringLiteral(", yet page marks \"p\" or ticket ends \"w\" follow it");
    return {};
}

QString ticketPoolFileProblem(const QString &fileName)
{
    FileMapping mapping(fileName);
    switch (mapping.status()) {
    case FileMapping::Status::Empty:
        return {};
    case FileMapping::Status::Mapped:
        return ticketPoolProblem(QByteArrayView(mapping.data(), mapping.size()));
    case FileMapping::Status::Missing:
        return QStringLiteral("the file does not exist");
    default:
        return QStringLiteral("the file cannot be read: ") + mapping.errorString();
    }
}
