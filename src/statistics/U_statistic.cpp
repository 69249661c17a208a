/*
 * Turns lists of value texts into frequency tables with six summary rows, and ranks drawn numbers
 * by frequency. countedTexts tallies equal texts in a hash and sorts them into byte order.
 * valueDistribution reads each distinct text as an integer and counts its plain decimal spelling,
 * while columnDistribution keeps the texts as they are and also yields chart points. share gives
 * each count as a percentage of every value passed in. NumbersByFrequency stands apart: it tallies
 * numbers at the chosen positions in a fixed array and sorts that with SortFrequencyDesc.
 */
#include "U_statistic.h"

#include "Convert.h"
#include "U_Frequency.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

// total is never 0 here: both callers reach this only with at least one value.
QString share(int count, qsizetype total)
{
    // The quotient is rounded to single precision first, as the program
    // always has: 1 of 160 reads 0.63%, not 0.62%.
    const float ratio = float(count) / float(total);
    return formatFixed(double(ratio) * 100.0, 2) + u'%';
}

// The distinct texts with how often each occurs, in byte order. QString
// compares UTF-16 units, which orders digits, signs and letters as their
// bytes do. Counted in a hash first: a long series holds few distinct values.
std::vector<std::pair<QString, int>> countedTexts(const QStringList &values)
{
    QHash<QString, int> counts;
    for (const QString &value : values)
        ++counts[value];
    std::vector<std::pair<QString, int>> result;
    result.reserve(std::size_t(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        result.emplace_back(it.key(), it.value());
    // The hash has no order, hence the sort; the keys are distinct, so the order is fully fixed.
    std::sort(result.begin(), result.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return result;
}

} // namespace

ValueDistribution valueDistribution(const QStringList &values)
{
    ValueDistribution result;
    // Values "05", "5", "5" give bars "05" 1 and "5" 2; both rows show 5 with count 2, since the
    // "05" row counts through countOf("5"). Values "05" alone give one row, 5 with count 0.
    for (auto &[text, count] : countedTexts(values))
        result.bars.push_back({std::move(text), count});
    // The binary search relies on bars being sorted by the same QString order it compares with.
    const auto countOf = [&result](const QString &text) {
        const auto bar = std::lower_bound(result.bars.begin(), result.bars.end(), text,
                                          [](const DistributionBar &b, const QString &t) { return b.label < t; });
        return bar != result.bars.end() && bar->label == text ? bar->count : 0;
    };

    result.rows.reserve(result.bars.size() + 6);
    qint64 total = 0;
    qint64 sum = 0;
    std::optional<int> maxCount, minCount, maxValue, minValue;
    for (const DistributionBar &bar : result.bars) {
        int v = 0;
        try {
            v = StrToInt(bar.label);
        } catch (const EConvertError &error) {
            // A text StrToInt cannot read ends the rows there, with no summary rows; the error
            // travels in failure.
            result.failure = error;
            return result;
        }
        QString decimal = QString::number(v);
        const int count = decimal == bar.label ? bar.count : countOf(decimal);
        total += count;
        sum += v;
        // The empty optionals make the first bar seed each maximum and minimum.
        maxCount = std::max(maxCount.value_or(count), count);
        minCount = std::min(minCount.value_or(count), count);
        maxValue = std::max(maxValue.value_or(v), v);
        minValue = std::min(minValue.value_or(v), v);
        result.rows.push_back({std::move(decimal), QString::number(count), share(count, values.size())});
    }

    const auto text = [](const std::optional<int> &n) { return n ? QString::number(*n) : QString(); };
    result.rows.push_back({QStringLiteral("Total"), QString::number(total), QStringLiteral("100%")});
    result.rows.push_back({QStringLiteral("Max Frequency"), text(maxCount), QString()});
    result.rows.push_back({QStringLiteral("Min Frequency"), text(minCount), QString()});
    result.rows.push_back({QStringLiteral("Max"), text(maxValue), QString()});
    result.rows.push_back({QStringLiteral("Min"), text(minValue), QString()});
    // The average is over distinct values, not weighted by counts: values 1, 1, 3 give (1 + 3) / 2
    // = 2.00.
    result.rows.push_back({QStringLiteral("Average"),
                           result.bars.empty() ? QString() : formatFixed(double(sum) / double(result.bars.size()), 2),
                           QString()});
    return result;
}

// Cells "2", "", "10", "2" give points at x 0, 2 and 3; rows "10" 1 33.33% and "2" 2 66.67%; Max
// "10", Min "2", Average (10 + 2) / 2 = 6.00.
ColumnDistribution columnDistribution(const QStringList &labels, const QStringList &cells)
{
    ColumnDistribution result;
    QStringList values;
    for (qsizetype k = 0; k < cells.size(); ++k) {
        if (cells[k].isEmpty())
            continue;
        // A text that is no integer charts as 0; a row without a label gets an empty one.
        result.points.push_back({int(k), StrToIntDef(cells[k], 0), labels.value(k)});
        values.append(cells[k]);
    }
    if (values.isEmpty())
        return result;

    qint64 total = 0;
    qint64 sum = 0;
    int distinct = 0;
    int maxCount = 0;
    int minCount = 0;
    QString maxText, minText;
    int maxValue = 0;
    int minValue = 0;
    for (const auto &[text, count] : countedTexts(values)) {
        const int v = StrToIntDef(text, 0);
        // Texts come in byte order: among equal values the first one stays.
        if (distinct == 0 || v > maxValue) {
            maxValue = v;
            maxText = text;
        }
        if (distinct == 0 || v < minValue) {
            minValue = v;
            minText = text;
        }
        maxCount = distinct == 0 ? count : std::max(maxCount, count);
        minCount = distinct == 0 ? count : std::min(minCount, count);
        total += count;
        sum += v;
        ++distinct;
        result.rows.push_back({text, QString::number(count), share(count, values.size())});
    }
    result.rows.push_back({QStringLiteral("Total"), QString::number(total), QStringLiteral("100%")});
    result.rows.push_back({QStringLiteral("Max Frequency"), QString::number(maxCount), QString()});
    result.rows.push_back({QStringLiteral("Min Frequency"), QString::number(minCount), QString()});
    result.rows.push_back({QStringLiteral("Max"), maxText, QString()});
    result.rows.push_back({QStringLiteral("Min"), minText, QString()});
    result.rows.push_back({QStringLiteral("Average"), formatFixed(double(sum) / double(distinct), 2), QString()});
    return result;
}

std::vector<int> NumbersByFrequency(std::span<const std::vector<int>> drawings, std::span<const int> positions,
                                    int maxNumber)
{
    // maxNumber 120 ranks 0 to 80; a negative maxNumber ranks 0 alone.
    const int count = std::clamp(maxNumber, 0, FrequencyMaxNumber) + 1;
    // In ascending number order: the sort keeps that order among equal counts.
    std::array<FrequencyPair, FrequencyMaxNumber + 1> pairs;
    for (int n = 0; n < count; ++n)
        pairs[std::size_t(n)] = {0, n};
    // With maxNumber 9, drawings {3, 3, 5} and {3, 1, 5} at positions 1 and 3 count 3 twice and 5
    // twice, so the ranking is 3, 5, then 0, 1, 2, 4, 6, 7, 8, 9.
    for (const std::vector<int> &numbers : drawings) {
        for (const int p : positions) {
            if (p < 1 || std::size_t(p) > numbers.size())
                continue;
            const int n = numbers[std::size_t(p) - 1];
            if (n >= 0 && n < count)
                ++pairs[std::size_t(n)].Count;
        }
    }
    SortFrequencyDesc(pairs.data(), count);
    std::vector<int> ranked(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        ranked[std::size_t(i)] = pairs[std::size_t(i)].Number;
    return ranked;
}
