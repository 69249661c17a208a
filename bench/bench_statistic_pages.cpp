// A statistics page refilled from 30,000 drawings: the walk over the range
// and the page's table written in one transaction, against a plain bulk
// insert of the same rows into the same table in the same run.

#include "DataQuery.h"
#include "RatioReporter.h"
#include "U_StatisticPages.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

constexpr int Drawings = 30000;

struct Fixture
{
    QTemporaryDir dir;
    DataConnection connection {QStringLiteral("bench")};
    // Generated once in the constructor and read by both benchmarks.
    QStringList lines;

    Fixture()
    {
        const QString database = dir.filePath(QStringLiteral("bench.mdb"));
        QFile(database).open(QIODevice::WriteOnly);
        connection.open(database);
        QSqlQuery(connection.database())
            .exec(QStringLiteral("create table SumA (Date TEXT, Numbers TEXT, Sum TEXT, Average TEXT, Mod TEXT, "
                                 "Tail TEXT, Low TEXT, High TEXT, Spread TEXT)"));
        // The numbers are i % 10, i * 7 % 10, i * 3 % 10 and i * 9 % 10, e.g. i = 3 gives
        // "4/4/1990 3 1 9 7".
        for (int i = 0; i < Drawings; ++i)
            lines.append(QStringLiteral("%1/%2/%3 %4 %5 %6 %7")
                             .arg(i % 12 + 1)
                             .arg(i % 28 + 1)
                             .arg(1990 + i / 336)
                             .arg(i % 10)
                             .arg(i * 7 % 10)
                             .arg(i * 3 % 10)
                             .arg(i * 9 % 10));
    }

    // Deletes every row of SumA, so each iteration starts from an empty table.
    void empty() { QSqlQuery(connection.database()).exec(QStringLiteral("delete from SumA")); }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void RefreshPage(benchmark::State &state)
{
    Fixture &f = fixture();
    // The range labels are taken once, outside the timed loop.
    const QString from = f.lines.first().section(u' ', 0, 0);
    const QString to = f.lines.last().section(u' ', 0, 0);
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing the table is not timed.
        f.empty();
        state.ResumeTiming();
        const StatisticRows rows = drawingsInRange(f.lines, from, to);
        // Both the range walk and the table writing fall inside the timing.
        writeStatisticTable(f.connection, QStringLiteral("SumA"), drawingsOnly(rows, {}));
    }
}

// The same rows, label and numbers, split beforehand and inserted in one transaction.
void BulkInsert(benchmark::State &state)
{
    Fixture &f = fixture();
    std::vector<std::pair<QString, QString>> rows;
    // Everything after the first space stays together as one text, e.g. "3 1 9 7".
    for (const QString &line : f.lines)
        rows.emplace_back(line.section(u' ', 0, 0), line.section(u' ', 1));
    for (auto _ : state) {
        state.PauseTiming();
        f.empty();
        state.ResumeTiming();
        f.connection.inTransaction([&] {
            QSqlQuery insert(f.connection.database());
            // Prepared inside the timed part, once per iteration.
            insert.prepare(QStringLiteral("insert into SumA (Date, Numbers) values (?, ?)"));
            for (const auto &[label, numbers] : rows) {
                insert.bindValue(0, label);
                insert.bindValue(1, numbers);
                insert.exec();
            }
        });
    }
}

BENCHMARK(RefreshPage)->Repetitions(5)->Unit(benchmark::kMillisecond);
// The baseline is reported under the name RefreshPage_Baseline.
BENCHMARK(BulkInsert)->Name("RefreshPage_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
