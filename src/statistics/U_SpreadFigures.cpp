#include "U_SpreadFigures.h"

#include "Exception.h"
#include "U_FilterText.h"
#include "U_filters.h"
#include "generalunit.h"

#include <algorithm>
#include <array>

namespace {

constexpr int NumbersColumnWidth = 60;

// Counts are mostly single digits and written tens of thousands of times:
// their texts are made once and shared.
QString countText(int n)
{
    static const std::array<QString, 100> texts = [] {
        std::array<QString, 100> made;
        for (int i = 0; i < int(made.size()); ++i)
            made[std::size_t(i)] = QString::number(i);
        return made;
    }();
    return n >= 0 && n < int(texts.size()) ? texts[std::size_t(n)] : QString::number(n);
}

// A number as the lists of numbers show it: "07", "10".
QString numberText(int n)
{
    const QString text = QString::number(n);
    return text.size() == 1 ? u'0' + text : text;
}

QString numbersTextOf(const StatisticRow &row)
{
    return trimmedText(row.numbers).toString();
}

// Every drawing's numbers at the positions, each numbers text read once.
std::vector<std::vector<int>> positionNumbers(const std::vector<StatisticRow> &rows, std::span<const int> positions)
{
    std::vector<std::vector<int>> numbers;
    numbers.reserve(rows.size());
    for (const StatisticRow &row : rows)
        numbers.push_back(GetPositionNumbers(ParseNumberList(numbersTextOf(row)), positions));
    return numbers;
}

// The drawings' label and numbers text, ready for valueColumns more cells.
StatisticTable drawingTable(const std::vector<StatisticRow> &rows, int valueColumns)
{
    StatisticTable table;
    table.rows.reserve(rows.size());
    for (const StatisticRow &row : rows) {
        QStringList cells;
        cells.reserve(2 + valueColumns);
        cells << row.label << row.numbers;
        table.rows.push_back(std::move(cells));
    }
    table.widths.insert(1, NumbersColumnWidth);
    return table;
}

using Series = QStringList (*)(const QStringList &, std::span<const int>);

// Four measure series, each once over the whole range, as columns 2 to 5.
StatisticTable seriesTable(const std::vector<StatisticRow> &rows, const StatisticInputs &inputs,
                           const std::array<Series, 4> &series)
{
    QStringList texts;
    texts.reserve(qsizetype(rows.size()));
    for (const StatisticRow &row : rows)
        texts.append(numbersTextOf(row));
    // Every series runs before a row is filled: a drawing that cannot be
    // read leaves no row half done.
    std::array<QStringList, 4> values;
    for (std::size_t k = 0; k < series.size(); ++k)
        values[k] = series[k](texts, inputs.positions);
    StatisticTable table = drawingTable(rows, int(series.size()));
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (const QStringList &column : values)
            table.rows[r].append(column[qsizetype(r)]);
    }
    return table;
}

// Counts per class as columns 3 on, after their pattern in column 2.
void appendPattern(QStringList &cells, std::span<const int> counts)
{
    QString pattern;
    for (const int count : counts)
        pattern += countText(count);
    cells.append(pattern);
    for (const int count : counts)
        cells.append(countText(count));
}

// The index of n's group among 7, 5, 3, 2 and 1, or -1 for none.
int multipleGroup(int n, int maxNumber)
{
    if (n < 1 || n > maxNumber)
        return -1;
    if (n % 7 == 0)
        return 0;
    if (n % 5 == 0)
        return 1;
    if (n % 3 == 0)
        return 2;
    if (n % 2 == 0)
        return 3;
    return 4;
}

} // namespace

StatisticTable CalcBeJoined(const std::vector<StatisticRow> &rows, const StatisticInputs &inputs)
{
    return seriesTable(
        rows, inputs,
        {GetSuccessiveSeries, GetSuccessiveGroupsSeries, GetOddSuccessiveSeries, GetEvenSuccessiveSeries});
}

StatisticTable CalcApart(const std::vector<StatisticRow> &rows, const StatisticInputs &inputs)
{
    return seriesTable(
        rows, inputs,
        {GetFirstLastDistanceSeries, GetMaxDistanceSeries, GetSmallestDistanceSeries, GetDifferentDistanceSeries});
}

StatisticTable CalcSumA(const std::vector<StatisticRow> &rows, const StatisticInputs &inputs)
{
    const std::vector<std::vector<int>> numbers = positionNumbers(rows, inputs.positions);
    const int high = measure::highThreshold(inputs.maxNumber);
    StatisticTable table = drawingTable(rows, 7);
    for (std::size_t r = 0; r < numbers.size(); ++r) {
        const std::vector<int> &v = numbers[r];
        table.rows[r] << countText(measure::sum(v)) << countText(measure::sumAtLeast(v, high))
                      << countText(measure::sumBelow(v, high)) << countText(measure::oddSum(v))
                      << countText(measure::evenSum(v)) << countText(measure::primeSum(v))
                      << countText(measure::unitDigitSum(v));
    }
    return table;
}

StatisticTable CalcIntervalA(const std::vector<StatisticRow> &rows, const StatisticInputs &inputs)
{
    // A box without a number reads as 0, and asks for three ranges.
    const int groups = inputs.interval >= 1 ? inputs.interval : 3;
    struct DigitRange
    {
        int low;
        int high;
    };
    std::vector<DigitRange> ranges;
    for (int k = 0, next = 0; k < groups; ++k) {
        // The last range takes what the equal ranges leave over.
        const int size = 10 / groups + (k == groups - 1 ? 10 % groups : 0);
        ranges.push_back({next, next + size - 1});
        next += size;
    }
    const std::vector<std::vector<int>> numbers = positionNumbers(rows, inputs.positions);
    StatisticTable table = drawingTable(rows, groups);
    // The titles stand even over no rows; an untitled column keeps the
    // table's name, which the window hides.
    for (int k = 0; k < groups; ++k) {
        const DigitRange &range = ranges[std::size_t(k)];
        if (range.low <= range.high)
            table.titles.insert(k + 2, QStringLiteral("%1-%2").arg(range.low).arg(range.high));
    }
    std::vector<int> counts(std::size_t(groups), 0);
    for (std::size_t r = 0; r < numbers.size(); ++r) {
        std::fill(counts.begin(), counts.end(), 0);
        for (const int n : numbers[r]) {
            for (std::size_t k = 0; k < ranges.size(); ++k) {
                if (n >= ranges[k].low && n <= ranges[k].high)
                    ++counts[k];
            }
        }
        for (const int count : counts)
            table.rows[r].append(countText(count));
    }
    return table;
}

StatisticTable CalcResidue(const std::vector<StatisticRow> &rows, const StatisticInputs &inputs)
{
    const int divisor = inputs.divisor;
    if (divisor < 1)
        throw Exception(QStringLiteral("Cannot divide the numbers by %1.").arg(divisor));
    const std::vector<std::vector<int>> numbers = positionNumbers(rows, inputs.positions);
    StatisticTable table = drawingTable(rows, 1 + divisor);
    std::vector<int> counts(std::size_t(divisor), 0);
    for (std::size_t r = 0; r < numbers.size(); ++r) {
        std::fill(counts.begin(), counts.end(), 0);
        for (const int n : numbers[r]) {
            // The list parser gives no negative number; one would count
            // nowhere rather than outside the counts.
            const int remainder = n % divisor;
            if (remainder >= 0)
                ++counts[std::size_t(remainder)];
        }
        appendPattern(table.rows[r], counts);
    }
    return table;
}

StatisticTable CalcMultiple(const std::vector<StatisticRow> &rows, const StatisticInputs &inputs)
{
    const std::vector<std::vector<int>> numbers = positionNumbers(rows, inputs.positions);
    StatisticTable table = drawingTable(rows, 6);
    for (std::size_t r = 0; r < numbers.size(); ++r) {
        std::array<int, 5> counts {};
        for (const int n : numbers[r]) {
            const int group = multipleGroup(n, inputs.maxNumber);
            if (group >= 0)
                ++counts[std::size_t(group)];
        }
        appendPattern(table.rows[r], counts);
    }
    return table;
}

std::map<int, int> CountCompanionNumbers(int x, std::span<const std::vector<int>> drawings, int maxNumber)
{
    std::vector<int> counts(std::size_t(std::max(maxNumber, 0)) + 1, 0);
    for (const std::vector<int> &drawing : drawings) {
        if (!measure::occursIn(drawing, x))
            continue;
        for (const int y : drawing) {
            if (y != x && y >= 1 && y <= maxNumber)
                ++counts[std::size_t(y)];
        }
    }
    std::map<int, int> companions;
    for (int y = 1; y <= maxNumber; ++y) {
        if (y != x)
            companions.emplace_hint(companions.end(), y, counts[std::size_t(y)]);
    }
    return companions;
}

StatisticTable CalcAppearCount(const std::vector<StatisticRow> &rows, const StatisticInputs &inputs)
{
    const std::vector<std::vector<int>> drawings = positionNumbers(rows, inputs.positions);
    StatisticTable table;
    table.rows.reserve(std::size_t(std::max(inputs.maxNumber, 0)));
    for (int x = 1; x <= inputs.maxNumber; ++x) {
        // Lists by companion count 0, 1, 2, 3 and 4 or more; an empty one
        // leaves its cell unwritten.
        std::array<QString, 5> lists;
        for (const auto &[y, count] : CountCompanionNumbers(x, drawings, inputs.maxNumber)) {
            QString &list = lists[std::size_t(std::min(count, 4))];
            if (!list.isEmpty())
                list += u' ';
            list += numberText(y);
        }
        QStringList cells;
        cells.reserve(6);
        cells.append(numberText(x));
        for (const QString &list : lists)
            cells.append(list);
        table.rows.push_back(std::move(cells));
    }
    return table;
}

StatisticTable CalcBeforeDrawings(const std::vector<StatisticRow> &rows, const StatisticInputs &inputs)
{
    const std::vector<std::vector<int>> numbers = positionNumbers(rows, inputs.positions);
    StatisticTable table = drawingTable(rows, 8);
    for (std::size_t j = 0; j < numbers.size(); ++j) {
        // Columns 2 to 5: one drawing back; 6 to 9: any of the last 2 to 5.
        std::array<int, 8> counts {};
        for (const int n : numbers[j]) {
            bool seen = false;
            for (std::size_t k = 1; k <= 5 && k <= j; ++k) {
                const bool found = measure::occursIn(numbers[j - k], n);
                seen = seen || found;
                if (k <= 4)
                    counts[k - 1] += found ? 1 : 0;
                // The drawings together count from one row later than they could.
                if (k >= 2 && j > k)
                    counts[k + 2] += seen ? 1 : 0;
            }
        }
        for (const int count : counts)
            table.rows[j].append(countText(count));
    }
    return table;
}
