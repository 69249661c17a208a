/*
 * Caches, for each ticket count, the verdict and hit words a FilterProgram gives each digits
 * value, so a value is judged at most once per run. A Table holds one state byte and one row of
 * hit words per value, plus a list of the values judged so that forget resets only those.
 * VerdictCache creates a table for a count on first demand, under its mutex, and begins it with
 * the current program and sharing mode the first time it is taken after begin or forget. In shared
 * mode a compare-exchange on the state byte lets one thread judge a value while the others yield
 * until its verdict is stored.
 */
#include "U_VerdictCache.h"

#include <thread>

// make_unique value-initialises every state byte to zero; the judged list is left uninitialised
// because only its first m_judgedCount entries are ever read.
VerdictCache::Table::Table(std::uint32_t values)
    : m_values(values)
    , m_states(std::make_unique<std::atomic<std::uint8_t>[]>(values))
    , m_judged(std::make_unique_for_overwrite<std::uint32_t[]>(values))
{ }

void VerdictCache::Table::begin(const FilterProgram &program, bool shared)
{
    m_program = &program;
    m_shared = shared;
    m_words = program.hitWords();
    // The hit buffer only grows: a program needing fewer words per value reuses the larger one,
    // and values times words gives its size, for example 1000 values by 3 words make 3000 words.
    if (m_words > m_capacityWords) {
        // Untouched until a value is judged, so a pool of few values pays
        // for few pages.
        m_hits = std::make_unique_for_overwrite<std::uint64_t[]>(std::size_t(m_values) * std::size_t(m_words));
        m_capacityWords = m_words;
    }
}

void VerdictCache::Table::forget() noexcept
{
    // Only the values listed as judged are reset, so the cost follows the number judged, not the
    // size of the table.
    for (const std::uint32_t digits : judged())
        m_states[digits].store(Unknown, std::memory_order_relaxed);
    m_judgedCount.store(0, std::memory_order_relaxed);
}

bool VerdictCache::Table::judge(std::uint32_t digits, std::span<const int> ticket) noexcept
{
    // Each value owns m_words consecutive words: with 3 words, value 5 starts at word 15.
    std::uint64_t *hits = m_hits.get() + std::size_t(digits) * std::size_t(m_words);
    if (!m_shared) {
        // Alone, the value is known to be unjudged: no other thread to wait for.
        const bool passed = m_program->judge(ticket, hits);
        const std::uint32_t judged = m_judgedCount.load(std::memory_order_relaxed);
        m_judged[judged] = digits;
        m_judgedCount.store(judged + 1, std::memory_order_relaxed);
        m_states[digits].store(passed ? Passed : Failed, std::memory_order_relaxed);
        return passed;
    }
    std::uint8_t state = Unknown;
    // Only the thread that moves the state from Unknown to Judging judges; on failure, state
    // receives the value it found.
    if (m_states[digits].compare_exchange_strong(state, Judging, std::memory_order_acquire)) {
        const bool passed = m_program->judge(ticket, hits);
        // Each value is judged once a run, so the list cannot overflow.
        m_judged[m_judgedCount.fetch_add(1, std::memory_order_relaxed)] = digits;
        // Release publishes the hit words written by judge to threads that load the state with
        // acquire.
        m_states[digits].store(passed ? Passed : Failed, std::memory_order_release);
        return passed;
    }
    // Another thread is judging the same value: its verdict is a few
    // filters away.
    while (state < Passed) {
        std::this_thread::yield();
        state = m_states[digits].load(std::memory_order_acquire);
    }
    return state == Passed;
}

VerdictCache::VerdictCache(const FilterProgram &program)
{
    begin(program);
}

void VerdictCache::begin(const FilterProgram &program, bool shared)
{
    const std::lock_guard lock(m_lock);
    m_program = &program;
    m_shared = shared;
    // Clearing m_used makes each table begin again with the new program on its next table() call.
    m_used.fill(false);
}

void VerdictCache::share(bool shared)
{
    const std::lock_guard lock(m_lock);
    m_shared = shared;
    for (std::size_t count = 0; count < m_tables.size(); ++count) {
        // Tables not yet used this run receive the setting when table() begins them.
        if (m_used[count])
            m_tables[count]->m_shared = shared;
    }
}

void VerdictCache::forget() noexcept
{
    const std::lock_guard lock(m_lock);
    for (std::size_t count = 0; count < m_tables.size(); ++count) {
        if (m_used[count])
            m_tables[count]->forget();
    }
    m_used.fill(false);
}

VerdictCache::Table &VerdictCache::table(int count)
{
    const std::lock_guard lock(m_lock);
    std::unique_ptr<Table> &table = m_tables[std::size_t(count)];
    // Tables are kept across runs; only the first call ever allocates one, sized by
    // valuesOf(count).
    if (!table)
        table = std::make_unique<Table>(valuesOf(count));
    if (!m_used[std::size_t(count)]) {
        table->begin(*m_program, m_shared);
        m_used[std::size_t(count)] = true;
    }
    return *table;
}

const VerdictCache::Table *VerdictCache::existingTable(int count) const
{
    const std::lock_guard lock(m_lock);
    // A table not taken since the last begin or forget is reported as absent even if it exists.
    return m_used[std::size_t(count)] ? m_tables[std::size_t(count)].get() : nullptr;
}
