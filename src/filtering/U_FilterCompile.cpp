/*
 * Turns the stored texts of a Filters row into a TFilters_Structure. Base rows (type "1") read
 * Condition as a number list and IncludePos as positions. Complex rows (types "2" and "3") are
 * read from the memo by parseComplex. compileFilterRow reports a refused or skipped row through
 * its status instead of a record, and compileCheckedFilters runs it over the checked rows until
 * the first refusal.
 */
#include "U_FilterCompile.h"

#include "Convert.h"
#include "DataQuery.h"
#include "Exception.h"
#include "generalunit.h"

namespace {

void parseComplex(const FilterRowTexts &row, TFilters_Structure &record)
{
    // Type "2" rows are parsed by tag; type "3" rows by caption below.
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
        // This kind fills Positions rather than EntryPositions. A caption matched by none of these
        // branches leaves the record's lists as constructed.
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
    // The status is still Skipped here, its default.
    if (!base && row.type != QLatin1String("2") && row.type != QLatin1String("3"))
        return compiled;
    // Emptiness is judged on Condition, even for complex rows whose lists come from the memo.
    if (row.condition.isEmpty()) {
        compiled.status = CompileStatus::EmptyCondition;
        return compiled;
    }
    TFilters_Structure &record = compiled.record;
    // Only conversion errors raised while parsing the condition or memo become
    // UnreadableCondition. Those raised by the tag and positions conversions below propagate to
    // the caller.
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
    // Only the exact text "1" sets Hold.
    record.Hold = row.holdRemove == QLatin1String("1");
    compiled.status = CompileStatus::Compiled;
    return compiled;
}

CompiledFilters compileCheckedFilters(DataQuery *rows)
{
    CompiledFilters result;
    rows->close();
    rows->setSql(QStringLiteral("select * from Filters where Checked='1'"));
    rows->open();
    for (int row = 0; row < rows->recordCount(); ++row) {
        const auto text = [&](const char *field) { return rows->text(row, QLatin1String(field)); };
        CompiledRow compiled
            = compileFilterRow({text("Condition_Type"), text("Condition_Tag"), text("Condition_Caption"),
                                text("Condition"), text("Condition_Memo"), text("IncludePos"), text("HoldRemove")});
        switch (compiled.status) {
        case CompileStatus::Compiled:
            result.filters.push_back(std::move(compiled.record));
            break;
        case CompileStatus::Skipped:
            break;
        case CompileStatus::EmptyCondition:
        case CompileStatus::UnreadableCondition:
            result.status = compiled.status;
            // The caption is returned so that the caller can build the refusing message with
            // emptyConditionMessage or unreadableConditionMessage.
            result.refusedCaption = text("Condition_Caption");
            return result;
        }
    }
    return result;
}
