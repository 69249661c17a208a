// The value distribution of 30,000 distinct values (30,006 table rows):
// ShowValueDistribution whole (table, grid, chart) and its table writing
// alone, each against a bulk insert of the same rows straight through the
// SQLite driver in one transaction, on the same database file.

#include "ChartWidget.h"
#include "ProgramFolder.h"
#include "RatioReporter.h"
#include "U_DataMod.h"
#include "U_DbSetup.h"
#include "U_statistic.h"
#include "U_statisticGui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <random>

namespace {

constexpr int Values = 30000;

QString tableScript(const char *name)
{
    QFile file(QStringLiteral(STELVANE_SOURCE_DIR "/data/tables/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

struct Fixture
{
    QTemporaryDir dir {QDir::tempPath() + QStringLiteral("/bench_statistics.XXXXXX")};
    std::unique_ptr<TDataMod> data;
    DataSource *source = nullptr;
    QTableView grid;
    ChartWidget chart;
    QStringList values;
    QList<QVariantList> rows;

    Fixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Data"));
        ensureTables(dir.filePath(QStringLiteral("Data/Quarvel_data.mdb")),
                     {{tableScript("tmp.sql"), QString()}, {tableScript("Tickets.sql"), QString()}});
        ProgramFolder::setOverride(dir.path() + u'/');
        data = std::make_unique<TDataMod>();
        DataMod = data.get();
        source = new DataSource(QStringLiteral("tmpSource"), DataMod->tmpQuery, data.get());
        grid.setModel(source);

        for (int i = 0; i < Values; ++i)
            values.append(QString::number(i));
        std::shuffle(values.begin(), values.end(), std::mt19937(20261213));
        for (const DistributionRow &row : valueDistribution(values).rows)
            rows.append({row.value, row.count, row.share});
    }

    // As the filter assistant leaves it before an analysis.
    void emptyTable()
    {
        DataQuery *query = DataMod->tmpQuery;
        query->close();
        query->setSql(QStringLiteral("delete from tmp"));
        query->execSql();
        query->setSql(QStringLiteral("select * from tmp"));
        query->open();
        QCoreApplication::sendPostedEvents();
    }
};

// Made on first use and ended before the application object.
std::unique_ptr<Fixture> theFixture;

Fixture &fixture()
{
    if (!theFixture)
        theFixture = std::make_unique<Fixture>();
    return *theFixture;
}

void BulkInsert(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.emptyTable();
        state.ResumeTiming();
        QSqlDatabase db = DataMod->daConnect->database();
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("insert into tmp values (?, ?, ?)"));
        for (const QVariantList &row : std::as_const(f.rows)) {
            for (int i = 0; i < 3; ++i)
                insert.bindValue(i, row[i]);
            insert.exec();
        }
        db.commit();
    }
    state.counters["rows"] = double(f.rows.size());
}

void ShowDistribution(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.emptyTable();
        state.ResumeTiming();
        ShowValueDistribution(&f.chart, &f.grid, f.values, QStringLiteral("Sum"), QStringLiteral("Position: 1,2,3"));
        // The chart builds its first page when it is next looked at.
        benchmark::DoNotOptimize(f.chart.chart());
    }
    state.counters["rows"] = DataMod->tmpQuery->recordCount();
}

void WriteDistributionTable(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.emptyTable();
        state.ResumeTiming();
        DataMod->tmpQuery->appendRows(f.rows);
    }
    state.counters["rows"] = DataMod->tmpQuery->recordCount();
}

BENCHMARK(ShowDistribution)->Name("ShowValueDistribution")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BulkInsert)->Name("ShowValueDistribution_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteDistributionTable)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BulkInsert)->Name("WriteDistributionTable_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

// The chart and the grid are widgets: a QApplication, on the offscreen
// platform unless told otherwise.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    theFixture.reset();
    return 0;
}
