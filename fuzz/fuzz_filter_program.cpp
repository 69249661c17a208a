// FilterProgram, the filters of a run compiled for speed, held to the plain
// definitions on filters, a lottery, a rule and tickets made from the input.
// For every ticket each filter's hit bit is whether FilterEvaluator's answer
// equals the filter's Hold (a kind the run does not evaluate is never hit),
// no other bit of the hit words is left set, and the verdict is the run's
// rule over the number of hits; the verdict cache gives a ticket it holds the
// program's verdict and hit bits, asked once or again. And every simple
// kind's measure agrees with its predicate: the predicate passes exactly when
// the measure has a value and the allowed values hold it.

#include "FilterInput.h"
#include "FuzzSupport.h"
#include "U_FilterEval.h"
#include "U_FilterProgram.h"
#include "U_VerdictCache.h"

#include <algorithm>
#include <memory>

namespace {

// Now and then a simple filter's positions repeated past the 64 numbers
// that the program measures on its stack.
void maybeStretchPositions(FuzzedDataProvider &in, TFilters_Structure &filter)
{
    if (filter.Positions.empty() || in.ConsumeIntegralInRange(0, 15) != 0)
        return;
    const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(60, 140);
    for (std::size_t i = filter.Positions.size(); i < length; ++i)
        filter.Positions.push_back(filter.Positions[i % filter.Positions.size()]);
}

// A few filters, now and then copied over and over so that the hit bits
// take more than one word.
std::vector<TFilters_Structure> someFilters(FuzzedDataProvider &in)
{
    std::vector<TFilters_Structure> filters(in.ConsumeIntegralInRange<std::size_t>(0, 6));
    for (TFilters_Structure &filter : filters) {
        filter = someFilter(in);
        maybeStretchPositions(in, filter);
    }
    if (!filters.empty() && in.ConsumeIntegralInRange(0, 7) == 0) {
        const std::size_t distinct = filters.size();
        const std::size_t total = in.ConsumeIntegralInRange<std::size_t>(60, 140);
        for (std::size_t i = distinct; i < total; ++i)
            filters.push_back(filters[i % distinct]);
    }
    return filters;
}

// The rules filteringRule makes, and lists that only look like them.
std::vector<int> someRunRule(FuzzedDataProvider &in, int filters)
{
    switch (in.ConsumeIntegralInRange(0, 6)) {
    case 0:
        return {MatchAll};
    case 1:
        return {MatchAny};
    case 2:
        return {};
    case 3:
        return {in.ConsumeBool() ? MatchAll : MatchAny, someNumber(in)};
    case 4:
        // Near every filter, where a list rule meets many copies.
        return {filters, filters - in.ConsumeIntegralInRange(1, 3)};
    default:
        return someList(in, 3);
    }
}

bool hitBit(const std::uint64_t *words, std::size_t filter)
{
    return (words[filter / 64] >> (filter % 64)) & 1U;
}

QString bitText(const std::vector<bool> &bits)
{
    QString text;
    for (const bool bit : bits)
        text += bit ? u'1' : u'0';
    return text;
}

QString dumpWords(const std::uint64_t *words, int count, std::size_t filters)
{
    std::vector<bool> bits(std::size_t(count) * 64);
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] = hitBit(words, i);
    return bitText(bits) + QStringLiteral(" (%1 filters)").arg(filters);
}

// The hit words of a ticket hold exactly the expected bits, none past the filters.
bool sameHits(const std::uint64_t *words, int count, const std::vector<bool> &expected)
{
    for (std::size_t i = 0; i < std::size_t(count) * 64; ++i) {
        if (hitBit(words, i) != (i < expected.size() && expected[i]))
            return false;
    }
    return true;
}

// The ticket as the cache's digits, if the cache holds it: at most five
// numbers, each from 0 to 9.
bool plainDigits(const std::vector<int> &ticket, std::uint32_t &digits)
{
    if (ticket.size() > 5)
        return false;
    digits = 0;
    for (const int n : ticket) {
        if (n < 0 || n > 9)
            return false;
        digits = digits * 10 + std::uint32_t(n);
    }
    return true;
}

void checkProgram(FuzzedDataProvider &in, const LotteryParameters &lottery)
{
    const std::vector<TFilters_Structure> filters = someFilters(in);
    const int n = int(filters.size());
    const std::vector<int> rule = someRunRule(in, n);
    std::vector<std::vector<int>> tickets(in.ConsumeIntegralInRange<std::size_t>(1, 8));
    for (std::vector<int> &ticket : tickets)
        ticket = someTicket(in);

    QStringList filterTexts;
    for (std::size_t f = 0; f < filters.size() && f < 8; ++f)
        filterTexts.append(dump(filters[f]));
    if (filters.size() > 8)
        filterTexts.append(QStringLiteral("... (%1 filters, the first ones repeated)").arg(filters.size()));
    const QString run = QStringLiteral("%1\nrule %2\n%3")
                            .arg(dump(lottery), dump(std::span<const int>(rule)), filterTexts.join(u'\n'));

    const FilterProgram program(filters, lottery, rule);
    const int words = (n + 63) / 64;
    FUZZ_CHECK(program.filterCount() == n && program.hitWords() == words,
               run
                   + QStringLiteral("\nthe program has %1 filters in %2 words")
                         .arg(program.filterCount())
                         .arg(program.hitWords()));
    VerdictCache cache(program);
    FilterEvaluator evaluator(lottery);

    std::vector<std::vector<bool>> expectedHits(tickets.size());
    std::vector<bool> expectedVerdicts(tickets.size());
    for (std::size_t t = 0; t < tickets.size(); ++t) {
        const std::vector<int> &ticket = tickets[t];
        std::vector<bool> &expected = expectedHits[t];
        int hits = 0;
        for (const TFilters_Structure &filter : filters) {
            const bool hit = isEvaluatedTag(filter.Tag) && evaluator.passes(filter, ticket) == filter.Hold;
            expected.push_back(hit);
            hits += hit ? 1 : 0;
        }
        const bool allowed = runRuleHolds(rule, hits, n);
        expectedVerdicts[t] = allowed;
        const QString context = run
            + QStringLiteral("\nticket %1: hits %2, %3 of them, the rule %4 it")
                  .arg(dump(std::span<const int>(ticket)), bitText(expected))
                  .arg(hits)
                  .arg(allowed ? QStringLiteral("passes") : QStringLiteral("fails"));

        // Exactly the hit words: a write past them is ASan's to catch. They
        // start with every bit set, as a reused buffer holds an earlier
        // ticket's bits.
        const auto bits = std::make_unique<std::uint64_t[]>(std::size_t(words));
        std::fill(bits.get(), bits.get() + words, ~std::uint64_t(0));
        const bool verdict = program.judge(ticket, bits.get());
        FUZZ_CHECK(
            sameHits(bits.get(), words, expected),
            context + QStringLiteral("\nthe program's hit bits %1").arg(dumpWords(bits.get(), words, filters.size())));
        FUZZ_CHECK(verdict == allowed, context + QStringLiteral("\nthe program's verdict %1").arg(verdict));

        std::uint32_t digits = 0;
        const bool held = VerdictCache::digitsOf(ticket, digits);
        std::uint32_t plain = 0;
        const bool plainHeld = plainDigits(ticket, plain);
        FUZZ_CHECK(held == plainHeld && (!held || digits == plain),
                   context
                       + QStringLiteral("\nthe cache's digits %1 (held %2), plainly %3 (held %4)")
                             .arg(digits)
                             .arg(held)
                             .arg(plain)
                             .arg(plainHeld));
        if (held) {
            VerdictCache::Table &table = cache.table(int(ticket.size()));
            const bool cached = table.passes(digits, ticket);
            FUZZ_CHECK(cached == allowed, context + QStringLiteral("\nthe cache's verdict %1").arg(cached));
            FUZZ_CHECK(sameHits(table.hitsOf(digits), words, expected),
                       context
                           + QStringLiteral("\nthe cache's hit bits %1")
                                 .arg(dumpWords(table.hitsOf(digits), words, filters.size())));
        }
    }

    // Asked again, the cache answers from what it keeps; a ticket given twice
    // was already answered so above.
    for (std::size_t t = 0; t < tickets.size(); ++t) {
        std::uint32_t digits = 0;
        if (!VerdictCache::digitsOf(tickets[t], digits))
            continue;
        const VerdictCache::Table *table = cache.existingTable(int(tickets[t].size()));
        FUZZ_CHECK(table, run + QStringLiteral("\nno table for ticket %1").arg(dump(std::span<const int>(tickets[t]))));
        const bool cached = cache.table(int(tickets[t].size())).passes(digits, tickets[t]);
        FUZZ_CHECK(cached == expectedVerdicts[t] && sameHits(table->hitsOf(digits), words, expectedHits[t]),
                   run
                       + QStringLiteral("\nticket %1 asked again: verdict %2, hit bits %3; expected %4, %5")
                             .arg(dump(std::span<const int>(tickets[t])))
                             .arg(cached)
                             .arg(dumpWords(table->hitsOf(digits), words, filters.size()), bitText(expectedHits[t]))
                             .arg(expectedVerdicts[t]));
    }
}

// Numbers for a measure: now and then many, past the stack buffers of the
// distinct counts.
std::vector<int> someMeasured(FuzzedDataProvider &in)
{
    std::vector<int> v = someList(in, 8);
    if (!v.empty() && in.ConsumeIntegralInRange(0, 7) == 0) {
        // The numbers again and again, each round moved by a step (wrapping
        // as the program's sums do).
        const std::size_t given = v.size();
        const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(20, 300);
        const std::uint32_t step = in.ConsumeIntegralInRange(0u, 3u);
        for (std::size_t i = given; i < length; ++i)
            v.push_back(int(std::uint32_t(v[i % given]) + step * std::uint32_t(i / given)));
    }
    return v;
}

void checkMeasures(FuzzedDataProvider &in, const LotteryParameters &lottery)
{
    const std::vector<int> v = someMeasured(in);
    const std::vector<int> allowed = someList(in, 6);
    for (const FilterKind &kind : filterKinds()) {
        const QString context
            = QStringLiteral("kind %1, %2\nnumbers %3\nallowed %4")
                  .arg(kind.tag)
                  .arg(dump(lottery), dump(std::span<const int>(v)), dump(std::span<const int>(allowed)));
        FUZZ_CHECK(!kind.predicate == !kind.measure,
                   context + QStringLiteral("\nthe kind has a predicate or a measure, not both"));
        if (!kind.predicate)
            continue;
        const std::optional<int> m = kind.measure(v, lottery);
        // The allowed values as given, with the measure and without it.
        std::vector<std::vector<int>> lists = {allowed, allowed, {}};
        lists[1].push_back(m.value_or(0));
        for (const int value : allowed) {
            if (!m || value != *m)
                lists[2].push_back(value);
        }
        for (const std::vector<int> &list : lists) {
            const bool holds = m && std::find(list.begin(), list.end(), *m) != list.end();
            const bool passes = kind.predicate(v, list, lottery);
            FUZZ_CHECK(
                passes == holds,
                context
                    + QStringLiteral("\nmeasure %1; with allowed %2 the predicate says %3")
                          .arg(m ? QString::number(*m) : QStringLiteral("none"), dump(std::span<const int>(list)))
                          .arg(passes));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return -1;
    FuzzedDataProvider in(data, size);
    const LotteryParameters lottery = someLottery(in);
    checkMeasures(in, lottery);
    checkProgram(in, lottery);
    return 0;
}
