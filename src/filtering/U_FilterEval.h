// Whether one ticket passes one compiled filter, for every kind of filter.
// Runs on the filtering worker for every ticket and filter: it reads only its
// arguments and the lottery parameters it was given, allocates nothing per
// call once warmed up, and never throws. A measure that is not defined for the
// numbers given (an average of nothing, a place the ticket lacks) fails the
// filter for that ticket.
#pragma once

#include "U_filters.h"

#include <span>
#include <unordered_map>
#include <vector>

// Tags that a run evaluates; any other tag (40 included) never gives a hit.
bool isEvaluatedTag(int tag);

class FilterEvaluator
{
public:
    explicit FilterEvaluator(LotteryParameters parameters)
        : m_parameters(std::move(parameters))
    { }

    // True when the ticket passes the filter (meets its condition).
    bool passes(const TFilters_Structure &filter, std::span<const int> ticket) noexcept;

private:
    bool passesBase(const TFilters_Structure &filter, std::span<const int> ticket);
    bool passesComplex(const TFilters_Structure &filter, std::span<const int> ticket);

    LotteryParameters m_parameters;
    std::vector<int> m_numbers; // the ticket's numbers at a filter's positions
    // The run's records outlive the evaluator; a record's drawings are hashed on first use.
    std::unordered_map<const TFilters_Structure *, HistoryDrawingSet> m_histories;
};
