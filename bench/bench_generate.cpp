// The generate command without its window: all 10,000 four-digit tickets,
// the counters and page 1 in the ticket table; and showing the last page of
// a pool of 1,200,000 tickets. Both against copying the pool file.

#include "FileUtil.h"
#include "RatioReporter.h"
#include "TicketTable.h"
#include "U_PoolOps.h"
#include "U_TicketPool.h"

#include <QDir>
#include <QStringList>

namespace {

// Ten digits for each of the four positions make 10 to the 4th, which is 10,000 tickets.
const QStringList AllDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

void emptyTickets(DataQuery &query)
{
    // Clears the table so that each iteration's page load starts with no rows.
    query.setSql(QStringLiteral("delete from Tickets"));
    query.execSql();
}

void GenerateAndShowPageOne(benchmark::State &state)
{
    TicketTable table(QDir::tempPath());
    const QString pool = table.dir.filePath(QStringLiteral("Tickets.Txt"));
    // The time covers clearing the table, generating the tickets, counting them and loading page
    // 1.
    for (auto _ : state) {
        emptyTickets(table.query);
        BuildPositionTickets(4, AllDigits, AllDigits, AllDigits, AllDigits, pool);
        const TicketPoolCounts counts = countTicketPool(pool);
        benchmark::DoNotOptimize(counts);
        LoadTicketPage(1, &table.query, pool, QStringLiteral("Tickets"));
    }
}

void GenerateAndShowPageOne_Baseline(benchmark::State &state)
{
    TicketTable table(QDir::tempPath());
    const QString pool = table.dir.filePath(QStringLiteral("Tickets.Txt"));
    // The pool is generated once, outside the loop, so only the copying is timed.
    BuildPositionTickets(4, AllDigits, AllDigits, AllDigits, AllDigits, pool);
    const QString copy = table.dir.filePath(QStringLiteral("copy.Txt"));
    for (auto _ : state)
        FileUtil::copyFileAtomically(pool, copy);
}

struct BigPool
{
    TicketTable table {QDir::tempPath()};
    QString pool = table.dir.filePath(QStringLiteral("Tickets.Txt"));
    BigPool()
    {
        // 120 copies of the 10,000 tickets, through the text import.
        const QString lines = table.dir.filePath(QStringLiteral("lines.txt"));
        QStringList all;
        all.reserve(1200000);
        for (int i = 0; i < 1200000; ++i)
            all.append(QStringLiteral("%1 %2 %3 %4").arg(i / 1000 % 10).arg(i / 100 % 10).arg(i / 10 % 10).arg(i % 10));
        FileUtil::saveLines(lines, all);
        ImportTicketsFromText(lines, pool);
    }
};

BigPool &bigPool()
{
    // Built on the first call, before either benchmark's loop, and shared by both big-pool
    // benchmarks, so the import is never timed.
    static BigPool pool;
    return pool;
}

void ShowLastPageOfBigPool(benchmark::State &state)
{
    BigPool &big = bigPool();
    // The page number is found before timing, so each iteration times only clearing the table and
    // loading the page.
    const int last = GetTicketPageCount(big.pool);
    for (auto _ : state) {
        emptyTickets(big.table.query);
        LoadTicketPage(last, &big.table.query, big.pool, QStringLiteral("Tickets"));
    }
}

void ShowLastPageOfBigPool_Baseline(benchmark::State &state)
{
    BigPool &big = bigPool();
    const QString copy = big.table.dir.filePath(QStringLiteral("copy.Txt"));
    for (auto _ : state)
        FileUtil::copyFileAtomically(big.pool, copy);
}

BENCHMARK(GenerateAndShowPageOne)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerateAndShowPageOne_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowLastPageOfBigPool)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowLastPageOfBigPool_Baseline)->Unit(benchmark::kMillisecond);

} // namespace

STELVANE_BENCHMARK_MAIN()
