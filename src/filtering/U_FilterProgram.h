// The filters of one run compiled into a list of steps, each a direct call
// with everything it needs resolved before the first ticket: the measure of
// its kind, its positions, its allowed values as bit masks, its entry rules
// as tables, its listed drawings hashed. It gives every filter the verdict
// FilterEvaluator gives, which stays the plain definition that the tests hold
// this one to.
#pragma once

#include "U_filters.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// A set of values: a bit for each value from 0 to 63, a list for the others.
class ValueSet
{
public:
    ValueSet() = default;
    explicit ValueSet(std::span<const int> values);

    bool contains(int value) const noexcept
    {
        if (std::uint32_t(value) < 64u)
            return (m_low >> value) & 1U;
        return !m_high.empty() && containsHigh(value);
    }

private:
    bool containsHigh(int value) const noexcept;

    std::uint64_t m_low = 0;
    std::vector<int> m_high;
};

// On tickets of up to five numbers from 0 to 9 (nearly every ticket of a
// pick game), filters whose verdict depends on one feature of the numbers at
// their positions are judged by that feature: the set of those numbers, their
// multiset, the steps between neighbours, or the distances between them. A
// feature takes far fewer values than the tickets, and each value is judged
// once per run for all the filters that share it.
class FilterProgram
{
public:
    // The records and the lottery must outlive the program.
    FilterProgram(std::span<const TFilters_Structure> filters, const LotteryParameters &lottery,
                  std::span<const int> rule);
    ~FilterProgram();
    FilterProgram(const FilterProgram &) = delete;
    FilterProgram &operator=(const FilterProgram &) = delete;

    int filterCount() const noexcept { return m_filterCount; }
    // The words of a ticket's hit bits: bit i % 64 of word i / 64 for filter i.
    int hitWords() const noexcept { return m_hitWords; }

    // Sets the ticket's hit bits (a filter is hit when whether the ticket
    // meets its condition equals its Hold; a kind the run does not evaluate is
    // never hit) and returns whether the number of hits satisfies the rule.
    // Several threads may judge at once: the tables that a first judging
    // fills are filled once, whichever thread comes first.
    bool judge(std::span<const int> ticket, std::uint64_t *hits) const noexcept;

    struct Step;
    class Group;

private:
    bool judgeDigits(std::span<const int> ticket, std::uint64_t *hits) const noexcept;

    std::vector<Step> m_steps;
    std::vector<std::unique_ptr<Group>> m_groups; // the steps judged by a feature
    std::vector<const Step *> m_places; // the place kinds, on tickets of digits
    std::vector<const Step *> m_direct; // the others, on tickets of digits
    std::vector<bool> m_ruleAllows; // by number of hits
    int m_filterCount = 0;
    int m_hitWords = 0;
};
