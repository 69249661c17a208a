// The ticket tools on a generated pool of 1,200,000 four-digit tickets: the
// winning check that keeps every ticket (no drawing numbers, "=", 0) against
// a plain bulk insert of the same rows plus one reading of the pool; the
// random bonus rewrite against copying the pool the way the program copies
// user data; and every combination of two of five candidates appended to
// 100,000 tickets, whose time is reported alone. The pools lie on tmpfs where
// there is one; the database lies on the disk, as the program's does.

#include "DataQuery.h"
#include "FileMapping.h"
#include "FileUtil.h"
#include "PoolFolder.h"
#include "RatioReporter.h"
#include "U_BonusNumbers.h"
#include "U_PoolReader.h"
#include "U_PoolWriter.h"
#include "U_WinningCheck.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <unistd.h>

#include <random>

namespace {

constexpr int PoolTickets = 1200000;
constexpr int CombinedTickets = 100000;

void writePool(const QString &fileName, int tickets)
{
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> digit(0, 9);
    TicketPoolWriter writer(fileName);
    for (int i = 0; i < tickets; ++i) {
        const int numbers[] = {digit(random), digit(random), digit(random), digit(random)};
        writer.writeTicket(numbers, i % 3 != 0);
    }
    writer.commit();
}

struct Fixture
{
    QTemporaryDir poolDir {bench::poolFolder() + QStringLiteral("/bench_bonus.XXXXXX")};
    QString master = poolDir.filePath(QStringLiteral("master.Txt"));
    QString small = poolDir.filePath(QStringLiteral("small.Txt"));
    QString pool = poolDir.filePath(QStringLiteral("Tickets.Txt"));
    QString copy = poolDir.filePath(QStringLiteral("copy.Txt"));
    QTemporaryDir databaseDir {QDir::tempPath() + QStringLiteral("/bench_bonus.XXXXXX")};
    DataConnection connection {QStringLiteral("bench")};
    // The texts of the rows that the check writes, for the plain insert.
    std::vector<QString> numberTexts;
    std::vector<QString> ticketTexts;

    Fixture()
    {
        writePool(master, PoolTickets);
        writePool(small, CombinedTickets);
        const QString database = databaseDir.filePath(QStringLiteral("bench.mdb"));
        QFile(database).open(QIODevice::WriteOnly);
        connection.open(database);
        QSqlQuery(connection.database())
            .exec(QStringLiteral("create table CheckWinning (RowNo TEXT, TicketNo TEXT, Numbers TEXT, Matched TEXT)"));

        numberTexts.reserve(PoolTickets + 1);
        for (int i = 0; i <= PoolTickets; ++i)
            numberTexts.push_back(QString::number(i));
        FileMapping mapping(master);
        TicketPoolReader reader;
        reader.read(mapping.data(), mapping.data() + mapping.size(), [&](const std::vector<int> &numbers, bool) {
            QString text;
            for (const int number : numbers)
                text += QString::number(number) + u' ';
            ticketTexts.push_back(text);
            return true;
        });
    }

    void emptyTable() { QSqlQuery(connection.database()).exec(QStringLiteral("delete from CheckWinning")); }

    // A fresh pool, already written out, so that the writing back of the copy
    // does not run into the rewrite's own writing.
    void restorePool(const QString &from) const
    {
        QFile::remove(pool);
        QFile::copy(from, pool);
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

void CheckKeepingEveryTicket(benchmark::State &state)
{
    Fixture &f = fixture();
    const WinningCheck check {{}, 2, 0, 4, 1};
    std::optional<int> kept;
    for (auto _ : state) {
        state.PauseTiming();
        f.emptyTable();
        state.ResumeTiming();
        kept = CheckWinningTickets(f.connection, f.master, check);
    }
    state.counters["rows"] = kept.value_or(-1);
}

// The same rows, their texts made beforehand, inserted in one transaction
// after one reading of the pool.
void BulkInsertAndScan(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString matched = QStringLiteral("0 + 0");
    for (auto _ : state) {
        state.PauseTiming();
        f.emptyTable();
        state.ResumeTiming();
        FileMapping mapping(f.master);
        qint64 sum = 0;
        TicketPoolReader reader;
        reader.read(mapping.data(), mapping.data() + mapping.size(), [&](const std::vector<int> &numbers, bool) {
            sum += qint64(numbers.size());
            return true;
        });
        benchmark::DoNotOptimize(sum);
        f.connection.inTransaction([&] {
            QSqlQuery insert(f.connection.database());
            insert.prepare(QStringLiteral("insert into CheckWinning values (?, ?, ?, ?)"));
            for (int i = 1; i <= int(f.ticketTexts.size()); ++i) {
                insert.bindValue(0, f.numberTexts[std::size_t(i)]);
                insert.bindValue(1, f.numberTexts[std::size_t(i)]);
                insert.bindValue(2, f.ticketTexts[std::size_t(i - 1)]);
                insert.bindValue(3, matched);
                insert.exec();
            }
        });
    }
}

// Arg 1: one bonus digit of 0 to 9, as the shipped lotteries have one bonus
// position; arg 2: two of 1 to 20.
void RandomRewrite(benchmark::State &state)
{
    Fixture &f = fixture();
    std::vector<int> candidates;
    const int count = int(state.range(0));
    for (int n = count == 1 ? 0 : 1; n <= (count == 1 ? 9 : 20); ++n)
        candidates.push_back(n);
    for (auto _ : state) {
        state.PauseTiming();
        f.restorePool(f.master);
        state.ResumeTiming();
        AddRandomBonusNumbers(f.pool, candidates, count);
    }
}

void CopyPool(benchmark::State &state)
{
    for (auto _ : state)
        FileUtil::copyFileAtomically(fixture().master, fixture().copy);
}

// As the dialog runs it: the bounds, the combinations, the rewrite.
void AllCombinations(benchmark::State &state)
{
    Fixture &f = fixture();
    const std::vector<int> candidates = {1, 2, 3, 4, 5};
    for (auto _ : state) {
        state.PauseTiming();
        f.restorePool(f.small);
        state.ResumeTiming();
        RequireBonusCombinationsFit(f.pool, qsizetype(candidates.size()), 2);
        AddBonusCombinations(f.pool, BonusCombinations(candidates, 2));
    }
    state.counters["tickets"] = double(CombinedTickets) * 10;
}

BENCHMARK(CheckKeepingEveryTicket)->Repetitions(3)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BulkInsertAndScan)
    ->Name("CheckKeepingEveryTicket_Baseline")
    ->Repetitions(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RandomRewrite)->Arg(1)->Arg(2)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyPool)->Name("RandomRewrite_Baseline")->Arg(1)->Arg(2)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(AllCombinations)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

STELVANE_BENCHMARK_MAIN()
