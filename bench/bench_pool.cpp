// The ticket pool on a generated pool of 1,200,000 four-digit tickets: the
// page and ticket counters and the loader of the last page against a count
// of page marks by read() and memchr over the same file (the loader's timed
// by turns with it), the rewrites against a plain read() and write() copy of
// it, and the generator of all 10,000 four-digit tickets. Each checks what it
// made. The pool and its copies lie on tmpfs where there is one; the page
// loader's database lies on the disk, as the program's does, and in memory.

#include "DataQuery.h"
#include "FileUtil.h"
#include "PoolFolder.h"
#include "RatioReporter.h"
#include "TicketTable.h"
#include "U_PoolOps.h"
#include "U_PoolWriter.h"
#include "U_TicketPool.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int PoolTickets = 1200000;
constexpr int PoolPages = PoolTickets / 100;

struct PageRow
{
    QString id;
    QString numbers;
    QString tag;
    bool operator==(const PageRow &) const = default;
};

struct Fixture
{
    QTemporaryDir dir {bench::poolFolder() + QStringLiteral("/bench_pool.XXXXXX")};
    QString master = dir.filePath(QStringLiteral("master.Txt"));
    QString pool = dir.filePath(QStringLiteral("Tickets.Txt"));
    QString copy = dir.filePath(QStringLiteral("copy.Txt"));
    // The database file on the disk, as the program keeps it, and in memory.
    // The page table lives in memory with either, so a page view that waits
    // for the disk shows as a gap between the two.
    TicketTable onDisk {QDir::tempPath()};
    TicketTable inMemory {QStringLiteral("/dev/shm")};
    std::vector<PageRow> lastPage; // as the loader must show it
    int passed = 0;

    Fixture()
    {
        std::mt19937 random(20261212);
        std::uniform_int_distribution<int> digit(0, 9);
        TicketPoolWriter writer(master);
        for (int i = 0; i < PoolTickets; ++i) {
            const int numbers[] = {digit(random), digit(random), digit(random), digit(random)};
            writer.writeTicket(numbers, i % 3 != 0);
            passed += i % 3 != 0 ? 1 : 0;
            if (i >= PoolTickets - 100)
                lastPage.push_back(
                    {QString::number(i + 1),
                     QStringLiteral("%1 %2 %3 %4").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]).arg(numbers[3]),
                     i % 3 != 0 ? QStringLiteral(" ") : QStringLiteral("x")});
        }
        writer.commit();
    }

    // A fresh pool, already written out, so that the writing back of the copy
    // does not run into the rewrite's own writing.
    void restorePool() const
    {
        QFile::remove(pool);
        QFile::copy(master, pool);
        QFile file(pool);
        if (file.open(QIODevice::ReadOnly))
            ::fsync(file.handle());
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void CountPageMarksByReading(benchmark::State &state)
{
    long marks = 0;
    for (auto _ : state) {
        marks = bench::countByReading(fixture().master, 'p');
        benchmark::DoNotOptimize(marks);
    }
    if (marks != PoolPages)
        state.SkipWithError(("page marks counted: " + std::to_string(marks)).c_str());
}

void PageAndTicketCount(benchmark::State &state)
{
    int pages = 0;
    int tickets = 0;
    for (auto _ : state) {
        pages = GetTicketPageCount(fixture().master);
        tickets = GetTicketCount(fixture().master);
        benchmark::DoNotOptimize(pages);
        benchmark::DoNotOptimize(tickets);
    }
    if (pages != PoolPages || tickets != PoolTickets)
        state.SkipWithError(
            ("counted " + std::to_string(pages) + " pages, " + std::to_string(tickets) + " tickets").c_str());
}

void PageAndTicketCountInOneReading(benchmark::State &state)
{
    TicketPoolCounts counts {};
    for (auto _ : state) {
        counts = countTicketPool(fixture().master);
        benchmark::DoNotOptimize(counts);
    }
    if (counts.pages != PoolPages || counts.tickets != PoolTickets)
        state.SkipWithError(
            ("counted " + std::to_string(counts.pages) + " pages, " + std::to_string(counts.tickets) + " tickets")
                .c_str());
}

// The last page loaded against a count of the pool's page marks by read()
// and memchr, timed by turns in each iteration so that both meet the same
// load of the machine: the time is the loader's, the counter "ratio" its
// total over the counts'.
void loadLastPage(benchmark::State &state, TicketTable &table)
{
    using Clock = std::chrono::steady_clock;
    const int lastPage = GetTicketPageCount(fixture().master);
    double loads = 0;
    double counts = 0;
    long marks = 0;
    for (auto _ : state) {
        table.query.setSql(QStringLiteral("delete from Tickets"));
        table.query.execSql();
        const Clock::time_point start = Clock::now();
        marks = bench::countByReading(fixture().master, 'p');
        const Clock::time_point between = Clock::now();
        LoadTicketPage(lastPage, &table.query, fixture().master, QStringLiteral("Tickets"));
        const Clock::time_point end = Clock::now();
        counts += std::chrono::duration<double>(between - start).count();
        const double seconds = std::chrono::duration<double>(end - between).count();
        loads += seconds;
        state.SetIterationTime(seconds);
    }
    const DataQuery &rows = table.query;
    state.counters["rows"] = rows.recordCount();
    state.counters["ratio"] = counts > 0 ? loads / counts : 0;
    state.SetLabel("of a read() and memchr count");
    std::vector<PageRow> loaded;
    for (int r = 0; r < rows.recordCount(); ++r)
        loaded.push_back({rows.value(r, 0).toString(), rows.value(r, 1).toString(), rows.value(r, 2).toString()});
    if (loaded != fixture().lastPage || marks != PoolPages)
        state.SkipWithError("the rows loaded are not the pool's last page");
}

void LoadLastPage(benchmark::State &state)
{
    loadLastPage(state, fixture().inMemory);
}

void LoadLastPageDatabaseOnDisk(benchmark::State &state)
{
    loadLastPage(state, fixture().onDisk);
}

// The plainest code that moves the pool's bytes: read() and write().
void CopyPool(benchmark::State &state)
{
    for (auto _ : state)
        bench::copyPlainly(fixture().master, fixture().copy);
    if (bench::countByReading(fixture().copy, 'w') != PoolTickets)
        state.SkipWithError("the copy lost tickets");
}

// The way the program replaces user data, through a new file synced and
// renamed into place, against the plain copy.
void CopyPoolAtomically(benchmark::State &state)
{
    for (auto _ : state)
        FileUtil::copyFileAtomically(fixture().master, fixture().copy);
    if (bench::countByReading(fixture().copy, 'w') != PoolTickets)
        state.SkipWithError("the copy lost tickets");
}

// Times the rewrite; then the pool must hold tickets ticket ends.
template<typename Rewrite> void rewriteBench(benchmark::State &state, long tickets, Rewrite rewrite)
{
    for (auto _ : state) {
        state.PauseTiming();
        fixture().restorePool();
        state.ResumeTiming();
        rewrite(fixture().pool);
    }
    if (const long left = bench::countByReading(fixture().pool, 'w'); left != tickets)
        state.SkipWithError(("the rewritten pool holds " + std::to_string(left) + " tickets").c_str());
}

void DeleteFailedTickets(benchmark::State &state)
{
    rewriteBench(state, fixture().passed, [](const QString &pool) { DeleteXTagTickets(pool); });
}

void SortNumbers(benchmark::State &state)
{
    rewriteBench(state, PoolTickets, [](const QString &pool) { SortTicketNumbers(pool, true); });
}

void BuildAll4DigitTickets(benchmark::State &state)
{
    const QStringList digits = QString::fromLatin1("0 1 2 3 4 5 6 7 8 9").split(u' ');
    for (auto _ : state)
        BuildPositionTickets(4, digits, digits, digits, digits, fixture().copy);
    if (bench::countByReading(fixture().copy, 'w') != 10000)
        state.SkipWithError("the generator did not make 10,000 tickets");
}

BENCHMARK(PageAndTicketCount)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CountPageMarksByReading)->Name("PageAndTicketCount_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(PageAndTicketCountInOneReading)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CountPageMarksByReading)
    ->Name("PageAndTicketCountInOneReading_Baseline")
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLastPage)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLastPageDatabaseOnDisk)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteFailedTickets)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyPool)->Name("DeleteFailedTickets_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(SortNumbers)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyPool)->Name("SortNumbers_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyPoolAtomically)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyPool)->Name("CopyPoolAtomically_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildAll4DigitTickets)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

STELVANE_BENCHMARK_MAIN()
