/*
 * Holds the table of filter kinds and the checks behind them. Single-number kinds pair a predicate
 * with a measure of the chosen numbers. Kinds 22 to 24 pick a measure per entry from a sub-kind
 * table. Composite kinds count their passing entries and let a match rule judge the count. Kinds
 * 41 to 44 test one number at a fixed place. History drawings are checked either by a linear scan
 * or by a hash set built once and then asked for each combination. The tables are constant, so the
 * functions share no mutable state.
 */
#include "U_filters.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace {

// A measure with no value fails, whatever the allowed list holds; only a present value is looked
// up.
bool allowedValue(std::span<const int> allowed, std::optional<int> m)
{
    return m && IsAllowed(allowed, *m);
}

// placeIndex turns tag and match into a place, and a negative place means the pair has none. An
// empty allowed list fails here instead of reaching IsAllowed. numberAtPlace throws
// std::out_of_range when the combination has no number at that place. For example, tag 43 with
// match 4 gives place 2, the third number.
bool checkPlace(std::span<const int> combination, std::span<const int> allowed, int tag, int match)
{
    const int place = placeIndex(tag, match);
    if (place < 0 || allowed.empty())
        return false;
    return IsAllowed(allowed, numberAtPlace(combination, std::size_t(place)));
}

using Measured = std::optional<int>;

// A measure of the numbers at the positions, as a kind's measure.
#define MEASURE(expression)                                                                                            \
    [](std::span<const int> v, [[maybe_unused]] const LotteryParameters &lottery) -> Measured { return expression; }

// Tags run 1 to 39 and then 41 to 45, with no 40, so filterKind(40) is nullptr. Tags 22 to 39
// carry neither predicate nor measure, and tags 41 to 44 also carry no name. The array size must
// equal the number of rows: extra size would leave value-initialized rows, and a missing size is a
// compile error. Row 19 gives no value for an empty v, as CheckDifferentDistance fails it.
constexpr std::array<FilterKind, 44> Kinds = {{
    {1, "Odd", 1, kindPredicate<CheckOdd>, MEASURE(measure::oddCount(v))},
    {2, "Even", 1, kindPredicate<CheckEven>, MEASURE(measure::evenCount(v))},
    {3, "High", 1, kindPredicate<CheckHigh>, MEASURE(measure::highCount(v, lottery.maxNumber))},
    {4, "Low", 1, kindPredicate<CheckLow>, MEASURE(measure::lowCount(v))},
    {5, "Prime", 1, kindPredicate<CheckPrime>, MEASURE(measure::primeCount(v))},
    {6, "Number Sum", 1, kindPredicate<CheckNumberSum>, MEASURE(measure::sum(v))},
    {7, "Average Value", 1, kindPredicate<CheckAverageValue>, MEASURE(measure::average(v))},
    {8, "The Unit Number Sum", 1, kindPredicate<CheckUnitNumberSum>, MEASURE(measure::unitDigitSum(v))},
    {9, "The Unit Number Different", 1, kindPredicate<CheckUnitNumberDifferent>,
     MEASURE(measure::unitDigitDifferent(v))},
    {10, "Successive", 1, kindPredicate<CheckSuccessive>, MEASURE(measure::successive(v))},
    {11, "Successive Groups", 1, kindPredicate<CheckSuccessiveGroups>, MEASURE(measure::successiveGroups(v))},
    {12, "Odd Successive", 1, kindPredicate<CheckOddSuccessive>, MEASURE(measure::oddSuccessive(v))},
    {13, "Even Successive", 1, kindPredicate<CheckEvenSuccessive>, MEASURE(measure::evenSuccessive(v))},
    {14, "Minimum Number", 1, kindPredicate<CheckMinimumNumber>, MEASURE(measure::minimum(v))},
    {15, "Maximum Number", 1, kindPredicate<CheckMaximumNumber>, MEASURE(measure::maximum(v))},
    {16, "First-Last Distance", 1, kindPredicate<CheckFirstLastDistance>, MEASURE(measure::firstLastDistance(v))},
    {17, "Max Distance", 1, kindPredicate<CheckMaxDistance>, MEASURE(measure::maxDistance(v))},
    {18, "Smallest Distance", 1, kindPredicate<CheckSmallestDistance>, MEASURE(measure::smallestDistance(v))},
    {19, "Different Distance", 1, kindPredicate<CheckDifferentDistance>,
     MEASURE(v.empty() ? Measured() : Measured(measure::differentDistance(v)))},
    {20, "AC", 1, kindPredicate<CheckAC>, MEASURE(measure::acCount(v))},
    {21, "Same Last Drawn", 1, kindPredicate<CheckSameLastDrawn>,
     MEASURE(measure::sameLastDrawn(v, lottery.lastDrawn))},
    {22, "Adv Number Count", 2, nullptr, nullptr},
    {23, "Adv Number Sum", 2, nullptr, nullptr},
    {24, "Successive Number Filter", 2, nullptr, nullptr},
    {25, "Range Filter", 3, nullptr, nullptr},
    {26, "Number Groups Filter", 3, nullptr, nullptr},
    {27, "Must Contain the Numbers", 3, nullptr, nullptr},
    {28, "Locked Numbers", 3, nullptr, nullptr},
    {29, "Divided by 3", 3, nullptr, nullptr},
    {30, "Divided by 4", 3, nullptr, nullptr},
    {31, "Divided by 5", 3, nullptr, nullptr},
    {32, "Divided by 6", 3, nullptr, nullptr},
    {33, "Divided by 7", 3, nullptr, nullptr},
    {34, "Divided by 8", 3, nullptr, nullptr},
    {35, "Divided by 9", 3, nullptr, nullptr},
    {36, "Divided by 10", 3, nullptr, nullptr},
    {37, "Multiple Filter", 3, nullptr, nullptr},
    {38, "Delete History Drawings", 3, nullptr, nullptr},
    {39, "Hot-Cold Filter", 3, nullptr, nullptr},
    {41, nullptr, 1, nullptr, nullptr},
    {42, nullptr, 1, nullptr, nullptr},
    {43, nullptr, 1, nullptr, nullptr},
    {44, nullptr, 1, nullptr, nullptr},
    {45, "Different Number Count", 1, kindPredicate<CheckDifferentNumberCount>,
     MEASURE(measure::differentNumberCount(v))},
}};

#undef MEASURE

// checkAdvEntries reads table[code - 1], so each code must equal its row's index plus one: codes
// start at 1, run in order and have no gaps. subKindCode matches the names exactly against memo
// text, so renaming one breaks stored memos.
constexpr std::array<SubKind, 5> CountSubKinds = {{
    {1, "Odd", [](const PositionView &v, int) { return measure::oddCount(v); }},
    {2, "Even", [](const PositionView &v, int) { return measure::evenCount(v); }},
    {3, "High", [](const PositionView &v, int maxNumber) { return measure::highCount(v, maxNumber); }},
    {4, "Low", [](const PositionView &v, int) { return measure::lowCount(v); }},
    {5, "Prime", [](const PositionView &v, int) { return measure::primeCount(v); }},
}};

// The same code-equals-index-plus-one rule as the count table holds here for tag 23.
constexpr std::array<SubKind, 7> SumSubKinds = {{
    {1, "Number Sum", [](const PositionView &v, int) { return measure::sum(v); }},
    {2, "High Numbers Sum", [](const PositionView &v, int) { return measure::highNumbersSum(v); }},
    {3, "Low Numbers Sum", [](const PositionView &v, int maxNumber) { return measure::lowNumbersSum(v, maxNumber); }},
    {4, "Odd Numbers Sum", [](const PositionView &v, int) { return measure::oddSum(v); }},
    {5, "Even Numbers Sum", [](const PositionView &v, int) { return measure::evenSum(v); }},
    {6, "Prime Sum", [](const PositionView &v, int) { return measure::primeSum(v); }},
    {7, "The Unit Number Sum", [](const PositionView &v, int) { return measure::unitDigitSum(v); }},
}};

// Codes 5 to 8 call the length-taking measure with 2 to 5. The code-equals-index-plus-one rule
// holds here too.
constexpr std::array<SubKind, 8> SuccessiveSubKinds = {{
    {1, "Successive", [](const PositionView &v, int) { return measure::successive(v); }},
    {2, "Successive Groups", [](const PositionView &v, int) { return measure::successiveGroups(v); }},
    {3, "Odd Successive", [](const PositionView &v, int) { return measure::oddSuccessive(v); }},
    {4, "Even Successive", [](const PositionView &v, int) { return measure::evenSuccessive(v); }},
    {5, "Successive 2", [](const PositionView &v, int) { return measure::successiveOfLength(v, 2); }},
    {6, "Successive 3", [](const PositionView &v, int) { return measure::successiveOfLength(v, 3); }},
    {7, "Successive 4", [](const PositionView &v, int) { return measure::successiveOfLength(v, 4); }},
    {8, "Successive 5", [](const PositionView &v, int) { return measure::successiveOfLength(v, 5); }},
}};

} // namespace

// The span views a static constexpr array and stays valid for the program's life.
std::span<const FilterKind> filterKinds()
{
    return Kinds;
}

// A linear search by tag, so the order of rows does not matter, but a duplicated tag would hide
// its later row.
const FilterKind *filterKind(int tag)
{
    const auto found
        = std::find_if(Kinds.begin(), Kinds.end(), [tag](const FilterKind &kind) { return kind.tag == tag; });
    return found == Kinds.end() ? nullptr : &*found;
}

// Only tags 22, 23 and 24 have sub-kinds. Any other tag gets an empty span, for which subKindCode
// returns 0 and checkAdvEntries skips every entry.
std::span<const SubKind> subKinds(int kind)
{
    switch (kind) {
    case 22:
        return CountSubKinds;
    case 23:
        return SumSubKinds;
    case 24:
        return SuccessiveSubKinds;
    default:
        return {};
    }
}

// Returns 0 for an unknown name or a kind without sub-kinds; ParseAdvCondition drops an entry
// whose code is 0.
int subKindCode(int kind, QStringView name)
{
    for (const SubKind &subKind : subKinds(kind)) {
        if (name == QLatin1StringView(subKind.name))
            return subKind.code;
    }
    return 0;
}

// A convenience over the overload below that returns a fresh vector.
std::vector<int> GetPositionNumbers(std::span<const int> numbers, std::span<const int> positions)
{
    std::vector<int> v;
    GetPositionNumbers(numbers, positions, v);
    return v;
}

// A caller that passes the same out on every ticket keeps its capacity, so after the first call
// resize never allocates.
void GetPositionNumbers(std::span<const int> numbers, std::span<const int> positions, std::vector<int> &out)
{
    // Sized once for every position, then cut to those inside: the ticket
    // loop pays for no capacity check per number.
    out.resize(positions.size());
    std::size_t count = 0;
    for (const int n : PositionView(numbers, positions))
        out[count++] = n;
    out.resize(count);
}

namespace measure {

// i <= n / i stands for i * i <= n without the overflow of the product. For 91 the loop tries 3
// and 5 and stops at 7, which divides it. For 67 it tries 3, 5 and 7 and then ends at 9, since 67
// / 9 is 7; no divisor was found, so it returns true.
bool isPrimeAbove63(int n)
{
    // An odd divisor above the square root has a partner below it, so the
    // trial division stops there.
    if (n % 2 == 0)
        return false;
    for (int i = 3; i <= n / i; i += 2) {
        if (n % i == 0)
            return false;
    }
    return true;
}

} // namespace measure

// Each single-number check below measures the picked numbers v and asks whether the measure is in
// the allowed list; they differ only in the measure used.
bool CheckOdd(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::oddCount(v));
}

bool CheckEven(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::evenCount(v));
}

bool CheckHigh(std::span<const int> v, std::span<const int> allowed, int maxNumber)
{
    return IsAllowed(allowed, measure::highCount(v, maxNumber));
}

bool CheckLow(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::lowCount(v));
}

bool CheckPrime(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::primeCount(v));
}

bool CheckNumberSum(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::sum(v));
}

bool CheckHighNumbersSum(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::highNumbersSum(v));
}

bool CheckLowNumbersSum(std::span<const int> v, std::span<const int> allowed, int maxNumber)
{
    return IsAllowed(allowed, measure::lowNumbersSum(v, maxNumber));
}

bool CheckOddNumbersSum(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::oddSum(v));
}

bool CheckEvenNumbersSum(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::evenSum(v));
}

bool CheckPrimeSum(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::primeSum(v));
}

// The average may have no value, so it goes through allowedValue and fails in that case.
bool CheckAverageValue(std::span<const int> v, std::span<const int> allowed)
{
    return allowedValue(allowed, measure::average(v));
}

bool CheckUnitNumberSum(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::unitDigitSum(v));
}

bool CheckUnitNumberDifferent(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::unitDigitDifferent(v));
}

bool CheckSuccessive(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::successive(v));
}

bool CheckSuccessiveGroups(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::successiveGroups(v));
}

// Checks 2 to 5 share one measure and differ only in the run length they pass to it.
bool CheckSuccessive2(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::successiveOfLength(v, 2));
}

bool CheckSuccessive3(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::successiveOfLength(v, 3));
}

bool CheckSuccessive4(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::successiveOfLength(v, 4));
}

bool CheckSuccessive5(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::successiveOfLength(v, 5));
}

bool CheckOddSuccessive(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::oddSuccessive(v));
}

bool CheckEvenSuccessive(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::evenSuccessive(v));
}

// Minimum, maximum and the distance measures may give no value, and the check then fails.
bool CheckMinimumNumber(std::span<const int> v, std::span<const int> allowed)
{
    return allowedValue(allowed, measure::minimum(v));
}

bool CheckMaximumNumber(std::span<const int> v, std::span<const int> allowed)
{
    return allowedValue(allowed, measure::maximum(v));
}

bool CheckFirstLastDistance(std::span<const int> v, std::span<const int> allowed)
{
    return allowedValue(allowed, measure::firstLastDistance(v));
}

bool CheckMaxDistance(std::span<const int> v, std::span<const int> allowed)
{
    return allowedValue(allowed, measure::maxDistance(v));
}

bool CheckSmallestDistance(std::span<const int> v, std::span<const int> allowed)
{
    return allowedValue(allowed, measure::smallestDistance(v));
}

bool CheckDifferentDistance(std::span<const int> v, std::span<const int> allowed)
{
    // One number has no distances (0); no number at all has no value.
    return !v.empty() && IsAllowed(allowed, measure::differentDistance(v));
}

bool CheckAC(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::acCount(v));
}

// lastDrawn is passed through unchanged to the measure.
bool CheckSameLastDrawn(std::span<const int> v, std::span<const int> allowed, std::span<const int> lastDrawn)
{
    return IsAllowed(allowed, measure::sameLastDrawn(v, lastDrawn));
}

bool CheckDifferentNumberCount(std::span<const int> v, std::span<const int> allowed)
{
    return IsAllowed(allowed, measure::differentNumberCount(v));
}

// Tag 41 is place 0 whatever the match. Tags 42 to 44 have a place only with match 3 or 4, and
// match 4 moves one place later. For example, 42 with 3 gives 0, 42 with 4 gives 1, and 44 with 4
// gives 3; tag 41 and tag 42 with match 3 share place 0.
int placeIndex(int tag, int match)
{
    if (tag == 41)
        return 0;
    if (tag < 42 || tag > 44 || (match != 3 && match != 4))
        return -1;
    return tag - 42 + (match == 4 ? 1 : 0);
}

// Throws instead of reading past the end, so a short combination ends the check with an exception
// rather than a false verdict.
int numberAtPlace(std::span<const int> combination, std::size_t place)
{
    if (place >= combination.size())
        throw std::out_of_range("vector");
    return combination[place];
}

// The 0 is never read, since placeIndex returns 0 for tag 41 before it looks at match.
bool CheckThousand(std::span<const int> combination, std::span<const int> allowed)
{
    return checkPlace(combination, allowed, 41, 0);
}

bool CheckHundred(std::span<const int> combination, std::span<const int> allowed, int match)
{
    return checkPlace(combination, allowed, 42, match);
}

bool CheckTen(std::span<const int> combination, std::span<const int> allowed, int match)
{
    return checkPlace(combination, allowed, 43, match);
}

bool CheckUnits(std::span<const int> combination, std::span<const int> allowed, int match)
{
    return checkPlace(combination, allowed, 44, match);
}

// A rule holding only MatchAll needs every entry to pass, and a rule holding only MatchAny needs
// at least one. Any other rule is a list of allowed pass counts. With no entries, MatchAll passes
// because 0 equals 0, while MatchAny fails. For example, rule {2, 3} over 3 entries passes when k
// is 2.
bool EvaluateMatchRule(std::span<const int> rule, int k, int n)
{
    if (rule.size() == 1 && rule[0] == MatchAll)
        return k == n;
    if (rule.size() == 1 && rule[0] == MatchAny)
        return k >= 1;
    return IsAllowed(rule, k);
}

// An entry with an unknown code, or without its positions or values, is skipped and not counted as
// passed. n is still keys.size(), so under MatchAll such an entry makes the whole check fail.
bool checkAdvEntries(int kind, std::span<const int> combination, std::span<const int> keys, IntLists positions,
                     IntLists values, std::span<const int> rule, int maxNumber)
{
    const std::span<const SubKind> table = subKinds(kind);
    int passed = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int code = keys[i];
        if (code < 1 || std::size_t(code) > table.size() || i >= positions.size() || i >= values.size())
            continue;
        // The code indexes the sub-kind table directly, which relies on the tables' code order.
        const int m = table[std::size_t(code) - 1].measure(PositionView(combination, positions[i]), maxNumber);
        passed += IsAllowed(values[i], m) ? 1 : 0;
    }
    return EvaluateMatchRule(rule, passed, int(keys.size()));
}

bool CheckAdvNumberCount(std::span<const int> combination, std::span<const int> keys, IntLists positions,
                         IntLists values, std::span<const int> rule, int maxNumber)
{
    return checkAdvEntries(22, combination, keys, positions, values, rule, maxNumber);
}

bool CheckAdvNumberSum(std::span<const int> combination, std::span<const int> keys, IntLists positions, IntLists values,
                       std::span<const int> rule, int maxNumber)
{
    return checkAdvEntries(23, combination, keys, positions, values, rule, maxNumber);
}

bool CheckSuccessiveNumberFilter(std::span<const int> combination, std::span<const int> keys, IntLists positions,
                                 IntLists values, std::span<const int> rule, int maxNumber)
{
    return checkAdvEntries(24, combination, keys, positions, values, rule, maxNumber);
}

namespace {

// Walks the n entries of a composite filter, counting those for which
// passes(i) holds, and lets the rule decide.
template<typename Passes> bool checkEntries(std::size_t n, std::span<const int> rule, Passes passes)
{
    int passed = 0;
    for (std::size_t i = 0; i < n; ++i)
        passed += passes(i) ? 1 : 0;
    return EvaluateMatchRule(rule, passed, int(n));
}

} // namespace

// A group without positions or counts at its index counts as a failed entry.
bool CheckNumberGroups(std::span<const int> combination, IntLists groups, IntLists positions, IntLists counts,
                       std::span<const int> rule)
{
    return checkEntries(groups.size(), rule, [&](std::size_t i) {
        return i < positions.size() && i < counts.size()
            && CheckGroupCount(PositionView(combination, positions[i]), groups[i], counts[i]);
    });
}

// An entry without its positions list counts as a failed entry.
bool CheckMustContain(std::span<const int> combination, IntLists required, IntLists positions,
                      std::span<const int> rule)
{
    return checkEntries(required.size(), rule, [&](std::size_t i) {
        return i < positions.size() && ContainsAll(PositionView(combination, positions[i]), required[i]);
    });
}

// The key, numbers and counts of entry i go together to CheckLockedEntry; a missing list fails
// that entry.
bool CheckLockedNumbers(std::span<const int> combination, std::span<const int> keys, IntLists positions,
                        IntLists numbers, IntLists counts, std::span<const int> rule)
{
    return checkEntries(keys.size(), rule, [&](std::size_t i) {
        return i < positions.size() && i < numbers.size() && i < counts.size()
            && CheckLockedEntry(PositionView(combination, positions[i]), keys[i], numbers[i], counts[i]);
    });
}

namespace {

// Positions are 1-based: 1 names the first number, and 0 or a position past the end is outside.
bool inside(std::span<const int> numbers, int position)
{
    return position >= 1 && std::size_t(position) <= numbers.size();
}

// Whether the combination equals the drawing at every listed position.
bool equalAt(std::span<const int> combination, std::span<const int> drawing, std::span<const int> positions)
{
    for (const int p : positions) {
        if (!inside(combination, p) || !inside(drawing, p) || combination[p - 1] != drawing[p - 1])
            return false;
    }
    return true;
}

} // namespace

// Passes when no drawing equals the combination, so an empty drawing list passes everything.
bool CheckHistoryDrawings(std::span<const int> combination, IntLists drawings, std::span<const int> positions)
{
    return std::none_of(drawings.begin(), drawings.end(),
                        [&](const std::vector<int> &drawing) { return equalAt(combination, drawing, positions); });
}

// m_shift starts at 60, giving at least 16 slots, and drops until the slots number at least twice
// the drawings. At most half the slots are ever full, so every probe meets an empty slot and ends.
// For example, 20 drawings need 40 slots: 16 and 32 are too few, so the shift stops at 58 with 64
// slots. With no positions nothing is stored.
HistoryDrawingSet::HistoryDrawingSet(IntLists drawings, std::span<const int> positions)
    : m_positions(positions.begin(), positions.end())
    , m_matchesEvery(positions.empty() && !drawings.empty())
{
    if (positions.empty())
        return;
    m_shift = 60;
    // The slot count stays a power of two, so the probe steps below wrap with a mask instead of a
    // modulo.
    while ((std::size_t(1) << (64 - m_shift)) < 2 * drawings.size())
        --m_shift;
    // A slot holds a key index plus one, and 0 marks an empty slot.
    m_slots.assign(std::size_t(1) << (64 - m_shift), 0);
    for (const std::vector<int> &drawing : drawings) {
        std::size_t slot = slotOf(drawing);
        // A drawing without a number at some position never matches.
        if (slot == NoSlot)
            continue;
        // Linear probing: steps over occupied slots until it meets an empty one or a stored key
        // equal to this drawing.
        while (m_slots[slot] != 0 && !keyEquals(m_slots[slot] - 1, drawing))
            slot = (slot + 1) & (m_slots.size() - 1);
        // A drawing equal at every position to one already stored adds no key.
        if (m_slots[slot] != 0)
            continue;
        // Every position is inside the drawing here, since slotOf returned a slot. Keys are stored
        // flat, one run of positions.size() numbers per drawing.
        for (const int p : positions)
            m_keys.push_back(drawing[std::size_t(p) - 1]);
        // After the push the key count equals the new key's index plus one, which is the slot's
        // encoding.
        m_slots[slot] = std::uint32_t(m_keys.size() / positions.size());
    }
}

// The result is below 2 to the power 64 - m_shift, which is the slot count. NoSlot comes back as
// soon as a position lies outside numbers.
std::size_t HistoryDrawingSet::slotOf(std::span<const int> numbers) const
{
    // The numbers are folded in without a multiplication each; one at the end
    // spreads them over the top bits, which pick the slot.
    std::uint64_t h = 0;
    for (const int p : m_positions) {
        if (!inside(numbers, p))
            return NoSlot;
        h = std::rotl(h, 17) ^ std::uint32_t(numbers[std::size_t(p) - 1]);
    }
    return std::size_t((h * 0x9E3779B97F4A7C15ULL) >> m_shift);
}

// numbers must hold every position, which callers ensure by calling only after slotOf returned a
// slot.
bool HistoryDrawingSet::keyEquals(std::size_t key, std::span<const int> numbers) const
{
    const int *stored = m_keys.data() + key * m_positions.size();
    for (const int p : m_positions) {
        if (*stored++ != numbers[std::size_t(p) - 1])
            return false;
    }
    return true;
}

// An empty position list matches every combination when there are drawings.
bool HistoryDrawingSet::matches(std::span<const int> combination) const
{
    if (m_matchesEvery)
        return true;
    // With no key stored the slots may be empty, so neither hashing nor probing is attempted.
    std::size_t slot = m_keys.empty() ? NoSlot : slotOf(combination);
    if (slot == NoSlot)
        return false;
    // The probe ends at the first empty slot, which the half-empty table guarantees to exist.
    for (; m_slots[slot] != 0; slot = (slot + 1) & (m_slots.size() - 1)) {
        if (keyEquals(m_slots[slot] - 1, combination))
            return true;
    }
    return false;
}

// Gives the same verdict as the linear CheckHistoryDrawings for the same drawings and positions,
// without scanning every drawing.
bool CheckHistoryDrawings(std::span<const int> combination, const HistoryDrawingSet &drawings)
{
    return !drawings.matches(combination);
}
