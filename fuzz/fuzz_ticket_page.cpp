// LoadTicketPage on any pool bytes: the rows it loads for a page are the
// tickets between that page's marks in a reading from the first byte, with
// their IDs, numbers and marks; the loader's short cut to a page deep in the
// pool must not change them. The ticket table is the program's own page
// table, set up on a database file of the scratch folder.

#include "DataQuery.h"
#include "Exception.h"
#include "FuzzSupport.h"
#include "PoolReference.h"
#include "U_PageTable.h"
#include "U_TicketPool.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <memory>
#include <set>

namespace {

struct Row
{
    QString id;
    QString numbers;
    QString tag;
    bool operator==(const Row &) const = default;
};

QString dump(const std::vector<Row> &rows)
{
    QStringList shown;
    for (std::size_t i = 0; i < rows.size() && i < 12; ++i)
        shown.append(rows[i].id + u':' + ::dump(rows[i].numbers) + u':' + ::dump(rows[i].tag));
    return u'[' + shown.join(QStringLiteral(", ")) + (rows.size() > 12 ? QStringLiteral(", ...]") : QStringLiteral("]"))
        + QStringLiteral(" (%1 rows)").arg(rows.size());
}

// The program's own page table, on the program's own connection to a fresh
// database file.
struct TicketTable
{
    std::unique_ptr<DataConnection> connection;
    std::unique_ptr<DataQuery> query;

    TicketTable()
    {
        const QString file = scratchFile(QStringLiteral("Quarvel_data.mdb"));
        if (!QFile(file).open(QIODevice::WriteOnly))
            fail("cannot make the database file");
        connection = std::make_unique<DataConnection>(QStringLiteral("fuzz"));
        connection->open(file);
        preparePageTable(*connection);
        query = std::make_unique<DataQuery>(QStringLiteral("QueTickets"), connection.get(),
                                            QStringLiteral("select * from Tickets"));
    }

    [[noreturn]] static void fail(const char *what)
    {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }

    std::vector<Row> load(int page, const QString &pool)
    {
        query->setSql(QStringLiteral("delete from Tickets"));
        query->execSql();
        try {
            LoadTicketPage(page, query.get(), pool, QStringLiteral("Tickets"));
        } catch (...) {
            FUZZ_UNEXPECTED("LoadTicketPage");
        }
        std::vector<Row> rows;
        for (int r = 0; r < query->recordCount(); ++r) {
            rows.push_back({query->text(r, QStringLiteral("ID")), query->text(r, QStringLiteral("Tickets")),
                            query->text(r, QStringLiteral("Tag"))});
        }
        return rows;
    }
};

// The rows of the page in a reading from the first byte.
std::vector<Row> pageRows(const std::vector<PoolEvent> &events, int page)
{
    std::vector<Row> rows;
    if (page < 1)
        return rows;
    int current = 1;
    qint64 id = (qint64(page) - 1) * 100;
    for (const PoolEvent &event : events) {
        if (event.page) {
            if (++current > page)
                break;
            continue;
        }
        if (current == page) {
            rows.push_back({QString::number(++id), joinNumbers(event.ticket.numbers),
                            event.ticket.passed ? QStringLiteral(" ") : QStringLiteral("x")});
        }
    }
    return rows;
}

TicketTable *table = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Qt loads its SQL drivers as plugins, which wants an application object.
    new QCoreApplication(*argc, *argv);
    table = new TicketTable;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 8192)
        return -1;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString pool = scratchFile(QStringLiteral("Tickets.Txt"));
    writeScratch(pool, bytes);

    std::vector<PoolEvent> events;
    ReferencePoolReader().read(bytes, events);
    const int marks = int(std::count(bytes.begin(), bytes.end(), 'p'));
    const int lastByte = size > 0 ? data[size - 1] : 0;
    const std::set<int> pages = {0, 1, 2, 1 + lastByte % (marks + 1), marks, marks + 1};
    for (const int page : pages) {
        const std::vector<Row> loaded = table->load(page, pool);
        const std::vector<Row> expected = pageRows(events, page);
        FUZZ_CHECK(loaded == expected,
                   QStringLiteral("pool %1, page %2\nloaded    %3\nfrom byte 0 %4")
                       .arg(dump(bytes))
                       .arg(page)
                       .arg(dump(loaded), dump(expected)));
    }
    return 0;
}
