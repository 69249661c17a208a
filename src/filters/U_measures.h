// The measures of the filter kinds, as pure functions of their numbers and of
// the lottery parameters handed to them: the predicates and the measure series
// take their values from here, so a combination and a past drawing are always
// measured alike. Nothing here reads a global, and nothing allocates unless a
// measure meets hundreds of values that are not all below 64. Sums and
// differences keep the program's 32-bit wrap-around. The predicates run once
// per ticket and filter on answers that follow the random tickets, so the
// loops avoid branches on the data wherever a mispredicted branch would cost
// more than the work itself.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The numbers of a combination at a positions list, read in place: a position
// below 1 or beyond the numbers is passed over, repeats are kept.
class PositionView
{
public:
    class Iterator
    {
    public:
        using value_type = int;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        int operator*() const noexcept { return m_numbers[std::size_t(*m_position) - 1]; }
        Iterator &operator++() noexcept
        {
            ++m_position;
            skipOutside();
            return *this;
        }
        Iterator operator++(int) noexcept
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator &other) const noexcept { return m_position == other.m_position; }

    private:
        friend class PositionView;
        Iterator(const int *position, const int *end, std::span<const int> numbers) noexcept
            : m_position(position)
            , m_end(end)
            , m_numbers(numbers)
        {
            skipOutside();
        }
        void skipOutside() noexcept
        {
            while (m_position != m_end && (*m_position < 1 || std::size_t(*m_position) > m_numbers.size()))
                ++m_position;
        }

        const int *m_position = nullptr;
        const int *m_end = nullptr;
        std::span<const int> m_numbers;
    };

    PositionView(std::span<const int> numbers, std::span<const int> positions) noexcept
        : m_numbers(numbers)
        , m_positions(positions)
    { }

    Iterator begin() const noexcept
    {
        return Iterator(m_positions.data(), m_positions.data() + m_positions.size(), m_numbers);
    }
    Iterator end() const noexcept
    {
        const int *last = m_positions.data() + m_positions.size();
        return Iterator(last, last, m_numbers);
    }

private:
    std::span<const int> m_numbers;
    std::span<const int> m_positions;
};

namespace measure {
bool isPrimeAbove63(int n);
}

// The program's prime test: 1 is not prime, 2 is, other even numbers are not,
// an odd number is when nothing from 2 to one below it divides it.
inline bool IsPrime(int n)
{
    // The primes below 64, for the digits that nearly every call is about.
    constexpr std::uint64_t SmallPrimes = 0x28208a20a08a28acULL;
    if (n >= 0 && n < 64)
        return (SmallPrimes >> n) & 1U;
    return measure::isPrimeAbove63(n);
}

// True when allowed holds m; an empty list holds nothing. The lists are short
// and the answer follows the ticket, so every element is compared rather
// than leaving early on a branch that cannot be predicted.
inline bool IsAllowed(std::span<const int> allowed, int m) noexcept
{
    bool found = false;
    for (const int value : allowed)
        found |= value == m;
    return found;
}

namespace measure {

// The fixed bounds of "Low" and "High Numbers Sum", which do not follow the
// lottery's highest number.
inline constexpr int FixedLowBound = 4;
inline constexpr int FixedHighBound = 5;

// H: the first high number of a lottery whose highest number is maxNumber.
constexpr int highThreshold(int maxNumber) noexcept
{
    return maxNumber / 2 + 1;
}

constexpr bool isOdd(int n) noexcept
{
    return n % 2 != 0;
}

// The second digit of n's decimal text for n of 10 and more (123 gives 2),
// n itself below 10.
constexpr int unitDigit(int n) noexcept
{
    if (n < 10)
        return n;
    while (n >= 100)
        n /= 10;
    return n % 10;
}

// |a - b| as the program's 32-bit arithmetic gives it.
constexpr int distance(int a, int b) noexcept
{
    const std::uint32_t d = std::uint32_t(a) - std::uint32_t(b);
    const std::uint32_t sign = 0u - (d >> 31);
    return int((d ^ sign) - sign);
}

template<typename Numbers, typename Test> int countIf(const Numbers &v, Test test)
{
    int count = 0;
    for (const int n : v)
        count += test(n) ? 1 : 0;
    return count;
}

template<typename Numbers, typename Test> int sumIf(const Numbers &v, Test test)
{
    std::uint32_t sum = 0;
    for (const int n : v)
        sum += std::uint32_t(n) & (0u - std::uint32_t(test(n)));
    return int(sum);
}

template<typename Numbers> int oddCount(const Numbers &v)
{
    return countIf(v, [](int n) { return isOdd(n); });
}

template<typename Numbers> int evenCount(const Numbers &v)
{
    return countIf(v, [](int n) { return !isOdd(n); });
}

template<typename Numbers> int countAtLeast(const Numbers &v, int bound)
{
    return countIf(v, [bound](int n) { return n >= bound; });
}

template<typename Numbers> int countAtMost(const Numbers &v, int bound)
{
    return countIf(v, [bound](int n) { return n <= bound; });
}

template<typename Numbers> int primeCount(const Numbers &v)
{
    return countIf(v, [](int n) { return IsPrime(n); });
}

template<typename Numbers> int sum(const Numbers &v)
{
    return sumIf(v, [](int) { return true; });
}

template<typename Numbers> int sumAtLeast(const Numbers &v, int bound)
{
    return sumIf(v, [bound](int n) { return n >= bound; });
}

template<typename Numbers> int sumBelow(const Numbers &v, int bound)
{
    return sumIf(v, [bound](int n) { return n < bound; });
}

template<typename Numbers> int oddSum(const Numbers &v)
{
    return sumIf(v, [](int n) { return isOdd(n); });
}

template<typename Numbers> int evenSum(const Numbers &v)
{
    return sumIf(v, [](int n) { return !isOdd(n); });
}

template<typename Numbers> int primeSum(const Numbers &v)
{
    return sumIf(v, [](int n) { return IsPrime(n); });
}

template<typename Numbers> int unitDigitSum(const Numbers &v)
{
    std::uint32_t sum = 0;
    for (const int n : v)
        sum += std::uint32_t(unitDigit(n));
    return int(sum);
}

// Link tests of the three kinds of run.
struct Ascending
{
    bool operator()(int earlier, int later) const noexcept { return std::int64_t(later) == std::int64_t(earlier) + 1; }
};
struct BothOdd
{
    bool operator()(int earlier, int later) const noexcept { return isOdd(earlier) & isOdd(later); }
};
struct BothEven
{
    bool operator()(int earlier, int later) const noexcept { return !isOdd(earlier) & !isOdd(later); }
};

// Hands step(linked) the link test of every neighbour pair of v, in order.
// A run is a maximal stretch of at least two neighbours whose every pair is
// linked.
template<typename Numbers, typename Link, typename Step> void forEachLink(const Numbers &v, Link link, Step step)
{
    auto it = v.begin();
    const auto end = v.end();
    if (it == end)
        return;
    for (int previous = *it; ++it != end;) {
        const int n = *it;
        step(link(previous, n));
        previous = n;
    }
}

// The length of the stretch after one more pair: one longer when linked, else
// a new stretch of one. Written without a branch, which the data would
// mispredict half of the time.
constexpr int grownOrRestarted(int current, bool linked) noexcept
{
    return (current & -int(linked)) + 1;
}

// The length of the longest run, 0 when there is none.
template<typename Numbers, typename Link> int longestRun(const Numbers &v, Link link)
{
    int current = 1;
    int longest = 1;
    forEachLink(v, link, [&](bool linked) {
        current = grownOrRestarted(current, linked);
        longest = current > longest ? current : longest;
    });
    return longest >= 2 ? longest : 0;
}

template<typename Numbers, typename Link> int runCount(const Numbers &v, Link link)
{
    int count = 0;
    bool inRun = false;
    forEachLink(v, link, [&](bool linked) {
        count += int(linked) & int(!inRun);
        inRun = linked;
    });
    return count;
}

// The number of runs of exactly wanted numbers.
template<typename Numbers, typename Link> int runsOfLength(const Numbers &v, Link link, int wanted)
{
    if (wanted < 2)
        return 0;
    int current = 1;
    int count = 0;
    forEachLink(v, link, [&](bool linked) {
        count += int(!linked) & int(current == wanted);
        current = grownOrRestarted(current, linked);
    });
    return count + (current == wanted ? 1 : 0);
}

// The measures of the kinds whose thresholds or runs need naming, as the
// predicates and the entry sub-kinds take them.
template<typename Numbers> int highCount(const Numbers &v, int maxNumber)
{
    return countAtLeast(v, highThreshold(maxNumber));
}

template<typename Numbers> int lowCount(const Numbers &v)
{
    return countAtMost(v, FixedLowBound);
}

template<typename Numbers> int highNumbersSum(const Numbers &v)
{
    return sumAtLeast(v, FixedHighBound);
}

template<typename Numbers> int lowNumbersSum(const Numbers &v, int maxNumber)
{
    return sumBelow(v, highThreshold(maxNumber));
}

template<typename Numbers> int successive(const Numbers &v)
{
    return longestRun(v, Ascending());
}

template<typename Numbers> int successiveGroups(const Numbers &v)
{
    return runCount(v, Ascending());
}

template<typename Numbers> int successiveOfLength(const Numbers &v, int length)
{
    return runsOfLength(v, Ascending(), length);
}

template<typename Numbers> int oddSuccessive(const Numbers &v)
{
    return longestRun(v, BothOdd());
}

template<typename Numbers> int evenSuccessive(const Numbers &v)
{
    return longestRun(v, BothEven());
}

template<typename Numbers> bool occursIn(const Numbers &v, int number)
{
    bool found = false;
    for (const int n : v)
        found |= n == number;
    return found;
}

// How many elements of list occur in v: an element counts once however often
// v holds it, and an element listed twice counts twice.
template<typename Numbers> int foundCount(const Numbers &v, std::span<const int> list)
{
    int count = 0;
    for (const int number : list)
        count += occursIn(v, number) ? 1 : 0;
    return count;
}

// std::popcount becomes a library call on the baseline x86-64 target.
constexpr int bitCount(std::uint64_t x) noexcept
{
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return int((x * 0x0101010101010101ULL) >> 56);
}

// countDistinct for values that do not all lie below 64: they are sorted, so
// that any values take n log n, in a buffer on the stack unless there are
// hundreds of them.
template<typename ForEach> int countDistinctBySorting(std::size_t count, ForEach forEach)
{
    constexpr std::size_t OnStack = 256;
    std::array<int, OnStack> stack;
    std::vector<int> heap;
    int *values = stack.data();
    if (count > OnStack) {
        heap.resize(count);
        values = heap.data();
    }
    std::size_t n = 0;
    forEach([&](int x) {
        values[n++] = x;
        return n < count;
    });
    std::sort(values, values + n);
    return int(std::unique(values, values + n) - values);
}

// The number of distinct values among the count values that forEach hands
// out. forEach(visit) calls visit(value) for every value in order until visit
// returns false. The values are almost always below 64 and are then marked in
// one word.
template<typename ForEach> int countDistinct(std::size_t count, ForEach forEach)
{
    std::uint64_t seen = 0;
    std::uint32_t outside = 0;
    forEach([&](int x) {
        outside |= std::uint32_t(x) >> 6;
        seen |= std::uint64_t(1) << (x & 63);
        return true;
    });
    return outside == 0 ? bitCount(seen) : countDistinctBySorting(count, forEach);
}

struct Extremes
{
    int low;
    int high;
};

// The smallest and the largest of value(0), ..., value(count - 1), count > 0.
template<typename Value> Extremes extremes(std::size_t count, Value value)
{
    Extremes e {value(0), value(0)};
    for (std::size_t i = 1; i < count; ++i) {
        const int x = value(i);
        e.low = std::min(e.low, x);
        e.high = std::max(e.high, x);
    }
    return e;
}

inline Extremes numberExtremes(std::span<const int> v)
{
    return extremes(v.size(), [v](std::size_t i) { return v[i]; });
}

inline Extremes neighbourDistanceExtremes(std::span<const int> v)
{
    return extremes(v.size() - 1, [v](std::size_t i) { return distance(v[i], v[i + 1]); });
}

// Measures that need at least one number (two for the neighbour distances)
// have no value below that.
inline std::optional<int> minimum(std::span<const int> v)
{
    return v.empty() ? std::nullopt : std::optional<int>(numberExtremes(v).low);
}

inline std::optional<int> maximum(std::span<const int> v)
{
    return v.empty() ? std::nullopt : std::optional<int>(numberExtremes(v).high);
}

inline std::optional<int> firstLastDistance(std::span<const int> v)
{
    if (v.empty())
        return std::nullopt;
    const Extremes e = numberExtremes(v);
    return int(std::uint32_t(e.high) - std::uint32_t(e.low));
}

inline std::optional<int> average(std::span<const int> v)
{
    if (v.empty())
        return std::nullopt;
    return sum(v) / int(v.size());
}

inline std::optional<int> maxDistance(std::span<const int> v)
{
    return v.size() < 2 ? std::nullopt : std::optional<int>(neighbourDistanceExtremes(v).high);
}

inline std::optional<int> smallestDistance(std::span<const int> v)
{
    return v.size() < 2 ? std::nullopt : std::optional<int>(neighbourDistanceExtremes(v).low);
}

inline int differentDistance(std::span<const int> v)
{
    return countDistinct(v.empty() ? 0 : v.size() - 1, [v](auto visit) {
        for (std::size_t i = 1; i < v.size(); ++i) {
            if (!visit(distance(v[i - 1], v[i])))
                return;
        }
    });
}

inline int acCount(std::span<const int> v)
{
    std::uint64_t numbers = 0;
    std::uint32_t outside = 0;
    for (const int n : v) {
        outside |= std::uint32_t(n) >> 6;
        numbers |= std::uint64_t(1) << (n & 63);
    }
    if (outside == 0) {
        // For numbers below 64 the distances from x to the numbers at or above
        // it are the bits of numbers >> x. That includes x to itself, 0, which
        // counts only when a number stands twice in v.
        std::uint64_t distances = 0;
        for (const int n : v)
            distances |= numbers >> n;
        const bool repeats = bitCount(numbers) < int(v.size());
        return bitCount(distances & ~std::uint64_t(1)) + (repeats ? 1 : 0);
    }
    return countDistinct(v.size() * (v.size() - 1) / 2, [v](auto visit) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            for (std::size_t j = i + 1; j < v.size(); ++j) {
                if (!visit(distance(v[i], v[j])))
                    return;
            }
        }
    });
}

inline int differentNumberCount(std::span<const int> v)
{
    return countDistinct(v.size(), [v](auto visit) {
        for (const int n : v) {
            if (!visit(n))
                return;
        }
    });
}

inline int unitDigitDifferent(std::span<const int> v)
{
    return countDistinct(v.size(), [v](auto visit) {
        for (const int n : v) {
            if (!visit(unitDigit(n)))
                return;
        }
    });
}

inline int sameLastDrawn(std::span<const int> v, std::span<const int> lastDrawn)
{
    // When v holds only numbers below 64, each number of the last drawing is
    // looked up in a mask of v instead of in v itself.
    std::uint64_t inV = 0;
    std::uint32_t outside = 0;
    for (const int n : v) {
        outside |= std::uint32_t(n) >> 6;
        inV |= std::uint64_t(1) << (n & 63);
    }
    if (outside != 0)
        return countIf(lastDrawn, [v](int number) { return occursIn(v, number); });
    int count = 0;
    for (const int number : lastDrawn)
        count += int(std::uint32_t(number) < 64) & int((inV >> (number & 63)) & 1U);
    return count;
}

} // namespace measure

// Entry tests of the group, contain and locked filters, on the numbers at an
// entry's positions.
template<typename Numbers>
bool CheckGroupCount(const Numbers &v, std::span<const int> group, std::span<const int> counts)
{
    return IsAllowed(counts, measure::foundCount(v, group));
}

template<typename Numbers> bool ContainsAll(const Numbers &v, std::span<const int> required)
{
    return measure::foundCount(v, required) == int(required.size());
}

// Passes when v lacks the key, or holds it with an allowed count of numbers.
template<typename Numbers>
bool CheckLockedEntry(const Numbers &v, int key, std::span<const int> numbers, std::span<const int> counts)
{
    return !measure::occursIn(v, key) || CheckGroupCount(v, numbers, counts);
}
