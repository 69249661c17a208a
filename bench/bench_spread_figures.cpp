// Two statistics pages refilled from 30,000 drawings, each against a plain
// bulk insert in one transaction in the same run:
// - Prior Drawings: the walk over the range, the figures and the table of
//   30,000 rows of 10 cells, against inserting those same rows;
// - Same-time appearance (highest number 9 and 80): the walk, the companion
//   counts and the one row per number, against inserting the rows it writes
//   (one per number).

#include "DataQuery.h"
#include "RatioReporter.h"
#include "U_SpreadFigures.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>

namespace {

constexpr int Drawings = 30000;

// One database in a temporary folder, holding both tables, which all four benchmarks share through
// fixture().
struct Fixture
{
    QTemporaryDir dir;
    DataConnection connection {QStringLiteral("bench")};
    // Each highest number's drawings are generated once and kept here, so runs for 9 and for 80
    // each reuse their own list.
    std::map<int, QStringList> lines; // by highest number

    Fixture()
    {
        const QString database = dir.filePath(QStringLiteral("bench.mdb"));
        QFile(database).open(QIODevice::WriteOnly);
        connection.open(database);
        QSqlQuery create(connection.database());
        // Ten text columns, matching the ten values each baseline row is inserted with.
        create.exec(QStringLiteral("create table BeforeDrawings (Date TEXT, Numbers TEXT, Back1 TEXT, Back2 TEXT, "
                                   "Back3 TEXT, Back4 TEXT, Last2 TEXT, Last3 TEXT, Last4 TEXT, Last5 TEXT)"));
        // Nine text columns, matching the nine values AppearCount_Baseline binds per row.
        create.exec(QStringLiteral("create table AppearCount (No TEXT, Never TEXT, Once TEXT, Twice TEXT, "
                                   "Thrice TEXT, FourOrMore TEXT, Tmp1 TEXT, Tmp2 TEXT, Tmp3 TEXT)"));
    }

    const QStringList &drawings(int maxNumber)
    {
        // operator[] puts in an empty list on first use; an empty list means the drawings are not
        // yet made.
        QStringList &made = lines[maxNumber];
        if (made.isEmpty()) {
            // A fixed seed gives the same drawings on every run and for every benchmark that asks
            // for this highest number.
            std::uint32_t seed = 1;
            const auto next = [&] {
                seed = seed * 1664525u + 1013904223u;
                // The modulo keeps each number within 0 to maxNumber, e.g. 0 to 9 for maxNumber 9.
                return int((seed >> 8) % std::uint32_t(maxNumber + 1));
            };
            // Labels are month/day/year, e.g. i = 337 gives "2/2/1901" (337 % 12 + 1, 337 % 28 +
            // 1, 1900 + 337 / 336), followed by four numbers.
            for (int i = 0; i < Drawings; ++i)
                made.append(QStringLiteral("%1/%2/%3 %4 %5 %6 %7")
                                .arg(i % 12 + 1)
                                .arg(i % 28 + 1)
                                .arg(1900 + i / 336)
                                .arg(next())
                                .arg(next())
                                .arg(next())
                                .arg(next()));
        }
        // The reference stays valid when the other highest number is added, since std::map does
        // not move its elements.
        return made;
    }

    // Deletes every row, so each iteration starts from an empty table.
    void empty(const QString &table) { QSqlQuery(connection.database()).exec(QStringLiteral("delete from ") + table); }

    // The rows into a table of `columns` columns by a prepared statement,
    // NULL past a row's cells.
    void insert(const QString &table, const std::vector<QStringList> &rows, int columns)
    {
        // One placeholder per column, e.g. ten for BeforeDrawings.
        QStringList marks(columns, QStringLiteral("?"));
        QSqlQuery query(connection.database());
        query.prepare(QStringLiteral("insert into ") + table + QStringLiteral(" values (") + marks.join(u',') + u')');
        for (const QStringList &row : rows) {
            for (int c = 0; c < columns; ++c)
                query.bindValue(c, c < row.size() ? QVariant(row[c]) : QVariant(QMetaType(QMetaType::QString)));
            query.exec();
        }
    }
};

Fixture &fixture()
{
    // Built on first call and kept for the rest of the process.
    static Fixture f;
    return f;
}

StatisticInputs inputs(int maxNumber)
{
    StatisticInputs in;
    // Four positions, matching the four numbers on each generated line.
    in.positions = {1, 2, 3, 4};
    in.maxNumber = maxNumber;
    return in;
}

StatisticRows wholeRange(const QStringList &lines)
{
    // The first word of the first and last lines are their labels, so the range covers the whole
    // list; lines must not be empty.
    return drawingsInRange(lines, lines.first().section(u' ', 0, 0), lines.last().section(u' ', 0, 0));
}

void PriorDrawings(benchmark::State &state)
{
    Fixture &f = fixture();
    const QStringList &lines = f.drawings(9);
    for (auto _ : state) {
        // Clearing the table is left out of the timing.
        state.PauseTiming();
        f.empty(QStringLiteral("BeforeDrawings"));
        state.ResumeTiming();
        // The timed part is the range walk, the calculation and the writing of its table.
        writeStatisticTable(f.connection, QStringLiteral("BeforeDrawings"),
                            CalcBeforeDrawings(wholeRange(lines), inputs(9)));
    }
}

void PriorDrawingsBaseline(benchmark::State &state)
{
    Fixture &f = fixture();
    // The rows are computed once beforehand, so only their insertion is timed.
    const std::vector<QStringList> rows = CalcBeforeDrawings(wholeRange(f.drawings(9)), inputs(9)).rows;
    for (auto _ : state) {
        state.PauseTiming();
        f.empty(QStringLiteral("BeforeDrawings"));
        state.ResumeTiming();
        // All inserts run inside one transaction.
        f.connection.inTransaction([&] { f.insert(QStringLiteral("BeforeDrawings"), rows, 10); });
    }
}

void AppearCount(benchmark::State &state)
{
    Fixture &f = fixture();
    // 9 or 80, from the Arg calls at registration.
    const int maxNumber = int(state.range(0));
    const QStringList &lines = f.drawings(maxNumber);
    for (auto _ : state) {
        state.PauseTiming();
        f.empty(QStringLiteral("AppearCount"));
        state.ResumeTiming();
        writeStatisticTable(f.connection, QStringLiteral("AppearCount"),
                            CalcAppearCount(wholeRange(lines), inputs(maxNumber)));
    }
}

void AppearCountBaseline(benchmark::State &state)
{
    Fixture &f = fixture();
    const int maxNumber = int(state.range(0));
    // The same rows that CalcAppearCount hands to writeStatisticTable.
    const std::vector<QStringList> written = CalcAppearCount(wholeRange(f.drawings(maxNumber)), inputs(maxNumber)).rows;
    for (auto _ : state) {
        state.PauseTiming();
        f.empty(QStringLiteral("AppearCount"));
        state.ResumeTiming();
        f.connection.inTransaction([&] { f.insert(QStringLiteral("AppearCount"), written, 9); });
    }
}

BENCHMARK(PriorDrawings)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(PriorDrawingsBaseline)->Name("PriorDrawings_Baseline")->Repetitions(5)->Unit(benchmark::kMillisecond);
// Each Arg is registered as a run of its own.
BENCHMARK(AppearCount)->Arg(9)->Arg(80)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(AppearCountBaseline)
    ->Name("AppearCount_Baseline")
    ->Arg(9)
    ->Arg(80)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The application object is in place before any benchmark makes the fixture and opens its
    // database.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
