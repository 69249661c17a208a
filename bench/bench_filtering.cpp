// Filtering: every base and every complex filter evaluated on 10,000 tickets
// (four digits and a bonus number), one filter at a time by the plain
// evaluator and all at once by the compiled program, and whole runs over
// pools of 10,000 and 1,200,000 tickets. The evaluations are set against one
// pass that sums each ticket's numbers, the runs against copying the pool
// file, in the same run.

#include "FileUtil.h"
#include "FilterFixtures.h"
#include "PoolFolder.h"
#include "RatioReporter.h"
#include "U_FilterProgram.h"
#include "U_ThreadFiltering.h"

#include <QTemporaryDir>

#include <map>
#include <memory>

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
    Pool(int tickets, int numbers)
    {
        FileUtil::writeFileAtomically(master, bench::poolBytes(bench::tickets(tickets, numbers)));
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

void run(benchmark::State &state, std::vector<TFilters_Structure> filters)
{
    Pool &p = pool(state);
    const std::atomic<bool> noAbort {false};
    const FilteringParallelism parallelism {int(state.range(2)), 0};
    for (auto _ : state) {
        state.PauseTiming();
        FileUtil::copyFileAtomically(p.master, p.pool);
        std::vector<TFilters_Structure> snapshot = filters;
        state.ResumeTiming();
        FilterTicketPool(p.pool, {MatchAll}, snapshot, LotteryParameters {4, 9, {1, 2, 3, 4}}, noAbort, parallelism);
    }
    state.counters["tickets/s"]
        = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void RunBaseFilters(benchmark::State &state)
{
    run(state, bench::baseFilters());
}

void RunAllFilters(benchmark::State &state)
{
    std::vector<TFilters_Structure> all = bench::baseFilters();
    for (TFilters_Structure &filter : bench::complexFilters())
        all.push_back(std::move(filter));
    run(state, all);
}

void CopyPool(benchmark::State &state)
{
    Pool &p = pool(state);
    for (auto _ : state)
        FileUtil::copyFileAtomically(p.master, p.copy);
}

void RunBaseFilters_Baseline(benchmark::State &state)
{
    CopyPool(state);
}

void RunAllFilters_Baseline(benchmark::State &state)
{
    CopyPool(state);
}

// Pools of 10,000 and 1,200,000 tickets of four digits, and of four digits and
// a bonus number, judged on one thread and on as many as the machine has.
void runs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"tickets", "numbers", "threads"});
    b->ArgsProduct({{10000, 1200000}, {4, 5}, {1, 0}});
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
BENCHMARK(RunBaseFilters_Baseline)->Apply(runs);
BENCHMARK(RunAllFilters)->Apply(runs);
BENCHMARK(RunAllFilters_Baseline)->Apply(runs);

} // namespace

STELVANE_BENCHMARK_MAIN()
