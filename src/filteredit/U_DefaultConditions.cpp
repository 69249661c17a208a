/*
 * Computes a default condition for each base filter from a list of drawings and writes the
 * defaults into the filters query. Measure tags 1 to 21 run their series function over every
 * position, and valueRange reduces the values to a "low-high" text. Place tags 41 to 44 collect
 * the distinct digits seen at that place. BuildDefaultConditions passes over the rows twice. It
 * first gathers every computed condition with its row index, then writes them all in a single
 * transaction.
 */
#include "U_DefaultConditions.h"

#include "Convert.h"
#include "DataQuery.h"
#include "U_series.h"
#include "generalunit.h"

#include <algorithm>
#include <set>

namespace {

std::optional<QString> valueRange(const QStringList &values)
{
    if (values.isEmpty())
        return std::nullopt;
    // Seeding low and high with the first value makes a single value come out as "v-v". For
    // example, values 3, 7 and 5 give low 3, high 7 and the text "3-7".
    int low = StrToInt(values.first());
    int high = low;
    for (const QString &value : values) {
        const int v = StrToInt(value);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    return QString::number(low) + u'-' + QString::number(high);
}

QString placeDigits(int tag, const QStringList &drawings, int positions)
{
    const QStringList values = tag == 41 ? GetThousandSeries(drawings)
        : tag == 42                      ? GetHundredSeries(drawings, positions)
        : tag == 43                      ? GetTenSeries(drawings, positions)
                                         : GetUnitsSeries(drawings, positions);
    // The set orders the digit texts and drops repeats, so place values 5, 2, 5 become "2 5".
    const std::set<QString> digits(values.begin(), values.end());
    QString condition = QStringLiteral("");
    for (const QString &digit : digits)
        condition += digit + u' ';
    // The trailing blank is chopped only when something was appended, so an empty series gives the
    // empty text, not nothing.
    condition.chop(condition.isEmpty() ? 0 : 1);
    return condition;
}

} // namespace

QString defaultPositionsText(int positions)
{
    QString text;
    for (int p = 1; p <= positions; ++p)
        text += QString::number(p) + u' ';
    text.chop(text.isEmpty() ? 0 : 1);
    return text;
}

bool hasComputedDefault(int tag, int positions)
{
    // This must agree with defaultCondition's cases. Tag 41 in a three-position game still gets a
    // condition (the empty one), but it gets no progress step.
    return (tag >= 1 && tag <= 21) || (tag >= 42 && tag <= 44) || (tag == 41 && positions != 3);
}

std::optional<QString> defaultCondition(int tag, const QStringList &drawings, int positions)
{
    if (tag >= 1 && tag <= 21)
        return valueRange(baseFilterSeries(tag)(drawings, ParseNumberList(defaultPositionsText(positions))));
    // This branch comes before the 41 to 44 range below; without it, the thousands place of a
    // three-position game would get computed digits.
    if (tag == 41 && positions == 3)
        return QStringLiteral(""); // the empty text, not NULL
    if (tag >= 41 && tag <= 44)
        return placeDigits(tag, drawings, positions);
    return std::nullopt;
}

void BuildDefaultConditions(DataQuery *filters, const QStringList &drawings, int positions,
                            const std::function<void(int tag)> &onStep)
{
    const QString positionsText = defaultPositionsText(positions);
    filters->first();
    // Every default is computed before a row is written: a drawing that cannot be read changes nothing.
    std::vector<std::pair<int, QString>> conditions;
    // The loop visits every row, but only tags that defaultCondition answers add an entry; the
    // other rows keep their condition and IncludePos.
    for (int row = 0; row < filters->recordCount(); ++row) {
        const int tag = StrToInt(filters->text(row, QStringLiteral("Condition_Tag")));
        if (hasComputedDefault(tag, positions))
            onStep(tag);
        if (std::optional<QString> condition = defaultCondition(tag, drawings, positions))
            conditions.emplace_back(row, std::move(*condition));
    }
    // Rows are addressed by the index recorded in the first pass, so the query's rows must not be
    // reordered between the two passes.
    filters->connection()->inTransaction([&] {
        for (const auto &[row, condition] : conditions)
            filters->updateRow(
                row, {{QStringLiteral("IncludePos"), positionsText}, {QStringLiteral("Condition"), condition}});
    });
    filters->first();
}
