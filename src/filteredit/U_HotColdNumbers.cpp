/*
 * Parses each drawing line into numbers and ranks the numbers 0 to maxNumber by how often they
 * appear at the chosen positions. It returns the top and the bottom of that ranking as two
 * blank-joined texts.
 */
#include "U_HotColdNumbers.h"

#include "U_DrawingFigures.h"
#include "U_statistic.h"
#include "generalunit.h"

namespace {

QString numbersText(const std::vector<int> &numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts.append(numberText(number));
    return texts.join(u' ');
}

} // namespace

HotColdNumbers hotColdNumbers(const QStringList &drawingLines, const std::vector<int> &positions, int maxNumber)
{
    std::vector<std::vector<int>> drawings;
    drawings.reserve(std::size_t(drawingLines.size()));
    for (const QString &line : drawingLines)
        drawings.push_back(ParseNumberList(line.trimmed()));
    // The ranking of the statistics' Hot-Cold page, which counts 0 like any number.
    const std::vector<int> ranking = NumbersByFrequency(drawings, positions, maxNumber);
    // k is maxNumber / 3, held to at least 0 and at most the ranking's length. For maxNumber 9,
    // each group holds three numbers, and the cold ones are read from the ranking's end backwards.
    const std::size_t k = std::min(std::size_t(std::max(maxNumber / 3, 0)), ranking.size());
    return {numbersText({ranking.begin(), ranking.begin() + std::ptrdiff_t(k)}),
            numbersText({ranking.rbegin(), ranking.rbegin() + std::ptrdiff_t(k)})};
}
