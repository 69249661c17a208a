// The filter engine: the table of filter kinds and sub-kinds, the compiled
// filter record, the predicates that decide whether one combination passes a
// filter, the parsers of the complex filters' condition memos, the match rule
// and (U_series.h) the measure series over past drawings. No window code: the
// predicates run on the filtering worker thread, take their lists by
// reference and allocate nothing per call.
#pragma once

#include "LotteryParameters.h"
#include "U_measures.h"
#include "U_series.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <type_traits>
#include <vector>

// A MatchRule of exactly one of these values: every item / at least one item.
inline constexpr int MatchAll = 1000001;
inline constexpr int MatchAny = 1000000;

// One checked row of table Filters, compiled for a filtering run.
struct TFilters_Structure
{
    std::vector<int> Values; // allowed values of a simple filter
    std::vector<int> Positions; // 1-based; a simple filter's, or Delete History Drawings'
    bool Hold = false;
    int Tag = 0;
    int Type = 0;
    QString Caption;
    int HitCount = 0;
    std::vector<int> EntryKeys; // sub-kind codes (type 2) or locked numbers
    std::vector<std::vector<int>> EntryNumbers;
    std::vector<std::vector<int>> EntryPositions;
    std::vector<std::vector<int>> EntryValues;
    std::vector<int> MatchRule;
};

using IntLists = std::span<const std::vector<int>>;
// A simple kind's predicate: the numbers at the filter's positions, the
// allowed values, and the lottery, on which a few measures depend.
using SimplePredicate
    = bool (*)(std::span<const int> v, std::span<const int> allowed, const LotteryParameters &lottery);

// A simple kind's measure of the numbers at the filter's positions; no value
// where the measure is not defined for them. The kind's predicate passes
// exactly when the allowed values hold the measure.
using SimpleMeasure = std::optional<int> (*)(std::span<const int> v, const LotteryParameters &lottery);

struct FilterKind
{
    int tag;
    const char *name; // nullptr for the place kinds 41 to 44
    int type; // the rows' Condition_Type: 1 simple, 2 and 3 complex
    SimplePredicate predicate; // tags 1 to 21 and 45 only
    SimpleMeasure measure; // the same tags
};

// Every kind in tag order; no kind has tag 40.
std::span<const FilterKind> filterKinds();
// nullptr for a tag that names no kind.
const FilterKind *filterKind(int tag);

// One sub-kind of the entry kinds 22, 23 and 24; its code is its 1-based
// place in its kind's list.
struct SubKind
{
    int code;
    const char *name;
    int (*measure)(const PositionView &v, int maxNumber);
};

// The sub-kinds of kind 22, 23 or 24 in code order; empty for any other kind.
std::span<const SubKind> subKinds(int kind);
// The code of the sub-kind of kind named exactly name, or 0.
int subKindCode(int kind, QStringView name);

std::vector<int> GetPositionNumbers(std::span<const int> numbers, std::span<const int> positions);
// The same into out, which keeps its capacity from call to call.
void GetPositionNumbers(std::span<const int> numbers, std::span<const int> positions, std::vector<int> &out);

// Simple predicates: v is the combination's numbers at the filter's positions.
// maxNumber is the lottery's highest number, lastDrawn the numbers of the
// drawing chosen in the main window. A measure that needs more numbers than v
// holds fails.
bool CheckOdd(std::span<const int> v, std::span<const int> allowed);
bool CheckEven(std::span<const int> v, std::span<const int> allowed);
bool CheckHigh(std::span<const int> v, std::span<const int> allowed, int maxNumber);
bool CheckLow(std::span<const int> v, std::span<const int> allowed);
bool CheckPrime(std::span<const int> v, std::span<const int> allowed);
bool CheckNumberSum(std::span<const int> v, std::span<const int> allowed);
bool CheckHighNumbersSum(std::span<const int> v, std::span<const int> allowed);
bool CheckLowNumbersSum(std::span<const int> v, std::span<const int> allowed, int maxNumber);
bool CheckOddNumbersSum(std::span<const int> v, std::span<const int> allowed);
bool CheckEvenNumbersSum(std::span<const int> v, std::span<const int> allowed);
bool CheckPrimeSum(std::span<const int> v, std::span<const int> allowed);
bool CheckAverageValue(std::span<const int> v, std::span<const int> allowed);
bool CheckUnitNumberSum(std::span<const int> v, std::span<const int> allowed);
bool CheckUnitNumberDifferent(std::span<const int> v, std::span<const int> allowed);
bool CheckSuccessive(std::span<const int> v, std::span<const int> allowed);
bool CheckSuccessiveGroups(std::span<const int> v, std::span<const int> allowed);
bool CheckSuccessive2(std::span<const int> v, std::span<const int> allowed);
bool CheckSuccessive3(std::span<const int> v, std::span<const int> allowed);
bool CheckSuccessive4(std::span<const int> v, std::span<const int> allowed);
bool CheckSuccessive5(std::span<const int> v, std::span<const int> allowed);
bool CheckOddSuccessive(std::span<const int> v, std::span<const int> allowed);
bool CheckEvenSuccessive(std::span<const int> v, std::span<const int> allowed);
bool CheckMinimumNumber(std::span<const int> v, std::span<const int> allowed);
bool CheckMaximumNumber(std::span<const int> v, std::span<const int> allowed);
bool CheckFirstLastDistance(std::span<const int> v, std::span<const int> allowed);
bool CheckMaxDistance(std::span<const int> v, std::span<const int> allowed);
bool CheckSmallestDistance(std::span<const int> v, std::span<const int> allowed);
bool CheckDifferentDistance(std::span<const int> v, std::span<const int> allowed);
bool CheckAC(std::span<const int> v, std::span<const int> allowed);
bool CheckSameLastDrawn(std::span<const int> v, std::span<const int> allowed, std::span<const int> lastDrawn);
bool CheckDifferentNumberCount(std::span<const int> v, std::span<const int> allowed);

// A simple predicate as a kind's predicate: it takes from the lottery what its
// measure depends on, the highest number or the last drawing, if anything.
template<auto Check>
bool kindPredicate(std::span<const int> v, std::span<const int> allowed, const LotteryParameters &lottery)
{
    using Span = std::span<const int>;
    if constexpr (std::is_invocable_v<decltype(Check), Span, Span>)
        return Check(v, allowed);
    else if constexpr (std::is_invocable_v<decltype(Check), Span, Span, int>)
        return Check(v, allowed, lottery.maxNumber);
    else
        return Check(v, allowed, Span(lottery.lastDrawn));
}

// The 0-based place that the place kind of tag 41 to 44 reads in a lottery of
// match positions, or -1 where the lottery has no such place (the thousands
// place is always the first number).
int placeIndex(int tag, int match);
// combination[place]; std::out_of_range("vector") when it has no such place.
int numberAtPlace(std::span<const int> combination, std::size_t place);

// Place predicates on the whole combination; match is the lottery's number of
// positions. With a non-empty allowed list a missing place throws
// std::out_of_range("vector").
bool CheckThousand(std::span<const int> combination, std::span<const int> allowed);
bool CheckHundred(std::span<const int> combination, std::span<const int> allowed, int match);
bool CheckTen(std::span<const int> combination, std::span<const int> allowed, int match);
bool CheckUnits(std::span<const int> combination, std::span<const int> allowed, int match);

// Whether k passing items of n satisfy the rule.
bool EvaluateMatchRule(std::span<const int> rule, int k, int n);

// Entry predicates of the kinds 22, 23 and 24: entry i is the sub-kind
// keys[i] tested on the combination's numbers at positions[i] against
// values[i]; the rule decides over the passing entries. An entry whose key is
// no code of the kind, or that has no lists, fails. maxNumber is the
// lottery's highest number.
bool CheckAdvNumberCount(std::span<const int> combination, std::span<const int> keys, IntLists positions,
                         IntLists values, std::span<const int> rule, int maxNumber);
bool CheckAdvNumberSum(std::span<const int> combination, std::span<const int> keys, IntLists positions, IntLists values,
                       std::span<const int> rule, int maxNumber);
bool CheckSuccessiveNumberFilter(std::span<const int> combination, std::span<const int> keys, IntLists positions,
                                 IntLists values, std::span<const int> rule, int maxNumber);
// The three above for any kind.
bool checkAdvEntries(int kind, std::span<const int> combination, std::span<const int> keys, IntLists positions,
                     IntLists values, std::span<const int> rule, int maxNumber);

// Predicates of the group kinds (25, 26, 29 to 37, 39), Must Contain the
// Numbers and Locked Numbers: entry i takes the combination's numbers at
// positions[i]; the rule decides over the passing entries. An entry without
// its lists fails. Mind the order of CheckLockedNumbers: positions before
// numbers.
bool CheckNumberGroups(std::span<const int> combination, IntLists groups, IntLists positions, IntLists counts,
                       std::span<const int> rule);
bool CheckMustContain(std::span<const int> combination, IntLists required, IntLists positions,
                      std::span<const int> rule);
bool CheckLockedNumbers(std::span<const int> combination, std::span<const int> keys, IntLists positions,
                        IntLists numbers, IntLists counts, std::span<const int> rule);

// Delete History Drawings: fails a combination that equals a listed drawing
// at every listed position. A position outside the combination or the
// drawing is unequal; an empty positions list matches every drawing.
bool CheckHistoryDrawings(std::span<const int> combination, IntLists drawings, std::span<const int> positions);

// The listed drawings of one Delete History Drawings filter, projected onto its
// positions and hashed once, so that a run over many tickets looks each ticket
// up instead of comparing it with every drawing. Build one per filter before
// the ticket loop.
class HistoryDrawingSet
{
public:
    HistoryDrawingSet(IntLists drawings, std::span<const int> positions);
    // True when the combination equals a listed drawing at every position.
    bool matches(std::span<const int> combination) const;

private:
    static constexpr std::size_t NoSlot = std::size_t(-1);
    // The slot of the numbers at the positions, or NoSlot when a position
    // lies outside them.
    std::size_t slotOf(std::span<const int> numbers) const;
    bool keyEquals(std::size_t key, std::span<const int> numbers) const;

    std::vector<int> m_positions;
    bool m_matchesEvery = false; // no positions, and at least one drawing
    std::vector<int> m_keys; // the numbers at the positions, m_positions.size() per drawing
    std::vector<std::uint32_t> m_slots; // open addressing: key index + 1, 0 for an empty slot
    int m_shift = 64; // 64 minus the bits of a slot index
};

bool CheckHistoryDrawings(std::span<const int> combination, const HistoryDrawingSet &drawings);

// Condition memo parsers. They append to the lists given (a number-list rule
// and the history positions replace theirs) and throw EConvertError on a text
// they cannot read. A head of ParseAdvCondition that names no sub-kind of the
// kind adds no entry at all, so keys and lists stay aligned.
void ParseAdvCondition(int kind, const QString &memo, std::vector<int> &keys, std::vector<std::vector<int>> &positions,
                       std::vector<std::vector<int>> &values, std::vector<int> &rule);
void ParseGroupCondition(const QString &memo, std::vector<std::vector<int>> &numbers,
                         std::vector<std::vector<int>> &positions, std::vector<std::vector<int>> &counts,
                         std::vector<int> &rule);
void ParseMustContainCondition(const QString &memo, std::vector<std::vector<int>> &numbers,
                               std::vector<std::vector<int>> &positions, std::vector<int> &rule);
void ParseLockedCondition(const QString &memo, std::vector<int> &keys, std::vector<std::vector<int>> &numbers,
                          std::vector<std::vector<int>> &positions, std::vector<std::vector<int>> &counts,
                          std::vector<int> &rule);
void ParseHistoryCondition(const QString &memo, std::vector<std::vector<int>> &drawings, std::vector<int> &positions);
