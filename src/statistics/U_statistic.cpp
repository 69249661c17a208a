#include "U_statistic.h"

#include "Convert.h"
#include "U_Frequency.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

QString share(int count, qsizetype total)
{
    // The quotient is rounded to single precision first, as the program
    // always has: 1 of 160 reads 0.63%, not 0.62%.
    const float ratio = float(count) / float(total);
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%.2f%%", double(ratio) * 100.0);
    return QString::fromLatin1(text, length);
}

} // namespace

ValueDistribution valueDistribution(const QStringList &values)
{
    // QString compares UTF-16 units, which orders digits, signs and letters
    // as their bytes do.
    QStringList sorted = values;
    std::sort(sorted.begin(), sorted.end());
    ValueDistribution result;
    for (qsizetype i = 0; i < sorted.size();) {
        qsizetype j = i + 1;
        while (j < sorted.size() && sorted[j] == sorted[i])
            ++j;
        result.bars.push_back({sorted[i], int(j - i)});
        i = j;
    }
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
            result.failure = error;
            return result;
        }
        QString decimal = QString::number(v);
        const int count = decimal == bar.label ? bar.count : countOf(decimal);
        total += count;
        sum += v;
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
    result.rows.push_back(
        {QStringLiteral("Average"),
         result.bars.empty() ? QString() : QString::asprintf("%.2f", double(sum) / double(result.bars.size())),
         QString()});
    return result;
}

std::vector<int> NumbersByFrequency(std::span<const std::vector<int>> drawings, std::span<const int> positions,
                                    int maxNumber)
{
    const int count = std::clamp(maxNumber, 0, FrequencyMaxNumber) + 1;
    // In ascending number order: the sort keeps that order among equal counts.
    std::array<FrequencyPair, FrequencyMaxNumber + 1> pairs;
    for (int n = 0; n < count; ++n)
        pairs[std::size_t(n)] = {0, n};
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
