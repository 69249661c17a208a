// Filtering: every base and every complex filter evaluated on 10,000 tickets
// (four digits and a bonus number), one filter at a time by the plain
// evaluator and all at once by the compiled program, and whole runs over
// pools of 10,000 and 1,200,000 tickets. The evaluations are set against one
// pass that sums each ticket's numbers, the runs against a plain copy of the
// pool file and the program's choice of threads against one thread, each
// pair timed by turns; every run's result is held to the plain evaluator's.

#include "FileUtil.h"
#include "FilterFixtures.h"
#include "PoolFolder.h"
#include "RatioReporter.h"
#include "ReferenceFilteringRun.h"
#include "U_FilterProgram.h"
#include "U_ThreadFiltering.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace {

const std::vector<std::vector<int>> &someTickets()
{
    static const auto all = bench::tickets(10000);
    return all;
}

void evaluate(benchmark::State &state, std::vector<TFilters_Structure> filters)
{
    const auto &tickets = someTickets();
    FilterEvaluator evaluator(LotteryParameters {4, 9, {1, 2, 3, 4}});
    for (auto _ : state) {
        int hits = 0;
        for (const auto &ticket : tickets) {
            for (const TFilters_Structure &filter : filters)
                hits += evaluator.passes(filter, ticket) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["tickets/s"]
        = benchmark::Counter(double(tickets.size()), benchmark::Counter::kIsIterationInvariantRate);
}

void EvaluateBaseFilters(benchmark::State &state)
{
    evaluate(state, bench::baseFilters());
}

void EvaluateComplexFilters(benchmark::State &state)
{
    evaluate(state, bench::complexFilters());
}

void SumTickets(benchmark::State &state)
{
    const auto &tickets = someTickets();
    for (auto _ : state) {
        long total = 0;
        for (const auto &ticket : tickets) {
            for (const int n : ticket)
                total += n;
        }
        benchmark::DoNotOptimize(total);
    }
}

void EvaluateBaseFilters_Baseline(benchmark::State &state)
{
    SumTickets(state);
}

void EvaluateComplexFilters_Baseline(benchmark::State &state)
{
    SumTickets(state);
}

// The same filters through the program a run compiles, all of them at once
// per ticket, without the cache.
void judge(benchmark::State &state, const std::vector<TFilters_Structure> &filters)
{
    const auto &tickets = someTickets();
    const LotteryParameters lottery {4, 9, {1, 2, 3, 4}};
    const std::vector<int> rule {MatchAll};
    const FilterProgram program(filters, lottery, rule);
    std::vector<std::uint64_t> hits(std::size_t(program.hitWords()));
    for (auto _ : state) {
        int passed = 0;
        for (const auto &ticket : tickets)
            passed += program.judge(ticket, hits.data()) ? 1 : 0;
        benchmark::DoNotOptimize(passed);
    }
    state.counters["tickets/s"]
        = benchmark::Counter(double(tickets.size()), benchmark::Counter::kIsIterationInvariantRate);
}

void JudgeBaseFilters(benchmark::State &state)
{
    judge(state, bench::baseFilters());
}

void JudgeAllFilters(benchmark::State &state)
{
    std::vector<TFilters_Structure> all = bench::baseFilters();
    for (TFilters_Structure &filter : bench::complexFilters())
        all.push_back(std::move(filter));
    judge(state, all);
}

void JudgeBaseFilters_Baseline(benchmark::State &state)
{
    SumTickets(state);
}

void JudgeAllFilters_Baseline(benchmark::State &state)
{
    SumTickets(state);
}

struct Pool
{
    QTemporaryDir dir {bench::poolFolder() + QStringLiteral("/bench_filtering.XXXXXX")};
    QString master = dir.filePath(QStringLiteral("master.Txt"));
    QString pool = dir.filePath(QStringLiteral("Tickets.Txt"));
    QString copy = dir.filePath(QStringLiteral("copy.Txt"));
    QByteArray bytes;
    Pool(int tickets, int numbers)
        : bytes(bench::poolBytes(bench::tickets(tickets, numbers)))
    {
        FileUtil::writeFileAtomically(master, bytes);
    }
};

Pool &pool(const benchmark::State &state)
{
    static std::map<std::pair<int, int>, std::unique_ptr<Pool>> pools;
    const std::pair<int, int> key {int(state.range(0)), int(state.range(1))};
    std::unique_ptr<Pool> &p = pools[key];
    if (!p)
        p = std::make_unique<Pool>(key.first, key.second);
    return *p;
}

const LotteryParameters &lottery()
{
    static const LotteryParameters pick4 {4, 9, {1, 2, 3, 4}};
    return pick4;
}

const std::vector<TFilters_Structure> &baseFilters()
{
    static const std::vector<TFilters_Structure> filters = bench::baseFilters();
    return filters;
}

const std::vector<TFilters_Structure> &allFilters()
{
    static const std::vector<TFilters_Structure> filters = [] {
        std::vector<TFilters_Structure> all = bench::baseFilters();
        for (TFilters_Structure &filter : bench::complexFilters())
            all.push_back(std::move(filter));
        return all;
    }();
    return filters;
}

// What the plain evaluator makes of a pool, worked out once per pool and
// filter set: every run of them must leave exactly this.
const reference::Run &expected(const benchmark::State &state, const std::vector<TFilters_Structure> &filters)
{
    static std::map<std::tuple<int, int, const void *>, reference::Run> runs;
    const auto key = std::make_tuple(int(state.range(0)), int(state.range(1)), static_cast<const void *>(&filters));
    auto found = runs.find(key);
    if (found == runs.end())
        found = runs.emplace(key, reference::filteringRun(pool(state).bytes, {MatchAll}, filters, lottery(), false))
                    .first;
    return found->second;
}

// Empty when the run left what the reference leaves, else what differs.
std::string disagreement(const reference::Run &want, const QByteArray &pool, const FilteringOutcome &outcome,
                         const std::vector<TFilters_Structure> &filters)
{
    if (pool != want.pool)
        return "the rewritten pool differs from the plain evaluator's";
    if (outcome.tickets != want.outcome.tickets || outcome.failed != want.outcome.failed || outcome.aborted)
        return "tickets " + std::to_string(outcome.tickets) + ", failed " + std::to_string(outcome.failed)
            + "; the plain evaluator's: tickets " + std::to_string(want.outcome.tickets) + ", failed "
            + std::to_string(want.outcome.failed);
    for (std::size_t f = 0; f < filters.size(); ++f) {
        if (filters[f].HitCount != want.hitCounts[f])
            return "filter " + std::to_string(f) + " hit " + std::to_string(filters[f].HitCount)
                + " tickets; the plain evaluator's " + std::to_string(want.hitCounts[f]);
    }
    return {};
}

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double secondsOf(const auto &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A run against the plain copy that puts the pool back before it, timed in
// the same iteration so that both meet the same load of the machine: the
// time is the run's, the counter "ratio" its total over the copies'.
void run(benchmark::State &state, const std::vector<TFilters_Structure> &filters)
{
    Pool &p = pool(state);
    const reference::Run &want = expected(state, filters);
    const std::atomic<bool> noAbort {false};
    const FilteringParallelism parallelism {int(state.range(2)), 0};
    std::vector<TFilters_Structure> snapshot;
    FilteringOutcome outcome;
    double runs = 0;
    double copies = 0;
    for (auto _ : state) {
        copies += secondsOf([&] { bench::copyPlainly(p.master, p.pool); });
        snapshot = filters;
        const double seconds = secondsOf(
            [&] { outcome = FilterTicketPool(p.pool, {MatchAll}, snapshot, lottery(), noAbort, parallelism); });
        runs += seconds;
        state.SetIterationTime(seconds);
    }
    if (const std::string wrong = disagreement(want, readAll(p.pool), outcome, snapshot); !wrong.empty())
        state.SkipWithError(wrong.c_str());
    state.counters["ratio"] = copies > 0 ? runs / copies : 0;
    state.SetLabel("of a plain copy");
    state.counters["tickets/s"]
        = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void RunBaseFilters(benchmark::State &state)
{
    run(state, baseFilters());
}

void RunAllFilters(benchmark::State &state)
{
    run(state, allFilters());
}

// The program's own choice of threads against one thread, taken by turns in
// each iteration so that both meet the same load of the machine. The time
// is the program's; the counter "ratio" is its total over one thread's.
void againstOneThread(benchmark::State &state, const std::vector<TFilters_Structure> &filters)
{
    Pool &p = pool(state);
    const reference::Run &want = expected(state, filters);
    const std::atomic<bool> noAbort {false};
    std::vector<TFilters_Structure> snapshot;
    FilteringOutcome outcome;
    const auto timedRun = [&](int threads) {
        bench::copyPlainly(p.master, p.pool);
        snapshot = filters;
        return secondsOf([&] {
            outcome = FilterTicketPool(p.pool, {MatchAll}, snapshot, lottery(), noAbort, {threads, 0});
        });
    };
    double own = 0;
    double one = 0;
    bool ownFirst = true;
    for (auto _ : state) {
        double seconds = 0;
        if (ownFirst) {
            own += seconds = timedRun(0);
            one += timedRun(1);
        } else {
            one += timedRun(1);
            own += seconds = timedRun(0);
        }
        ownFirst = !ownFirst;
        state.SetIterationTime(seconds);
    }
    if (const std::string wrong = disagreement(want, readAll(p.pool), outcome, snapshot); !wrong.empty())
        state.SkipWithError(wrong.c_str());
    state.counters["ratio"] = one > 0 ? own / one : 0;
    state.SetLabel("of one thread");
}

void RunBaseFiltersAgainstOneThread(benchmark::State &state)
{
    againstOneThread(state, baseFilters());
}

void RunAllFiltersAgainstOneThread(benchmark::State &state)
{
    againstOneThread(state, allFilters());
}

// Copies the pool to a file of its own, and checks the copy.
template<typename Copy> void copyPool(benchmark::State &state, Copy &&copy)
{
    Pool &p = pool(state);
    for (auto _ : state)
        copy(p.master, p.copy);
    if (readAll(p.copy) != p.bytes)
        state.SkipWithError("the copy differs from the pool");
}

// The plainest code that moves the same bytes: read() and write() through
// one buffer into a file of the same size.
void CopyPool(benchmark::State &state)
{
    copyPool(state, bench::copyPlainly);
}

// A run replaces the pool the way the program replaces user data, through a
// new file that is synced and renamed into place; this is what that way
// costs over the plain copy.
void CopyPoolAtomically(benchmark::State &state)
{
    copyPool(state,
             [](const QString &source, const QString &target) { return FileUtil::copyFileAtomically(source, target); });
}

void CopyPoolAtomically_Baseline(benchmark::State &state)
{
    CopyPool(state);
}

// Pools of 10,000 tickets, the most a Pick 4 pool holds, and of 1,200,000,
// of four digits and of four digits and a bonus number, judged on one thread
// and with the program's own choice (threads 0).
void runs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"tickets", "numbers", "threads"});
    b->ArgsProduct({{10000, 1200000}, {4, 5}, {1, 0}});
    b->Repetitions(5);
    b->UseManualTime();
    b->Unit(benchmark::kMillisecond);
}

void pairs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"tickets", "numbers"});
    b->ArgsProduct({{10000, 1200000}, {4, 5}});
    b->Repetitions(5);
    b->UseManualTime();
    b->Unit(benchmark::kMillisecond);
}

void copies(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"tickets", "numbers"});
    b->ArgsProduct({{10000, 1200000}, {4, 5}});
    b->Repetitions(5);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(EvaluateBaseFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateBaseFilters_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateComplexFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateComplexFilters_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(JudgeBaseFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(JudgeBaseFilters_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(JudgeAllFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(JudgeAllFilters_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(RunBaseFilters)->Apply(runs);
BENCHMARK(RunAllFilters)->Apply(runs);
BENCHMARK(RunBaseFiltersAgainstOneThread)->Apply(pairs);
BENCHMARK(RunAllFiltersAgainstOneThread)->Apply(pairs);
BENCHMARK(CopyPoolAtomically)->Apply(copies);
BENCHMARK(CopyPoolAtomically_Baseline)->Apply(copies);

} // namespace

STELVANE_BENCHMARK_MAIN()
