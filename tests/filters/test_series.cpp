/*
 * Tests the series functions, which turn drawing texts into one value text per drawing. Drawing
 * texts are numbers separated by single spaces, and most series measure them at a list of 1-based
 * positions. Helpers bind positions, the highest number, a run length or a match count into one
 * Series signature. A single parameterised test then checks the value lists, an EConvertError or
 * an out_of_range error. Random samples run each series beside the predicate of the same kind, and
 * the predicate must pass exactly the value the series gave. The exceptions are where the two use
 * different thresholds or too few numbers leave the predicate without a value.
 */
#include "Exception.h"
#include "FiltersTestSupport.h"
#include "TestSupport.h"
#include "U_filters.h"
#include "generalunit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>

namespace {

using Series = std::function<QStringList(const QStringList &)>;

// Positions are copied into the lambda, so the span handed to the series stays valid for every
// later call.
Series at(QStringList (*series)(const QStringList &, std::span<const int>), std::vector<int> positions)
{
    return [series, positions](const QStringList &drawings) { return series(drawings, positions); };
}

// A series over the highest number as well.
Series at(QStringList (*series)(const QStringList &, std::span<const int>, int), std::vector<int> positions,
          int maxNumber)
{
    return
        [series, positions, maxNumber](const QStringList &drawings) { return series(drawings, positions, maxNumber); };
}

// Binds the run length n for GetSuccessiveNSeries.
Series successiveN(std::vector<int> positions, int n)
{
    return [positions, n](const QStringList &drawings) { return GetSuccessiveNSeries(drawings, positions, n); };
}

// Binds the match count of a place series, which takes no positions.
Series place(QStringList (*series)(const QStringList &, int), int match)
{
    return [series, match](const QStringList &drawings) { return series(drawings, match); };
}

// The outcome a case expects: values, an EConvertError, or a std::out_of_range whose text is
// vector.
enum class Error { None, Conversion, OutOfRange };

struct SeriesCase
{
    const char *name;
    Series series;
    QStringList drawings;
    // The expected value texts, one per drawing for most series. They are ignored when an error is
    // expected.
    QStringList values;
    Error error = Error::None;
};

void PrintTo(const SeriesCase &c, std::ostream *out)
{
    *out << c.name << " of '" << c.drawings.join(u'|').toStdString() << "'";
}

class SeriesTest : public testing::TestWithParam<SeriesCase>
{
};

TEST_P(SeriesTest, GivesOneValueTextPerDrawingOrNothing)
{
    const SeriesCase &c = GetParam();
    switch (c.error) {
    case Error::None:
        EXPECT_EQ(c.series(c.drawings), c.values);
        break;
    case Error::Conversion:
        EXPECT_THROW(c.series(c.drawings), EConvertError);
        break;
    case Error::OutOfRange:
        try {
            c.series(c.drawings);
            ADD_FAILURE() << "no out-of-range error";
        } catch (const std::out_of_range &error) {
            EXPECT_STREQ(error.what(), "vector");
        }
        break;
    }
}

// Positions 1 to 5 and 1 to 3. Positions beyond a drawing's numbers are skipped, as NumberSum at
// {2, 5} of 1 2 3 shows by giving 2.
const std::vector<int> Five = {1, 2, 3, 4, 5};
const std::vector<int> Three = {1, 2, 3};

// In 1 2 3 5 6 the runs are 1 2 3 and 5 6. The longest has 3 numbers, there are two groups, one of
// exactly 2 and one of exactly 3. A single number is no run, so Successive1 gives 0. In 1 3 2 3,
// only 2 3 rises by 1.
INSTANTIATE_TEST_SUITE_P(
    Runs, SeriesTest,
    testing::Values(SeriesCase {"Successive", at(GetSuccessiveSeries, Five), {"1 2 3 5 6"}, {"3"}},
                    SeriesCase {"SuccessiveGroups", at(GetSuccessiveGroupsSeries, Five), {"1 2 3 5 6"}, {"2"}},
                    SeriesCase {"Successive2", successiveN(Five, 2), {"1 2 3 5 6"}, {"1"}},
                    SeriesCase {"Successive3", successiveN(Five, 3), {"1 2 3 5 6"}, {"1"}},
                    SeriesCase {"Successive1", successiveN(Five, 1), {"1 2 3 5 6"}, {"0"}},
                    SeriesCase {"Successive", at(GetSuccessiveSeries, Three), {"3 2 1"}, {"0"}},
                    SeriesCase {"SuccessiveGroups", at(GetSuccessiveGroupsSeries, Five), {"1 3 2 3"}, {"1"}},
                    SeriesCase {"Successive2", successiveN(Five, 2), {"1 2 3 4"}, {"0"}},
                    SeriesCase {"EvenSuccessive", at(GetEvenSuccessiveSeries, Five), {"2 4 6 1"}, {"3"}},
                    SeriesCase {"OddSuccessive", at(GetOddSuccessiveSeries, Five), {"2 4 6 1", "7"}, {"0", "0"}}));

// Positions are read in list order. {3, 1} of 9 0 4 gives 4 9, a distance of 5, and {0, 3} keeps
// only the 9 because position 0 is skipped. AC of 0 100 200 finds distances 100, 200 and 100, two
// different values. 5 3 1 has two neighbour distances of 2, one different value.
INSTANTIATE_TEST_SUITE_P(
    Distances, SeriesTest,
    testing::Values(SeriesCase {"AC", at(GetACSeries, Three), {"1 1 2", "0 100 200"}, {"2", "2"}},
                    SeriesCase {
                        "DifferentDistance", at(GetDifferentDistanceSeries, Three), {"1 1 2", "5 3 1"}, {"2", "1"}},
                    SeriesCase {"MaxDistance", at(GetMaxDistanceSeries, Three), {"5 3 1"}, {"2"}},
                    SeriesCase {"SmallestDistance", at(GetSmallestDistanceSeries, Three), {"5 3 1"}, {"2"}},
                    SeriesCase {"MaxDistance", at(GetMaxDistanceSeries, {3, 1}), {"9 0 4"}, {"5"}},
                    SeriesCase {"FirstLastDistance", at(GetFirstLastDistanceSeries, {3, 1}), {"9 0 4"}, {"5"}},
                    SeriesCase {"MinimumNumber", at(GetMinimumNumberSeries, {0, 3}), {"4 0 9"}, {"9"}},
                    // Too few numbers at the positions: the value is 0.
                    SeriesCase {"MinimumNumber", at(GetMinimumNumberSeries, {1}), {"", "4"}, {"0", "4"}},
                    SeriesCase {"MaximumNumber", at(GetMaximumNumberSeries, {}), {"4 5"}, {"0"}},
                    SeriesCase {"FirstLastDistance", at(GetFirstLastDistanceSeries, {7}), {"4 5"}, {"0"}},
                    SeriesCase {"MaxDistance", at(GetMaxDistanceSeries, {1}), {"4 5"}, {"0"}},
                    SeriesCase {"SmallestDistance", at(GetSmallestDistanceSeries, {2}), {"4 5"}, {"0"}},
                    SeriesCase {"AverageValue", at(GetAverageValueSeries, {}), {"4 5"}, {"0"}},
                    SeriesCase {"DifferentDistance", at(GetDifferentDistanceSeries, {}), {"4 5"}, {"0"}}));

// Average Value of 1 2 2 truncates 5 / 3 to 1. With highest 11, High Numbers Sum of 5 6 7 is 13 =
// 6 + 7 and Low Numbers Sum is 5, while High counts all three. Group {3, 3} counts 2 in 3 1 2.
// Leading and trailing whitespace is accepted, but a double space or a comma raises EConvertError,
// and no drawings give no values.
INSTANTIATE_TEST_SUITE_P(
    CountsAndSums, SeriesTest,
    testing::Values(SeriesCase {"AverageValue", at(GetAverageValueSeries, Three), {"1 2 2"}, {"1"}},
                    SeriesCase {"UnitNumberSum", at(GetUnitNumberSumSeries, {1, 2}), {"12 7", "123"}, {"9", "2"}},
                    SeriesCase {"UnitNumberDifferent", at(GetUnitNumberDifferentSeries, {1, 2}), {"3 13"}, {"1"}},
                    SeriesCase {"High", at(GetHighSeries, Three), {"5 6 7"}, {"3"}},
                    SeriesCase {"HighNumbersSum", at(GetHighNumbersSumSeries, Three, 11), {"5 6 7"}, {"13"}},
                    SeriesCase {"LowNumbersSum", at(GetLowNumbersSumSeries, Three, 11), {"5 6 7"}, {"5"}},
                    SeriesCase {"Low", at(GetLowSeries, Three), {"4 5 0"}, {"2"}},
                    SeriesCase {"GroupCount",
                                [](const QStringList &d) {
                                    return GetGroupCountSeries(d, std::vector<int> {3, 3}, Three);
                                },
                                {"3 1 2"},
                                {"2"}},
                    SeriesCase {"DifferentNumberCount",
                                GetDifferentNumberCountSeries,
                                {"4 4 1 9", "", "300 7 300"},
                                {"3", "0", "2"}},
                    SeriesCase {"Odd", at(GetOddSeries, {1}), {""}, {"0"}},
                    SeriesCase {"NumberSum", at(GetNumberSumSeries, {2, 5}), {"1 2 3", " 1 2 3\t"}, {"2", "2"}},
                    SeriesCase {"Odd", at(GetOddSeries, {}), {"1 3", "5"}, {"0", "0"}},
                    SeriesCase {"AC", at(GetACSeries, {}), {"1 3"}, {"0"}},
                    SeriesCase {"Successive", at(GetSuccessiveSeries, {}), {"1 2"}, {"0"}},
                    SeriesCase {"Prime", at(GetPrimeSeries, Three), {}, {}},
                    SeriesCase {"NumberSum", at(GetNumberSumSeries, Three), {"1 2", "1  2"}, {}, Error::Conversion},
                    SeriesCase {"NumberSum", at(GetNumberSumSeries, Three), {"1,2"}, {}, Error::Conversion}));

// Each value compares a drawing with the one before it, so there is one value fewer than drawings.
// It counts the later drawing's numbers found in the earlier one, each repeat counting again. So 1
// 1 2 after 1 3 4 gives 2, and 1 3 4 after 1 1 2 gives 1.
INSTANTIATE_TEST_SUITE_P(
    SameLastDrawn, SeriesTest,
    testing::Values(SeriesCase {"SameLastDrawn", at(GetSameLastDrawnSeries, Three), {"1 1 2", "1 3 4"}, {"1"}},
                    SeriesCase {"SameLastDrawn", at(GetSameLastDrawnSeries, Three), {"1 3 4", "1 1 2"}, {"2"}},
                    SeriesCase {
                        "SameLastDrawn", at(GetSameLastDrawnSeries, Three), {"1 2 3", "3 4 5", "5 5 1"}, {"1", "2"}},
                    SeriesCase {"SameLastDrawn", at(GetSameLastDrawnSeries, Three), {"1 2 3"}, {}}));

// Thousand reads the first number and needs no count, and one empty drawing raises out_of_range
// for the whole call. With count 4, Hundred reads the second of three numbers, and with 3 it reads
// the first. Units with count 4 needs a fourth number, and Ten with count 5 gives no values at
// all.
INSTANTIATE_TEST_SUITE_P(
    Places, SeriesTest,
    testing::Values(SeriesCase {"Thousand", GetThousandSeries, {"7 1 2 3", "0 9 9"}, {"7", "0"}},
                    SeriesCase {"Thousand", GetThousandSeries, {"7 1 2 3", ""}, {}, Error::OutOfRange},
                    SeriesCase {"Hundred", place(GetHundredSeries, 4), {"1 2 3"}, {"2"}},
                    SeriesCase {"Hundred", place(GetHundredSeries, 3), {"1 2 3"}, {"1"}},
                    SeriesCase {"Units", place(GetUnitsSeries, 4), {"1 2 3"}, {}, Error::OutOfRange},
                    SeriesCase {"Ten", place(GetTenSeries, 5), {"1 2 3", "4 5 6"}, {}},
                    // Every text is read even when no value will be given.
                    SeriesCase {"Ten", place(GetTenSeries, 5), {"1 2 3", "x"}, {}, Error::Conversion}));

// IntToText overwrites the given text and returns a reference to that same object.
TEST(IntToText, SetsAndReturnsTheText)
{
    QString text = QStringLiteral("old");
    EXPECT_EQ(&IntToText(-12, text), &text);
    EXPECT_EQ(text, QStringLiteral("-12"));
    EXPECT_EQ(IntToText(0, text), QStringLiteral("0"));
}

// Drawings of mostly digits, some longer or shorter and some beyond the
// digits, with positions that repeat and reach outside.
struct Sample
{
    QStringList texts;
    // The numbers of each text, kept so the expected v is built without parsing the text.
    std::vector<std::vector<int>> numbers;
    std::vector<int> positions;
};

// Makes 200 drawings. One in ten has 0 to 6 numbers, the rest 3 or 4. One number in twenty is 10
// to 150, the rest single digits. There are up to 5 positions: one in ten from -1 to 7, the rest
// from 1 to 4.
Sample sample(std::mt19937 &random)
{
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Sample s;
    for (int d = 0; d < 200; ++d) {
        std::vector<int> numbers(std::size_t(pick(0, 9) == 0 ? pick(0, 6) : pick(3, 4)));
        QStringList parts;
        for (int &n : numbers) {
            n = pick(0, 19) == 0 ? pick(10, 150) : pick(0, 9);
            parts.append(QString::number(n));
        }
        s.numbers.push_back(numbers);
        // Joined by single spaces, since a double space raises EConvertError.
        s.texts.append(parts.join(u' '));
    }
    s.positions.resize(std::size_t(pick(0, 5)));
    for (int &p : s.positions)
        p = pick(0, 9) == 0 ? pick(-1, 7) : pick(1, 4);
    return s;
}

// A series over the highest number, whether it depends on it or not.
using LotterySeries = QStringList (*)(const QStringList &, std::span<const int>, int maxNumber);

template<auto Series>
QStringList ofMaxNumber(const QStringList &drawings, std::span<const int> positions, int maxNumber)
{
    // if constexpr leaves the call for the other signature uninstantiated, so a series of either
    // form fits LotterySeries.
    if constexpr (std::is_invocable_v<decltype(Series), const QStringList &, std::span<const int>>)
        return Series(drawings, positions);
    else
        return Series(drawings, positions, maxNumber);
}

// A series and the predicate of the same kind. Below fewest numbers at the
// positions the predicate has no value and fails, while the series gives 0.
struct Twin
{
    const char *name;
    LotterySeries series;
    SimplePredicate predicate;
    std::size_t fewest = 0;
    // Set where the series and the predicate use different thresholds. Such twins are compared
    // only when the threshold at the highest number is 5.
    bool onlyWhileHighIsFive = false;
};

// Builds a Twin from a series and a predicate. Any further arguments fill fewest and
// onlyWhileHighIsFive.
#define TWIN(name, series, check, ...)                                                                                 \
    Twin                                                                                                               \
    {                                                                                                                  \
        name, ofMaxNumber<series>, kindPredicate<check>, __VA_ARGS__                                                   \
    }

const std::vector<Twin> &twins()
{
    // Built once on the first call and shared by every round.
    static const std::vector<Twin> all = {
        TWIN("Odd", GetOddSeries, CheckOdd),
        TWIN("Even", GetEvenSeries, CheckEven),
        // The series counts from a fixed 5, the predicate from H.
        TWIN("High", GetHighSeries, CheckHigh, 0, true),
        TWIN("Low", GetLowSeries, CheckLow),
        TWIN("Prime", GetPrimeSeries, CheckPrime),
        TWIN("NumberSum", GetNumberSumSeries, CheckNumberSum),
        TWIN("AverageValue", GetAverageValueSeries, CheckAverageValue, 1),
        TWIN("UnitNumberSum", GetUnitNumberSumSeries, CheckUnitNumberSum),
        TWIN("UnitNumberDifferent", GetUnitNumberDifferentSeries, CheckUnitNumberDifferent),
        TWIN("Successive", GetSuccessiveSeries, CheckSuccessive),
        TWIN("SuccessiveGroups", GetSuccessiveGroupsSeries, CheckSuccessiveGroups),
        TWIN("OddSuccessive", GetOddSuccessiveSeries, CheckOddSuccessive),
        TWIN("EvenSuccessive", GetEvenSuccessiveSeries, CheckEvenSuccessive),
        TWIN("MinimumNumber", GetMinimumNumberSeries, CheckMinimumNumber, 1),
        TWIN("MaximumNumber", GetMaximumNumberSeries, CheckMaximumNumber, 1),
        TWIN("FirstLastDistance", GetFirstLastDistanceSeries, CheckFirstLastDistance, 1),
        TWIN("MaxDistance", GetMaxDistanceSeries, CheckMaxDistance, 2),
        TWIN("SmallestDistance", GetSmallestDistanceSeries, CheckSmallestDistance, 2),
        TWIN("DifferentDistance", GetDifferentDistanceSeries, CheckDifferentDistance, 1),
        TWIN("AC", GetACSeries, CheckAC),
        // The series sums from H, the predicate from a fixed 5.
        TWIN("HighNumbersSum", GetHighNumbersSumSeries, CheckHighNumbersSum, 0, true),
        TWIN("LowNumbersSum", GetLowNumbersSumSeries, CheckLowNumbersSum),
        TWIN("OddNumbersSum", GetOddNumbersSumSeries, CheckOddNumbersSum),
        TWIN("EvenNumbersSum", GetEvenNumbersSumSeries, CheckEvenNumbersSum),
        TWIN("PrimeSum", GetPrimeSumSeries, CheckPrimeSum),
    };
    return all;
}

#undef TWIN

// Whether the predicate passes v exactly when the allowed list holds the
// value (or never, where it has no value).
bool measuresAs(SimplePredicate predicate, std::span<const int> v, const QString &value, bool defined,
                const LotteryParameters &lottery)
{
    // When defined is false, the series gave a value the predicate has no value for, so even {m}
    // must fail.
    const int m = value.toInt();
    return predicate(v, std::vector<int> {m}, lottery) == defined
        && !predicate(v, std::vector<int> {m - 1, m + 1}, lottery);
}

TEST(SeriesAndPredicates, MeasureEachDrawingAlike)
{
    std::mt19937 random(2026);
    // Both highest numbers run every twin, except those needing a threshold of 5, over 20 samples
    // each.
    for (const int maxNumber : {9, 19}) {
        const LotteryParameters lottery = lotteryOf(maxNumber);
        for (int round = 0; round < 20; ++round) {
            const Sample s = sample(random);
            for (const Twin &twin : twins()) {
                if (twin.onlyWhileHighIsFive && measure::highThreshold(maxNumber) != 5)
                    continue;
                const QStringList values = twin.series(s.texts, s.positions, maxNumber);
                ASSERT_EQ(values.size(), s.texts.size()) << twin.name;
                for (qsizetype d = 0; d < values.size(); ++d) {
                    // v comes from the parsed numbers, not the text, so each side picks the
                    // positions on its own.
                    const std::vector<int> v = GetPositionNumbers(s.numbers[std::size_t(d)], s.positions);
                    // With fewer numbers than fewest at the positions, the predicate has no value
                    // and must fail even the series' 0.
                    EXPECT_TRUE(measuresAs(twin.predicate, v, values[d], v.size() >= twin.fewest, lottery))
                        << twin.name << " of '" << s.texts[d].toStdString() << "'";
                }
            }
            for (int n = 2; n <= 5; ++n) {
                // The predicate for run length n sits at index n - 2.
                const SimplePredicate predicate[] = {kindPredicate<CheckSuccessive2>, kindPredicate<CheckSuccessive3>,
                                                     kindPredicate<CheckSuccessive4>, kindPredicate<CheckSuccessive5>};
                const QStringList values = GetSuccessiveNSeries(s.texts, s.positions, n);
                for (qsizetype d = 0; d < values.size(); ++d)
                    EXPECT_TRUE(measuresAs(predicate[n - 2], GetPositionNumbers(s.numbers[std::size_t(d)], s.positions),
                                           values[d], true, lottery))
                        << n << " of '" << s.texts[d].toStdString() << "'";
            }
            // A repeated 3 and a 120 that only the rarer large numbers can match.
            const std::vector<int> group = {1, 3, 3, 120};
            const QStringList groupCounts = GetGroupCountSeries(s.texts, group, s.positions);
            // The series ignores positions, as the predicate does with all of them.
            const QStringList distinct = GetDifferentNumberCountSeries(s.texts);
            for (qsizetype d = 0; d < s.texts.size(); ++d) {
                const std::vector<int> &numbers = s.numbers[std::size_t(d)];
                const int count = groupCounts[d].toInt();
                // The series count must be a value that CheckGroupCount accepts for the same
                // positions.
                EXPECT_TRUE(CheckGroupCount(GetPositionNumbers(numbers, s.positions), group, std::vector<int> {count}));
                EXPECT_TRUE(measuresAs(kindPredicate<CheckDifferentNumberCount>, numbers, distinct[d], true, lottery));
            }
        }
    }
}

TEST(SeriesAndPredicates, PlacesAgree)
{
    std::mt19937 random(44);
    QStringList texts;
    std::vector<std::vector<int>> drawings;
    // Exactly four digits per drawing, so every place exists for match 3 and 4 and no out_of_range
    // arises.
    for (int d = 0; d < 300; ++d) {
        std::vector<int> numbers(4);
        QStringList parts;
        for (int &n : numbers) {
            n = std::uniform_int_distribution<int>(0, 9)(random);
            parts.append(QString::number(n));
        }
        drawings.push_back(numbers);
        texts.append(parts.join(u' '));
    }
    const QStringList thousands = GetThousandSeries(texts);
    for (const int match : {3, 4}) {
        const QStringList hundreds = GetHundredSeries(texts, match);
        const QStringList tens = GetTenSeries(texts, match);
        const QStringList units = GetUnitsSeries(texts, match);
        for (qsizetype d = 0; d < texts.size(); ++d) {
            const std::vector<int> &c = drawings[std::size_t(d)];
            EXPECT_TRUE(CheckThousand(c, std::vector<int> {thousands[d].toInt()}));
            EXPECT_TRUE(CheckHundred(c, std::vector<int> {hundreds[d].toInt()}, match));
            EXPECT_TRUE(CheckTen(c, std::vector<int> {tens[d].toInt()}, match));
            EXPECT_TRUE(CheckUnits(c, std::vector<int> {units[d].toInt()}, match));
            // Units must not pass one above its own value.
            EXPECT_FALSE(CheckUnits(c, std::vector<int> {units[d].toInt() + 1}, match));
        }
    }
}

TEST(SeriesAndPredicates, SameLastDrawnAgreesOnDrawingsWithoutRepeatsAtEveryPosition)
{
    // The series looks at the positions of both drawings, the predicate at
    // every number of the last drawing; without repeated numbers and with
    // every position listed the two count the same.
    std::mt19937 random(7);
    QStringList texts;
    std::vector<std::vector<int>> drawings;
    for (int d = 0; d < 100; ++d) {
        // Shuffled digits cut to four give four different numbers with no repeats.
        std::vector<int> digits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::shuffle(digits.begin(), digits.end(), random);
        digits.resize(4);
        QStringList parts;
        for (const int n : digits)
            parts.append(QString::number(n));
        drawings.push_back(digits);
        texts.append(parts.join(u' '));
    }
    const std::vector<int> every = {1, 2, 3, 4};
    const QStringList values = GetSameLastDrawnSeries(texts, every);
    // The first drawing has no value, because each value belongs to drawings k and k + 1.
    ASSERT_EQ(values.size(), texts.size() - 1);
    for (qsizetype k = 0; k < values.size(); ++k) {
        // Drawing k + 1 is measured with drawing k as the last drawing.
        EXPECT_TRUE(measuresAs(kindPredicate<CheckSameLastDrawn>, drawings[std::size_t(k) + 1], values[k], true,
                               lotteryOf(9, drawings[std::size_t(k)])))
            << k;
    }
}

} // namespace
