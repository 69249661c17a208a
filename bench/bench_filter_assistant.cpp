// The filter assistant over 30,000 drawings: a change of its range (the
// drawings file read, table tmpDrawings refilled in one transaction, the
// Number Sum series over every drawing, table "tmp" and the chart) against a
// bulk insert of the same 30,000 rows into tmpDrawings straight through the
// SQLite driver in the same run; and the column chart of a statistics page
// of 30,000 rows.

#include "ProgramFolder.h"
#include "RatioReporter.h"
#include "U_AssistantFilter.h"
#include "U_DataMod.h"
#include "U_DbSetup.h"
#include "U_DrawingsFile.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int Drawings = 30000;

QString tableScript(const char *name)
{
    QFile file(QStringLiteral(STELVANE_SOURCE_DIR "/data/tables/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

struct Fixture
{
    QTemporaryDir dir {QDir::tempPath() + QStringLiteral("/bench_filter_assistant.XXXXXX")};
    std::unique_ptr<TDataMod> data;
    std::unique_ptr<TassistantfilterForm> form;
    QList<QPair<QString, QString>> rows; // label and numbers of every drawing

    Fixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Data"));
        ensureTables(dir.filePath(QStringLiteral("Data/Quarvel_data.mdb")),
                     {{tableScript("tmp.sql"), QString()},
                      {tableScript("tmpDrawings.sql"), QString()},
                      {tableScript("SumA.sql"), QString()},
                      {tableScript("Tickets.sql"), QString()}});
        ProgramFolder::setOverride(dir.path() + u'/');
        data = std::make_unique<TDataMod>();
        DataMod = data.get();

        QByteArray file;
        const QDate first(1990, 1, 1);
        for (int i = 0; i < Drawings; ++i) {
            const QString label = DrawingsFile::dateLabel(first.addDays(i));
            const QString numbers
                = QStringLiteral("%1 %2 %3 %4").arg(i % 10).arg(i * 7 % 10).arg(i * 3 % 10).arg(i / 7 % 10);
            rows.append({label, numbers});
            file += (label + u' ' + numbers + QStringLiteral("\r\n")).toUtf8();
        }
        const QString drawingsFile = dir.filePath(QStringLiteral("drawings.dat"));
        QFile out(drawingsFile);
        out.open(QIODevice::WriteOnly);
        out.write(file);
        out.close();

        TassistantfilterForm::Lottery lottery;
        lottery.drawingsFile = drawingsFile;
        form = std::make_unique<TassistantfilterForm>(lottery, nullptr);
        form->setPositionItems({{QStringLiteral("1"), true},
                                {QStringLiteral("2"), true},
                                {QStringLiteral("3"), true},
                                {QStringLiteral("4"), true}});
        form->ConditionTag = 6;
        form->FormShow();
        // The whole file is the range.
        const QSignalBlocker blocker(form->fromComboBox);
        form->fromComboBox->setCurrentIndex(0);
    }

    ~Fixture()
    {
        form.reset();
        DataMod = nullptr;
        data.reset();
    }
};

std::unique_ptr<Fixture> theFixture;

Fixture &fixture()
{
    if (!theFixture)
        theFixture = std::make_unique<Fixture>();
    return *theFixture;
}

void RangeChange(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        f.form->fromComboBoxChange();
        // The chart builds its page when it is next looked at.
        benchmark::DoNotOptimize(f.form->Chart->chart());
    }
    state.counters["drawings"] = DataMod->tmpDrawings->recordCount();
}

void BulkInsert(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        QSqlDatabase db = DataMod->daConnect->database();
        QSqlQuery(db).exec(QStringLiteral("delete from tmpDrawings"));
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("insert into tmpDrawings values (?, ?)"));
        for (const auto &[label, numbers] : std::as_const(f.rows)) {
            insert.bindValue(0, label);
            insert.bindValue(1, numbers);
            insert.exec();
        }
        db.commit();
    }
}

// A page of 30,000 rows whose third column holds values from 0 to 36.
void ColumnChart(benchmark::State &state)
{
    Fixture &f = fixture();
    DataQuery *page = DataMod->tmpStatistic;
    page->close();
    page->setSql(QStringLiteral("delete from SumA"));
    page->execSql();
    page->setSql(QStringLiteral("select * from SumA"));
    page->open();
    QList<QVariantList> rows;
    for (int i = 0; i < Drawings; ++i)
        rows.append({f.rows[i].first, f.rows[i].second, QString::number(i * 13 % 37)});
    page->appendRows(rows);
    TassistantfilterForm::Lottery lottery;
    for (auto _ : state) {
        state.PauseTiming();
        auto chart = std::make_unique<TassistantfilterForm>(lottery, nullptr);
        state.ResumeTiming();
        chartColumn(chart.get(), page, 2, QStringLiteral("NumberSum"), QStringLiteral("Sum Analyze"));
        benchmark::DoNotOptimize(chart->Chart2->chart());
        state.PauseTiming();
        chart.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = page->recordCount();
}

BENCHMARK(RangeChange)->Name("AssistantRangeChange")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BulkInsert)->Name("AssistantRangeChange_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ColumnChart)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

// The window is made of widgets: a QApplication, on the offscreen platform
// unless told otherwise.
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
