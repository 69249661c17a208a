#include "U_FilterProgram.h"

#include "U_FilterEval.h"

#include <algorithm>
#include <array>
#include <memory>

ValueSet::ValueSet(std::span<const int> values)
{
    for (const int value : values) {
        if (std::uint32_t(value) < 64u)
            m_low |= std::uint64_t(1) << value;
        else
            m_high.push_back(value);
    }
}

bool ValueSet::containsHigh(int value) const noexcept
{
    return std::find(m_high.begin(), m_high.end(), value) != m_high.end();
}

namespace {

// One entry of a complex filter.
struct Entry
{
    bool valid = false; // an entry without its lists never passes
    std::vector<int> positions;
    int (*measure)(const PositionView &v, int maxNumber) = nullptr; // kinds 22 to 24
    ValueSet values; // the allowed measures, or the allowed counts of found numbers
    std::vector<int> numbers; // the group, the required or the locked numbers
    // The numbers as one mask, when they are distinct and all below 64: the
    // count of those found is then one AND with the ticket's mask.
    std::uint64_t numberMask = 0;
    bool maskable = false;
    int key = 0; // Locked Numbers' key
};

std::uint64_t maskAt(std::span<const int> ticket, std::span<const int> positions) noexcept
{
    std::uint64_t mask = 0;
    for (const int n : PositionView(ticket, positions))
        mask |= std::uint32_t(n) < 64u ? std::uint64_t(1) << n : 0;
    return mask;
}

// How many of the entry's numbers the ticket holds at the entry's positions,
// counted as measure::foundCount counts them.
int foundCount(const Entry &entry, std::span<const int> ticket)
{
    if (entry.maskable)
        return measure::bitCount(entry.numberMask & maskAt(ticket, entry.positions));
    return measure::foundCount(PositionView(ticket, entry.positions), entry.numbers);
}

bool occursAt(const Entry &entry, std::span<const int> ticket, int number)
{
    if (std::uint32_t(number) < 64u)
        return (maskAt(ticket, entry.positions) >> number) & 1U;
    return measure::occursIn(PositionView(ticket, entry.positions), number);
}

Entry entryOf(std::span<const int> positions, std::span<const int> values, std::span<const int> numbers)
{
    Entry entry;
    entry.valid = true;
    entry.positions.assign(positions.begin(), positions.end());
    entry.values = ValueSet(values);
    entry.numbers.assign(numbers.begin(), numbers.end());
    entry.maskable = true;
    for (const int n : numbers) {
        const std::uint64_t bit = std::uint32_t(n) < 64u ? std::uint64_t(1) << n : 0;
        entry.maskable = entry.maskable && bit != 0 && (entry.numberMask & bit) == 0;
        entry.numberMask |= bit;
    }
    return entry;
}

} // namespace

struct FilterProgram::Step
{
    using Test = bool (*)(const Step &step, std::span<const int> ticket);

    Test test = nullptr;
    int filter = 0; // its place in the run, and its hit bit
    bool hold = false;
    const LotteryParameters *lottery = nullptr;

    // The simple and place kinds.
    SimpleMeasure measure = nullptr;
    std::vector<int> positions;
    ValueSet allowed;
    int place = -1;

    // The complex kinds: the entries and, by how many of them pass, what the
    // filter's match rule says.
    std::vector<Entry> entries;
    std::vector<bool> ruleAllows;
    std::unique_ptr<HistoryDrawingSet> history;

    bool entriesAllow(int passed) const { return ruleAllows[std::size_t(passed)]; }
};

namespace {

using Step = FilterProgram::Step;

bool testSimple(const Step &step, std::span<const int> ticket)
{
    // The numbers at the positions go to the stack, unless a positions list
    // is longer than any lottery's ticket.
    constexpr std::size_t OnStack = 64;
    std::array<int, OnStack> stack;
    std::vector<int> heap;
    int *numbers = stack.data();
    if (step.positions.size() > OnStack) {
        heap.resize(step.positions.size());
        numbers = heap.data();
    }
    std::size_t count = 0;
    for (const int n : PositionView(ticket, step.positions))
        numbers[count++] = n;
    const std::optional<int> m = step.measure(std::span<const int>(numbers, count), *step.lottery);
    return m && step.allowed.contains(*m);
}

bool testPlace(const Step &step, std::span<const int> ticket)
{
    return step.place >= 0 && std::size_t(step.place) < ticket.size() && step.allowed.contains(ticket[step.place]);
}

template<typename Passes> int countPassing(const Step &step, Passes passes)
{
    int passed = 0;
    for (const Entry &entry : step.entries)
        passed += entry.valid && passes(entry) ? 1 : 0;
    return passed;
}

bool testMeasuredEntries(const Step &step, std::span<const int> ticket)
{
    const int maxNumber = step.lottery->maxNumber;
    return step.entriesAllow(countPassing(step, [&](const Entry &entry) {
        return entry.values.contains(entry.measure(PositionView(ticket, entry.positions), maxNumber));
    }));
}

bool testGroups(const Step &step, std::span<const int> ticket)
{
    return step.entriesAllow(
        countPassing(step, [&](const Entry &entry) { return entry.values.contains(foundCount(entry, ticket)); }));
}

bool testMustContain(const Step &step, std::span<const int> ticket)
{
    return step.entriesAllow(
        countPassing(step, [&](const Entry &entry) { return foundCount(entry, ticket) == int(entry.numbers.size()); }));
}

bool testLocked(const Step &step, std::span<const int> ticket)
{
    return step.entriesAllow(countPassing(step, [&](const Entry &entry) {
        return !occursAt(entry, ticket, entry.key) || entry.values.contains(foundCount(entry, ticket));
    }));
}

bool testHistory(const Step &step, std::span<const int> ticket)
{
    return CheckHistoryDrawings(ticket, *step.history);
}

// The entries of a complex record, and the rule over them; false for a tag
// that is no complex kind.
bool compileEntries(const TFilters_Structure &filter, Step &step)
{
    std::size_t listed = 0;
    switch (filter.Tag) {
    case 22:
    case 23:
    case 24: {
        const std::span<const SubKind> table = subKinds(filter.Tag);
        listed = filter.EntryKeys.size();
        for (std::size_t i = 0; i < listed; ++i) {
            const int code = filter.EntryKeys[i];
            Entry entry;
            if (code >= 1 && std::size_t(code) <= table.size() && i < filter.EntryPositions.size()
                && i < filter.EntryValues.size()) {
                entry = entryOf(filter.EntryPositions[i], filter.EntryValues[i], {});
                entry.measure = table[std::size_t(code) - 1].measure;
            }
            step.entries.push_back(std::move(entry));
        }
        step.test = testMeasuredEntries;
        break;
    }
    case 25:
    case 26:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 39:
        listed = filter.EntryNumbers.size();
        for (std::size_t i = 0; i < listed; ++i) {
            Entry entry;
            if (i < filter.EntryPositions.size() && i < filter.EntryValues.size())
                entry = entryOf(filter.EntryPositions[i], filter.EntryValues[i], filter.EntryNumbers[i]);
            step.entries.push_back(std::move(entry));
        }
        step.test = testGroups;
        break;
    case 27:
        listed = filter.EntryNumbers.size();
        for (std::size_t i = 0; i < listed; ++i) {
            Entry entry;
            if (i < filter.EntryPositions.size())
                entry = entryOf(filter.EntryPositions[i], {}, filter.EntryNumbers[i]);
            step.entries.push_back(std::move(entry));
        }
        step.test = testMustContain;
        break;
    case 28:
        listed = filter.EntryKeys.size();
        for (std::size_t i = 0; i < listed; ++i) {
            Entry entry;
            if (i < filter.EntryPositions.size() && i < filter.EntryNumbers.size() && i < filter.EntryValues.size()) {
                entry = entryOf(filter.EntryPositions[i], filter.EntryValues[i], filter.EntryNumbers[i]);
                entry.key = filter.EntryKeys[i];
            }
            step.entries.push_back(std::move(entry));
        }
        step.test = testLocked;
        break;
    case 38:
        step.history = std::make_unique<HistoryDrawingSet>(filter.EntryNumbers, filter.Positions);
        step.test = testHistory;
        return true;
    default:
        return false;
    }
    for (std::size_t passed = 0; passed <= listed; ++passed)
        step.ruleAllows.push_back(EvaluateMatchRule(filter.MatchRule, int(passed), int(listed)));
    return true;
}

Step compileStep(const TFilters_Structure &filter, const LotteryParameters &lottery)
{
    Step step;
    step.hold = filter.Hold;
    step.lottery = &lottery;
    const int tag = filter.Tag;
    if (tag >= 41 && tag <= 44) {
        step.place = tag == 41 ? 0 : placeIndex(tag, lottery.positions);
        step.allowed = ValueSet(filter.Values);
        step.test = testPlace;
    } else if (compileEntries(filter, step)) {
        // A complex kind.
    } else if (const FilterKind *kind = filterKind(tag); kind && kind->measure) {
        step.measure = kind->measure;
        step.positions = filter.Positions;
        step.allowed = ValueSet(filter.Values);
        step.test = testSimple;
    } else {
        step.test = [](const Step &, std::span<const int>) { return false; };
    }
    return step;
}

// The run's rule over the number of hits of n filters.
bool ruleAllows(std::span<const int> rule, int hits, int n)
{
    if (rule.size() == 1) {
        if (rule[0] == MatchAny)
            return hits > 0;
        if (rule[0] == MatchAll)
            return hits == n;
    }
    return std::find(rule.begin(), rule.end(), hits) != rule.end();
}

} // namespace

FilterProgram::FilterProgram(std::span<const TFilters_Structure> filters, const LotteryParameters &lottery,
                             std::span<const int> rule)
    : m_filterCount(int(filters.size()))
    , m_hitWords((int(filters.size()) + 63) / 64)
{
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (!isEvaluatedTag(filters[i].Tag))
            continue;
        Step step = compileStep(filters[i], lottery);
        step.filter = int(i);
        m_steps.push_back(std::move(step));
    }
    for (int hits = 0; hits <= m_filterCount; ++hits)
        m_ruleAllows.push_back(ruleAllows(rule, hits, m_filterCount));
}

FilterProgram::~FilterProgram() = default;

bool FilterProgram::judge(std::span<const int> ticket, std::uint64_t *hits) const noexcept
{
    std::fill(hits, hits + m_hitWords, 0);
    int count = 0;
    for (const Step &step : m_steps) {
        bool meets = false;
        try {
            meets = step.test(step, ticket);
        } catch (...) {
            // A measure that cannot be taken on this ticket fails the filter.
        }
        if (meets == step.hold) {
            hits[step.filter / 64] |= std::uint64_t(1) << (step.filter % 64);
            ++count;
        }
    }
    return m_ruleAllows[std::size_t(count)];
}
