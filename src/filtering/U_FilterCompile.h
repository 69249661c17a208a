// Compiling one checked row of table Filters into the record that a filtering
// run evaluates: its number lists and its condition memo read once, before
// the run.
#pragma once

#include "U_filters.h"

#include <QString>

#include <vector>

class DataQuery;

// The texts of a row, as stored.
struct FilterRowTexts
{
    QString type; // Condition_Type
    QString tag; // Condition_Tag
    QString caption; // Condition_Caption
    QString condition; // Condition
    QString memo; // Condition_Memo
    QString positions; // IncludePos
    QString holdRemove;
};

enum class CompileStatus { Compiled, Skipped, EmptyCondition, UnreadableCondition };

struct CompiledRow
{
    CompileStatus status = CompileStatus::Skipped;
    TFilters_Structure record;
};

// Compiles the row. A row of another type than "1", "2" or "3" is skipped. A
// tag or a base filter's positions that are no number raise EConvertError,
// as a stored row never holds them.
CompiledRow compileFilterRow(const FilterRowTexts &row);

// The messages that refuse a row, for its caption.
QString emptyConditionMessage(const QString &caption);
QString unreadableConditionMessage(const QString &caption);

struct CompiledFilters
{
    // Compiled when no row was refused; otherwise the state of the refused row.
    CompileStatus status = CompileStatus::Compiled;
    QString refusedCaption;
    // The records of the rows compiled, up to a refused row.
    std::vector<TFilters_Structure> filters;
};

// Reopens the query on the rows of table Filters whose Checked is "1" and
// compiles them in table order; stops at the first row refused.
CompiledFilters compileCheckedFilters(DataQuery *rows);
