#include "U_StatisticPages.h"

#include "U_DrawingsFile.h"

const std::array<StatisticPage, StatisticPageCount> &statisticPages()
{
    static const std::array<StatisticPage, StatisticPageCount> pages = {{
        {QStringLiteral("ComprehensiveAnalyze"), QStringLiteral("Base"), true},
        {QStringLiteral("DrawingsDistributing"), QStringLiteral("Drawings Distributing"), true},
        {QStringLiteral("DrawingsNumber"), QStringLiteral("Drawings"), true},
        {QStringLiteral("hotcold"), QStringLiteral("Hot-Cold "), false},
        {QStringLiteral("OddEven"), QStringLiteral("Odd-Even"), true},
        {QStringLiteral("BigSmall"), QStringLiteral("Highi-Low"), true},
        {QStringLiteral("BeJoined"), QStringLiteral("Successive"), true},
        {QStringLiteral("SumA"), QStringLiteral("Sum"), true},
        {QStringLiteral("Apart"), QStringLiteral("Distance"), true},
        {QStringLiteral("IntervalA"), QStringLiteral("Range"), true},
        {QStringLiteral("ACA"), QStringLiteral("AC"), true},
        {QStringLiteral("Residue"), QStringLiteral("Divided"), true},
        {QStringLiteral("Multiple"), QStringLiteral("Multiple"), true},
        {QStringLiteral("AppearCount"), QStringLiteral("Same The Time Appear Count Analyze"), false},
        {QStringLiteral("BeforeDrawings"), QStringLiteral("Prior Drawings"), true},
    }};
    return pages;
}

std::vector<StatisticRow> drawingsInRange(const QStringList &lines, const QString &from, const QString &to)
{
    std::vector<StatisticRow> rows;
    bool started = false;
    for (const QString &line : lines) {
        const QString label = DrawingsFile::labelOf(line);
        const bool isFrom = label == from;
        if (!isFrom && !started)
            continue;
        rows.push_back({label, DrawingsFile::numbersTextOf(line)});
        // The From test comes first: a From line never ends the range.
        if (isFrom)
            started = true;
        else if (label == to)
            break;
    }
    return rows;
}
