// The Base and Hot-Cold pages refreshed over 30,000 drawings: the walk over
// the range, the page's figures and its table written in one transaction,
// each against a plain bulk insert of the same finished rows into the same
// table in the same run.

#include "DataQuery.h"
#include "RatioReporter.h"
#include "U_DrawingFigures.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

constexpr int Drawings = 30000;

// One database in a fresh temporary folder, with both tables, plus 30,000 drawing lines and the
// range that spans them.
struct Fixture
{
    QTemporaryDir dir;
    DataConnection connection {QStringLiteral("bench")};
    QStringList lines;
    QString from, to;
    StatisticInputs inputs;

    Fixture()
    {
        const QString database = dir.filePath(QStringLiteral("bench.mdb"));
        QFile(database).open(QIODevice::WriteOnly);
        connection.open(database);
        // All columns are TEXT, named C0 onward. bulkInsert gives a value for every column, so the
        // calculators' rows must have 23 and 8 entries.
        createTable(QStringLiteral("ComprehensiveAnalyze"), 23);
        createTable(QStringLiteral("hotcold"), 8);
        // Each line reads "month/day/year d1 d2 d3 d4". Months cycle through 1 to 12, days through
        // 1 to 28, and the year rises every 336 drawings. For example, i = 1 gives "2/2/1990 1 7 3
        // 9".
        for (int i = 0; i < Drawings; ++i)
            lines.append(QStringLiteral("%1/%2/%3 %4 %5 %6 %7")
                             .arg(i % 12 + 1)
                             .arg(i % 28 + 1)
                             .arg(1990 + i / 336)
                             .arg(i % 10)
                             .arg(i * 7 % 10)
                             .arg(i * 3 % 10)
                             .arg(i * 9 % 10));
        // Takes the date field before the first space. Here that is "1/1/1990" for the first line
        // and, for i = 29,999, "12/12/2079".
        from = lines.first().section(u' ', 0, 0);
        to = lines.last().section(u' ', 0, 0);
        inputs.positions = {1, 2, 3, 4};
    }

    void createTable(const QString &name, int columns)
    {
        QStringList definitions;
        for (int c = 0; c < columns; ++c)
            definitions.append(QStringLiteral("C%1 TEXT").arg(c));
        QSqlQuery(connection.database())
            .exec(QStringLiteral("create table ") + name + QStringLiteral(" (") + definitions.join(u',') + u')');
    }

    void empty(const QString &table) { QSqlQuery(connection.database()).exec(QStringLiteral("delete from ") + table); }
};

Fixture &fixture()
{
    // Built once on first use and shared by all four benchmarks, so tables keep whatever a
    // previous benchmark left until emptied.
    static Fixture f;
    return f;
}

// Only the emptying of the table is untimed. Every iteration times the range walk, the calculator
// and the write together.
void refresh(benchmark::State &state, const QString &table, StatisticCalculator calculator)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.empty(table);
        state.ResumeTiming();
        const StatisticRows rows = drawingsInRange(f.lines, f.from, f.to);
        writeStatisticTable(f.connection, table, calculator(rows, f.inputs));
    }
}

// The page's finished rows, inserted in one transaction by a statement of
// their own.
void bulkInsert(benchmark::State &state, const QString &table, StatisticCalculator calculator)
{
    Fixture &f = fixture();
    // The figures are computed once, before the loop, so the timed part is the inserts alone. The
    // column count comes from the first row, so the calculator must return at least one row.
    const StatisticTable figures = calculator(drawingsInRange(f.lines, f.from, f.to), f.inputs);
    const int columns = int(figures.rows.front().size());
    QStringList marks;
    for (int c = 0; c < columns; ++c)
        marks.append(QStringLiteral("?"));
    // With 8 columns this reads "insert into hotcold values (?,?,?,?,?,?,?,?)".
    const QString sql = QStringLiteral("insert into ") + table + QStringLiteral(" values (") + marks.join(u',') + u')';
    for (auto _ : state) {
        state.PauseTiming();
        f.empty(table);
        state.ResumeTiming();
        f.connection.inTransaction([&] {
            QSqlQuery insert(f.connection.database());
            insert.prepare(sql);
            for (const QStringList &row : figures.rows) {
                for (int c = 0; c < columns; ++c)
                    insert.bindValue(c, row[c]);
                insert.exec();
            }
        });
    }
}

void BaseRefresh(benchmark::State &state)
{
    refresh(state, QStringLiteral("ComprehensiveAnalyze"), CalcComprehensiveAnalyze);
}

void BaseInsert(benchmark::State &state)
{
    bulkInsert(state, QStringLiteral("ComprehensiveAnalyze"), CalcComprehensiveAnalyze);
}

void HotColdRefresh(benchmark::State &state)
{
    refresh(state, QStringLiteral("hotcold"), CalcHotCold);
}

void HotColdInsert(benchmark::State &state)
{
    bulkInsert(state, QStringLiteral("hotcold"), CalcHotCold);
}

// Each baseline is renamed so that RatioReporter pairs it with its workload by name, as in
// BaseRefresh and BaseRefresh_Baseline.
BENCHMARK(BaseRefresh)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BaseInsert)->Name("BaseRefresh_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(HotColdRefresh)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(HotColdInsert)->Name("HotColdRefresh_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Unlike runBenchmarks, main adds no interleaving flag and returns 0 whatever errors the
    // reporter recorded.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
