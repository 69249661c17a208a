// The ticket tools on a generated pool of 1,200,000 four-digit tickets: the
// formatted export against copying the pool the way the program copies user
// data, the print layout against the pool's plain text export it is built
// from, and the ticket number statistics of three-digit keys, counted and
// written to their table, against one reading of the pool with the pool
// reader. The pool and its outputs lie on tmpfs where there is one; the
// statistics' database lies on the disk, as the program's does.

#include "DataQuery.h"
#include "FileUtil.h"
#include "PoolFolder.h"
#include "RatioReporter.h"
#include "U_DbSetup.h"
#include "U_FormatExport.h"
#include "U_NumberStatistics.h"
#include "U_PoolOps.h"
#include "U_PoolReader.h"
#include "U_PoolWriter.h"
#include "U_PrintLayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

namespace {

constexpr int PoolTickets = 1200000;

struct Fixture
{
    QTemporaryDir dir {bench::poolFolder() + QStringLiteral("/bench_tools.XXXXXX")};
    QTemporaryDir diskDir {QDir::tempPath() + QStringLiteral("/bench_tools.XXXXXX")};
    QString pool = dir.filePath(QStringLiteral("Tickets.Txt"));
    QString copy = dir.filePath(QStringLiteral("copy.Txt"));
    QString output = dir.filePath(QStringLiteral("output.txt"));
    DataConnection connection {QStringLiteral("bench")};

    Fixture()
    {
        std::mt19937 random(20261212);
        std::uniform_int_distribution<int> digit(0, 9);
        TicketPoolWriter writer(pool);
        for (int i = 0; i < PoolTickets; ++i) {
            const int numbers[] = {digit(random), digit(random), digit(random), digit(random)};
            writer.writeTicket(numbers, i % 3 != 0);
        }
        writer.commit();

        const QString database = diskDir.filePath(QStringLiteral("bench.mdb"));
        QFile script(QStringLiteral(STELVANE_SOURCE_DIR "/data/tables/nsStat.sql"));
        script.open(QIODevice::ReadOnly);
        ensureTables(database, {{QString::fromUtf8(script.readAll()), QString()}});
        connection.open(database);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void CopyPool(benchmark::State &state)
{
    for (auto _ : state)
        FileUtil::copyFileAtomically(fixture().pool, fixture().copy);
}

void FormatExport(benchmark::State &state)
{
    const auto layout = ExportLayout(state.range(0));
    for (auto _ : state)
        FormatExportTickets(fixture().pool, layout, fixture().output);
}

void TextExport(benchmark::State &state)
{
    for (auto _ : state)
        ExportTicketsToText(fixture().pool, fixture().output);
}

void PrintLayout(benchmark::State &state)
{
    PrintLayoutOptions options;
    options.printTitle = true;
    options.title = QStringLiteral("Midday");
    options.printDate = true;
    options.dateTime = QStringLiteral("4/17/26 12:00:00");
    options.columns = 4;
    options.blankLines = true;
    options.linesPerBlock = 5;
    for (auto _ : state) {
        const PrintLayoutTickets tickets(fixture().pool, fixture().output);
        tickets.write(options);
    }
}

void ReadPool(benchmark::State &state)
{
    for (auto _ : state) {
        TicketPoolBlocks blocks(fixture().pool, QStringLiteral("unreadable"), TicketPoolBlocks::DefaultBlockBytes);
        qint64 numbers = 0;
        readTicketPool(blocks, [&](const std::vector<int> &ticket, bool) {
            numbers += qint64(ticket.size());
            return true;
        });
        benchmark::DoNotOptimize(numbers);
    }
}

void NumberStatistics(benchmark::State &state)
{
    const int keyLength = int(state.range(0));
    for (auto _ : state) {
        const NumberKeyCounts counts = countNumberKeys(fixture().pool, keyLength);
        writeNumberStatistics(fixture().connection, counts);
    }
}

BENCHMARK(FormatExport)->Arg(0)->Arg(3)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyPool)->Name("FormatExport_Baseline")->Arg(0)->Arg(3)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintLayout)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(TextExport)->Name("PrintLayout_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(NumberStatistics)->Arg(3)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadPool)->Name("NumberStatistics_Baseline")->Arg(3)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

STELVANE_BENCHMARK_MAIN()
