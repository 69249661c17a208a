// The ticket pool on a generated pool of 1,200,000 four-digit tickets: the
// page and ticket counters and the loader of the last page against a plain
// memchr count of page marks over the same mapped file, the rewrites against
// copying the file the way the program copies user data, and the generator of
// all 10,000 four-digit tickets. The pool and its copies lie on tmpfs where
// there is one; the page loader's database lies on the disk, as the
// program's does, and in memory.

#include "DataQuery.h"
#include "FileMapping.h"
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

#include <cstring>
#include <memory>
#include <random>

namespace {

constexpr int PoolTickets = 1200000;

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

    Fixture()
    {
        std::mt19937 random(20261212);
        std::uniform_int_distribution<int> digit(0, 9);
        TicketPoolWriter writer(master);
        for (int i = 0; i < PoolTickets; ++i) {
            const int numbers[] = {digit(random), digit(random), digit(random), digit(random)};
            writer.writeTicket(numbers, i % 3 != 0);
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

int memchrPageMarks(const QString &fileName)
{
    FileMapping mapping(fileName);
    int count = 0;
    const char *p = mapping.data();
    const char *const end = p + mapping.size();
    while ((p = static_cast<const char *>(std::memchr(p, 'p', end - p)))) {
        ++count;
        ++p;
    }
    return count;
}

void MemchrCount(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(memchrPageMarks(fixture().master));
}

void PageAndTicketCount(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetTicketPageCount(fixture().master));
        benchmark::DoNotOptimize(GetTicketCount(fixture().master));
    }
}

void PageAndTicketCountInOneReading(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(countTicketPool(fixture().master));
}

void loadLastPage(benchmark::State &state, TicketTable &table)
{
    const int lastPage = GetTicketPageCount(fixture().master);
    for (auto _ : state) {
        state.PauseTiming();
        table.query.setSql(QStringLiteral("delete from Tickets"));
        table.query.execSql();
        state.ResumeTiming();
        LoadTicketPage(lastPage, &table.query, fixture().master, QStringLiteral("Tickets"));
    }
    state.counters["rows"] = table.query.recordCount();
}

void LoadLastPage(benchmark::State &state)
{
    loadLastPage(state, fixture().inMemory);
}

void LoadLastPageDatabaseOnDisk(benchmark::State &state)
{
    loadLastPage(state, fixture().onDisk);
}

void CopyPool(benchmark::State &state)
{
    for (auto _ : state)
        FileUtil::copyFileAtomically(fixture().master, fixture().copy);
}

template<typename Rewrite> void rewriteBench(benchmark::State &state, Rewrite rewrite)
{
    for (auto _ : state) {
        state.PauseTiming();
        fixture().restorePool();
        state.ResumeTiming();
        rewrite(fixture().pool);
    }
}

void DeleteFailedTickets(benchmark::State &state)
{
    rewriteBench(state, [](const QString &pool) { DeleteXTagTickets(pool); });
}

void SortNumbers(benchmark::State &state)
{
    rewriteBench(state, [](const QString &pool) { SortTicketNumbers(pool, true); });
}

void BuildAll4DigitTickets(benchmark::State &state)
{
    const QStringList digits = QString::fromLatin1("0 1 2 3 4 5 6 7 8 9").split(u' ');
    for (auto _ : state)
        BuildPositionTickets(4, digits, digits, digits, digits, fixture().copy);
}

BENCHMARK(PageAndTicketCount)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(MemchrCount)->Name("PageAndTicketCount_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(PageAndTicketCountInOneReading)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(MemchrCount)->Name("PageAndTicketCountInOneReading_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLastPage)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(MemchrCount)->Name("LoadLastPage_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLastPageDatabaseOnDisk)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(MemchrCount)->Name("LoadLastPageDatabaseOnDisk_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteFailedTickets)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyPool)->Name("DeleteFailedTickets_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(SortNumbers)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyPool)->Name("SortNumbers_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildAll4DigitTickets)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

STELVANE_BENCHMARK_MAIN()
