/*
 * Tests the simple predicates, plus the kind registry, position picking, IsPrime and the place
 * predicates. Each simple predicate measures one value of the chosen numbers and passes when an
 * allowed list holds it. Table cases name a predicate, the numbers, the lottery's highest number
 * and last drawing, and the expected measure. One parameterised test turns each case into passing
 * and failing allowed lists. Random inputs check the distinct-value measures against std::set, and
 * other tests check filter tags, sub-kind codes and the out_of_range error of the place
 * predicates.
 */
#include "FiltersTestSupport.h"
#include "U_filters.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>

namespace {

// A simple predicate measuring v: passes exactly the allowed lists that hold
// the measure, or none when the measure has no value for v.
struct MeasureCase
{
    const char *name;
    // Each predicate is wrapped by kindPredicate so that all share the SimplePredicate signature.
    SimplePredicate check;
    std::vector<int> v;
    // The expected value. nullopt means the predicate has no value for v and must fail every
    // allowed list.
    std::optional<int> measure;
    // The highest number and the last drawing are handed to lotteryOf. The defaults suit most
    // cases.
    int maxNumber = 9;
    std::vector<int> lastDrawn = {};
};

void PrintTo(const MeasureCase &c, std::ostream *out)
{
    *out << c.name << " [";
    for (const int n : c.v)
        *out << ' ' << n;
    *out << " ] max " << c.maxNumber;
}

class MeasureTest : public testing::TestWithParam<MeasureCase>
{
};

TEST_P(MeasureTest, PassesExactlyTheAllowedListsHoldingTheMeasure)
{
    const MeasureCase &c = GetParam();
    const LotteryParameters lottery = lotteryOf(c.maxNumber, c.lastDrawn);
    // An empty allowed list fails every case.
    EXPECT_FALSE(c.check(c.v, {}, lottery));
    if (!c.measure) {
        // Without a value, a list running from INT_MIN through -20..40 to INT_MAX must still fail.
        std::vector<int> any = {INT_MIN, INT_MAX};
        for (int value = -20; value <= 40; ++value)
            any.push_back(value);
        EXPECT_FALSE(c.check(c.v, any, lottery));
        return;
    }
    const int m = *c.measure;
    EXPECT_TRUE(c.check(c.v, std::vector<int> {m}, lottery));
    // The measure may stand anywhere in the list, and its two neighbours alone must not pass.
    EXPECT_TRUE(c.check(c.v, std::vector<int> {m + 7, m - 3, m}, lottery));
    EXPECT_FALSE(c.check(c.v, std::vector<int> {m - 1, m + 1}, lottery));
}

// Turns the predicate name into a string for printing. The remaining arguments fill v, measure,
// maxNumber and lastDrawn, in that order.
#define CASE(check, ...)                                                                                               \
    MeasureCase                                                                                                        \
    {                                                                                                                  \
#check, kindPredicate < check>, __VA_ARGS__                                                                    \
    }

// With highest 9, High counts 5 and 9, Low only 4, High Numbers Sum adds 5 + 9 = 14, and Low
// Numbers Sum takes 4. With highest 19, High counts only 12, Low finds nothing, High Numbers Sum
// gives 5 + 12 = 17, and Low Numbers Sum keeps the 5. Odd Numbers Sum counts a repeated 3 twice (1
// + 3 + 3 = 7), and Average Value truncates 7 / 3 to 2.
INSTANTIATE_TEST_SUITE_P(
    CountsAndSums, MeasureTest,
    testing::Values(
        CASE(CheckOdd, {0, 3}, 1), CASE(CheckEven, {0, 3}, 1), CASE(CheckOdd, {}, 0), CASE(CheckHigh, {5, 4, 9}, 2),
        CASE(CheckLow, {5, 4, 9}, 1), CASE(CheckHighNumbersSum, {5, 4, 9}, 14), CASE(CheckLowNumbersSum, {5, 4, 9}, 4),
        // H is 10 here, while Low and High Numbers Sum keep their fixed 4 and 5.
        CASE(CheckHigh, {5, 12}, 1, 19), CASE(CheckLow, {5, 12}, 0, 19), CASE(CheckHighNumbersSum, {5, 12}, 17, 19),
        CASE(CheckLowNumbersSum, {5, 12}, 5, 19), CASE(CheckPrime, {1, 2, 9, 7}, 2),
        CASE(CheckPrimeSum, {1, 2, 9, 7}, 9), CASE(CheckOddNumbersSum, {1, 2, 3, 3}, 7),
        CASE(CheckEvenNumbersSum, {0, 2, 3, 4}, 6), CASE(CheckNumberSum, {4, 0, 9}, 13), CASE(CheckNumberSum, {}, 0),
        CASE(CheckAverageValue, {1, 2, 4}, 2), CASE(CheckAverageValue, {}, std::nullopt),
        CASE(CheckUnitNumberSum, {12, 3}, 5), CASE(CheckUnitNumberSum, {123, 47}, 9),
        CASE(CheckUnitNumberDifferent, {12, 2, 3}, 2), CASE(CheckUnitNumberDifferent, {-3, -3, 13}, 2),
        CASE(CheckDifferentNumberCount, {3, 3, 7}, 2), CASE(CheckDifferentNumberCount, {300, 7, 300, 7000, 7000}, 3),
        CASE(CheckDifferentNumberCount, {}, 0)));

// Successive is the longest run rising by exactly 1: 3 4 5 7 gives 3, while falling or single
// numbers give 0. In 1 2 1 2 3 the runs 1 2 and 1 2 3 make two groups, one of exactly 2 and one of
// exactly 3. A repeated 2 in 1 2 2 3 splits it into two runs of 2. SuccessiveN counts runs of
// exactly N, so 1 2 3 4 has one run of 4 and none of 2.
INSTANTIATE_TEST_SUITE_P(
    Runs, MeasureTest,
    testing::Values(CASE(CheckSuccessive, {3, 4, 5, 7}, 3), CASE(CheckSuccessive, {5, 4, 3}, 0),
                    CASE(CheckSuccessive, {7}, 0), CASE(CheckSuccessive, {}, 0),
                    CASE(CheckSuccessive, {1, 2, 1, 2, 3}, 3), CASE(CheckSuccessiveGroups, {1, 2, 1, 2, 3}, 2),
                    CASE(CheckSuccessive2, {1, 2, 1, 2, 3}, 1), CASE(CheckSuccessive3, {1, 2, 1, 2, 3}, 1),
                    CASE(CheckSuccessive4, {1, 2, 1, 2, 3}, 0), CASE(CheckSuccessiveGroups, {1, 2, 2, 3}, 2),
                    CASE(CheckSuccessive, {1, 2, 2, 3}, 2), CASE(CheckSuccessive2, {1, 2, 3, 4}, 0),
                    CASE(CheckSuccessive4, {1, 2, 3, 4}, 1), CASE(CheckSuccessive5, {0, 1, 2, 3, 4, 9, 5, 6}, 1),
                    CASE(CheckOddSuccessive, {1, 3, 2, 5}, 2), CASE(CheckOddSuccessive, {1, 2, 3}, 0),
                    CASE(CheckOddSuccessive, {7}, 0), CASE(CheckEvenSuccessive, {2, 4, 6, 1}, 3),
                    CASE(CheckEvenSuccessive, {0, 3, 8, 8}, 2)));

// Neighbouring distances in 1 9 4 are 8 and 5, so the smallest is 5 and two values differ. AC
// counts different distances over all pairs: 8, 3 and 5 here. For 1 1 2 the pairs give 0, 1 and 1,
// two values, since a distance of 0 counts. A single number gives 0 different distances, while no
// numbers give no value.
INSTANTIATE_TEST_SUITE_P(
    Distances, MeasureTest,
    testing::Values(CASE(CheckMaxDistance, {1, 9, 4}, 8), CASE(CheckSmallestDistance, {1, 9, 4}, 5),
                    CASE(CheckDifferentDistance, {1, 9, 4}, 2), CASE(CheckFirstLastDistance, {1, 9, 4}, 8),
                    CASE(CheckAC, {1, 9, 4}, 3), CASE(CheckMinimumNumber, {4, 0, 9}, 0),
                    CASE(CheckMaximumNumber, {4, 0, 9}, 9), CASE(CheckAC, {1, 1, 2}, 2), CASE(CheckAC, {5}, 0),
                    CASE(CheckAC, {}, 0), CASE(CheckAC, {0, 1000, 2000, 3000}, 3),
                    CASE(CheckDifferentDistance, {0, 500, 1000, 1000}, 2), CASE(CheckDifferentDistance, {5}, 0),
                    // Too few numbers: no value, so no allowed list passes.
                    CASE(CheckDifferentDistance, {}, std::nullopt), CASE(CheckMaxDistance, {5}, std::nullopt),
                    CASE(CheckSmallestDistance, {5}, std::nullopt), CASE(CheckMinimumNumber, {}, std::nullopt),
                    CASE(CheckMaximumNumber, {}, std::nullopt), CASE(CheckFirstLastDistance, {}, std::nullopt),
                    CASE(CheckMaxDistance, {}, std::nullopt)));

// Counts the entries of the last drawing found in v. 1 1 5 against 1 2 3 gives 2, the 1 counting
// twice. 1 5 7 against 1 1 4 gives 1, since a repeat in v adds nothing.
INSTANTIATE_TEST_SUITE_P(SameLastDrawn, MeasureTest,
                         testing::Values(CASE(CheckSameLastDrawn, {1, 2, 3}, 2, 9, {1, 1, 5}),
                                         CASE(CheckSameLastDrawn, {1, 2, 3}, 0, 9, {}),
                                         CASE(CheckSameLastDrawn, {1, 1, 4}, 1, 9, {1, 5, 7}),
                                         // Every number of the last drawing counts, whatever the filter's positions.
                                         CASE(CheckSameLastDrawn, {}, 0, 9, {1, 2})));

#undef CASE

// The measures that count distinct values agree with a set, for numbers of
// any size and lists of any length: few small digits take the fast path,
// large numbers and long lists the other.
TEST(DistinctCounts, AgreeWithASetForAnyNumbers)
{
    std::mt19937 random(64);
    for (int round = 0; round < 400; ++round) {
        const int size = std::uniform_int_distribution<int>(0, 60)(random);
        // Odd rounds draw numbers up to 63, going down to -50 when round % 4 is 1. Even rounds
        // draw up to 1000000.
        const int high = round % 2 ? 63 : 1000000;
        std::vector<int> v(static_cast<std::size_t>(size));
        for (int &n : v)
            n = std::uniform_int_distribution<int>(round % 4 == 1 ? -50 : 0, high)(random);
        std::set<int> numbers(v.begin(), v.end());
        std::set<int> units;
        std::set<int> neighbours;
        std::set<int> pairs;
        // The reference sets use the same measure helpers: one unit digit per number, the
        // distances of neighbours, and the distances of every pair.
        for (std::size_t i = 0; i < v.size(); ++i) {
            units.insert(measure::unitDigit(v[i]));
            if (i > 0)
                neighbours.insert(measure::distance(v[i - 1], v[i]));
            for (std::size_t j = i + 1; j < v.size(); ++j)
                pairs.insert(measure::distance(v[i], v[j]));
        }
        EXPECT_EQ(measure::differentNumberCount(v), int(numbers.size())) << round;
        EXPECT_EQ(measure::unitDigitDifferent(v), int(units.size())) << round;
        EXPECT_EQ(measure::differentDistance(v), int(neighbours.size())) << round;
        EXPECT_EQ(measure::acCount(v), int(pairs.size())) << round;
    }
}

// Uses v = 1 2 4 4 with highest 9. Each pair gives a tag of type 1 and the value its predicate
// must measure: m passes and m + 1 fails.
TEST(FilterKinds, EachSimpleKindTestsItsOwnMeasure)
{
    const LotteryParameters lottery = lotteryOf(9);
    const std::vector<int> v = {1, 2, 4, 4};
    const std::vector<std::pair<int, int>> measures = {
        {1, 1},  {2, 3},  {3, 0},  {4, 4},  {5, 1},  {6, 11}, {7, 2},  {8, 11}, {9, 3},  {10, 2}, {11, 1},
        {12, 0}, {13, 3}, {14, 1}, {15, 4}, {16, 3}, {17, 2}, {18, 0}, {19, 3}, {20, 4}, {21, 0}, {45, 3},
    };
    for (const auto &[tag, m] : measures) {
        const FilterKind *kind = filterKind(tag);
        ASSERT_NE(kind, nullptr) << tag;
        ASSERT_NE(kind->predicate, nullptr) << tag;
        EXPECT_EQ(kind->type, 1) << tag;
        EXPECT_TRUE(kind->predicate(v, std::vector<int> {m}, lottery)) << tag;
        EXPECT_FALSE(kind->predicate(v, std::vector<int> {m + 1}, lottery)) << tag;
    }
}

// Tags 1 to 45 exist except 40. Tags 22 to 24 are type 2, 25 to 39 type 3, and the rest type 1.
// Only type 1 tags outside 41 to 44 carry a predicate.
TEST(FilterKinds, TagsTypesAndSubKindNames)
{
    EXPECT_EQ(filterKind(40), nullptr);
    EXPECT_EQ(filterKind(0), nullptr);
    EXPECT_EQ(filterKind(46), nullptr);
    for (int tag = 1; tag <= 45; ++tag) {
        if (tag == 40)
            continue;
        const FilterKind *kind = filterKind(tag);
        ASSERT_NE(kind, nullptr) << tag;
        const int type = tag >= 22 && tag <= 24 ? 2 : tag >= 25 && tag <= 39 ? 3 : 1;
        EXPECT_EQ(kind->type, type) << tag;
        EXPECT_EQ(kind->predicate == nullptr, type != 1 || (tag >= 41 && tag <= 44)) << tag;
    }
    EXPECT_STREQ(filterKind(36)->name, "Divided by 10");
    EXPECT_EQ(filterKind(44)->name, nullptr);

    // subKindCode matches the whole name. 'Successive ' with a trailing space gives 0, as does a
    // name the kind does not list.
    EXPECT_EQ(subKindCode(22, u"High"), 3);
    EXPECT_EQ(subKindCode(23, u"High"), 0);
    EXPECT_EQ(subKindCode(23, u"The Unit Number Sum"), 7);
    EXPECT_EQ(subKindCode(24, u"Successive 5"), 8);
    EXPECT_EQ(subKindCode(24, u"Successive "), 0);
    EXPECT_EQ(subKindCode(25, u"Odd"), 0);
    // Codes run 1, 2, 3 and so on in list order for kinds 22 to 24.
    for (const int kind : {22, 23, 24}) {
        int code = 0;
        for (const SubKind &subKind : subKinds(kind))
            EXPECT_EQ(subKind.code, ++code) << subKind.name;
    }
    EXPECT_EQ(subKinds(22).size(), 5u);
    EXPECT_EQ(subKinds(23).size(), 7u);
    EXPECT_EQ(subKinds(24).size(), 8u);
}

// Positions are 1-based and read in list order: {3, 1} gives 1 4. A repeated position repeats its
// number, and any position below 1 or beyond the size is skipped.
TEST(GetPositionNumbers, PicksInListOrderAndSkipsPositionsOutside)
{
    const std::vector<int> numbers = {4, 7, 1, 9};
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
        {{3, 1}, {1, 4}},
        {{2, 2}, {7, 7}},
        {{}, {}},
        {{5, 2, 0}, {7}},
        {{-1, INT_MIN, INT_MAX, 4}, {9}},
        {{4, 3, 2, 1}, {9, 1, 7, 4}},
    };
    for (const auto &[positions, expected] : cases)
        EXPECT_EQ(GetPositionNumbers(numbers, positions), expected);
    EXPECT_EQ(GetPositionNumbers(std::vector<int> {}, std::vector<int> {1}), std::vector<int> {});

    // The output overload replaces the previous contents rather than appending to them.
    std::vector<int> reused = {8, 8, 8, 8, 8};
    GetPositionNumbers(numbers, std::vector<int> {2}, reused);
    EXPECT_EQ(reused, std::vector<int> {7});
}

// The reference rule uses plain trial division and is compared for every n from -50 to 3000.
TEST(IsPrime, AnswersAsTrialDivisionByEveryNumberBelow)
{
    // The rule itself: 1 is not prime, 2 is, other even numbers are not, and
    // an odd number is when nothing from 2 to one below it divides it.
    auto byRule = [](int n) {
        if (n == 1)
            return false;
        if (n == 2)
            return true;
        if (n % 2 == 0)
            return false;
        for (int i = 2; i < n; ++i) {
            if (n % i == 0)
                return false;
        }
        return true;
    };
    for (int n = -50; n <= 3000; ++n)
        EXPECT_EQ(IsPrime(n), byRule(n)) << n;
    EXPECT_TRUE(IsPrime(2147483647));
    EXPECT_FALSE(IsPrime(46337 * 46337)); // the square of the largest prime whose square fits
    EXPECT_FALSE(IsPrime(INT_MIN));
}

enum class Place { Thousand, Hundred, Ten, Units };

struct PlaceCase
{
    Place place;
    std::vector<int> combination;
    std::vector<int> allowed;
    // match is the count that fixes which position a place reads. CheckThousand does not take it.
    int match;
    std::optional<bool> passes; // none: the out-of-range error
};

void PrintTo(const PlaceCase &c, std::ostream *out)
{
    static const char *const names[] = {"Thousand", "Hundred", "Ten", "Units"};
    *out << names[int(c.place)] << " of [";
    for (const int n : c.combination)
        *out << ' ' << n;
    *out << " ] in " << c.match << " allowing [";
    for (const int n : c.allowed)
        *out << ' ' << n;
    *out << " ]";
}

class PlaceTest : public testing::TestWithParam<PlaceCase>
{
};

// Dispatches to the place predicate. The final return is reached only for a value outside the four
// enumerators.
bool checkPlace(const PlaceCase &c)
{
    switch (c.place) {
    case Place::Thousand:
        return CheckThousand(c.combination, c.allowed);
    case Place::Hundred:
        return CheckHundred(c.combination, c.allowed, c.match);
    case Place::Ten:
        return CheckTen(c.combination, c.allowed, c.match);
    case Place::Units:
        return CheckUnits(c.combination, c.allowed, c.match);
    }
    return false;
}

TEST_P(PlaceTest, ReadsItsPlaceOfTheWholeCombination)
{
    const PlaceCase &c = GetParam();
    if (c.passes) {
        EXPECT_EQ(checkPlace(c), *c.passes);
        return;
    }
    // The error must be std::out_of_range carrying exactly the text vector.
    try {
        checkPlace(c);
        ADD_FAILURE() << "no out-of-range error";
    } catch (const std::out_of_range &error) {
        EXPECT_STREQ(error.what(), "vector");
    }
}

// With match 4, Hundred reads the second number of 1 2 3 4, and with 3 the first. Ten reads
// position match - 1 and Units position match, so Units with match 4 on three numbers raises
// out_of_range. An empty allowed list fails without error. Thousand reads the first number, and
// Ten with match 7 on no numbers fails without error.
INSTANTIATE_TEST_SUITE_P(
    Places, PlaceTest,
    testing::Values(
        PlaceCase {Place::Hundred, {1, 2, 3, 4}, {2}, 4, true}, PlaceCase {Place::Hundred, {1, 2, 3, 4}, {2}, 3, false},
        PlaceCase {Place::Hundred, {1, 2, 3, 4}, {1}, 3, true}, PlaceCase {Place::Hundred, {1, 2, 3, 4}, {2}, 5, false},
        PlaceCase {Place::Ten, {1, 2, 3}, {2}, 3, true}, PlaceCase {Place::Ten, {1, 2, 3, 4}, {3}, 4, true},
        PlaceCase {Place::Units, {1, 2, 3}, {3}, 3, true}, PlaceCase {Place::Units, {1, 2, 3, 4}, {3}, 4, false},
        PlaceCase {Place::Units, {1, 2, 3}, {3}, 4, std::nullopt}, PlaceCase {Place::Units, {1, 2, 3}, {}, 4, false},
        PlaceCase {Place::Thousand, {7, 1, 2}, {0, 7}, 3, true}, PlaceCase {Place::Thousand, {}, {7}, 4, std::nullopt},
        PlaceCase {Place::Thousand, {}, {}, 4, false}, PlaceCase {Place::Ten, {}, {1}, 7, false}));

} // namespace
