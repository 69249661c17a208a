// Console output of Google Benchmark plus, at the end, every workload's time
// as a ratio of its baseline: a benchmark named X is compared with the
// benchmark named X_Baseline of the same arguments in the same run. With
// repetitions (--benchmark_repetitions=N) each line gives the median ratio
// and the minimum, median and maximum time of both over the N runs. A
// workload whose arguments end in threads:0, the program's own choice of
// threads, is also set against the same workload with threads:1.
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
            if (run.error_occurred)
                m_errors.push_back(run.benchmark_name() + ": " + run.error_message);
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
            printRatio(key, times, baseline->first, baseline->second, baseline->first.first);
        }
        static const std::string defaultThreads = "threads:0";
        for (auto &[key, times] : m_times) {
            const std::string &args = key.second;
            if (key.first.ends_with(suffix) || args.size() < defaultThreads.size()
                || args.compare(args.size() - defaultThreads.size(), defaultThreads.size(), defaultThreads) != 0)
                continue;
            const std::pair<std::string, std::string> one {key.first, args.substr(0, args.size() - 1) + "1"};
            if (auto oneThread = m_times.find(one); oneThread != m_times.end())
                printRatio(key, times, one, oneThread->second, "threads:1");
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
    using Key = std::pair<std::string, std::string>;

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
    std::vector<std::string> m_errors;
};

#define STELVANE_BENCHMARK_MAIN()                                                                                      \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        RatioReporter reporter;                                                                                        \
        benchmark::RunSpecifiedBenchmarks(&reporter);                                                                  \
        benchmark::Shutdown();                                                                                         \
        return reporter.failed() ? 1 : 0;                                                                              \
    }
