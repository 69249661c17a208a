#include "U_VerdictCache.h"

#include <thread>

VerdictCache::Table::Table(const FilterProgram &program, std::uint32_t values)
    : m_program(program)
    , m_states(std::make_unique<std::atomic<std::uint8_t>[]>(values))
    , m_hits(std::make_unique_for_overwrite<std::uint64_t[]>(std::size_t(values) * std::size_t(program.hitWords())))
{ }

bool VerdictCache::Table::judge(std::uint32_t digits, std::span<const int> ticket) noexcept
{
    std::uint8_t state = Unknown;
    if (m_states[digits].compare_exchange_strong(state, Judging, std::memory_order_acquire)) {
        const bool passed
            = m_program.judge(ticket, m_hits.get() + std::size_t(digits) * std::size_t(m_program.hitWords()));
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
    : m_program(program)
{ }

VerdictCache::Table &VerdictCache::table(int count)
{
    const std::lock_guard lock(m_lock);
    std::unique_ptr<Table> &table = m_tables[std::size_t(count)];
    if (!table)
        table = std::make_unique<Table>(m_program, valuesOf(count));
    return *table;
}

const VerdictCache::Table *VerdictCache::existingTable(int count) const
{
    const std::lock_guard lock(m_lock);
    return m_tables[std::size_t(count)].get();
}
