// Console output of Google Benchmark plus, at the end, every workload's time
// as a ratio of its baseline: a benchmark named X is compared with the
// benchmark named X_Baseline of the same arguments in the same run. With
// repetitions (--benchmark_repetitions=N) each line gives the median ratio
// and the minimum, median and maximum time of both over the N runs.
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
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            m_times[{run.run_name.function_name, run.run_name.args}].push_back(run.GetAdjustedRealTime());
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
            const Spread work = spread(times);
            const Spread base = spread(baseline->second);
            if (base.median <= 0)
                continue;
            const std::string name = key.second.empty() ? key.first : key.first + "/" + key.second;
            const char *unit = m_units[key.first].c_str();
            const char *baseUnit = m_units[baseline->first.first].c_str();
            std::printf("ratio %-44s %6.2fx of %s", name.c_str(), work.median / base.median,
                        baseline->first.first.c_str());
            if (times.size() > 1)
                std::printf("  (%.3g/%.3g/%.3g %s against %.3g/%.3g/%.3g %s, min/median/max of %zu)", work.min,
                            work.median, work.max, unit, base.min, base.median, base.max, baseUnit, times.size());
            std::printf("\n");
        }
    }

private:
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
    std::map<std::pair<std::string, std::string>, std::vector<double>> m_times;
    std::map<std::string, std::string> m_units;
};

#define STELVANE_BENCHMARK_MAIN()                                                                                      \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        RatioReporter reporter;                                                                                        \
        benchmark::RunSpecifiedBenchmarks(&reporter);                                                                  \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
