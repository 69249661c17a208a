// The statistics window itself, offscreen, over a drawings file of 30,000 and
// of 300,000 drawings (generated once per run, in the drawings file's own
// format) with the whole file as its range:
// - WindowRefresh/page/drawings: one refresh of the page through the
//   window's own refresh path, progress window included, against
//   WindowRefresh_Baseline: reading the same drawings file and inserting the
//   page's own rows (same count, same columns) with one prepared statement in
//   one transaction into the same table of the same database;
// - WindowOpen/30000: creating and showing the window as an opener does,
//   against WindowOpen_Baseline: a refresh of its first page over the whole
//   file.
// Every run checks the rows it leaves: their count and one known cell.

#include "DataQuery.h"
#include "ProgramFolder.h"
#include "RatioReporter.h"
#include "U_DataMod.h"
#include "U_DbSetup.h"
#include "U_DrawingsFile.h"
#include "U_StatisticForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

constexpr int Small = 30000;
constexpr int Large = 300000;

QString tableScript(const QString &name)
{
    QFile file(QStringLiteral(STELVANE_SOURCE_DIR "/data/tables/") + name + QStringLiteral(".sql"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Pick 4 drawings, one a day from 1/1/1200 on, so that every label is a date
// of its own and the range runs from the first line to the last.
QByteArray drawingsBytes(int count)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(count) * 22);
    std::uint32_t seed = 20261213;
    const auto digit = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return char('0' + (seed >> 16) % 10);
    };
    const QDate first(1200, 1, 1);
    for (int i = 0; i < count; ++i) {
        bytes += DrawingsFile::dateLabel(first.addDays(i)).toLatin1();
        for (int p = 0; p < 4; ++p) {
            bytes += ' ';
            bytes += digit();
        }
        bytes += "\r\n";
    }
    return bytes;
}

struct Fixture
{
    QTemporaryDir dir {QDir::tempPath() + QStringLiteral("/bench_statistics_window.XXXXXX")};
    std::unique_ptr<TDataMod> data;
    std::unique_ptr<TstatisticForm> window;
    int drawings = 0; // the file the window is open on
    // The rows the page under test must leave, made once per page and size.
    std::pair<int, int> expectedFor {-1, 0};
    StatisticTable expected;

    Fixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Data"));
        QDir(dir.path()).mkpath(QStringLiteral("Drawings"));
        QList<TableScript> tables;
        for (const StatisticPage &page : statisticPages())
            tables.append({tableScript(page.table), QString()});
        for (const char *name : {"tmp", "Tickets", "Filters"})
            tables.append({tableScript(QLatin1String(name)), QString()});
        ensureTables(dir.filePath(QStringLiteral("Data/Quarvel_data.mdb")), tables);
        ProgramFolder::setOverride(dir.path() + u'/');
        data = std::make_unique<TDataMod>();
        DataMod = data.get();
    }

    ~Fixture()
    {
        window.reset();
        DataMod = nullptr;
    }

    static QString fileOf(int drawings) { return QStringLiteral("Drawings/Pick4_%1.dat").arg(drawings); }
    QString drawingsFile(int drawings) const { return dir.filePath(fileOf(drawings)); }

    void writeDrawings(int drawings)
    {
        if (QFile::exists(drawingsFile(drawings)))
            return;
        QFile file(drawingsFile(drawings));
        file.open(QIODevice::WriteOnly);
        file.write(drawingsBytes(drawings));
    }

    TstatisticForm::Lottery lottery(int drawings) const
    {
        TstatisticForm::Lottery lottery;
        lottery.drawingsFile = drawingsFile(drawings);
        lottery.name = QStringLiteral("Pick 4");
        lottery.positions = 4;
        lottery.bonusCount = 1;
        lottery.maxNumber = 9;
        lottery.programFolder = dir.path() + u'/';
        return lottery;
    }

    // The window as an opener leaves it, then set to the whole file.
    TstatisticForm &windowOver(int drawings)
    {
        if (!window || this->drawings != drawings) {
            window.reset();
            writeDrawings(drawings);
            window = std::make_unique<TstatisticForm>(lottery(drawings), nullptr);
            window->show();
            QCoreApplication::processEvents();
            window->fromComboBox->setCurrentIndex(0);
            this->drawings = drawings;
        }
        return *window;
    }

    const StatisticTable &expectedPage(int page, int drawings)
    {
        if (expectedFor != std::pair(page, drawings)) {
            expected = {};
            const DrawingsFile file = DrawingsFile::read(drawingsFile(drawings), 9);
            const QStringList &lines = file.lines();
            StatisticInputs inputs;
            inputs.positions = {1, 2, 3, 4};
            inputs.positionCount = 4;
            inputs.bonusCount = 1;
            inputs.maxNumber = 9;
            expected = statisticCalculator(page)(
                drawingsInRange(lines, DrawingsFile::labelOf(lines.first()), DrawingsFile::labelOf(lines.last())),
                inputs);
            expectedFor = {page, drawings};
        }
        return expected;
    }
};

std::unique_ptr<Fixture> theFixture;

Fixture &fixture()
{
    if (!theFixture)
        theFixture = std::make_unique<Fixture>();
    return *theFixture;
}

// The last cell holding a text in the page's last row: the deepest figure.
std::optional<std::pair<int, QString>> knownCell(const StatisticTable &expected)
{
    if (expected.rows.empty())
        return std::nullopt;
    const QStringList &row = expected.rows.back();
    for (int c = int(row.size()) - 1; c >= 0; --c) {
        if (!row[c].isEmpty())
            return std::pair(c, row[c]);
    }
    return std::nullopt;
}

// Whether the table holds the expected rows: their count and the known cell.
bool holdsPage(benchmark::State &state, const StatisticTable &expected, int rows, const QVariant &lastCell)
{
    if (rows != int(expected.rows.size())) {
        state.SkipWithError(QStringLiteral("%1 rows instead of %2").arg(rows).arg(expected.rows.size()).toUtf8());
        return false;
    }
    const auto known = knownCell(expected);
    if (known && lastCell.toString() != known->second) {
        state.SkipWithError(QStringLiteral("last row, column %1: '%2' instead of '%3'")
                                .arg(known->first)
                                .arg(lastCell.toString(), known->second)
                                .toUtf8());
        return false;
    }
    return true;
}

// Whether the page's table, as the program's connection reads it, holds the
// expected rows.
bool tableHoldsPage(benchmark::State &state, const StatisticTable &expected, const QString &table)
{
    QSqlDatabase db = DataMod->daConnect->database();
    QSqlQuery check(db);
    check.exec(QStringLiteral("select count(*) from ") + table);
    check.next();
    const int rows = check.value(0).toInt();
    QVariant last;
    if (const auto known = knownCell(expected)) {
        QSqlQuery cell(db);
        cell.exec(QStringLiteral("select * from ") + table + QStringLiteral(" order by rowid desc limit 1"));
        cell.next();
        last = cell.value(known->first);
    }
    return holdsPage(state, expected, rows, last);
}

// Times refreshes of the page through the window, each checked.
void timeRefreshes(benchmark::State &state, int page, int drawings)
{
    Fixture &f = fixture();
    TstatisticForm &window = f.windowOver(drawings);
    // Turning to the page refreshes it once, as the user's click does.
    window.RzPageControl->setCurrentIndex(page);
    const StatisticTable &expected = f.expectedPage(page, drawings);
    const QString table = statisticPages()[std::size_t(page)].table;
    for (auto _ : state) {
        window.RefreshPage();
        state.PauseTiming();
        // What the page's table holds, not what the window keeps in memory.
        const bool held = tableHoldsPage(state, expected, table);
        state.ResumeTiming();
        if (!held)
            break;
    }
    state.counters["rows"] = double(expected.rows.size());
}

void WindowRefresh(benchmark::State &state)
{
    timeRefreshes(state, int(state.range(0)), int(state.range(1)));
}

void WindowRefreshBaseline(benchmark::State &state)
{
    Fixture &f = fixture();
    const int page = int(state.range(0));
    const int drawings = int(state.range(1));
    f.writeDrawings(drawings);
    const StatisticTable &expected = f.expectedPage(page, drawings);
    const QString table = statisticPages()[std::size_t(page)].table;
    // The table the window writes.
    prepareStatisticTable(*DataMod->daConnect, table);
    QSqlDatabase db = DataMod->daConnect->database();
    // The columns that the page's rows fill, NULL where a row has no text.
    QSqlQuery columns(db);
    columns.exec(QStringLiteral("select * from ") + table + QStringLiteral(" limit 0"));
    int width = 0;
    for (const QStringList &row : expected.rows) {
        for (int c = int(row.size()) - 1; c >= width; --c) {
            if (!row[c].isNull()) {
                width = c + 1;
                break;
            }
        }
    }
    QStringList names, marks;
    for (int c = 0; c < width; ++c) {
        names.append(db.driver()->escapeIdentifier(columns.record().fieldName(c), QSqlDriver::FieldName));
        marks.append(QStringLiteral("?"));
    }
    const QString insertSql = QStringLiteral("insert into ") + table + QStringLiteral(" (") + names.join(u',')
        + QStringLiteral(") values (") + marks.join(u',') + u')';
    for (auto _ : state) {
        state.PauseTiming();
        QSqlQuery(db).exec(QStringLiteral("delete from ") + table);
        state.ResumeTiming();
        const DrawingsFile file = DrawingsFile::read(f.drawingsFile(drawings), 9);
        benchmark::DoNotOptimize(file.lines().size());
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(insertSql);
        for (const QStringList &row : expected.rows) {
            for (int c = 0; c < width; ++c)
                insert.bindValue(c, c < row.size() ? QVariant(row[c]) : QVariant(QMetaType(QMetaType::QString)));
            insert.exec();
        }
        db.commit();
        state.PauseTiming();
        const bool held = tableHoldsPage(state, expected, table);
        state.ResumeTiming();
        if (!held)
            break;
    }
    state.counters["rows"] = double(expected.rows.size());
}

void WindowOpen(benchmark::State &state)
{
    Fixture &f = fixture();
    const int drawings = int(state.range(0));
    f.window.reset();
    f.drawings = 0;
    f.writeDrawings(drawings);
    for (auto _ : state) {
        auto window = std::make_unique<TstatisticForm>(f.lottery(drawings), nullptr);
        window->show();
        state.PauseTiming();
        // The first page shows the last 20 drawings.
        const bool held = window->totalLabel->text() == QStringLiteral("Total: 20 Drawings")
            && DataMod->tmpStatistic->recordCount() == 20;
        if (!held)
            state.SkipWithError(qPrintable(window->totalLabel->text()));
        window.reset();
        state.ResumeTiming();
        if (!held)
            break;
    }
}

// A refresh of the first page over the whole file.
void WindowOpenBaseline(benchmark::State &state)
{
    timeRefreshes(state, 0, int(state.range(0)));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Page by page, the window's refresh next to its baseline.
    for (const int drawings : {Small, Large}) {
        const int repetitions = drawings == Small ? 5 : 3;
        for (int page = 0; page < StatisticPageCount; ++page) {
            benchmark::RegisterBenchmark("WindowRefresh", WindowRefresh)
                ->Args({page, drawings})
                ->Iterations(1)
                ->Repetitions(repetitions)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("WindowRefresh_Baseline", WindowRefreshBaseline)
                ->Args({page, drawings})
                ->Iterations(1)
                ->Repetitions(repetitions)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("WindowOpen", WindowOpen)
        ->Arg(Small)
        ->Iterations(1)
        ->Repetitions(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WindowOpen_Baseline", WindowOpenBaseline)
        ->Arg(Small)
        ->Iterations(1)
        ->Repetitions(5)
        ->Unit(benchmark::kMillisecond);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    theFixture.reset();
    return 0;
}
