// The filter predicates over 1,000,000 generated four-digit tickets with the
// positions 1 2 3 4 and three allowed values, each against a baseline that
// only sums every ticket's four numbers. per_call is the time of one ticket.
// A simple predicate is handed the numbers at the positions, gathered before
// the clock runs; GetPositionNumbers, which the run calls to gather them, is
// timed on its own, and Run_GatherAndCheck times the two together.
//
// Delete History Drawings: 10,000 tickets against 20,000 listed drawings,
// against the same tickets through a simple predicate. Every measure series
// over 10,000 and 30,000 drawings, with the growth that the two sizes show.

#include "RatioReporter.h"
#include "U_filters.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

// The tickets sit in one flat vector of Digits numbers each, so ticket t starts at index t *
// Digits; 1,000,000 tickets take 4,000,000 ints.
constexpr std::size_t TicketCount = 1000000;
constexpr std::size_t Digits = 4;

const std::vector<int> &tickets()
{
    // The vector is built on the first call only. The fixed seed gives every run the same tickets,
    // and each number is a digit from 0 to 9 inclusive.
    static const std::vector<int> numbers = [] {
        std::mt19937 random(20261212);
        std::uniform_int_distribution<int> digit(0, 9);
        std::vector<int> all(TicketCount * Digits);
        for (int &n : all)
            n = digit(random);
        return all;
    }();
    return numbers;
}

// Returns a view into the shared vector, so no numbers are copied per ticket. t must be below
// TicketCount; ticket 2, for example, is indices 8 to 11.
std::span<const int> ticket(std::size_t t)
{
    return std::span<const int>(tickets()).subspan(t * Digits, Digits);
}

const std::vector<int> Positions = {1, 2, 3, 4};

// Every ticket's numbers at Positions, one after another.
const std::vector<int> &gathered()
{
    // Built once, before any clock runs. v is reused for every ticket, and its contents are
    // appended in ticket order. addSimple finds a ticket's gathered numbers at the same offset as
    // in tickets(). That holds only while each call leaves exactly Positions.size() == Digits
    // numbers in v.
    static const std::vector<int> numbers = [] {
        std::vector<int> all;
        std::vector<int> v;
        for (std::size_t t = 0; t < TicketCount; ++t) {
            GetPositionNumbers(ticket(t), Positions, v);
            all.insert(all.end(), v.begin(), v.end());
        }
        return all;
    }();
    return numbers;
}
const std::vector<int> Allowed = {1, 2, 3};

void setPerCall(benchmark::State &state, std::size_t calls = TicketCount)
{
    // A rate that is invariant per iteration and then inverted gives the time of one call. For
    // example, an iteration over 1,000,000 tickets that takes 5 ms reports 5 ns per_call.
    state.counters["per_call"] = benchmark::Counter(
        double(calls), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void sumEveryTicket(benchmark::State &state)
{
    // Forces the one-time generation before the first iteration, so it is not counted in the time.
    tickets();
    for (auto _ : state) {
        for (std::size_t t = 0; t < TicketCount; ++t) {
            const std::span<const int> numbers = ticket(t);
            // Indexes 0 to 3 directly, which matches Digits being 4.
            int sum = numbers[0] + numbers[1] + numbers[2] + numbers[3];
            benchmark::DoNotOptimize(sum);
        }
    }
    setPerCall(state);
}

// Calls check(ticket) for the first count tickets, counting the passes.
template<typename Check> void everyTicket(benchmark::State &state, Check check, std::size_t count = TicketCount)
{
    // Building gathered() also builds tickets(), so neither table's construction falls inside the
    // timed loop.
    gathered();
    for (auto _ : state) {
        int passed = 0;
        for (std::size_t t = 0; t < count; ++t)
            passed += check(ticket(t)) ? 1 : 0;
        // Using the count of passes keeps the compiler from dropping the checks as unused.
        benchmark::DoNotOptimize(passed);
    }
    // The count passed in is the one per_call divides by, such as 1000 for
    // HistoryDrawingsByComparing1k. This keeps per-ticket times comparable across different ticket
    // counts.
    setPerCall(state, count);
}

void addWithBaseline(const std::string &name, std::function<void(benchmark::State &)> run)
{
    // Each benchmark is registered right before a twin named with the suffix "_Baseline". The twin
    // always sums all TicketCount tickets, whatever count the measured benchmark uses.
    benchmark::RegisterBenchmark(name.c_str(), std::move(run))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "_Baseline").c_str(), sumEveryTicket)->Unit(benchmark::kMillisecond);
}

void addSimple(const std::string &name, SimplePredicate predicate)
{
    // The predicate is captured by value, and the static lottery is shared by every simple
    // benchmark.
    addWithBaseline(name, [predicate](benchmark::State &state) {
        static const LotteryParameters lottery {4, 9, {3, 0, 7, 7}};
        const int *const first = gathered().data();
        everyTicket(state, [first, predicate](std::span<const int> numbers) {
            // The ticket's offset in tickets() equals its offset in gathered(). Ticket 3, for
            // example, maps to gathered elements 12 to 15, so only the predicate runs inside the
            // clock and not the gathering.
            const std::span<const int> v(first + (numbers.data() - tickets().data()), Positions.size());
            return predicate(v, Allowed, lottery);
        });
    });
}

void addAdvanced(int kind, const char *memo)
{
    // The name is "Adv" followed by the kind, for example "Adv22".
    addWithBaseline("Adv" + std::to_string(kind), [kind, memo](benchmark::State &state) {
        TFilters_Structure r;
        // The condition text is parsed once per benchmark run, before everyTicket starts timing. r
        // then holds the parsed entries that every ticket is checked against.
        ParseAdvCondition(kind, QString::fromLatin1(memo), r.EntryKeys, r.EntryPositions, r.EntryValues, r.MatchRule);
        everyTicket(state, [&](std::span<const int> numbers) {
            return checkAdvEntries(kind, numbers, r.EntryKeys, r.EntryPositions, r.EntryValues, r.MatchRule, 9);
        });
    });
}

void registerAll()
{
    // Only kinds that carry a predicate are registered here. The name is the tag, an underscore,
    // and the kind's name with spaces and hyphens removed; a kind tagged 7 and named "A-b c"
    // becomes "7_Abc".
    for (const FilterKind &kind : filterKinds()) {
        if (!kind.predicate)
            continue;
        std::string name = std::to_string(kind.tag) + "_";
        for (const char *c = kind.name; *c; ++c) {
            if (*c != ' ' && *c != '-')
                name += *c;
        }
        addSimple(name, kind.predicate);
    }
    // These predicates are registered by hand under fixed names, outside the loop over
    // filterKinds().
    addSimple("HighNumbersSum", kindPredicate<CheckHighNumbersSum>);
    addSimple("LowNumbersSum", kindPredicate<CheckLowNumbersSum>);
    addSimple("OddNumbersSum", kindPredicate<CheckOddNumbersSum>);
    addSimple("EvenNumbersSum", kindPredicate<CheckEvenNumbersSum>);
    addSimple("PrimeSum", kindPredicate<CheckPrimeSum>);
    addSimple("Successive2", kindPredicate<CheckSuccessive2>);
    addSimple("Successive3", kindPredicate<CheckSuccessive3>);
    addSimple("Successive4", kindPredicate<CheckSuccessive4>);
    addSimple("Successive5", kindPredicate<CheckSuccessive5>);
    addWithBaseline("GetPositionNumbers", [](benchmark::State &state) {
        std::vector<int> v;
        everyTicket(state, [&v](std::span<const int> numbers) {
            GetPositionNumbers(numbers, Positions, v);
            // Returning a value derived from v keeps the gathering from being optimised away.
            return v.size() == Digits;
        });
    });
    addWithBaseline("Run_GatherAndCheck_Odd", [](benchmark::State &state) {
        std::vector<int> v;
        // Unlike addSimple, this gathers inside the clock, so it times the gather and the check
        // together.
        everyTicket(state, [&v](std::span<const int> numbers) {
            GetPositionNumbers(numbers, Positions, v);
            return CheckOdd(v, Allowed);
        });
    });
    addWithBaseline("41_Thousand", [](benchmark::State &state) {
        everyTicket(state, [](std::span<const int> numbers) { return CheckThousand(numbers, Allowed); });
    });
    addWithBaseline("42_Hundred", [](benchmark::State &state) {
        everyTicket(state, [](std::span<const int> numbers) { return CheckHundred(numbers, Allowed, 4); });
    });
    addWithBaseline("43_Ten", [](benchmark::State &state) {
        everyTicket(state, [](std::span<const int> numbers) { return CheckTen(numbers, Allowed, 4); });
    });
    addWithBaseline("44_Units", [](benchmark::State &state) {
        everyTicket(state, [](std::span<const int> numbers) { return CheckUnits(numbers, Allowed, 4); });
    });
    addAdvanced(22, "Odd[1 2 3 4 ][1-2]|Even[1 2 ][0]|High[3 4 ][1]|$1AND");
    addAdvanced(23, "Number Sum[1 2 3 4 ][10-20]|Prime Sum[1 2 3 4 ][5-9]|$1OR");
    addAdvanced(24, "Successive[1 2 3 4 ][0-1]|Successive 2[1 2 3 4 ][0]|$12");
}

constexpr std::size_t HistoryTickets = 10000;
constexpr std::size_t HistoryDrawings = 20000;

const std::vector<std::vector<int>> &listedDrawings()
{
    // The drawings use their own fixed seed, so they are reproducible and separate from the
    // tickets' stream.
    static const std::vector<std::vector<int>> drawings = [] {
        std::mt19937 random(38);
        std::uniform_int_distribution<int> digit(0, 9);
        std::vector<std::vector<int>> all(HistoryDrawings, std::vector<int>(Digits));
        for (std::vector<int> &drawing : all) {
            for (int &n : drawing)
                n = digit(random);
        }
        return all;
    }();
    return drawings;
}

void HistoryDrawings10k(benchmark::State &state)
{
    // The set is built once per benchmark run, before timing starts. Its construction is measured
    // separately by HistoryDrawingSetOf20k.
    const HistoryDrawingSet listed(listedDrawings(), Positions);
    everyTicket(
        state, [&listed](std::span<const int> numbers) { return CheckHistoryDrawings(numbers, listed); },
        HistoryTickets);
}

void HistoryDrawings10k_Baseline(benchmark::State &state)
{
    // The baseline is a simple predicate over the same 10,000 tickets, rather than sumEveryTicket,
    // so per_call compares like with like.
    everyTicket(
        state, [](std::span<const int> numbers) { return CheckNumberSum(numbers, Allowed); }, HistoryTickets);
}

void HistoryDrawingSetOf20k(benchmark::State &state)
{
    // Generates the drawings before the loop, so only the set's construction is timed.
    listedDrawings();
    for (auto _ : state) {
        HistoryDrawingSet listed(listedDrawings(), Positions);
        // Passing the set's address keeps its construction from being optimised away.
        benchmark::DoNotOptimize(&listed);
    }
}

// Comparing with every listed drawing, for a thousand tickets only.
void HistoryDrawingsByComparing1k(benchmark::State &state)
{
    // per_call divides by 1000 tickets, so it stays comparable to HistoryDrawings10k even though
    // this benchmark reports in milliseconds.
    everyTicket(
        state, [](std::span<const int> numbers) { return CheckHistoryDrawings(numbers, listedDrawings(), Positions); },
        1000);
}

BENCHMARK(HistoryDrawings10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(HistoryDrawings10k_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(HistoryDrawingSetOf20k)->Unit(benchmark::kMicrosecond);
BENCHMARK(HistoryDrawingsByComparing1k)->Unit(benchmark::kMillisecond);

const QStringList &drawingTexts()
{
    // The 30,000 texts are built once with a fixed seed, and each holds four space-separated
    // digits.
    static const QStringList texts = [] {
        std::mt19937 random(30000);
        std::uniform_int_distribution<int> digit(0, 9);
        QStringList all;
        for (int d = 0; d < 30000; ++d)
            all.append(QStringLiteral("%1 %2 %3 %4")
                           .arg(digit(random))
                           .arg(digit(random))
                           .arg(digit(random))
                           .arg(digit(random)));
        return all;
    }();
    return texts;
}

void addSeries(const char *name, std::function<QStringList(const QStringList &)> series)
{
    benchmark::RegisterBenchmark(name,
                                 [series](benchmark::State &state) {
                                     // The texts are copied before the loop, so the copy is not
                                     // timed. mid(0, n) takes the first n texts, so the 10,000
                                     // drawings are a prefix of the 30,000.
                                     const QStringList drawings = drawingTexts().mid(0, qsizetype(state.range(0)));
                                     for (auto _ : state) {
                                         QStringList values = series(drawings);
                                         benchmark::DoNotOptimize(values.data());
                                     }
                                     // SetComplexityN, together with oN below, fits one linear
                                     // coefficient over the two sizes. Growth that is not linear
                                     // shows in the fit's reported error.
                                     state.SetComplexityN(state.range(0));
                                 })
        ->Arg(10000)
        ->Arg(30000)
        ->Complexity(benchmark::oN)
        ->Unit(benchmark::kMillisecond);
}

void registerSeries()
{
    using PositionSeries = QStringList (*)(const QStringList &, std::span<const int>);
    // Every function in this table takes the texts and the positions, so a single loop binds
    // Positions. Those with other signatures are wrapped one by one below.
    const std::pair<const char *, PositionSeries> positionSeries[] = {
        {"GetOddSeries", GetOddSeries},
        {"GetEvenSeries", GetEvenSeries},
        {"GetHighSeries", GetHighSeries},
        {"GetLowSeries", GetLowSeries},
        {"GetPrimeSeries", GetPrimeSeries},
        {"GetNumberSumSeries", GetNumberSumSeries},
        {"GetAverageValueSeries", GetAverageValueSeries},
        {"GetUnitNumberSumSeries", GetUnitNumberSumSeries},
        {"GetUnitNumberDifferentSeries", GetUnitNumberDifferentSeries},
        {"GetSuccessiveSeries", GetSuccessiveSeries},
        {"GetSuccessiveGroupsSeries", GetSuccessiveGroupsSeries},
        {"GetOddSuccessiveSeries", GetOddSuccessiveSeries},
        {"GetEvenSuccessiveSeries", GetEvenSuccessiveSeries},
        {"GetMinimumNumberSeries", GetMinimumNumberSeries},
        {"GetMaximumNumberSeries", GetMaximumNumberSeries},
        {"GetFirstLastDistanceSeries", GetFirstLastDistanceSeries},
        {"GetMaxDistanceSeries", GetMaxDistanceSeries},
        {"GetSmallestDistanceSeries", GetSmallestDistanceSeries},
        {"GetDifferentDistanceSeries", GetDifferentDistanceSeries},
        {"GetACSeries", GetACSeries},
        {"GetSameLastDrawnSeries", GetSameLastDrawnSeries},
        {"GetOddNumbersSumSeries", GetOddNumbersSumSeries},
        {"GetEvenNumbersSumSeries", GetEvenNumbersSumSeries},
        {"GetPrimeSumSeries", GetPrimeSumSeries},
    };
    for (const auto &[name, series] : positionSeries)
        addSeries(name, [series](const QStringList &drawings) { return series(drawings, Positions); });
    addSeries("GetHighNumbersSumSeries",
              [](const QStringList &drawings) { return GetHighNumbersSumSeries(drawings, Positions, 9); });
    addSeries("GetLowNumbersSumSeries",
              [](const QStringList &drawings) { return GetLowNumbersSumSeries(drawings, Positions, 9); });
    addSeries("GetSuccessiveNSeries",
              [](const QStringList &drawings) { return GetSuccessiveNSeries(drawings, Positions, 2); });
    addSeries("GetGroupCountSeries", [](const QStringList &drawings) {
        return GetGroupCountSeries(drawings, std::vector<int> {0, 3, 6, 9}, Positions);
    });
    // Passed directly, since it already takes just the texts.
    addSeries("GetDifferentNumberCountSeries", GetDifferentNumberCountSeries);
    addSeries("GetThousandSeries", GetThousandSeries);
    addSeries("GetHundredSeries", [](const QStringList &drawings) { return GetHundredSeries(drawings, 4); });
    addSeries("GetTenSeries", [](const QStringList &drawings) { return GetTenSeries(drawings, 4); });
    addSeries("GetUnitsSeries", [](const QStringList &drawings) { return GetUnitsSeries(drawings, 4); });
}

// The comma expression runs both registrations during static initialization and then yields 0. It
// comes after the BENCHMARK lines above in this file, so the history benchmarks are registered
// first.
const int registered = (registerAll(), registerSeries(), 0);

} // namespace

STELVANE_BENCHMARK_MAIN()
