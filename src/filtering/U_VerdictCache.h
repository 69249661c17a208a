// The verdicts of a run by ticket value. A ticket of up to five numbers from
// 0 to 9 is one of 111,111 values, however many lines a pool has, and every
// verdict depends on the ticket's numbers alone: each value is judged once,
// on first sight, with its hit bits kept for the counts at the end.
//
// A cache can serve one run after another: its tables are made for the
// counts of numbers met and kept, and a run forgets only the values it
// judged, so that a run of a small pool costs what it meets and not the
// size of the tables.
#pragma once

#include "U_FilterProgram.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

class VerdictCache
{
public:
    static constexpr int MaxNumbers = 5;

    // The values of tickets of count numbers: 10 to the count.
    static constexpr std::uint32_t valuesOf(int count) noexcept
    {
        std::uint32_t values = 1;
        for (int i = 0; i < count; ++i)
            values *= 10;
        return values;
    }

    // The ticket's numbers as the digits of one decimal number; false for a
    // ticket that the cache does not hold.
    static bool digitsOf(std::span<const int> ticket, std::uint32_t &digits) noexcept
    {
        if (ticket.size() > std::size_t(MaxNumbers))
            return false;
        digits = 0;
        for (const int n : ticket) {
            if (std::uint32_t(n) > 9u)
                return false;
            digits = digits * 10 + std::uint32_t(n);
        }
        return true;
    }

    // The verdicts of the tickets of one count of numbers, by their digits.
    class Table
    {
    public:
        explicit Table(std::uint32_t values);

        // Whether the ticket of those digits passes the run's rule. Several
        // threads may ask at once while the cache is shared.
        bool passes(std::uint32_t digits, std::span<const int> ticket) noexcept
        {
            const std::uint8_t state = m_states[digits].load(std::memory_order_acquire);
            if (state >= Passed)
                return state == Passed;
            return judge(digits, ticket);
        }

        // The hit bits of digits that were asked for, once every thread
        // that asked is done.
        const std::uint64_t *hitsOf(std::uint32_t digits) const noexcept
        {
            return m_hits.get() + std::size_t(digits) * std::size_t(m_words);
        }

        // The digits judged in this run, each once, once every thread that
        // asked is done.
        std::span<const std::uint32_t> judged() const noexcept
        {
            return {m_judged.get(), std::size_t(m_judgedCount.load(std::memory_order_acquire))};
        }

    private:
        friend class VerdictCache;
        enum State : std::uint8_t { Unknown, Judging, Passed, Failed };

        bool judge(std::uint32_t digits, std::span<const int> ticket) noexcept;
        void begin(const FilterProgram &program, bool shared);
        void forget() noexcept;

        const FilterProgram *m_program = nullptr;
        bool m_shared = true; // by several threads
        std::uint32_t m_values;
        int m_words = 0;
        int m_capacityWords = 0;
        std::unique_ptr<std::atomic<std::uint8_t>[]> m_states;
        std::unique_ptr<std::uint64_t[]> m_hits;
        std::unique_ptr<std::uint32_t[]> m_judged;
        std::atomic<std::uint32_t> m_judgedCount {0};
    };

    // A cache for one run of the program; forget() or destruction ends it.
    // The program must outlive the run.
    explicit VerdictCache(const FilterProgram &program);
    // A cache for runs to come, each begun with begin().
    VerdictCache() = default;
    VerdictCache(const VerdictCache &) = delete;
    VerdictCache &operator=(const VerdictCache &) = delete;

    // Starts a run of the program on tables that hold no verdict; unless
    // shared, one thread alone asks the cache during the run.
    void begin(const FilterProgram &program, bool shared = true);
    // From now on several threads ask, or one alone; while no thread asks.
    void share(bool shared);
    // Forgets the verdicts of the run, once no thread asks any more.
    void forget() noexcept;

    // The table of tickets of count numbers, made on first use: a pool of
    // pick tickets needs one or two of the six. Several threads may ask.
    Table &table(int count);
    // The table, or nullptr when no ticket of count numbers was asked for in
    // this run.
    const Table *existingTable(int count) const;

private:
    const FilterProgram *m_program = nullptr;
    bool m_shared = true;
    mutable std::mutex m_lock;
    std::array<std::unique_ptr<Table>, MaxNumbers + 1> m_tables;
    std::array<bool, MaxNumbers + 1> m_used {};
};
