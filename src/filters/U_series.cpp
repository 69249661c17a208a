/*
 * Turns a list of drawing texts into one decimal value text per drawing for a chosen measure.
 * DrawingNumbers parses every text before any measure runs and stores all numbers in one flat
 * vector, with an end offset for each drawing. It keeps either the whole drawing or what
 * PositionView yields for the positions. seriesOf hands each drawing's span to a measure and turns
 * the int into text through valueText. Base filter tags 1 to 20 index BaseMeasures, reached
 * through the Get…Series wrappers or baseFilterMeasure. Tag 21 compares neighbouring drawings, so
 * only baseFilterSeries covers it.
 */
#include "U_series.h"

#include "U_FilterText.h"
#include "U_filters.h"
#include "generalunit.h"

#include <array>

namespace {

// The numbers of every drawing (at the positions, or all of them), one
// drawing after another in one list.
class DrawingNumbers
{
public:
    // Each drawing keeps only the numbers that PositionView yields for its parsed numbers and the
    // positions, in that order.
    DrawingNumbers(const QStringList &drawings, std::span<const int> positions)
    {
        // All texts are parsed here, in the constructor, so a parse failure in any text throws
        // before any measure value exists and no partial series is returned.
        read(drawings, [&](const std::vector<int> &numbers) {
            for (const int n : PositionView(numbers, positions))
                m_numbers.push_back(n);
        });
    }

    // Keeps every number of each drawing. The different-number count and the place series use
    // this, since they ignore positions.
    explicit DrawingNumbers(const QStringList &drawings)
    {
        read(drawings, [&](const std::vector<int> &numbers) {
            m_numbers.insert(m_numbers.end(), numbers.begin(), numbers.end());
        });
    }

    // The drawing count comes from m_ends, not m_numbers, because a drawing can contribute no
    // numbers and still needs its own entry.
    std::size_t size() const { return m_ends.size(); }
    std::span<const int> operator[](std::size_t i) const
    {
        // Drawing i spans from the previous end to its own. With ends {3, 3, 7}, drawing 0 is [0,
        // 3), drawing 1 is the empty [3, 3), and drawing 2 is [3, 7).
        const std::size_t begin = i == 0 ? 0 : m_ends[i - 1];
        return std::span<const int>(m_numbers).subspan(begin, m_ends[i] - begin);
    }

private:
    // keep appends one drawing's numbers to m_numbers. The size recorded right after is that
    // drawing's end, so m_ends never decreases and its last entry equals m_numbers.size().
    template<typename Keep> void read(const QStringList &drawings, Keep keep)
    {
        m_ends.reserve(std::size_t(drawings.size()));
        for (const QString &text : drawings) {
            // A text without blanks at its ends is read as it is, uncopied.
            const QStringView trimmed = trimmedText(text);
            keep(ParseNumberList(trimmed.size() == text.size() ? text : trimmed.toString()));
            m_ends.push_back(m_numbers.size());
        }
    }

    // Every kept number of every drawing, in drawing order.
    std::vector<int> m_numbers;
    // m_ends[i] is one past the last number of drawing i in m_numbers.
    std::vector<std::size_t> m_ends;
};

// The decimal text of a value. Nearly every value is small: those share one
// text each, so a series over thousands of drawings allocates no text per
// drawing.
QString valueText(int value)
{
    // Built once, on the first call, and then shared by every later call.
    static const std::array<QString, 256> small = [] {
        std::array<QString, 256> texts;
        for (int v = 0; v < int(texts.size()); ++v)
            texts[std::size_t(v)] = QString::number(v);
        return texts;
    }();
    // Only 0 to 255 come from the table. A negative value or one of 256 or more, such as a sum of
    // 300, is formatted fresh through IntToText.
    if (value >= 0 && value < int(small.size()))
        return small[std::size_t(value)];
    // IntToText fills this local and returns a reference to it, which the return statement copies
    // out.
    QString text;
    return IntToText(value, text);
}

// The value text of measure(v) for every drawing.
template<typename Measure> QStringList seriesOf(const DrawingNumbers &drawings, Measure measure)
{
    // One entry per drawing, in list order. An empty drawing list gives an empty series.
    QStringList values;
    values.reserve(qsizetype(drawings.size()));
    for (std::size_t i = 0; i < drawings.size(); ++i)
        values.append(valueText(measure(drawings[i])));
    return values;
}

// Parses with positions and measures in one step. It is used where the measure needs no value
// computed beforehand.
template<typename Measure>
QStringList seriesAt(const QStringList &drawings, std::span<const int> positions, Measure measure)
{
    return seriesOf(DrawingNumbers(drawings, positions), measure);
}

// The measures of the base filters 1 to 20 on one drawing's numbers at the
// positions, in tag order.
constexpr std::array<DrawingMeasure, 20> BaseMeasures = {
    [](std::span<const int> v) { return measure::oddCount(v); },
    [](std::span<const int> v) { return measure::evenCount(v); },
    [](std::span<const int> v) { return measure::countAtLeast(v, measure::FixedHighBound); },
    [](std::span<const int> v) { return measure::lowCount(v); },
    [](std::span<const int> v) { return measure::primeCount(v); },
    [](std::span<const int> v) { return measure::sum(v); },
    // Divided as unsigned numbers: this differs from the predicate's signed
    // division only for a sum that wrapped past the 32-bit range.
    [](std::span<const int> v) {
        return v.empty() ? 0 : int(std::uint32_t(measure::sum(v)) / std::uint32_t(v.size()));
    },
    [](std::span<const int> v) { return measure::unitDigitSum(v); },
    [](std::span<const int> v) { return measure::unitDigitDifferent(v); },
    [](std::span<const int> v) { return measure::successive(v); },
    [](std::span<const int> v) { return measure::successiveGroups(v); },
    [](std::span<const int> v) { return measure::oddSuccessive(v); },
    [](std::span<const int> v) { return measure::evenSuccessive(v); },
    [](std::span<const int> v) { return measure::minimum(v).value_or(0); },
    [](std::span<const int> v) { return measure::maximum(v).value_or(0); },
    [](std::span<const int> v) { return measure::firstLastDistance(v).value_or(0); },
    [](std::span<const int> v) { return measure::maxDistance(v).value_or(0); },
    [](std::span<const int> v) { return measure::smallestDistance(v).value_or(0); },
    [](std::span<const int> v) { return measure::differentDistance(v); },
    [](std::span<const int> v) { return measure::acCount(v); },
};

// tag is taken as 1 to 20 with no check here. Every caller below passes a constant in that range.
QStringList baseSeries(int tag, const QStringList &drawings, std::span<const int> positions)
{
    return seriesAt(drawings, positions, BaseMeasures[std::size_t(tag - 1)]);
}

// The texts are parsed before the place is looked up, so an unreadable text throws even where the
// series would come out empty.
QStringList placeSeries(const QStringList &drawings, int tag, int match)
{
    const DrawingNumbers numbers(drawings);
    const int place = placeIndex(tag, match);
    // placeIndex gives a negative place for a tag and match it does not cover. The result is then
    // an empty list, not one entry per drawing.
    if (place < 0)
        return {};
    // The number is taken from the whole drawing, not from positions.
    return seriesOf(numbers, [place](std::span<const int> v) { return numberAtPlace(v, std::size_t(place)); });
}

} // namespace

// Each wrapper fixes the tag whose measure it reports. That tag must agree with the order of
// BaseMeasures and with the byTag table in baseFilterSeries.
QStringList GetOddSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(1, drawings, positions);
}

QStringList GetEvenSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(2, drawings, positions);
}

QStringList GetHighSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(3, drawings, positions);
}

QStringList GetLowSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(4, drawings, positions);
}

QStringList GetPrimeSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(5, drawings, positions);
}

QStringList GetNumberSumSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(6, drawings, positions);
}

QStringList GetAverageValueSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(7, drawings, positions);
}

QStringList GetUnitNumberSumSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(8, drawings, positions);
}

QStringList GetUnitNumberDifferentSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(9, drawings, positions);
}

QStringList GetSuccessiveSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(10, drawings, positions);
}

QStringList GetSuccessiveGroupsSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(11, drawings, positions);
}

QStringList GetOddSuccessiveSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(12, drawings, positions);
}

QStringList GetEvenSuccessiveSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(13, drawings, positions);
}

QStringList GetMinimumNumberSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(14, drawings, positions);
}

QStringList GetMaximumNumberSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(15, drawings, positions);
}

QStringList GetFirstLastDistanceSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(16, drawings, positions);
}

QStringList GetMaxDistanceSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(17, drawings, positions);
}

QStringList GetSmallestDistanceSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(18, drawings, positions);
}

QStringList GetDifferentDistanceSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(19, drawings, positions);
}

QStringList GetACSeries(const QStringList &drawings, std::span<const int> positions)
{
    return baseSeries(20, drawings, positions);
}

// Each value compares two neighbouring drawings, so the loop starts at k = 1. Three drawings give
// two values, and zero or one drawing gives an empty list.
QStringList GetSameLastDrawnSeries(const QStringList &drawings, std::span<const int> positions)
{
    const DrawingNumbers numbers(drawings, positions);
    QStringList values;
    for (std::size_t k = 1; k < numbers.size(); ++k)
        values.append(valueText(measure::sameLastDrawn(numbers[k - 1], numbers[k])));
    return values;
}

QStringList GetSuccessiveNSeries(const QStringList &drawings, std::span<const int> positions, int n)
{
    // n is captured by value and passed to every drawing's measure.
    return seriesAt(drawings, positions, [n](std::span<const int> v) { return measure::successiveOfLength(v, n); });
}

QStringList GetHighNumbersSumSeries(const QStringList &drawings, std::span<const int> positions, int maxNumber)
{
    const DrawingNumbers numbers(drawings, positions);
    // The threshold depends only on maxNumber, so it is computed once for the whole series rather
    // than per drawing.
    const int high = measure::highThreshold(maxNumber);
    return seriesOf(numbers, [high](std::span<const int> v) { return measure::sumAtLeast(v, high); });
}

QStringList GetLowNumbersSumSeries(const QStringList &drawings, std::span<const int> positions, int maxNumber)
{
    const DrawingNumbers numbers(drawings, positions);
    const int high = measure::highThreshold(maxNumber);
    return seriesOf(numbers, [high](std::span<const int> v) { return measure::sumBelow(v, high); });
}

QStringList GetOddNumbersSumSeries(const QStringList &drawings, std::span<const int> positions)
{
    return seriesAt(drawings, positions, [](std::span<const int> v) { return measure::oddSum(v); });
}

QStringList GetEvenNumbersSumSeries(const QStringList &drawings, std::span<const int> positions)
{
    return seriesAt(drawings, positions, [](std::span<const int> v) { return measure::evenSum(v); });
}

QStringList GetPrimeSumSeries(const QStringList &drawings, std::span<const int> positions)
{
    return seriesAt(drawings, positions, [](std::span<const int> v) { return measure::primeSum(v); });
}

QStringList GetGroupCountSeries(const QStringList &drawings, std::span<const int> group, std::span<const int> positions)
{
    // group is a span captured by value. The caller's storage must stay alive only until this call
    // returns.
    return seriesAt(drawings, positions, [group](std::span<const int> v) { return measure::foundCount(v, group); });
}

QStringList GetDifferentNumberCountSeries(const QStringList &drawings)
{
    // Uses whole drawings; the positions play no part here.
    return seriesOf(DrawingNumbers(drawings), measure::differentNumberCount);
}

QStringList GetThousandSeries(const QStringList &drawings)
{
    // The thousands place is looked up with match 0, whatever match the other place series get.
    return placeSeries(drawings, 41, 0);
}

QStringList GetHundredSeries(const QStringList &drawings, int match)
{
    return placeSeries(drawings, 42, match);
}

QStringList GetTenSeries(const QStringList &drawings, int match)
{
    return placeSeries(drawings, 43, match);
}

QStringList GetUnitsSeries(const QStringList &drawings, int match)
{
    return placeSeries(drawings, 44, match);
}

// Overwrites whatever text held. The reference returned is the caller's own string.
QString &IntToText(int value, QString &text)
{
    text = QString::number(value);
    return text;
}

// byTag has 21 entries. The 21st, the same-last-drawn series, has no per-drawing measure because
// it needs two drawings, which is why baseFilterMeasure stops at 20.
PositionSeries baseFilterSeries(int tag)
{
    static constexpr PositionSeries byTag[] = {
        GetOddSeries,
        GetEvenSeries,
        GetHighSeries,
        GetLowSeries,
        GetPrimeSeries,
        GetNumberSumSeries,
        GetAverageValueSeries,
        GetUnitNumberSumSeries,
        GetUnitNumberDifferentSeries,
        GetSuccessiveSeries,
        GetSuccessiveGroupsSeries,
        GetOddSuccessiveSeries,
        GetEvenSuccessiveSeries,
        GetMinimumNumberSeries,
        GetMaximumNumberSeries,
        GetFirstLastDistanceSeries,
        GetMaxDistanceSeries,
        GetSmallestDistanceSeries,
        GetDifferentDistanceSeries,
        GetACSeries,
        GetSameLastDrawnSeries,
    };
    // For example, tag 0 or tag 22 gives null instead of reading outside the table.
    return tag >= 1 && tag <= 21 ? byTag[tag - 1] : nullptr;
}

DrawingMeasure baseFilterMeasure(int tag)
{
    // The range stops at 20 because BaseMeasures holds only the measures for tags 1 to 20.
    return tag >= 1 && tag <= 20 ? BaseMeasures[std::size_t(tag - 1)] : nullptr;
}
