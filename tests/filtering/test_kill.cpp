// The pool survives a kill at any moment of a rewrite: a process rewriting a
// pool of 1,200,000 tickets is killed at random moments, and afterwards the
// pool is either the old file or the new one, whole, with nothing left beside
// it once the start-up's clean-up has run.

#include "FileUtil.h"
#include "TestSupport.h"
#include "U_PoolOps.h"
#include "U_PoolWriter.h"
#include "U_ThreadFiltering.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace {

constexpr int Tickets = 1200000;

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every 10,000 combinations of four digits, 120 times; every third failed.
QByteArray bigPool(const QString &fileName)
{
    TicketPoolWriter writer(fileName);
    for (int i = 0; i < Tickets; ++i) {
        const int n = i % 10000;
        const int numbers[4] = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
        writer.writeTicket(numbers, i % 3 != 2);
    }
    writer.commit();
    return readAll(fileName);
}

struct Rewrite
{
    const char *name;
    std::function<void(const QString &pool)> run;
};

class KillTest : public testing::TestWithParam<int>
{
protected:
    static const std::vector<Rewrite> &rewrites()
    {
        static const std::vector<Rewrite> all = {
            {"delete by mark", [](const QString &pool) { DeleteXTagTickets(pool); }},
            {"sort", [](const QString &pool) { SortTicketNumbers(pool, false); }},
            {"filtering run",
             [](const QString &pool) {
                 TFilters_Structure odd;
                 odd.Tag = 1;
                 odd.Type = 1;
                 odd.Values = {1, 2};
                 odd.Positions = {1, 2, 3, 4};
                 odd.Hold = true;
                 std::vector<TFilters_Structure> filters {odd};
                 const std::atomic<bool> abort {false};
                 FilterTicketPool(pool, {MatchAll}, filters, LotteryParameters {}, abort);
             }},
            {"import",
             [](const QString &pool) {
                 ImportTicketsFromText(QFileInfo(pool).dir().filePath(QStringLiteral("../lines.txt")), pool);
             }},
        };
        return all;
    }
};

TEST_P(KillTest, ThePoolIsTheOldOrTheNewWhole)
{
    const Rewrite &rewrite = rewrites()[std::size_t(GetParam())];
    TempFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("Data"))));
    const QString pool = folder.file(QStringLiteral("Data/Tickets.Txt"));
    writeAll(folder.file(QStringLiteral("lines.txt")), QByteArray("7 1 3 9\r\n").repeated(Tickets));
    const QByteArray old = bigPool(pool);

    // The new pool, and how long the rewrite takes here.
    QElapsedTimer clock;
    clock.start();
    rewrite.run(pool);
    const qint64 duration = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);
    const QByteArray renewed = readAll(pool);
    ASSERT_NE(renewed, old);

    std::mt19937 random(2026 + GetParam());
    int oldSeen = 0;
    int newSeen = 0;
    for (int trial = 0; trial < 20; ++trial) {
        writeAll(pool, old);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rewrite.run(pool);
            _exit(0);
        }
        // Anywhere from before the rewrite begins to just after it ends.
        const auto delay = std::uniform_int_distribution<qint64>(0, duration * 5 / 4)(random);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const QByteArray now = readAll(pool);
        ASSERT_TRUE(now == old || now == renewed)
            << rewrite.name << ", trial " << trial << ": " << now.size() << " bytes, neither the old pool nor the new";
        (now == old ? oldSeen : newSeen) += 1;
        FileUtil::removeStrayTemporaries(pool);
        EXPECT_EQ(QDir(folder.file(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList {QStringLiteral("Tickets.Txt")})
            << rewrite.name << ", trial " << trial;
    }
    // The kills fell both before and after the rewrite took effect.
    RecordProperty("old", oldSeen);
    RecordProperty("new", newSeen);
}

std::string rewriteName(const testing::TestParamInfo<int> &info)
{
    static const char *const names[] = {"DeleteByMark", "Sort", "FilteringRun", "Import"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Rewrites, KillTest, testing::Range(0, 4), rewriteName);

} // namespace
