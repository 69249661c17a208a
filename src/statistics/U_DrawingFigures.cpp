#include "U_DrawingFigures.h"

#include "U_FilterText.h"
#include "U_filters.h"
#include "U_statistic.h"
#include "generalunit.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace {

constexpr int NumbersColumnWidth = 60;
constexpr int HotColdGroupWidth = 270;
// Hot-Cold ranks the numbers of at most this many rows before a row.
constexpr int HotColdDepth = 20;
// The Drawings Distributing table: four blocks shown of eight, 82 columns.
constexpr int DistributingBlocks = 4;
constexpr int DistributingColumns = 82;
// The Drawings table holds fifteen numbers from column 2 on.
constexpr int DrawingsNumberEntries = 15;

// Texts of the numbers 0 to 99, decimal and two-digit: the pages write
// hundreds of thousands of them, and shared texts cost no allocation each.
struct NumberTexts
{
    std::array<QString, 100> decimal;
    std::array<QString, 100> twoDigit;

    NumberTexts()
    {
        for (int n = 0; n < 100; ++n) {
            decimal[std::size_t(n)] = QString::number(n);
            twoDigit[std::size_t(n)] = QString::number(n).rightJustified(2, u'0');
        }
    }
};

const NumberTexts &numberTexts()
{
    static const NumberTexts texts;
    return texts;
}

QString decimalText(qint64 n)
{
    return n >= 0 && n < 100 ? numberTexts().decimal[std::size_t(n)] : QString::number(n);
}

// Every row's numbers at the positions, each numbers text read once.
std::vector<std::vector<int>> positionNumbers(const StatisticRows &rows, std::span<const int> positions)
{
    std::vector<std::vector<int>> lists;
    lists.reserve(rows.size());
    std::vector<int> drawn;
    for (const StatisticRow &row : rows) {
        ParseNumberList(trimmedText(row.numbers), drawn);
        lists.push_back(GetPositionNumbers(drawn, positions));
    }
    return lists;
}

StatisticTable withNumbersColumn()
{
    StatisticTable table;
    table.widths.insert(1, NumbersColumnWidth);
    return table;
}

QStringList rowStart(const StatisticRow &row, int cells)
{
    QStringList cellsOf;
    cellsOf.reserve(cells);
    cellsOf << row.label.toString() << row.numbers.toString();
    return cellsOf;
}

// The hot, cold and middle numbers of a ranking, as group texts, and the
// group of every number (0 hot, 1 cold, 2 middle, -1 none).
struct HotColdGroups
{
    std::array<QString, 3> texts;
    std::array<signed char, FrequencyMaxNumber + 1> groupOf;

    explicit HotColdGroups(const std::vector<int> &ranked)
    {
        groupOf.fill(-1);
        const int m = int(ranked.size());
        const int z = m / 3;
        for (QString &text : texts)
            text.reserve(3 * m);
        const auto add = [&](int group, int n) {
            QString &text = texts[std::size_t(group)];
            if (!text.isEmpty())
                text += u' ';
            text += numberText(n);
            groupOf[std::size_t(n)] = static_cast<signed char>(group);
        };
        for (int i = 0; i < z; ++i)
            add(0, ranked[std::size_t(i)]);
        // The cold group reads the ranking from its end: the least drawn first.
        for (int i = m - 1; i >= m - z; --i)
            add(1, ranked[std::size_t(i)]);
        for (int i = z; i < m - z; ++i)
            add(2, ranked[std::size_t(i)]);
    }

    int group(int n) const { return n >= 0 && n < int(groupOf.size()) ? groupOf[std::size_t(n)] : -1; }
};

// Odd-Even and Highi-Low: two classes of numbers, each with its pattern digit.
template<typename InFirstClass>
StatisticTable classesOf(const StatisticRows &rows, const StatisticInputs &inputs, InFirstClass inFirstClass,
                         QChar firstDigit, QChar secondDigit)
{
    const DrawingsAtPositions numbers(rows, inputs.positions);
    StatisticTable table = withNumbersColumn();
    table.rows.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::array<QString, 2> texts;
        std::array<int, 2> counts {};
        std::array<qint64, 2> sums {};
        QString pattern;
        for (const int n : numbers[r]) {
            const std::size_t c = inFirstClass(n) ? 0 : 1;
            texts[c] += numberText(n);
            texts[c] += u' ';
            ++counts[c];
            sums[c] += n;
            pattern += c == 0 ? firstDigit : secondDigit;
        }
        QStringList cells = rowStart(rows[r], 9);
        for (const QString &text : texts)
            cells << (text.isEmpty() ? QStringLiteral("0") : text);
        cells << decimalText(counts[0]) << decimalText(counts[1]) << decimalText(sums[0]) << decimalText(sums[1])
              << pattern;
        table.rows.push_back(std::move(cells));
    }
    return table;
}

} // namespace

QString numberText(int n)
{
    return n >= 0 && n < 100 ? numberTexts().twoDigit[std::size_t(n)] : QString::number(n);
}

StatisticTable CalcComprehensiveAnalyze(const StatisticRows &rows, const StatisticInputs &inputs)
{
    // Every numbers text is read before a row is figured: one that cannot be
    // read leaves no row half done.
    const DrawingsAtPositions numbers(rows, inputs.positions);
    std::array<DrawingMeasure, 20> measures;
    for (int tag = 1; tag <= 20; ++tag)
        measures[std::size_t(tag - 1)] = baseFilterMeasure(tag);
    StatisticTable table = withNumbersColumn();
    // The unit digit measures are written but not shown.
    table.hidden = {9, 10};
    table.rows.reserve(rows.size());
    // A row at a time, all 21 measures of its drawing in tag order: the
    // figures grow with the drawings alone.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::span<const int> v = numbers[r];
        QStringList cells = rowStart(rows[r], 23);
        for (const DrawingMeasure measure : measures)
            cells.append(decimalText(measure(v)));
        // Column 22 counts the row's numbers found in the row above; the
        // first row has none above it in the range.
        cells.append(decimalText(r == 0 ? 0 : measure::sameLastDrawn(numbers[r - 1], v)));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

StatisticTable CalcACA(const StatisticRows &rows, const StatisticInputs &inputs)
{
    const DrawingsAtPositions numbers(rows, inputs.positions);
    const DrawingMeasure ac = baseFilterMeasure(20);
    StatisticTable table = withNumbersColumn();
    table.rows.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QStringList cells = rowStart(rows[r], 3);
        cells << decimalText(ac(numbers[r]));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

StatisticTable CalcDrawingsDistributing(const StatisticRows &rows, const StatisticInputs &inputs)
{
    const DrawingsAtPositions numbers(rows, inputs.positions);
    StatisticTable table = withNumbersColumn();
    table.rows.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QStringList cells = rowStart(rows[r], DistributingColumns);
        cells.resize(DistributingColumns);
        const std::span<const int> v = numbers[r];
        const std::size_t entries = std::min(v.size(), std::size_t(DistributingBlocks));
        for (std::size_t b = 1; b <= entries; ++b) {
            const int n = v[b - 1];
            // Another number would land in the next block's columns.
            if (n >= 0 && n <= 9)
                cells[qsizetype(10 * b - 8 + std::size_t(n))] = decimalText(n);
        }
        table.rows.push_back(std::move(cells));
    }

    const int shown = inputs.positionCount == 4 ? 40 : 30;
    for (int c = 2; c < DistributingColumns; ++c) {
        if (c > shown + 1) {
            table.hidden.insert(c);
            continue;
        }
        table.titles.insert(c, QString::number((c - 2) % 10));
        table.colors.insert(c, DistributingBlockColors[std::size_t((c - 2) / 10)]);
    }
    return table;
}

StatisticTable CalcDrawingsNumber(const StatisticRows &rows, const StatisticInputs &inputs)
{
    const DrawingsAtPositions numbers(rows, inputs.positions);
    StatisticTable table = withNumbersColumn();
    table.rows.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QStringList cells = rowStart(rows[r], 2 + DrawingsNumberEntries);
        // The table has no column past the fifteenth number.
        const std::span<const int> v = numbers[r];
        const std::size_t entries = std::min(v.size(), std::size_t(DrawingsNumberEntries));
        for (std::size_t i = 0; i < entries; ++i)
            cells << decimalText(v[i]);
        table.rows.push_back(std::move(cells));
    }
    for (int i = int(inputs.positions.size()) + 1; i <= DrawingsNumberEntries; ++i)
        table.hidden.insert(i + 1);
    return table;
}

StatisticTable CalcHotCold(const StatisticRows &rows, const StatisticInputs &inputs)
{
    const std::vector<std::vector<int>> numbers = positionNumbers(rows, inputs.positions);
    // The lists hold the checked positions' numbers already: count all of them.
    std::vector<int> every(inputs.positions.size());
    std::iota(every.begin(), every.end(), 1);
    const auto groupsBefore = [&](std::size_t j) {
        const std::size_t first = j > std::size_t(HotColdDepth) ? j - HotColdDepth : 0;
        return HotColdGroups(NumbersByFrequency(std::span(numbers).subspan(first, j - first), every, inputs.maxNumber));
    };
    const QString zero = QStringLiteral("0");

    StatisticTable table;
    table.widths = {{1, NumbersColumnWidth}, {2, HotColdGroupWidth}, {3, HotColdGroupWidth}, {4, HotColdGroupWidth}};
    const std::size_t n = rows.size();
    table.rows.reserve(n + 1);
    for (std::size_t j = 0; j < n; ++j) {
        QStringList cells = rowStart(rows[j], 8);
        // The first two rows have too little before them to rank.
        if (j < 2) {
            for (int c = 2; c <= 7; ++c)
                cells << zero;
        } else {
            const HotColdGroups groups = groupsBefore(j);
            std::array<int, 3> hits {};
            for (const int number : numbers[j]) {
                if (const int g = groups.group(number); g >= 0)
                    ++hits[std::size_t(g)];
            }
            cells << groups.texts[0] << groups.texts[1] << groups.texts[2];
            for (const int h : hits)
                cells << decimalText(h);
        }
        table.rows.push_back(std::move(cells));
    }
    if (n >= 2) {
        const HotColdGroups groups = groupsBefore(n);
        table.rows.push_back({QStringLiteral("Next Drawing"), QStringLiteral(" ============== "), groups.texts[0],
                              groups.texts[1], groups.texts[2], zero, zero, zero});
    } else if (n == 0) {
        // An empty range still leaves one row of zeros without a drawing.
        table.rows.push_back({QString(), QString(), zero, zero, zero, zero, zero, zero});
    }
    return table;
}

StatisticTable CalcOddEven(const StatisticRows &rows, const StatisticInputs &inputs)
{
    return classesOf(
        rows, inputs, [](int n) { return n % 2 != 0; }, u'1', u'0');
}

StatisticTable CalcBigSmall(const StatisticRows &rows, const StatisticInputs &inputs)
{
    const int high = inputs.maxNumber / 2 + 1;
    return classesOf(
        rows, inputs, [high](int n) { return n < high; }, u'0', u'1');
}
