// The filtering run over small pools with known verdicts, checked byte for byte.

#include "DataQuery.h"
#include "Exception.h"
#include "TestSupport.h"
#include "U_ThreadFiltering.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <thread>

namespace {

// Builds a filter with Tag 1 and Type 1 over all four positions, whose allowed values are the odd
// counts that hit. With hold false the same filter removes those tickets instead, as the "removing
// filter" case shows.
TFilters_Structure oddCount(std::vector<int> allowed, bool hold = true)
{
    TFilters_Structure filter;
    filter.Tag = 1;
    filter.Type = 1;
    filter.Caption = QStringLiteral("Odd");
    filter.Values = std::move(allowed);
    filter.Positions = {1, 2, 3, 4};
    filter.Hold = hold;
    return filter;
}

// Same filter with Tag 6, which the cases treat as the sum of the numbers: the three tickets give
// 10, 16 and 20.
TFilters_Structure numberSum(std::vector<int> allowed)
{
    TFilters_Structure filter = oddCount(std::move(allowed));
    filter.Tag = 6;
    filter.Caption = QStringLiteral("Number Sum");
    return filter;
}

// Three tickets: odd counts 2, 4, 0; sums 10, 16, 20.
const QByteArray ThreeTickets = "1k2k3k4kyw1k3k5k7ktw2k4k6k8kywp";

// One verdict case: rule is the text handed to filteringRule, and expected is the whole pool file
// after the run.
struct Case
{
    const char *name;
    const char *rule;
    std::vector<TFilters_Structure> filters;
    QByteArray expected;
};

class FilteringRunTest : public testing::Test
{
protected:
    // Writes pool as Tickets.Txt and runs FilterTicketPool with highest number 9 and no last
    // drawing. It copies the outcome out only when asked and returns the file as it stands
    // afterwards. filters is non-const because the run writes each filter's HitCount.
    QByteArray run(const QByteArray &pool, const QString &rule, std::vector<TFilters_Structure> &filters,
                   FilteringOutcome *outcome = nullptr)
    {
        dir.write(QStringLiteral("Tickets.Txt"), pool);
        const std::atomic<bool> noAbort {false};
        const FilteringOutcome result = FilterTicketPool(dir.file(QStringLiteral("Tickets.Txt")), filteringRule(rule),
                                                         filters, LotteryParameters {4, 9, {}}, noAbort);
        if (outcome)
            *outcome = result;
        return dir.read(QStringLiteral("Tickets.Txt"));
    }

    TempFolder dir;
};

// The byte before each "w" is the verdict: "t" for a ticket that passes, "y" for one that fails.
// oddCount({2, 4}) hits tickets 1 and 2, and numberSum({16, 20}) hits 2 and 3. So AND passes only
// ticket 2, OR passes all three, rule "1" passes 1 and 3, and rule "0" passes none. With no
// filter, AND passes all and OR none.
TEST_F(FilteringRunTest, VerdictsByRuleAndSense)
{
    const std::vector<Case> cases = {
        {"one held filter", "AND", {oddCount({2})}, "1k2k3k4ktw1k3k5k7kyw2k4k6k8kywp"},
        {"removing filter", " AND ", {oddCount({2}, false)}, "1k2k3k4kyw1k3k5k7ktw2k4k6k8ktwp"},
        {"both must hit", "AND", {oddCount({2, 4}), numberSum({16, 20})}, "1k2k3k4kyw1k3k5k7ktw2k4k6k8kywp"},
        {"either may hit", " OR ", {oddCount({2, 4}), numberSum({16, 20})}, "1k2k3k4ktw1k3k5k7ktw2k4k6k8ktwp"},
        {"exactly one hit", "1", {oddCount({2, 4}), numberSum({16, 20})}, "1k2k3k4ktw1k3k5k7kyw2k4k6k8ktwp"},
        {"no hit at all", "0", {oddCount({2, 4}), numberSum({16, 20})}, "1k2k3k4kyw1k3k5k7kyw2k4k6k8kywp"},
        {"no filter, AND", "", {}, "1k2k3k4ktw1k3k5k7ktw2k4k6k8ktwp"},
        {"no filter, OR", "OR", {}, "1k2k3k4kyw1k3k5k7kyw2k4k6k8kywp"},
        {"null rule", "null", {oddCount({2})}, "1k2k3k4kyw1k3k5k7kyw2k4k6k8kywp"},
    };
    // Each case is taken by copy because run needs its filters non-const.
    for (Case c : cases) {
        EXPECT_EQ(run(ThreeTickets, QString::fromLatin1(c.rule), c.filters), c.expected) << c.name;
    }
}

// Ticket 1 hits the first filter but is removed by the second, and tickets 2 and 3 miss the first,
// so under AND every ticket fails. The removing filter counts the 2 tickets it lets through. Tag
// 40 counts none, though its values cover every odd count from 0 to 4.
TEST_F(FilteringRunTest, HitsCountPerFilterAndTagFortyNeverHits)
{
    TFilters_Structure nothing = oddCount({0, 1, 2, 3, 4});
    nothing.Tag = 40;
    std::vector<TFilters_Structure> filters = {oddCount({2}), oddCount({2}, false), nothing};
    FilteringOutcome outcome;
    EXPECT_EQ(run(ThreeTickets, QStringLiteral("AND"), filters, &outcome), "1k2k3k4kyw1k3k5k7kyw2k4k6k8kywp");
    EXPECT_EQ(outcome.tickets, 3);
    EXPECT_EQ(outcome.failed, 3);
    EXPECT_EQ(filters[0].HitCount, 1);
    EXPECT_EQ(filters[1].HitCount, 2);
    EXPECT_EQ(filters[2].HitCount, 0);
}

TEST_F(FilteringRunTest, PageMarksAreWrittenAnewAndNumberBytesStay)
{
    // Builds tickets of 12 bytes each, with a mark after every 100th ticket and after the last one
    // when marks is true.
    auto pool = [](int tickets, bool marks) {
        QByteArray bytes;
        for (int i = 1; i <= tickets; ++i) {
            bytes += "12k03k5k9kyw";
            if (marks && (i % 100 == 0 || i == tickets))
                bytes += 'p';
        }
        return bytes;
    };
    std::vector<TFilters_Structure> none;
    // 250 tickets come back with marks after 100, 200 and 250. 200 unmarked tickets gain two
    // marks, the last right after ticket 200, and "12k03k" keeps its leading zero.
    EXPECT_EQ(run(pool(250, true), QStringLiteral("AND"), none).count('p'), 3);
    const QByteArray twoHundred = run(pool(200, false), QStringLiteral("AND"), none);
    EXPECT_EQ(twoHundred.count('p'), 2);
    EXPECT_TRUE(twoHundred.endsWith("12k03k5k9ktwp"));
    // Bytes after the last ticket end are kept, the closing mark after them.
    EXPECT_EQ(run("1k2kyw3k4", QStringLiteral("AND"), none), QByteArray("1k2ktw3k4p"));
    // The pool ends at a byte that no writer puts in it.
    EXPECT_EQ(run(QByteArray("1k2kyw", 6) + QByteArray("\n3k4kywp"), QStringLiteral("AND"), none),
              QByteArray("1k2ktwp"));
    // An empty pool stays empty: no closing mark is added to it.
    EXPECT_EQ(run(QByteArray(), QStringLiteral("AND"), none), QByteArray());
    // A mark inside a number, which no writer makes, drops the number's text for
    // the judging; its bytes stay as they were.
    std::vector<TFilters_Structure> odd = {oddCount({0})};
    // Only position 1 is judged, with 0 odd numbers allowed, so the ticket passes only if the odd
    // 3 is not read.
    odd[0].Positions = {1};
    EXPECT_EQ(run("3tkw", QStringLiteral("AND"), odd), QByteArray("3ktwp"));
}

// The pool alternates an even ticket and an odd one, with no page marks in it.
TEST_F(FilteringRunTest, AbortLeavesTheRestOfThePoolAsItWas)
{
    QByteArray pool;
    for (int i = 0; i < 300000; ++i)
        pool += (i % 2 ? "1k3k5k7kyw" : "2k4k6k8ktw");
    dir.write(QStringLiteral("Tickets.Txt"), pool);
    std::vector<TFilters_Structure> filters = {oddCount({4})};
    std::atomic<bool> abort {false};
    FilteringOutcome outcome;
    std::thread worker([&] {
        outcome = FilterTicketPool(dir.file(QStringLiteral("Tickets.Txt")), {MatchAll}, filters,
                                   LotteryParameters {4, 9, {}}, abort);
    });
    // Set right after the thread starts, so the run may stop before judging any ticket. The checks
    // below still hold then, with judged left empty.
    abort.store(true);
    worker.join();
    EXPECT_TRUE(outcome.aborted);
    // The count covers all 300000 tickets even though the run stopped early, and the file keeps
    // one "w" per ticket and one mark per 100 tickets.
    EXPECT_EQ(outcome.tickets, 300000);
    const QByteArray result = dir.read(QStringLiteral("Tickets.Txt"));
    EXPECT_EQ(result.count('w'), 300000);
    EXPECT_EQ(result.count('p'), 3000);
    // Judged tickets: odd ones pass; the tickets after the stop keep their marks.
    QByteArray unmarked = result;
    unmarked.replace('p', QByteArray());
    // This is an even-then-odd pair as it reads before judging. Judged pairs read "y" then "t", so
    // the first match marks where judging stopped.
    const qsizetype stop = unmarked.indexOf("2k4k6k8ktw1k3k5k7kyw");
    ASSERT_GE(stop, 0);
    const QByteArray judged = unmarked.left(stop);
    // Every judged ticket carries its kind's verdict: even tickets fail "odd count 4" and odd
    // tickets pass it.
    EXPECT_EQ(judged.count("2k4k6k8kyw") + judged.count("1k3k5k7ktw"), judged.count('w'));
    // The pool had no "p" in it, so once the marks are stripped from the result its offsets line
    // up with the original.
    EXPECT_EQ(unmarked.mid(stop), pool.mid(stop));
}

TEST_F(FilteringRunTest, AFailedWriteLeavesTheOldPool)
{
    QByteArray pool;
    for (int i = 0; i < 20000; ++i)
        pool += "1k3k5k7kyw";
    dir.write(QStringLiteral("Tickets.Txt"), pool);
    std::vector<TFilters_Structure> filters = {oddCount({4})};
    const std::atomic<bool> abort {false};
    {
        // 20000 tickets of 10 bytes make 200000 bytes, far past 4096, so writing the new pool
        // throws. The limit applies only inside this block.
        FileSizeLimit full(4096);
        EXPECT_THROW(FilterTicketPool(dir.file(QStringLiteral("Tickets.Txt")), {MatchAll}, filters,
                                      LotteryParameters {4, 9, {}}, abort),
                     Exception);
    }
    EXPECT_EQ(dir.read(QStringLiteral("Tickets.Txt")), pool);
    // Besides the old bytes, no temporary file is left next to the pool.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("Tickets.Txt")});

    // The failed run had judged its tickets: the next counts only its own.
    std::vector<TFilters_Structure> again = {oddCount({4})};
    // A fresh filter vector, so HitCount starts at 0. Every ticket has four odd numbers and
    // passes, giving 20000 hits and no failures.
    const FilteringOutcome outcome = FilterTicketPool(dir.file(QStringLiteral("Tickets.Txt")), {MatchAll}, again,
                                                      LotteryParameters {4, 9, {}}, abort);
    EXPECT_EQ(outcome.tickets, 20000);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_EQ(again[0].HitCount, 20000);
}

TEST(FilteringPlan, ThreadsFollowThePoolAndTheProcessor)
{
    // 256 << 10 is 262144 bytes.
    constexpr qint64 Block = qint64(256) << 10;
    constexpr qint64 Big = DefaultParallelFromBytes;
    struct PlanCase
    {
        const char *why;
        FilteringParallelism parallelism;
        qint64 poolBytes;
        int hardwareThreads;
        int threads;
        bool tryOut;
    };
    // With default parallelism, one thread is used for a pool below DefaultParallelFromBytes, an
    // empty pool, fewer than four hardware threads, or fewer than four blocks. Otherwise up to
    // eight threads are used, with tryOut set. When a thread count is given it wins over the
    // processor and is capped at eight; 2 becomes 1, and tryOut stays false.
    const std::vector<PlanCase> cases = {
        {"a pool just below the size", {}, Big - 1, 8, 1, false},
        {"a pool of the size", {}, Big, 8, 8, true},
        {"an empty pool", {}, 0, 8, 1, false},
        {"three threads give one judge", {}, Big, 3, 1, false},
        {"four give two", {}, Big, 4, 4, true},
        {"at most eight", {}, Big, 64, 8, true},
        {"a processor that says nothing", {}, Big, 0, 1, false},
        {"a lower size and fewer threads",
         {.blockBytes = 64, .parallelFromBytes = 1000, .maxThreads = 4},
         1000,
         64,
         4,
         true},
        {"below the lower size", {.blockBytes = 64, .parallelFromBytes = 1000, .maxThreads = 4}, 999, 64, 1, false},
        {"no more threads than blocks",
         {.blockBytes = 64, .parallelFromBytes = 1, .maxThreads = 8},
         4 * 64,
         8,
         4,
         true},
        {"three blocks are too few", {.blockBytes = 64, .parallelFromBytes = 1, .maxThreads = 8}, 3 * 64, 8, 1, false},
        {"threads given, small pool", {4, 0}, Block, 8, 1, false},
        {"threads given, whatever the processor", {4, 0}, 4 * Block, 1, 4, false},
        {"threads given, three", {3, 0}, Big, 8, 3, false},
        {"threads given, two do it all on one", {2, 0}, Big, 8, 1, false},
        {"threads given, at most eight", {12, 0}, Big, 8, 8, false},
    };
    for (const PlanCase &c : cases) {
        const FilteringPlan plan = planFiltering(c.parallelism, c.poolBytes, c.hardwareThreads);
        EXPECT_EQ(plan.threads, c.threads) << c.why;
        EXPECT_EQ(plan.tryOut, c.tryOut) << c.why;
    }
}

TEST(FilteringPlan, SideBySideMustBeAFifthFaster)
{
    // Each pair reads as seconds and tickets. 100 tickets in 0.5 s is 200 per second, and 200 in
    // 1.2 s is about 166.7, a ratio of 1.2, the least that passes; 119 against 100 falls short. A
    // zero count or a zero time fails.
    EXPECT_TRUE(sideBySidePays(1.0, 120, 1.0, 100));
    EXPECT_TRUE(sideBySidePays(0.5, 100, 1.2, 200));
    EXPECT_FALSE(sideBySidePays(1.0, 119, 1.0, 100));
    EXPECT_FALSE(sideBySidePays(1.0, 100, 1.0, 100));
    EXPECT_FALSE(sideBySidePays(1.0, 0, 1.0, 100));
    EXPECT_FALSE(sideBySidePays(1.0, 100, 0.0, 100));
}

TEST(FilterReport, RowsPerFilterThenTheSeparatorAndTotals)
{
    TempFolder dir;
    ASSERT_TRUE(dir.copyProgramFolder());
    DataConnection connection(QStringLiteral("report"));
    connection.open(dir.file(QStringLiteral("Data/Quarvel_data.mdb")));
    DataQuery query(QStringLiteral("filterrepQuery"), &connection);
    std::vector<TFilters_Structure> filters = {oddCount({2}), numberSum({10}), oddCount({0})};
    filters[0].HitCount = 200;
    filters[1].HitCount = 250;
    filters[2].Caption = QStringLiteral("It's \"odd\"");
    WriteFilterReport(&query, filters, 250, 40);
    // Still 8 rows after two calls, not 16.
    WriteFilterReport(&query, filters, 250, 40); // a second run replaces the first

    query.setSql(QStringLiteral("select * from FilterReport"));
    query.open();
    ASSERT_EQ(query.recordCount(), 8);
    auto row = [&](int r) {
        return QStringList {query.text(r, QStringLiteral("Report_No")), query.text(r, QStringLiteral("Report_Name")),
                            query.text(r, QStringLiteral("Report_Count"))};
    };
    // Report_Count is the 250 tickets less HitCount: 200 gives 50, 250 gives 0, and 0 gives 250.
    // The totals are the 3 filters, the 250 tickets, 250 - 40 = 210 passed and 40 failed.
    EXPECT_EQ(row(0), (QStringList {"1", "Odd", "50"}));
    EXPECT_EQ(row(1), (QStringList {"2", "Number Sum", "0"}));
    EXPECT_EQ(row(2), (QStringList {"3", "It's \"odd\"", "250"}));
    EXPECT_EQ(row(3), (QStringList {"======", QString(42, u'='), QString(18, u'=')}));
    EXPECT_EQ(row(4), (QStringList {"", "Total Selected", "3"}));
    EXPECT_EQ(row(5), (QStringList {"", "Total Tickets", "250"}));
    EXPECT_EQ(row(6), (QStringList {"", "Total Passed", "210"}));
    EXPECT_EQ(row(7), (QStringList {"", "Total Faild", "40"}));
}

} // namespace
