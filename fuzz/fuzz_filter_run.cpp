// The whole filtering run, FilterTicketPool, over a pool made of the input
// bytes and a rule, filters, a number of threads and a block size made from
// choices at the end of the input: on one thread or side by side, in one
// block or in many, the run must come out the same.
// The new pool read again holds every ticket of the old one, in order, with
// its numbers unchanged; it is a pool as the writer makes it (a "w" per
// ticket, a "p" after every 100th and after a shorter last page); the
// outcome counts the tickets read; and each ticket is marked as the filters
// and the rule judge the numbers the run reads, with the hits of every filter
// counted. The run reads as the pool reader does but for one rule: a mark
// inside a number drops the number's text gathered so far (which no writer
// makes, and only the judging sees).

#include "FilterInput.h"
#include "FuzzSupport.h"
#include "PoolReference.h"
#include "U_PoolReader.h"
#include "U_ThreadFiltering.h"

#include <algorithm>

namespace {

std::vector<PoolTicket> readTickets(QByteArrayView bytes)
{
    std::vector<PoolTicket> tickets;
    TicketPoolReader().read(bytes.data(), bytes.data() + bytes.size(),
                            [&](const std::vector<int> &numbers, bool passed) {
                                tickets.push_back({numbers, passed});
                                return true;
                            });
    return tickets;
}

// The numbers of every ticket as the run judges them.
std::vector<std::vector<int>> judgedNumbers(QByteArrayView bytes)
{
    std::vector<std::vector<int>> tickets;
    std::vector<int> numbers;
    NumberText number;
    for (const char c : bytes) {
        switch (c) {
        case '\0':
        case '\n':
            return tickets;
        case 'k':
        case ' ':
        case '\r':
            numbers.push_back(number.take());
            break;
        case 't':
        case 'y':
            number.take();
            break;
        case 'p':
            break;
        case 'w':
            tickets.push_back(numbers);
            numbers.clear();
            break;
        default:
            number.add(static_cast<unsigned char>(c));
            break;
        }
    }
    return tickets;
}

QString dump(const std::vector<PoolTicket> &tickets)
{
    QStringList shown;
    for (std::size_t i = 0; i < tickets.size() && i < 30; ++i)
        shown.append(::dump(tickets[i]));
    return u'[' + shown.join(u' ') + (tickets.size() > 30 ? QStringLiteral(" ...]") : QStringLiteral("]"))
        + QStringLiteral(" (%1 tickets)").arg(tickets.size());
}

QString someRuleText(FuzzedDataProvider &in)
{
    switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("AND");
    case 2:
        return QStringLiteral(" OR ");
    case 3:
        return QStringLiteral("1-");
    default:
        return joinNumbers(someList(in, 3));
    }
}

// One thread or several, in blocks of the default size or small enough that
// a pool of a few tickets is cut into many.
FilteringParallelism someParallelism(FuzzedDataProvider &in)
{
    FilteringParallelism parallelism;
    parallelism.threads = in.ConsumeIntegralInRange(1, 4);
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        parallelism.blockBytes = 0;
        break;
    case 1:
        parallelism.blockBytes = in.ConsumeIntegralInRange<qint64>(1, 15);
        break;
    case 2:
        parallelism.blockBytes = in.ConsumeIntegralInRange<qint64>(16, 64);
        break;
    default:
        parallelism.blockBytes = in.ConsumeIntegralInRange<qint64>(16, 4096);
        break;
    }
    return parallelism;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return -1;
    FuzzedDataProvider in(data, size);
    // The choices come from the end of the input, the pool is the rest.
    const QString ruleText = someRuleText(in);
    const LotteryParameters lottery = someLottery(in);
    std::vector<TFilters_Structure> filters(in.ConsumeIntegralInRange<std::size_t>(0, 3));
    for (TFilters_Structure &filter : filters)
        filter = someFilter(in);
    const FilteringParallelism parallelism = someParallelism(in);
    const std::vector<std::uint8_t> rest = in.ConsumeRemainingBytes<std::uint8_t>();
    const QByteArray old(reinterpret_cast<const char *>(rest.data()), qsizetype(rest.size()));

    const QString pool = scratchFile(QStringLiteral("Tickets.Txt"));
    writeScratch(pool, old);
    const std::vector<int> rule = filteringRule(ruleText);
    std::vector<TFilters_Structure> run = filters;
    const std::atomic<bool> abort {false};
    FilteringOutcome outcome;
    try {
        outcome = FilterTicketPool(pool, rule, run, lottery, abort, parallelism);
    } catch (...) {
        FUZZ_UNEXPECTED("FilterTicketPool");
    }
    const QByteArray now = readScratch(pool);

    const std::vector<PoolTicket> before = readTickets(old);
    const std::vector<PoolTicket> after = readTickets(now);
    QStringList filterTexts;
    for (const TFilters_Structure &filter : filters)
        filterTexts.append(dump(filter));
    const QString context
        = QStringLiteral("pool %1 -> %2\nrule %3 %4, %5\n%6\n%7 threads, blocks of %8 bytes\nbefore %9\nafter  %10")
              .arg(dump(old), dump(now), dump(ruleText), dump(std::span<const int>(rule)), dump(lottery),
                   filterTexts.join(u'\n'))
              .arg(parallelism.threads)
              .arg(parallelism.blockBytes)
              .arg(dump(before), dump(after));

    FUZZ_CHECK(!outcome.aborted && outcome.tickets == int(before.size()),
               context + QStringLiteral("\nthe outcome counts %1 tickets").arg(outcome.tickets));
    FUZZ_CHECK(after.size() == before.size(), context + QStringLiteral("\nthe number of tickets changed"));
    for (std::size_t i = 0; i < before.size(); ++i)
        FUZZ_CHECK(after[i].numbers == before[i].numbers,
                   context + QStringLiteral("\nticket %1 changed its numbers").arg(i + 1));

    const qsizetype pages = (qsizetype(before.size()) + 99) / 100;
    FUZZ_CHECK(now.count('w') == qsizetype(before.size()) && now.count('p') == pages && !now.contains('\0')
                   && !now.contains('\n'),
               context + QStringLiteral("\nthe new pool is no pool as the writer makes it"));

    // Each ticket judged on its numbers as the run reads them, by an evaluator of our own.
    const std::vector<std::vector<int>> judged = judgedNumbers(old);
    FUZZ_CHECK(judged.size() == before.size(), context + QStringLiteral("\nthe run reads another number of tickets"));
    FilterEvaluator evaluator(lottery);
    std::vector<int> hitCounts(filters.size());
    int failed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        int hits = 0;
        for (std::size_t f = 0; f < filters.size(); ++f) {
            if (isEvaluatedTag(filters[f].Tag) && evaluator.passes(filters[f], judged[i]) == filters[f].Hold) {
                ++hits;
                ++hitCounts[f];
            }
        }
        const bool passed = runRuleHolds(rule, hits, int(filters.size()));
        failed += passed ? 0 : 1;
        FUZZ_CHECK(
            after[i].passed == passed,
            context
                + QStringLiteral("\nticket %1 %2 is marked %3, its %4 hits make it %5")
                      .arg(i + 1)
                      .arg(::dump(before[i]), after[i].passed ? QStringLiteral("passed") : QStringLiteral("failed"))
                      .arg(hits)
                      .arg(passed ? QStringLiteral("pass") : QStringLiteral("fail")));
    }
    FUZZ_CHECK(outcome.failed == failed,
               context + QStringLiteral("\nthe outcome counts %1 failed, %2 fail").arg(outcome.failed).arg(failed));
    for (std::size_t f = 0; f < filters.size(); ++f)
        FUZZ_CHECK(run[f].HitCount == hitCounts[f],
                   context
                       + QStringLiteral("\nfilter %1 counts %2 hits, %3 tickets hit it")
                             .arg(f + 1)
                             .arg(run[f].HitCount)
                             .arg(hitCounts[f]));
    return 0;
}
