// Filtering: every base and every complex filter evaluated on 10,000 tickets
// (four digits and a bonus number), and whole runs over pools of 10,000 and
// 1,200,000 tickets. The evaluations are set against one pass that sums each
// ticket's numbers, the runs against copying the pool file, in the same run.

#include "FileUtil.h"
#include "FilterFixtures.h"
#include "RatioReporter.h"
#include "U_ThreadFiltering.h"

#include <QTemporaryDir>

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

struct Pool
{
    QTemporaryDir dir;
    QString master = dir.filePath(QStringLiteral("master.Txt"));
    QString pool = dir.filePath(QStringLiteral("Tickets.Txt"));
    QString copy = dir.filePath(QStringLiteral("copy.Txt"));
    explicit Pool(int tickets) { FileUtil::writeFileAtomically(master, bench::poolBytes(bench::tickets(tickets))); }
};

Pool &pool(int tickets)
{
    static Pool small(10000);
    static Pool large(1200000);
    return tickets == 10000 ? small : large;
}

void run(benchmark::State &state, std::vector<TFilters_Structure> filters)
{
    Pool &p = pool(int(state.range(0)));
    const std::atomic<bool> noAbort {false};
    for (auto _ : state) {
        state.PauseTiming();
        FileUtil::copyFileAtomically(p.master, p.pool);
        std::vector<TFilters_Structure> snapshot = filters;
        state.ResumeTiming();
        FilterTicketPool(p.pool, {MatchAll}, snapshot, LotteryParameters {4, 9, {1, 2, 3, 4}}, noAbort);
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
    Pool &p = pool(int(state.range(0)));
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

BENCHMARK(EvaluateBaseFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateBaseFilters_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateComplexFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateComplexFilters_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(RunBaseFilters)->Arg(10000)->Arg(1200000)->Unit(benchmark::kMillisecond);
BENCHMARK(RunBaseFilters_Baseline)->Arg(10000)->Arg(1200000)->Unit(benchmark::kMillisecond);
BENCHMARK(RunAllFilters)->Arg(10000)->Arg(1200000)->Unit(benchmark::kMillisecond);
BENCHMARK(RunAllFilters_Baseline)->Arg(10000)->Arg(1200000)->Unit(benchmark::kMillisecond);

} // namespace

STELVANE_BENCHMARK_MAIN()
