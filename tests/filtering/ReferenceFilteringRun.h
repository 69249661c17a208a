// The filtering run written the plainest way, a byte at a time into memory:
// what FilterTicketPool must give for any pool, however fast it gets. Every
// reading rule is kept as the run has it, the odd ones included, so that a
// faster run can be compared with it byte for byte.
#pragma once

#include "U_FilterEval.h"
#include "U_PoolFormat.h"
#include "U_PoolReader.h"
#include "U_ThreadFiltering.h"

#include <QByteArray>

#include <vector>

namespace reference {

struct Run
{
    QByteArray pool; // the rewritten pool
    FilteringOutcome outcome;
    std::vector<int> hitCounts; // each filter's HitCount after the run
};

inline bool passesRule(const std::vector<int> &rule, int hits, int filterCount)
{
    if (rule.size() == 1) {
        if (rule[0] == MatchAny)
            return hits > 0;
        if (rule[0] == MatchAll)
            return hits == filterCount;
        return hits == rule[0];
    }
    for (const int allowed : rule) {
        if (hits == allowed)
            return true;
    }
    return false;
}

// The filters are taken by value: their HitCount grows from what it was, as
// the run's does. With abort set every ticket keeps the mark it had.
inline Run filteringRun(const QByteArray &pool, const std::vector<int> &rule, std::vector<TFilters_Structure> filters,
                        const LotteryParameters &lottery, bool abort)
{
    Run run;
    FilterEvaluator evaluator(lottery);
    // Tags that are never evaluated still count for "AND".
    const int filterCount = int(filters.size());
    std::vector<int> ticket;
    NumberText number;
    bool passedBefore = true;
    int onPage = 0;

    for (const char c : pool) {
        if (c == '\0' || c == '\n')
            break;
        if (c == TicketPool::NumberEnd || c == ' ' || c == '\r') {
            run.pool += c;
            ticket.push_back(number.take());
            continue;
        }
        if (c == TicketPool::PassedMark || c == TicketPool::FailedMark) {
            // The mark is not copied; it drops the text of the number it interrupts.
            number.take();
            passedBefore = c == TicketPool::PassedMark;
            continue;
        }
        if (c == TicketPool::PageMark)
            continue;
        if (c != TicketPool::TicketEnd) {
            run.pool += c;
            number.add(static_cast<unsigned char>(c));
            continue;
        }

        // A ticket end: an unfinished number's text is left for the next ticket.
        ++run.outcome.tickets;
        bool passed = passedBefore;
        if (abort) {
            run.outcome.aborted = true;
        } else {
            int hits = 0;
            for (TFilters_Structure &filter : filters) {
                if (!isEvaluatedTag(filter.Tag))
                    continue;
                if (evaluator.passes(filter, ticket) == filter.Hold) {
                    ++filter.HitCount;
                    ++hits;
                }
            }
            passed = passesRule(rule, hits, filterCount);
        }
        if (!passed)
            ++run.outcome.failed;
        run.pool += passed ? TicketPool::PassedMark : TicketPool::FailedMark;
        run.pool += TicketPool::TicketEnd;
        if (++onPage == TicketPool::TicketsPerPage) {
            run.pool += TicketPool::PageMark;
            onPage = 0;
        }
        passedBefore = true;
        ticket.clear();
    }
    // A shorter last page is closed too, after any bytes past the last ticket end.
    if (onPage > 0)
        run.pool += TicketPool::PageMark;
    for (const TFilters_Structure &filter : filters)
        run.hitCounts.push_back(filter.HitCount);
    return run;
}

} // namespace reference
