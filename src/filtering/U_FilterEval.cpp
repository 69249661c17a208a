#include "U_FilterEval.h"

#include <array>

namespace {

// The simple predicates by tag, looked up once for the whole program: the
// ticket loop asks for one per ticket and filter.
SimplePredicate simplePredicate(int tag)
{
    static const std::array<SimplePredicate, 46> byTag = [] {
        std::array<SimplePredicate, 46> table {};
        for (const FilterKind &kind : filterKinds()) {
            if (kind.tag >= 0 && kind.tag < int(table.size()))
                table[std::size_t(kind.tag)] = kind.predicate;
        }
        return table;
    }();
    return tag >= 0 && tag < int(byTag.size()) ? byTag[std::size_t(tag)] : nullptr;
}

} // namespace

bool isEvaluatedTag(int tag)
{
    return (tag >= 1 && tag <= 39) || (tag >= 41 && tag <= 45);
}

bool FilterEvaluator::passes(const TFilters_Structure &filter, std::span<const int> ticket) noexcept
{
    try {
        if (filter.Tag >= 22 && filter.Tag <= 39)
            return passesComplex(filter, ticket);
        return passesBase(filter, ticket);
    } catch (...) {
        // A measure that cannot be taken on this ticket fails the filter; the run goes on.
        return false;
    }
}

bool FilterEvaluator::passesBase(const TFilters_Structure &filter, std::span<const int> ticket)
{
    const std::span<const int> allowed = filter.Values;
    const int tag = filter.Tag;
    // The place kinds read a fixed place of the whole ticket; a ticket too
    // short for it fails instead of raising.
    if (tag >= 41 && tag <= 44) {
        if (tag == 41)
            return !ticket.empty() && CheckThousand(ticket, allowed);
        const int match = m_parameters.positions;
        if (match != 3 && match != 4)
            return false;
        const std::size_t place = std::size_t(tag - 42 + (match == 4 ? 1 : 0));
        if (place >= ticket.size())
            return false;
        if (tag == 42)
            return CheckHundred(ticket, allowed, match);
        if (tag == 43)
            return CheckTen(ticket, allowed, match);
        return CheckUnits(ticket, allowed, match);
    }

    GetPositionNumbers(ticket, filter.Positions, m_numbers);
    const SimplePredicate predicate = simplePredicate(tag);
    return predicate && predicate(m_numbers, allowed, m_parameters);
}

bool FilterEvaluator::passesComplex(const TFilters_Structure &filter, std::span<const int> ticket)
{
    switch (filter.Tag) {
    case 22:
    case 23:
    case 24:
        return checkAdvEntries(filter.Tag, ticket, filter.EntryKeys, filter.EntryPositions, filter.EntryValues,
                               filter.MatchRule, m_parameters.maxNumber);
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
        return CheckNumberGroups(ticket, filter.EntryNumbers, filter.EntryPositions, filter.EntryValues,
                                 filter.MatchRule);
    case 27:
        return CheckMustContain(ticket, filter.EntryNumbers, filter.EntryPositions, filter.MatchRule);
    case 28:
        return CheckLockedNumbers(ticket, filter.EntryKeys, filter.EntryPositions, filter.EntryNumbers,
                                  filter.EntryValues, filter.MatchRule);
    case 38: {
        // The listed drawings are hashed once per filter, not compared one by one per ticket.
        auto set = m_histories.find(&filter);
        if (set == m_histories.end())
            set = m_histories.emplace(&filter, HistoryDrawingSet(filter.EntryNumbers, filter.Positions)).first;
        return CheckHistoryDrawings(ticket, set->second);
    }
    default:
        return false;
    }
}
