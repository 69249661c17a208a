#include "U_FilterProgram.h"

#include "U_FilterEval.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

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
    // Delete History Drawings: the drawings hashed when a ticket first needs
    // them, and where the positions are few, the drawings that a ticket of
    // digits can match, as bits by the digits at the positions.
    struct History
    {
        const TFilters_Structure *filter;
        std::once_flag hashed;
        std::unique_ptr<HistoryDrawingSet> set;
        std::vector<std::uint64_t> digitBits;
    };
    std::unique_ptr<History> history;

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

// The positions of a history filter whose drawings are kept as bits for
// tickets of digits: 10 to this power bits at most.
constexpr std::size_t MaxHistoryBitPositions = 5;

// The digits at the positions as one decimal number; false where a position
// lies outside the numbers or a number is no digit.
bool digitsAt(std::span<const int> numbers, std::span<const int> positions, std::uint32_t &index)
{
    index = 0;
    for (const int p : positions) {
        if (p < 1 || std::size_t(p) > numbers.size() || std::uint32_t(numbers[std::size_t(p) - 1]) > 9u)
            return false;
        index = index * 10 + std::uint32_t(numbers[std::size_t(p) - 1]);
    }
    return true;
}

bool testHistory(const Step &step, std::span<const int> ticket)
{
    Step::History &history = *step.history;
    if (std::uint32_t index = 0; !history.digitBits.empty() && digitsAt(ticket, step.positions, index))
        return !((history.digitBits[index / 64] >> (index % 64)) & 1U);
    std::call_once(history.hashed, [&history] {
        history.set = std::make_unique<HistoryDrawingSet>(history.filter->EntryNumbers, history.filter->Positions);
    });
    return CheckHistoryDrawings(ticket, *history.set);
}

std::unique_ptr<Step::History> historyOf(const TFilters_Structure &filter)
{
    auto history = std::make_unique<Step::History>();
    history->filter = &filter;
    const std::vector<int> &positions = filter.Positions;
    // An empty positions list matches every drawing; a ticket of digits
    // matches a drawing only where the drawing has digits there too.
    if (positions.empty() || positions.size() > MaxHistoryBitPositions)
        return history;
    std::uint32_t values = 1;
    for (std::size_t i = 0; i < positions.size(); ++i)
        values *= 10;
    history->digitBits.assign(values / 64 + 1, 0);
    for (const std::vector<int> &drawing : filter.EntryNumbers) {
        if (std::uint32_t index = 0; digitsAt(drawing, positions, index))
            history->digitBits[index / 64] |= std::uint64_t(1) << (index % 64);
    }
    return history;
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
        step.positions = filter.Positions;
        step.history = historyOf(filter);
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

namespace {

// The features by which groups of filters are judged on tickets of digits.
// Each is a function of the numbers at the group's positions, in their order,
// that decides every filter of its group:
enum class Feature {
    Set, // which numbers occur: the group, contain and locked kinds
    Multiset, // which numbers occur how often: the counts, sums and spreads
    Links, // which neighbours step up by one, and which numbers are odd: the runs
    Distances, // the distances between neighbours
};

// The numbers of a ticket of digits that a feature is taken of, at most.
constexpr int MaxFeatureNumbers = 8;
// The tickets judged by features hold up to this many numbers.
constexpr int MaxGroupedTicket = 5;

// binomial[n][r] for the ranks of multisets.
constexpr auto Binomials = [] {
    std::array<std::array<std::uint32_t, MaxFeatureNumbers + 1>, 10 + MaxFeatureNumbers> c {};
    for (std::size_t n = 0; n < c.size(); ++n) {
        c[n][0] = 1;
        for (std::size_t r = 1; r <= MaxFeatureNumbers && r <= n; ++r)
            c[n][r] = c[n - 1][r - 1] + (r <= n - 1 ? c[n - 1][r] : 0);
    }
    return c;
}();

// How many values the feature of count digits takes.
std::uint32_t featureValues(Feature feature, int count)
{
    switch (feature) {
    case Feature::Set:
        return 1024;
    case Feature::Multiset:
        return Binomials[std::size_t(9 + count)][std::size_t(count)];
    case Feature::Links:
        return count == 0 ? 1 : std::uint32_t(1) << (2 * count - 1);
    case Feature::Distances: {
        std::uint32_t values = 1;
        for (int i = 1; i < count; ++i)
            values *= 10;
        return values;
    }
    }
    return 1;
}

// Puts a and b in order without a branch: the digits are random, and a
// branch on them would be mispredicted half of the time.
inline void order(int &a, int &b)
{
    // The difference when b is the smaller, else 0; digits cannot overflow.
    const int difference = b - a;
    const int swap = difference & (difference >> 31);
    a += swap;
    b -= swap;
}

// Sorts count digits: the common counts by sorting networks in registers.
void sortDigits(int *s, int count)
{
    switch (count) {
    case 0:
    case 1:
        return;
    case 2:
        order(s[0], s[1]);
        return;
    case 3: {
        int a = s[0], b = s[1], c = s[2];
        order(a, b), order(b, c), order(a, b);
        s[0] = a, s[1] = b, s[2] = c;
        return;
    }
    case 4: {
        int a = s[0], b = s[1], c = s[2], d = s[3];
        order(a, b), order(c, d), order(a, c), order(b, d), order(b, c);
        s[0] = a, s[1] = b, s[2] = c, s[3] = d;
        return;
    }
    case 5: {
        int a = s[0], b = s[1], c = s[2], d = s[3], e = s[4];
        order(a, b), order(d, e), order(c, e), order(c, d), order(b, e);
        order(a, d), order(a, c), order(b, d), order(b, c);
        s[0] = a, s[1] = b, s[2] = c, s[3] = d, s[4] = e;
        return;
    }
    default:
        for (int i = 1; i < count; ++i) {
            for (int j = i; j > 0; --j)
                order(s[j - 1], s[j]);
        }
        return;
    }
}

// The feature of count digits d, as a number below featureValues; the
// digits may be left in another order.
std::uint32_t featureOf(Feature feature, int *d, int count)
{
    std::uint32_t key = 0;
    switch (feature) {
    case Feature::Set:
        for (int i = 0; i < count; ++i)
            key |= std::uint32_t(1) << d[i];
        return key;
    case Feature::Multiset: {
        // The rank of the sorted digits among all sorted lists of as many:
        // s0 <= s1 <= ... stand for the rising c_i = s_i + i.
        sortDigits(d, count);
        for (int i = 0; i < count; ++i)
            key += Binomials[std::size_t(d[i] + i)][std::size_t(i + 1)];
        return key;
    }
    case Feature::Links:
        for (int i = 0; i + 1 < count; ++i)
            key |= std::uint32_t(d[i + 1] == d[i] + 1) << i;
        for (int i = 0; i < count; ++i)
            key |= std::uint32_t(d[i] & 1) << (count - 1 + i);
        return key;
    case Feature::Distances:
        for (int i = count - 2; i >= 0; --i) {
            const int difference = d[i] - d[i + 1];
            key = key * 10 + std::uint32_t((difference ^ (difference >> 31)) - (difference >> 31));
        }
        return key;
    }
    return key;
}

// The feature a filter's verdict depends on, with the positions it is taken
// at; none for a filter judged on the ticket itself.
bool featureOf(const TFilters_Structure &filter, const Step &step, Feature &feature, std::vector<int> &positions)
{
    // The runs, the neighbours' distances, the group, contain and locked
    // kinds, and the counts, sums and spreads (history and places aside).
    const int tag = filter.Tag;
    if ((tag >= 10 && tag <= 13) || tag == 24)
        feature = Feature::Links;
    else if (tag >= 17 && tag <= 19)
        feature = Feature::Distances;
    else if (tag >= 25 && tag <= 39 && tag != 38)
        feature = Feature::Set;
    else if ((tag >= 1 && tag <= 23) || tag == 45)
        feature = Feature::Multiset;
    else
        return false;
    if (filter.Tag <= 21 || filter.Tag == 45) {
        if (!step.measure)
            return false;
        positions = step.positions;
        return true;
    }
    // The entries of a complex filter must share their positions; an entry
    // without its lists never passes, whatever the ticket.
    const Entry *first = nullptr;
    for (const Entry &entry : step.entries) {
        if (!entry.valid)
            continue;
        if (first && entry.positions != first->positions)
            return false;
        first = &entry;
    }
    if (!first)
        return false;
    positions = first->positions;
    return true;
}

bool meets(const Step &step, std::span<const int> ticket) noexcept
{
    try {
        return step.test(step, ticket);
    } catch (...) {
        // A measure that cannot be taken on this ticket fails the filter.
        return false;
    }
}

} // namespace

// Filters judged by one feature of the numbers at the same positions. By
// count of the ticket's numbers, which fixes the positions inside it, a table
// of the feature's values holds each value's hit bits once some ticket of it
// was judged. Several threads may judge at once.
class FilterProgram::Group
{
public:
    Group(Feature feature, std::vector<int> positions, int hitWords)
        : m_feature(feature)
        , m_positions(std::move(positions))
        , m_words(hitWords)
    { }

    bool takes(Feature feature, const std::vector<int> &positions) const
    {
        return feature == m_feature && positions == m_positions;
    }
    void add(const Step *step) { m_steps.push_back(step); }
    const std::vector<int> &positions() const { return m_positions; }

    // The numbers of a ticket at the positions, in their order; count beyond
    // MaxFeatureNumbers where they do not all fit.
    static void project(std::span<const int> ticket, const std::vector<int> &positions,
                        std::array<int, MaxFeatureNumbers> &digits, int &count)
    {
        count = 0;
        for (const int n : PositionView(ticket, positions)) {
            if (count == MaxFeatureNumbers) {
                ++count;
                return;
            }
            digits[std::size_t(count++)] = n;
        }
    }

    // Sets the hit bits of the group's filters for a ticket of digits whose
    // numbers at the positions project() gave.
    void judge(std::span<const int> ticket, std::array<int, MaxFeatureNumbers> digits, int count,
               std::uint64_t *hits) const noexcept
    {
        if (count > MaxFeatureNumbers || (m_feature == Feature::Distances && count > 5))
            return judgeEach(ticket, hits);
        Table *table = tableOf(int(ticket.size()), count);
        if (!table)
            return judgeEach(ticket, hits);
        const std::uint32_t value = featureOf(m_feature, digits.data(), count);
        std::uint64_t *const bits = table->bits.get() + std::size_t(value) * std::size_t(m_words);
        std::uint8_t state = table->states[value].load(std::memory_order_acquire);
        if (state != Judged) {
            state = Unknown;
            if (table->states[value].compare_exchange_strong(state, Judging, std::memory_order_acquire)) {
                std::fill(bits, bits + m_words, 0);
                judgeEach(ticket, bits);
                table->states[value].store(Judged, std::memory_order_release);
            } else {
                // Another thread is judging the same value: its bits are a
                // few filters away.
                while (state != Judged) {
                    std::this_thread::yield();
                    state = table->states[value].load(std::memory_order_acquire);
                }
            }
        }
        for (int w = 0; w < m_words; ++w)
            hits[w] |= bits[w];
    }

private:
    enum State : std::uint8_t { Unknown, Judging, Judged };

    struct Table
    {
        std::unique_ptr<std::atomic<std::uint8_t>[]> states;
        std::unique_ptr<std::uint64_t[]> bits;
    };

    void judgeEach(std::span<const int> ticket, std::uint64_t *hits) const noexcept
    {
        for (const Step *step : m_steps) {
            if (meets(*step, ticket) == step->hold)
                hits[step->filter / 64] |= std::uint64_t(1) << (step->filter % 64);
        }
    }

    // The table for tickets of numbers numbers, made on first use; nullptr
    // when it cannot be made, and the filters are then judged one by one.
    Table *tableOf(int numbers, int count) const noexcept
    {
        Table *table = m_tables[std::size_t(numbers)].load(std::memory_order_acquire);
        if (table)
            return table;
        try {
            const std::lock_guard lock(m_making);
            table = m_tables[std::size_t(numbers)].load(std::memory_order_relaxed);
            if (!table) {
                const std::uint32_t values = featureValues(m_feature, count);
                auto made = std::make_unique<Table>();
                made->states = std::make_unique<std::atomic<std::uint8_t>[]>(values);
                made->bits
                    = std::make_unique_for_overwrite<std::uint64_t[]>(std::size_t(values) * std::size_t(m_words));
                m_owned.push_back(std::move(made));
                table = m_owned.back().get();
                m_tables[std::size_t(numbers)].store(table, std::memory_order_release);
            }
        } catch (...) {
            return nullptr;
        }
        return table;
    }

    Feature m_feature;
    std::vector<int> m_positions;
    int m_words;
    std::vector<const Step *> m_steps;
    mutable std::array<std::atomic<Table *>, MaxGroupedTicket + 1> m_tables {};
    mutable std::mutex m_making;
    mutable std::vector<std::unique_ptr<Table>> m_owned;
};

FilterProgram::FilterProgram(std::span<const TFilters_Structure> filters, const LotteryParameters &lottery,
                             std::span<const int> rule)
    : m_filterCount(int(filters.size()))
    , m_hitWords((int(filters.size()) + 63) / 64)
{
    std::vector<const TFilters_Structure *> records;
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (!isEvaluatedTag(filters[i].Tag))
            continue;
        Step step = compileStep(filters[i], lottery);
        step.filter = int(i);
        m_steps.push_back(std::move(step));
        records.push_back(&filters[i]);
    }
    for (int hits = 0; hits <= m_filterCount; ++hits)
        m_ruleAllows.push_back(ruleAllows(rule, hits, m_filterCount));

    for (std::size_t s = 0; s < m_steps.size(); ++s) {
        const Step &step = m_steps[s];
        Feature feature;
        std::vector<int> positions;
        if (step.test == testPlace && step.place >= 0) {
            m_places.push_back(&step);
            continue;
        }
        if (!featureOf(*records[s], step, feature, positions)) {
            m_direct.push_back(&step);
            continue;
        }
        auto group = std::find_if(m_groups.begin(), m_groups.end(),
                                  [&](const std::unique_ptr<Group> &g) { return g->takes(feature, positions); });
        if (group == m_groups.end()) {
            m_groups.push_back(std::make_unique<Group>(feature, std::move(positions), m_hitWords));
            group = m_groups.end() - 1;
        }
        (*group)->add(&step);
    }
    std::stable_sort(m_groups.begin(), m_groups.end(),
                     [](const std::unique_ptr<Group> &a, const std::unique_ptr<Group> &b) {
                         return a->positions() < b->positions();
                     });
}

FilterProgram::~FilterProgram() = default;

bool FilterProgram::judge(std::span<const int> ticket, std::uint64_t *hits) const noexcept
{
    if (ticket.size() <= std::size_t(MaxGroupedTicket)
        && std::all_of(ticket.begin(), ticket.end(), [](int n) { return std::uint32_t(n) <= 9u; }))
        return judgeDigits(ticket, hits);
    std::fill(hits, hits + m_hitWords, 0);
    int count = 0;
    for (const Step &step : m_steps) {
        if (meets(step, ticket) == step.hold) {
            hits[step.filter / 64] |= std::uint64_t(1) << (step.filter % 64);
            ++count;
        }
    }
    return m_ruleAllows[std::size_t(count)];
}

bool FilterProgram::judgeDigits(std::span<const int> ticket, std::uint64_t *hits) const noexcept
{
    std::fill(hits, hits + m_hitWords, 0);
    // The groups stand by their positions: those of one positions list share
    // the numbers taken there.
    std::array<int, MaxFeatureNumbers> digits;
    int count = 0;
    const std::vector<int> *taken = nullptr;
    for (const std::unique_ptr<Group> &group : m_groups) {
        if (!taken || group->positions() != *taken) {
            taken = &group->positions();
            Group::project(ticket, *taken, digits, count);
        }
        group->judge(ticket, digits, count, hits);
    }
    for (const Step *step : m_places) {
        if (testPlace(*step, ticket) == step->hold)
            hits[step->filter / 64] |= std::uint64_t(1) << (step->filter % 64);
    }
    for (const Step *step : m_direct) {
        if (meets(*step, ticket) == step->hold)
            hits[step->filter / 64] |= std::uint64_t(1) << (step->filter % 64);
    }
    int hitCount = 0;
    for (int w = 0; w < m_hitWords; ++w)
        hitCount += measure::bitCount(hits[w]);
    return m_ruleAllows[std::size_t(hitCount)];
}
