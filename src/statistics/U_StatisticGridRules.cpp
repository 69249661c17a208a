#include "U_StatisticGridRules.h"

#include "Convert.h"
#include "U_StatisticPages.h"

#include <array>

namespace {

// Maroon, green, navy, teal, fuchsia, purple, olive.
constexpr std::array<int, 7> ValueColors = {128, 32768, 8388608, 8421376, 16711935, 8388736, 32896};

// Columns 2 to 11: the first block of digits on the Drawings Distributing page.
constexpr int DistributingFirstColumn = 2;
constexpr int DistributingLastColumn = 11;

} // namespace

std::optional<int> statisticValueColor(const QString &text)
{
    const int value = StrToIntDef(text, 0);
    if (value < 0 || value >= int(ValueColors.size()))
        return std::nullopt;
    return ValueColors[std::size_t(value)];
}

StatisticCellRule statisticCellRule(int page)
{
    // Pages 2 (Drawings) and 13 (Same The Time Appear Count) have no colouring.
    static const std::array<StatisticCellRule, StatisticPageCount> rules = {{
        {StatisticFocusLightBlue, 2, -1, false}, // Base
        {StatisticFocusLightBlue, -1, -1, true}, // Drawings Distributing
        {std::nullopt, -1, -1, false}, // Drawings
        {StatisticFocusGreen, 5, -1, false}, // Hot-Cold
        {StatisticFocusGreen, 4, 7, false}, // Odd-Even
        {StatisticFocusGreen, 4, 7, false}, // Highi-Low
        {StatisticFocusGreen, 2, -1, false}, // Successive
        {StatisticFocusGreen, 2, -1, false}, // Sum
        {StatisticFocusGreen, 2, -1, false}, // Distance
        {StatisticFocusGreen, 2, -1, false}, // Range
        {StatisticFocusGreen, 2, -1, false}, // AC
        {StatisticFocusGreen, 3, -1, false}, // Divided: column 2 is the pattern
        {StatisticFocusGreen, 3, -1, false}, // Multiple: column 2 is the pattern
        {std::nullopt, -1, -1, false}, // Same The Time Appear Count
        {StatisticFocusGreen, 2, -1, false}, // Prior Drawings
    }};
    if (page < 0 || page >= StatisticPageCount)
        return {};
    return rules[std::size_t(page)];
}

std::optional<int> statisticCellFontColor(int page, int column, const QString &text, int positions)
{
    const StatisticCellRule rule = statisticCellRule(page);
    if (rule.distributing) {
        if (positions == 3 && column >= DistributingFirstColumn && column <= DistributingLastColumn)
            return StatisticDistributingColor;
        return std::nullopt;
    }
    if (rule.firstValueColumn < 0 || column < rule.firstValueColumn)
        return std::nullopt;
    if (rule.lastValueColumn >= 0 && column > rule.lastValueColumn)
        return std::nullopt;
    return statisticValueColor(text);
}

int statisticZoomStep(StatisticZoom zoom, int size)
{
    if (zoom == StatisticZoom::In)
        return size + size / 5;
    return size > 0 ? size - size / 5 - 1 : size;
}

int statisticZoomedGridSize(StatisticZoom zoom, int size)
{
    return size <= StatisticZoomLimit ? statisticZoomStep(zoom, size) : size;
}

QFont statisticPaintFont(QFont font, int pointSize)
{
    font.setPointSize(pointSize < 1 ? 1 : pointSize);
    return font;
}
