#include "U_FilterCompile.h"

#include "Convert.h"
#include "Exception.h"
#include "generalunit.h"

namespace {

void parseComplex(const FilterRowTexts &row, TFilters_Structure &record)
{
    if (row.type == QLatin1String("2")) {
        const int tag = StrToInt(row.tag);
        ParseAdvCondition(tag, row.memo, record.EntryKeys, record.EntryPositions, record.EntryValues, record.MatchRule);
        return;
    }
    const QString &caption = row.caption;
    const QString &memo = row.memo;
    if (caption == QLatin1String("Range Filter") || caption == QLatin1String("Number Groups Filter")
        || caption == QLatin1String("Multiple Filter") || caption == QLatin1String("Hot-Cold Filter")
        || caption.startsWith(QLatin1String("Div"))) {
        ParseGroupCondition(memo, record.EntryNumbers, record.EntryPositions, record.EntryValues, record.MatchRule);
    } else if (caption == QLatin1String("Must Contain the Numbers")) {
        ParseMustContainCondition(memo, record.EntryNumbers, record.EntryPositions, record.MatchRule);
    } else if (caption == QLatin1String("Locked Numbers")) {
        ParseLockedCondition(memo, record.EntryKeys, record.EntryNumbers, record.EntryPositions, record.EntryValues,
                             record.MatchRule);
    } else if (caption == QLatin1String("Delete History Drawings")) {
        ParseHistoryCondition(row.memo, record.EntryNumbers, record.Positions);
    }
}

} // namespace

QString emptyConditionMessage(const QString &caption)
{
    return QStringLiteral("Filter Name: [") + caption + QStringLiteral("] condition is empty!");
}

QString unreadableConditionMessage(const QString &caption)
{
    return QStringLiteral("Filter Name: [") + caption + QStringLiteral("] condition formate error!");
}

CompiledRow compileFilterRow(const FilterRowTexts &row)
{
    CompiledRow compiled;
    const bool base = row.type == QLatin1String("1");
    if (!base && row.type != QLatin1String("2") && row.type != QLatin1String("3"))
        return compiled;
    if (row.condition.isEmpty()) {
        compiled.status = CompileStatus::EmptyCondition;
        return compiled;
    }
    TFilters_Structure &record = compiled.record;
    try {
        if (base)
            record.Values = ParseNumberList(row.condition);
        else
            parseComplex(row, record);
    } catch (const EConvertError &) {
        compiled.status = CompileStatus::UnreadableCondition;
        return compiled;
    }
    record.Caption = row.caption;
    record.Type = StrToInt(row.type);
    record.Tag = StrToInt(row.tag);
    if (base)
        record.Positions = ParseNumberList(row.positions);
    record.HitCount = 0;
    record.Hold = row.holdRemove == QLatin1String("1");
    compiled.status = CompileStatus::Compiled;
    return compiled;
}
