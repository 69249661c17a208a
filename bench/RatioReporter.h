// Console output of Google Benchmark plus, at the end, every workload's time
// as a ratio of its baseline: a benchmark named X is compared with the
// benchmark named X_Baseline of the same arguments in the same run. With
// repetitions (--benchmark_repetitions=N) each line gives the median ratio
// and the minimum, median and maximum time of both over the N runs. A
// benchmark that measures a ratio itself, between two ways taken by turns in
// each iteration, reports it as the counter "ratio" with a label that says
// against what; its median is printed too. Repetitions of all benchmarks are
// interleaved at random unless the command line says otherwise, so that a
// workload and its baseline meet the same load of a busy machine.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    using Key = std::pair<std::string, std::string>; // function name, arguments

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                m_errors.push_back(run.benchmark_name() + ": " + run.error_message);
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const Key key {run.run_name.function_name, run.run_name.args};
            if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end()) {
                m_ownRatios[key].push_back(ratio->second.value);
                m_ownLabels[key] = run.report_label;
            }
            m_times[key].push_back(run.GetAdjustedRealTime());
            m_units[run.run_name.function_name] = benchmark::GetTimeUnitString(run.time_unit);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // The console's colours end at the start of the next line: this one.
        std::printf("\nRatios to the baselines:\n");
        static const std::string suffix = "_Baseline";
        for (auto &[key, times] : m_times) {
            auto baseline = m_times.find({key.first + suffix, key.second});
            if (baseline == m_times.end())
                continue;
            printRatio(key, times, baseline->first, baseline->second, baseline->first.first);
        }
        for (auto &[key, ratios] : m_ownRatios) {
            const Spread r = spread(ratios);
            const std::string name = key.second.empty() ? key.first : key.first + "/" + key.second;
            std::printf("ratio %-44s %6.2fx %s  (%.3g/%.3g/%.3g, min/median/max of %zu)\n", name.c_str(), r.median,
                        m_ownLabels[key].c_str(), r.min, r.median, r.max, ratios.size());
        }
        if (!m_errors.empty()) {
            std::printf("\nWRONG RESULTS:\n");
            for (const std::string &error : m_errors)
                std::printf("  %s\n", error.c_str());
        }
    }

    // Whether a benchmark reported an error, a wrong result among them.
    bool failed() const { return !m_errors.empty(); }

private:
    void printRatio(const Key &key, const std::vector<double> &times, const Key &baseKey,
                    const std::vector<double> &baseTimes, const std::string &against)
    {
        const Spread work = spread(times);
        const Spread base = spread(baseTimes);
        if (base.median <= 0)
            return;
        const std::string name = key.second.empty() ? key.first : key.first + "/" + key.second;
        const char *unit = m_units[key.first].c_str();
        const char *baseUnit = m_units[baseKey.first].c_str();
        std::printf("ratio %-44s %6.2fx of %s", name.c_str(), work.median / base.median, against.c_str());
        if (times.size() > 1)
            std::printf("  (%.3g/%.3g/%.3g %s against %.3g/%.3g/%.3g %s, min/median/max of %zu)", work.min, work.median,
                        work.max, unit, base.min, base.median, base.max, baseUnit, times.size());
        std::printf("\n");
    }

    struct Spread
    {
        double min;
        double median;
        double max;
    };

    static Spread spread(std::vector<double> times)
    {
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
        return {times.front(), median, times.back()};
    }

    // By function name and arguments: a workload meets its baseline of the same arguments.
    std::map<Key, std::vector<double>> m_times;
    std::map<std::string, std::string> m_units;
    std::map<Key, std::vector<double>> m_ownRatios;
    std::map<Key, std::string> m_ownLabels;
    std::vector<std::string> m_errors;
};

inline int runBenchmarks(int argc, char **argv)
{
    // Interleaved by default; a flag given later on the command line wins.
    std::vector<char *> args(argv, argv + argc);
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + (argc > 0 ? 1 : 0), interleaved);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}

#define STELVANE_BENCHMARK_MAIN()                                                                                      \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        return runBenchmarks(argc, argv);                                                                              \
    }
