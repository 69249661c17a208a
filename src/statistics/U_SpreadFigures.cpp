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

// The drawings' label and numbers text, ready for valueColumns more cells.
StatisticTable drawingTable(const StatisticRows &rows, int valueColumns)
{
    StatisticTable table;
    table.rows.reserve(rows.size());
    for (const StatisticRow &row : rows) {
        QStringList cells;
        cells.reserve(2 + valueColumns);
        cells << row.label.toString() << row.numbers.toString();
        table.rows.push_back(std::move(cells));
    }
    table.widths.insert(1, NumbersColumnWidth);
    return table;
}

// Four measures of the base filters of the tags, as columns 2 to 5: each
// row's numbers are read once, and every row before any is figured, so that
// a drawing that cannot be read leaves no row half done.
StatisticTable measuresTable(const StatisticRows &rows, const StatisticInputs &inputs, const std::array<int, 4> &tags)
{
    const DrawingsAtPositions numbers(rows, inputs.positions);
    std::array<DrawingMeasure, 4> measures;
    for (std::size_t k = 0; k < tags.size(); ++k)
        measures[k] = baseFilterMeasure(tags[k]);
    StatisticTable table = drawingTable(rows, int(tags.size()));
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (const DrawingMeasure measure : measures)
            table.rows[r].append(countText(measure(numbers[r])));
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

// Adds a drawing's companions `times` over, as CountCompanionNumbers counts
// them: each number x of it (once however often) gets every other number y
// beside it. `columns` are the drawing's numbers at the positions as places
// in the counts, 0 for a number outside 1 to the highest.
void addCompanions(std::vector<int> &counts, std::size_t side, std::span<const std::size_t> columns, int times)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::size_t x = columns[i];
        const std::span<const std::size_t> before = columns.first(i);
        if (x == 0 || std::find(before.begin(), before.end(), x) != before.end())
            continue;
        int *const countsOfX = counts.data() + x * side;
        for (const std::size_t y : columns) {
            if (y != x)
                countsOfX[y] += times;
        }
    }
}

} // namespace

StatisticTable CalcBeJoined(const StatisticRows &rows, const StatisticInputs &inputs)
{
    // Successive, Successive Groups, Odd and Even Successive.
    return measuresTable(rows, inputs, {10, 11, 12, 13});
}

StatisticTable CalcApart(const StatisticRows &rows, const StatisticInputs &inputs)
{
    // First-Last, Max, Smallest and Different Distance.
    return measuresTable(rows, inputs, {16, 17, 18, 19});
}

StatisticTable CalcSumA(const StatisticRows &rows, const StatisticInputs &inputs)
{
    const DrawingsAtPositions numbers(rows, inputs.positions);
    const int high = measure::highThreshold(inputs.maxNumber);
    StatisticTable table = drawingTable(rows, 7);
    for (std::size_t r = 0; r < numbers.size(); ++r) {
        const std::span<const int> v = numbers[r];
        table.rows[r] << countText(measure::sum(v)) << countText(measure::sumAtLeast(v, high))
                      << countText(measure::sumBelow(v, high)) << countText(measure::oddSum(v))
                      << countText(measure::evenSum(v)) << countText(measure::primeSum(v))
                      << countText(measure::unitDigitSum(v));
    }
    return table;
}

StatisticTable CalcIntervalA(const StatisticRows &rows, const StatisticInputs &inputs)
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
    const DrawingsAtPositions numbers(rows, inputs.positions);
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

StatisticTable CalcResidue(const StatisticRows &rows, const StatisticInputs &inputs)
{
    const int divisor = inputs.divisor;
    if (divisor < 1)
        throw Exception(QStringLiteral("Cannot divide the numbers by %1.").arg(divisor));
    const DrawingsAtPositions numbers(rows, inputs.positions);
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

StatisticTable CalcMultiple(const StatisticRows &rows, const StatisticInputs &inputs)
{
    const DrawingsAtPositions numbers(rows, inputs.positions);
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

StatisticTable CalcAppearCount(const StatisticRows &rows, const StatisticInputs &inputs)
{
    const int maxNumber = std::max(inputs.maxNumber, 0);
    // c(x, y) of every pair, x's row after y's column; column 0 takes what
    // counts nowhere.
    const std::size_t side = std::size_t(maxNumber) + 1;
    std::vector<int> counts(side * side, 0);
    const auto columnOf = [maxNumber](int n) { return n >= 1 && n <= maxNumber ? std::size_t(n) : 0; };
    // Each numbers text is read as DrawingsAtPositions reads it.
    std::vector<int> drawn;
    std::vector<std::size_t> columns;
    // A lottery of few numbers draws the same numbers at the positions again
    // and again. With no more kinds of drawing than drawings, each kind is
    // tallied and its companions are counted once: a kind of k numbers is the
    // number whose k digits in base `side` are their columns, after the kinds
    // of fewer numbers.
    const std::size_t positions = inputs.positions.size();
    std::size_t kinds = 1; // side to the power of the positions, or past the drawings
    for (std::size_t k = 0; k < positions && kinds <= rows.size(); ++k)
        kinds *= side;
    if (kinds > rows.size()) {
        for (const StatisticRow &row : rows) {
            ParseNumberList(trimmedText(row.numbers), drawn);
            columns.clear();
            for (const int n : PositionView(drawn, inputs.positions))
                columns.push_back(columnOf(n));
            addCompanions(counts, side, columns, 1);
        }
    } else {
        std::vector<std::size_t> firstKind = {0}; // of the drawings of k numbers
        for (std::size_t k = 0, power = 1; k <= positions; ++k, power *= side)
            firstKind.push_back(firstKind.back() + power);
        std::vector<int> tally(firstKind.back(), 0);
        for (const StatisticRow &row : rows) {
            ParseNumberList(trimmedText(row.numbers), drawn);
            std::size_t kind = 0;
            std::size_t k = 0;
            for (std::size_t power = 1; const int n : PositionView(drawn, inputs.positions)) {
                kind += columnOf(n) * power;
                power *= side;
                ++k;
            }
            ++tally[firstKind[k] + kind];
        }
        for (std::size_t k = 0; k <= positions; ++k) {
            for (std::size_t kind = firstKind[k]; kind < firstKind[k + 1]; ++kind) {
                if (tally[kind] == 0)
                    continue;
                columns.clear();
                for (std::size_t digits = kind - firstKind[k], i = 0; i < k; ++i, digits /= side)
                    columns.push_back(digits % side);
                addCompanions(counts, side, columns, tally[kind]);
            }
        }
    }
    StatisticTable table;
    table.rows.reserve(std::size_t(maxNumber));
    for (int x = 1; x <= maxNumber; ++x) {
        // Lists by companion count 0, 1, 2, 3 and 4 or more; an empty one
        // leaves its cell unwritten.
        std::array<QString, 5> lists;
        for (int y = 1; y <= maxNumber; ++y) {
            if (y == x)
                continue;
            QString &list = lists[std::size_t(std::min(counts[std::size_t(x) * side + std::size_t(y)], 4))];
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

StatisticTable CalcBeforeDrawings(const StatisticRows &rows, const StatisticInputs &inputs)
{
    const DrawingsAtPositions numbers(rows, inputs.positions);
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
