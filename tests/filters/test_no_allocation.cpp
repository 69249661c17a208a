// The predicates run millions of times per filtering run: once the caller's
// lists exist, no call may touch the heap. This file counts every allocation
// of the test program to check that.

#include "FiltersTestSupport.h"
#include "U_filters.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Counts every call to the replaced operator new below. It is atomic so increments from any thread
// are kept.
std::atomic<long> g_allocations {0};
}

void *operator new(std::size_t size)
{
    ++g_allocations;
    // malloc(0) may return null, which would read as failure. Asking for one byte keeps a
    // zero-size request valid.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Both delete forms free what the malloc-based new returns, so no block reaches a deallocator that
// did not allocate it.
void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

TEST(NoAllocation, PredicatesLeaveTheHeapAlone)
{
    const LotteryParameters lottery = lotteryOf(9, {1, 1, 5, 9});
    const std::vector<int> ticket = {1, 2, 3, 4, 1000, 2000};
    const std::vector<int> positions = {1, 2, 3, 4, 5, 6, 7, 0};
    const std::vector<int> allowed = {0, 2, 4};
    const std::vector<int> keys = {1, 2, 3, 4, 5, 9};
    const std::vector<std::vector<int>> entryPositions(6, positions);
    const std::vector<std::vector<int>> entryValues(6, allowed);
    const std::vector<int> rule = {MatchAll};
    std::vector<int> v;
    // Reserved for all eight positions, so refilling v inside the loop never needs to grow it.
    v.reserve(positions.size());

    // Taken after all setup, so only allocations made by the calls below are counted.
    const long before = g_allocations;
    int passes = 0;
    for (const FilterKind &kind : filterKinds()) {
        if (!kind.predicate)
            continue;
        // Positions 7 and 0 fall outside the six-number ticket, so v receives the ticket's six
        // numbers, including 1000 and 2000.
        GetPositionNumbers(ticket, positions, v);
        passes += kind.predicate(v, allowed, lottery) ? 1 : 0;
    }
    passes += CheckSuccessive2(v, allowed) + CheckSuccessive5(v, allowed) + CheckHighNumbersSum(v, allowed)
        + CheckLowNumbersSum(v, allowed, 9) + CheckOddNumbersSum(v, allowed) + CheckEvenNumbersSum(v, allowed)
        + CheckPrimeSum(v, allowed);
    passes += CheckThousand(ticket, allowed) + CheckHundred(ticket, allowed, 4) + CheckTen(ticket, allowed, 3)
        + CheckUnits(ticket, allowed, 4);
    for (const int kind : {22, 23, 24})
        passes += checkAdvEntries(kind, ticket, keys, entryPositions, entryValues, rule, 9) ? 1 : 0;
    EXPECT_EQ(g_allocations - before, 0);
    // At least one predicate must pass, which shows the loop reached predicates that return true.
    EXPECT_GT(passes, 0);
}

} // namespace
