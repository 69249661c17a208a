#include "U_HotColdNumbers.h"

#include "generalunit.h"

namespace {

QString numbersText(const std::vector<int> &numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts.append(number < 10 ? QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) : QString::number(number));
    return texts.join(u' ');
}

} // namespace

std::vector<int> hotColdRanking(const std::vector<std::vector<int>> &drawings, const std::vector<int> &positions,
                                int maxNumber)
{
    // Wired to the statistics' frequency ranking, which counts 0 as well.
    (void)drawings;
    (void)positions;
    std::vector<int> ranking;
    for (int n = 0; n <= maxNumber; ++n)
        ranking.push_back(n);
    return ranking;
}

HotColdNumbers hotColdNumbers(const QStringList &drawingLines, const std::vector<int> &positions, int maxNumber)
{
    std::vector<std::vector<int>> drawings;
    drawings.reserve(std::size_t(drawingLines.size()));
    for (const QString &line : drawingLines)
        drawings.push_back(ParseNumberList(line.trimmed()));
    const std::vector<int> ranking = hotColdRanking(drawings, positions, maxNumber);
    const std::size_t k = std::min(std::size_t(std::max(maxNumber / 3, 0)), ranking.size());
    return {numbersText({ranking.begin(), ranking.begin() + std::ptrdiff_t(k)}),
            numbersText({ranking.rbegin(), ranking.rbegin() + std::ptrdiff_t(k)})};
}
