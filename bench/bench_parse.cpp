// ParseNumberList over a text of 1,000,000 tokens, against converting the
// same tokens with std::from_chars.

#include "RatioReporter.h"
#include "generalunit.h"

#include <QString>

#include <charconv>
#include <random>
#include <string>
#include <vector>

namespace {

const std::string &tokenText()
{
    // Builds one million numbers from 0 to 999, joined by single spaces with none at the end. The
    // text is made once and shared by both benchmarks.
    static const std::string text = [] {
        std::mt19937 random(20261212);
        std::uniform_int_distribution<int> number(0, 999);
        std::string s;
        for (int i = 0; i < 1000000; ++i) {
            if (i)
                s += ' ';
            s += std::to_string(number(random));
        }
        return s;
    }();
    return text;
}

void ParseNumberList1M(benchmark::State &state)
{
    // The conversion to QString happens once, outside the clock.
    const QString text = QString::fromStdString(tokenText());
    for (auto _ : state) {
        std::vector<int> values = ParseNumberList(text);
        benchmark::DoNotOptimize(values.data());
    }
}

void ParseNumberList1M_Baseline(benchmark::State &state)
{
    const std::string &text = tokenText();
    for (auto _ : state) {
        std::vector<int> values;
        // Reserving exactly the token count means push_back never reallocates inside the timed
        // loop.
        values.reserve(1000000);
        const char *p = text.data();
        const char *const end = p + text.size();
        while (p < end) {
            int value = 0;
            // Adding 1 steps over the single space that the text puts between tokens.
            p = std::from_chars(p, end, value).ptr + 1;
            values.push_back(value);
        }
        benchmark::DoNotOptimize(values.data());
    }
}

BENCHMARK(ParseNumberList1M)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseNumberList1M_Baseline)->Unit(benchmark::kMillisecond);

} // namespace

STELVANE_BENCHMARK_MAIN()
