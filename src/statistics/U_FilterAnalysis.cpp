/*
 * Maps a filter tag or place code to the series it analyses over the drawings. Tags 1 to 21 index
 * a fixed table of named series, and tags 22 to 24 pick a sub-kind from the dialog entry. Tags 25,
 * 26 and 29 to 37 count how many numbers of each drawing fall in a group parsed from the entry's
 * text. Every series function is adapted to the one Series signature so that the tables can hold
 * them alike. analyseFilter fills a single FilterAnalysis through local lambdas, each setting
 * analysed, displayName and values together; tag 45 and the place codes ignore the positions and
 * set their own qualifier.
 */
#include "U_FilterAnalysis.h"

#include "U_series.h"
#include "generalunit.h"

#include <array>
#include <span>

namespace {

using Series = QStringList (*)(const QStringList &drawings, std::span<const int> positions, int maxNumber);

// Adapts a series that needs no highest number to the Series signature by dropping the third
// argument.
template<QStringList (*F)(const QStringList &, std::span<const int>)>
QStringList atPositions(const QStringList &drawings, std::span<const int> positions, int)
{
    return F(drawings, positions);
}

// N is fixed when the template is instantiated, so each of "Successive 2" to "Successive 5" gets
// its own function pointer with the run length built in.
template<int N> QStringList successiveRuns(const QStringList &drawings, std::span<const int> positions, int)
{
    return GetSuccessiveNSeries(drawings, positions, N);
}

// This and lowNumbersSum are the only series in the tables that pass maxNumber on.
QStringList highNumbersSum(const QStringList &drawings, std::span<const int> positions, int maxNumber)
{
    return GetHighNumbersSumSeries(drawings, positions, maxNumber);
}

QStringList lowNumbersSum(const QStringList &drawings, std::span<const int> positions, int maxNumber)
{
    return GetLowNumbersSumSeries(drawings, positions, maxNumber);
}

// A shown name paired with its series; being plain constant data, it can sit in the constexpr
// tables below.
struct Kind
{
    const char *name;
    Series series;
};

// Tags 1 to 21, in tag order.
constexpr std::array<Kind, 21> BaseKinds = {{
    {"Odd", atPositions<GetOddSeries>},
    {"Even", atPositions<GetEvenSeries>},
    {"High", atPositions<GetHighSeries>},
    {"Low", atPositions<GetLowSeries>},
    {"Prime", atPositions<GetPrimeSeries>},
    {"Number Sum", atPositions<GetNumberSumSeries>},
    {"Average Value", atPositions<GetAverageValueSeries>},
    {"The Unit Number Sum", atPositions<GetUnitNumberSumSeries>},
    {"The Unit Number Different", atPositions<GetUnitNumberDifferentSeries>},
    {"Successive", atPositions<GetSuccessiveSeries>},
    {"Successive Groups", atPositions<GetSuccessiveGroupsSeries>},
    {"Odd Successive", atPositions<GetOddSuccessiveSeries>},
    {"Even Successive", atPositions<GetEvenSuccessiveSeries>},
    {"Minimum Number", atPositions<GetMinimumNumberSeries>},
    {"Maximum Number", atPositions<GetMaximumNumberSeries>},
    {"First-Last Distance", atPositions<GetFirstLastDistanceSeries>},
    {"Max Distance", atPositions<GetMaxDistanceSeries>},
    {"Smallest Distance", atPositions<GetSmallestDistanceSeries>},
    {"Different Distance", atPositions<GetDifferentDistanceSeries>},
    {"AC", atPositions<GetACSeries>},
    {"Same Last Drawn", atPositions<GetSameLastDrawnSeries>},
}};

// The sub-kinds of tags 22 to 24, in the order of the dialog's sub-kind box.
constexpr std::array<Kind, 5> CountKinds = {{BaseKinds[0], BaseKinds[1], BaseKinds[2], BaseKinds[3], BaseKinds[4]}};
constexpr std::array<Kind, 7> SumKinds = {{
    {"Number Sum", atPositions<GetNumberSumSeries>},
    {"High Numbers Sum", highNumbersSum},
    {"Low Numbers Sum", lowNumbersSum},
    {"Odd Numbers Sum", atPositions<GetOddNumbersSumSeries>},
    {"Even Numbers Sum", atPositions<GetEvenNumbersSumSeries>},
    {"Prime Sum", atPositions<GetPrimeSumSeries>},
    {"The Unit Number Sum", atPositions<GetUnitNumberSumSeries>},
}};
constexpr std::array<Kind, 8> SuccessiveKinds = {{
    {"Successive", atPositions<GetSuccessiveSeries>},
    {"Successive Groups", atPositions<GetSuccessiveGroupsSeries>},
    {"Odd Successive", atPositions<GetOddSuccessiveSeries>},
    {"Even Successive", atPositions<GetEvenSuccessiveSeries>},
    {"Successive 2", successiveRuns<2>},
    {"Successive 3", successiveRuns<3>},
    {"Successive 4", successiveRuns<4>},
    {"Successive 5", successiveRuns<5>},
}};

// Gives null for -1 (no sub-kind) or any index past the list, which runKind turns into no
// analysis; for example, index 7 of the seven SumKinds gives null.
template<std::size_t N> const Kind *subKind(const std::array<Kind, N> &kinds, int index)
{
    return index >= 0 && index < int(N) ? &kinds[std::size_t(index)] : nullptr;
}

// The checked items' texts in item order, joined by ",".
QString checkedItems(const QList<QPair<QString, bool>> &items)
{
    QStringList checked;
    for (const auto &[text, isChecked] : items) {
        if (isChecked)
            checked.append(text);
    }
    // With nothing checked the result is empty, so the caller's name ends in " ()".
    return checked.join(u',');
}

} // namespace

QString analysisPositionsText(const std::vector<int> &positions)
{
    QStringList texts;
    for (const int position : positions)
        texts.append(QString::number(position));
    // With no positions the join is empty and only "Position: " remains.
    return QStringLiteral("Position: ") + texts.join(u',');
}

std::optional<QString> analysisCaption(int tag)
{
    // ThousandPlaceCode has no case here, so it gives no caption even though analyseFilter
    // analyses it.
    switch (tag) {
    case 45:
        return QStringLiteral("Different Number Count");
    case HundredPlaceCode:
        return QStringLiteral("Hundred");
    case TenPlaceCode:
        return QStringLiteral("Ten");
    case UnitsPlaceCode:
        return QStringLiteral("Units");
    default:
        return std::nullopt;
    }
}

FilterAnalysis analyseFilter(int tag, const QStringList &drawings, const std::vector<int> &positions, int positionCount,
                             int maxNumber, const std::optional<ConditionEntryInputs> &entry)
{
    FilterAnalysis analysis;
    // Set first as the default; tag 45 and the place codes overwrite it.
    analysis.qualifier = analysisPositionsText(positions);
    // All lambdas capture analysis by reference, so each of them fills the one result that is
    // returned.
    const auto run = [&](const QString &name, Series series) {
        analysis.analysed = true;
        analysis.displayName = name;
        analysis.values = series(drawings, positions, maxNumber);
    };
    const auto runKind = [&](const Kind *kind) {
        if (kind)
            run(QString::fromLatin1(kind->name), kind->series);
    };
    const auto countGroup = [&](const QString &name, const QString &groupText) {
        // The group comes from the entry's text, not from the tables, and is counted at the
        // positions.
        const std::vector<int> group = ParseNumberList(groupText);
        analysis.analysed = true;
        analysis.displayName = name;
        analysis.values = GetGroupCountSeries(drawings, group, positions);
    };
    // The place number 1 to 4 replaces the positions in both names; for example, HundredPlaceCode
    // gives "Position 2 Number" and "Position 2".
    const auto place = [&](int number, QStringList values) {
        analysis.analysed = true;
        analysis.displayName = QStringLiteral("Position %1 Number").arg(number);
        analysis.qualifier = QStringLiteral("Position %1").arg(number);
        analysis.values = std::move(values);
    };

    // Tag 1 reads BaseKinds[0] ("Odd") and tag 21 reads BaseKinds[20] ("Same Last Drawn").
    if (tag >= 1 && tag <= 21) {
        runKind(&BaseKinds[std::size_t(tag - 1)]);
    } else if (tag >= 22 && tag <= 26) {
        // The entry comes from the dialog under the window; without it there is nothing to analyse.
        if (!entry)
            return analysis;
        // For each sub-kind tag, an index outside its list leaves the analysis unset.
        if (tag == 22)
            runKind(subKind(CountKinds, entry->subKind));
        else if (tag == 23)
            runKind(subKind(SumKinds, entry->subKind));
        else if (tag == 24)
            runKind(subKind(SuccessiveKinds, entry->subKind));
        else if (tag == 25) {
            // For example, a low of "1" and a high of "10" give "1-10", used both in the name and
            // as the group to parse.
            const QString range = entry->rangeLow + u'-' + entry->rangeHigh;
            countGroup(QStringLiteral("Range Filter (") + range + u')', range);
        } else {
            const QString group = entry->numbers.trimmed();
            countGroup(QStringLiteral("Number Groups Filter (") + group + u')', group);
        }
    } else if (tag >= 29 && tag <= 37) {
        if (!entry)
            return analysis;
        // Tags 29 to 36 are the divisors 3 to 10 (tag - 26), and 37 is the multiple filter; for
        // example, tag 30 gives "Divided by 4". The checked items only name the filter, and the
        // counted group is the numbers text.
        const QString kind
            = tag == 37 ? QStringLiteral("Multiple Filter") : QStringLiteral("Divided by %1").arg(tag - 26);
        countGroup(kind + QStringLiteral(" (") + checkedItems(entry->residueItems) + u')', entry->numbers.trimmed());
    } else if (tag == 45) {
        analysis.analysed = true;
        analysis.displayName = QStringLiteral("Different Number Count");
        analysis.qualifier = analysis.displayName;
        // Counts over whole drawings, so the positions play no part.
        analysis.values = GetDifferentNumberCountSeries(drawings);
    } else if (tag == ThousandPlaceCode) {
        place(1, GetThousandSeries(drawings));
    } else if (tag == HundredPlaceCode) {
        place(2, GetHundredSeries(drawings, positionCount));
    } else if (tag == TenPlaceCode) {
        place(3, GetTenSeries(drawings, positionCount));
    } else if (tag == UnitsPlaceCode) {
        place(4, GetUnitsSeries(drawings, positionCount));
    }
    // Tags 27, 28, 38 to 44 and any other code not handled above reach here with analysed still
    // false.
    return analysis;
}
