// Compiled filter records, tickets and lottery parameters made from fuzz
// choices: mostly the digits and positions of a Pick 3 / Pick 4 game, now and
// then a large or negative number, lists of any length up to a few, and the
// entry lists of the complex kinds not always of one length.
#pragma once

#include "FuzzSupport.h"
#include "U_filters.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

inline int someNumber(FuzzedDataProvider &in)
{
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0:
    case 1:
    case 2:
    case 3:
        return in.ConsumeIntegralInRange(0, 9);
    case 4:
        return in.ConsumeIntegralInRange(0, 70);
    case 5:
        return in.ConsumeIntegralInRange(-3, 130);
    case 6:
        return in.ConsumeIntegralInRange(0, 5);
    default:
        return in.ConsumeIntegral<int>();
    }
}

inline std::vector<int> someList(FuzzedDataProvider &in, std::size_t most)
{
    std::vector<int> list(in.ConsumeIntegralInRange<std::size_t>(0, most));
    for (int &n : list)
        n = someNumber(in);
    return list;
}

// Positions are 1-based; 0, 5 and beyond are outside a Pick 4 ticket.
inline std::vector<int> somePositions(FuzzedDataProvider &in, std::size_t most)
{
    std::vector<int> list(in.ConsumeIntegralInRange<std::size_t>(0, most));
    for (int &n : list)
        n = in.ConsumeIntegralInRange(0, 9) < 8 ? in.ConsumeIntegralInRange(1, 4) : someNumber(in);
    return list;
}

inline std::vector<std::vector<int>> someLists(FuzzedDataProvider &in, std::size_t count, std::size_t most,
                                               bool positions = false)
{
    std::vector<std::vector<int>> lists(count);
    for (std::vector<int> &list : lists)
        list = positions ? somePositions(in, most) : someList(in, most);
    return lists;
}

inline LotteryParameters someLottery(FuzzedDataProvider &in)
{
    LotteryParameters lottery;
    lottery.positions = in.ConsumeIntegralInRange(0, 9) < 8 ? in.ConsumeIntegralInRange(3, 4) : someNumber(in);
    lottery.maxNumber = in.ConsumeIntegralInRange(0, 9) < 8 ? 9 : someNumber(in);
    lottery.lastDrawn = someList(in, 5);
    return lottery;
}

inline std::vector<int> someRule(FuzzedDataProvider &in)
{
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return {MatchAll};
    case 1:
        return {MatchAny};
    default:
        return someList(in, 3);
    }
}

// The rule of a run over the hits of its filters, as filteringRule gives it:
// exactly MatchAll every filter, exactly MatchAny at least one, any other
// list the allowed numbers of hits.
inline bool runRuleHolds(const std::vector<int> &rule, int hits, int filters)
{
    if (rule == std::vector<int> {MatchAll})
        return hits == filters;
    if (rule == std::vector<int> {MatchAny})
        return hits > 0;
    return std::find(rule.begin(), rule.end(), hits) != rule.end();
}

inline TFilters_Structure someFilter(FuzzedDataProvider &in)
{
    TFilters_Structure filter;
    // Mostly a kind that exists (40 included), now and then any tag.
    filter.Tag = in.ConsumeIntegralInRange(0, 15) ? in.ConsumeIntegralInRange(1, 45) : in.ConsumeIntegral<int>();
    if (const FilterKind *kind = filterKind(filter.Tag)) {
        filter.Type = kind->type;
        if (kind->name)
            filter.Caption = QString::fromLatin1(kind->name);
    }
    filter.Hold = in.ConsumeBool();
    filter.Values = someList(in, 6);
    filter.Positions = somePositions(in, 5);
    // Entries: usually one count for every list, as the parsers make them.
    const std::size_t entries = in.ConsumeIntegralInRange<std::size_t>(0, filter.Tag == 38 ? 40 : 5);
    const bool aligned = in.ConsumeIntegralInRange(0, 7) != 0;
    const auto count = [&] { return aligned ? entries : in.ConsumeIntegralInRange<std::size_t>(0, 5); };
    filter.EntryKeys.resize(count());
    for (int &key : filter.EntryKeys)
        key = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 9) : someNumber(in);
    filter.EntryNumbers = someLists(in, count(), filter.Tag == 38 ? 5 : 4);
    filter.EntryPositions = someLists(in, count(), 4, true);
    filter.EntryValues = someLists(in, count(), 3);
    filter.MatchRule = someRule(in);
    return filter;
}

inline std::vector<int> someTicket(FuzzedDataProvider &in)
{
    return someList(in, 8);
}

inline QString dump(const TFilters_Structure &f)
{
    return QStringLiteral("tag %1 hold %2 values %3 positions %4 keys %5 numbers %6 entry positions %7 entry values "
                          "%8 rule %9")
        .arg(QString::number(f.Tag), f.Hold ? QStringLiteral("1") : QStringLiteral("0"),
             dump(std::span<const int>(f.Values)), dump(std::span<const int>(f.Positions)),
             dump(std::span<const int>(f.EntryKeys)), dump(f.EntryNumbers), dump(f.EntryPositions), dump(f.EntryValues),
             dump(std::span<const int>(f.MatchRule)));
}

inline QString dump(const LotteryParameters &lottery)
{
    return QStringLiteral("lottery of %1 positions, highest %2, last drawn %3")
        .arg(lottery.positions)
        .arg(lottery.maxNumber)
        .arg(dump(std::span<const int>(lottery.lastDrawn)));
}
