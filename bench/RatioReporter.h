// Console output of Google Benchmark plus, at the end, every workload's time
// as a ratio of its baseline: a benchmark named X is compared with the
// benchmark named X_Baseline of the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (run.run_type == Run::RT_Iteration || mean)
                m_times[{run.run_name.function_name, run.run_name.args}] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        static const std::string suffix = "_Baseline";
        for (const auto &[key, time] : m_times) {
            const auto baseline = m_times.find({key.first + suffix, key.second});
            if (baseline == m_times.end() || baseline->second <= 0)
                continue;
            const std::string name = key.second.empty() ? key.first : key.first + "/" + key.second;
            std::printf("ratio %-40s %6.2fx of %s\n", name.c_str(), time / baseline->second,
                        baseline->first.first.c_str());
        }
    }

private:
    // By function name and arguments: a workload meets its baseline of the same arguments.
    std::map<std::pair<std::string, std::string>, double> m_times;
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
