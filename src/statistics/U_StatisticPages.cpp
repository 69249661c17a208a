/*
 * Holds the statistics pages, picks each page's calculator, selects the drawings of a range and
 * writes a page's figures into its table. StatisticRows keeps its own copy of the line list and
 * two string views into each line, so its rows stay valid whatever the caller later does with its
 * list. drawingsInRange fills one the same way, and DrawingsAtPositions flattens its numbers into
 * one vector. On a connection, prepareStatisticTable must run before writeStatisticTable, giving
 * the page an empty temp copy of its table; both accept only names that statisticPages lists.
 */
#include "U_StatisticPages.h"

#include "DataQuery.h"
#include "Exception.h"
#include "U_DrawingFigures.h"
#include "U_FilterText.h"
#include "U_SpreadFigures.h"
#include "U_filters.h"
#include "generalunit.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <utility>

const std::array<StatisticPage, StatisticPageCount> &statisticPages()
{
    // Built once, on the first call. The calculators in statisticCalculator are listed in this
    // same order, one per page, so the two arrays must change together.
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

StatisticRows::StatisticRows(const QStringList &lines)
    : m_lines(lines)
{
    m_rows.reserve(std::size_t(lines.size()));
    // The views are taken from m_lines, the copy this object keeps, not from the caller's list;
    // iterating it const keeps the shared list from detaching.
    for (const QString &line : std::as_const(m_lines))
        append(DrawingsFile::partsOf(line));
}

void StatisticRows::append(const DrawingsFile::LineParts &parts)
{
    m_rows.push_back({parts.label, parts.numbers});
}

// The views point into the stored copy, so the result owns the text. With labels A, B, C, D: From
// B, To D gives B, C, D; From C, To A gives C, D, since A is never met after the start; From B, To
// B gives B to D. Without a line labelled From there are no rows.
StatisticRows drawingsInRange(const QStringList &lines, const QString &from, const QString &to)
{
    StatisticRows rows;
    rows.m_lines = lines;
    const QStringList &kept = rows.m_lines;
    bool started = false;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const DrawingsFile::LineParts parts = DrawingsFile::partsOf(kept[i]);
        const QStringView label = parts.label;
        const bool isFrom = label == from;
        if (!isFrom && !started)
            continue;
        // The From test comes first: a From line never ends the range.
        if (isFrom && !started) {
            started = true;
            rows.m_rows.reserve(std::size_t(kept.size() - i));
        }
        rows.append(parts);
        if (!isFrom && label == to)
            break;
    }
    return rows;
}

// m_ends holds each row's end offset into m_numbers, and operator[] starts a row at the previous
// end. Rows "1 2 3" and "4 5 6" with positions 1 and 3 give m_numbers 1, 3, 4, 6 and m_ends 2, 4,
// so row 1 spans offsets 2 to 4.
DrawingsAtPositions::DrawingsAtPositions(const StatisticRows &rows, std::span<const int> positions)
{
    m_ends.reserve(rows.size());
    m_numbers.reserve(rows.size() * positions.size());
    std::vector<int> drawn;
    for (const StatisticRow &row : rows) {
        ParseNumberList(trimmedText(row.numbers), drawn);
        for (const int n : PositionView(drawn, positions))
            m_numbers.push_back(n);
        m_ends.push_back(m_numbers.size());
    }
}

StatisticTable drawingsOnly(const StatisticRows &rows, const StatisticInputs &)
{
    StatisticTable table;
    table.rows.reserve(rows.size());
    for (const StatisticRow &row : rows)
        table.rows.push_back({row.label.toString(), row.numbers.toString()});
    return table;
}

StatisticCalculator statisticCalculator(int page)
{
    // One entry a page, in page order.
    static const std::array<StatisticCalculator, StatisticPageCount> calculators = {
        CalcComprehensiveAnalyze, // Base
        CalcDrawingsDistributing, // Drawings Distributing
        CalcDrawingsNumber, // Drawings
        CalcHotCold, // Hot-Cold
        CalcOddEven, // Odd-Even
        CalcBigSmall, // Highi-Low
        CalcBeJoined, // Successive
        CalcSumA, // Sum
        CalcApart, // Distance
        CalcIntervalA, // Range
        CalcACA, // AC
        CalcResidue, // Divided
        CalcMultiple, // Multiple
        CalcAppearCount, // Same The Time Appear Count Analyze
        CalcBeforeDrawings, // Prior Drawings
    };
    // A page outside 0 to 14, or a null entry, falls back to drawingsOnly, so the caller always
    // gets a function: page 15 or -1 shows the drawings alone.
    const StatisticCalculator calculator
        = page >= 0 && page < StatisticPageCount ? calculators[std::size_t(page)] : nullptr;
    return calculator ? calculator : drawingsOnly;
}

namespace {

// The quoted name of a page's table; nothing else reaches a statement.
QString pageTableName(const DataConnection &connection, const QString &table)
{
    const auto &pages = statisticPages();
    // An exact, case-sensitive match against the page table names; any other name throws before a
    // statement is built.
    if (std::none_of(pages.begin(), pages.end(), [&](const StatisticPage &page) { return page.table == table; }))
        throw Exception(QStringLiteral("No statistics page keeps its figures in ") + table);
    return connection.database().driver()->escapeIdentifier(table, QSqlDriver::TableName);
}

} // namespace

void prepareStatisticTable(DataConnection &connection, const QString &table)
{
    const QString quotedTable = pageTableName(connection, table);
    // "if not exists" keeps an existing temp table, rows and all, when this runs again on the same
    // connection.
    QSqlQuery create(connection.database());
    // "where 0" copies the columns, names and types, and no row.
    if (!create.exec(QStringLiteral("create temp table if not exists ") + quotedTable
                     + QStringLiteral(" as select * from main.") + quotedTable + QStringLiteral(" where 0")))
        connection.throwError(create.lastError());
}

QStringList writeStatisticTable(DataConnection &connection, const QString &table, const StatisticTable &figures,
                                const std::function<void()> &onRowWritten)
{
    const QString quotedTable = pageTableName(connection, table);
    const QSqlDriver *driver = connection.database().driver();
    QSqlQuery columns(connection.database());
    // The "limit 0" query returns no rows, only the record that names the table's columns.
    if (!columns.exec(QStringLiteral("select * from ") + quotedTable + QStringLiteral(" limit 0")))
        connection.throwError(columns.lastError());
    const QSqlRecord record = columns.record();
    // A row's cells from its last text on, and columns past every row's
    // texts, are left to their default, NULL.
    const auto textsIn = [](const QStringList &row) {
        // Trailing null texts don't count: {"A", "1 2", null} holds 2 texts, while a null text
        // before the last one still counts as a cell.
        qsizetype cells = row.size();
        while (cells > 0 && row[cells - 1].isNull())
            --cells;
        return int(cells);
    };
    int width = 0;
    for (const QStringList &row : figures.rows)
        width = std::max(width, textsIn(row));
    // At least one column is named so the insert stays valid when every row is empty or there are
    // none, and never more than the table has. With 5 columns and rows of at most 3 texts, the
    // statement names columns 0 to 2 and the other two stay NULL.
    const int count = std::min(int(record.count()), std::max(width, 1));
    // Every column's name, written or not, for the caller.
    QStringList fields;
    for (int c = 0; c < record.count(); ++c)
        fields.append(record.fieldName(c));
    QStringList names;
    QStringList marks;
    for (int c = 0; c < count; ++c) {
        names.append(driver->escapeIdentifier(record.fieldName(c), QSqlDriver::FieldName));
        marks.append(QStringLiteral("?"));
    }
    connection.inTransaction([&] {
        QSqlQuery insert(connection.database());
        // Prepared once; each row only rebinds the values.
        if (!insert.prepare(QStringLiteral("insert into ") + quotedTable + QStringLiteral(" (") + names.join(u',')
                            + QStringLiteral(") values (") + marks.join(u',') + u')'))
            connection.throwError(insert.lastError());
        for (const QStringList &row : figures.rows) {
            const int cells = std::min(textsIn(row), count);
            for (int c = 0; c < count; ++c)
                insert.bindValue(c, c < cells ? QVariant(row[c]) : QVariant(QMetaType::fromType<QString>()));
            if (!insert.exec())
                connection.throwError(insert.lastError());
            if (onRowWritten)
                onRowWritten();
        }
    });
    return fields;
}

QVariant WrittenStatisticRows::value(int row, int column) const
{
    const QStringList &cells = m_rows[std::size_t(row)];
    // The row must be below count(); a column past the row's cells, or a null text, gives a
    // string-typed null, as the insert binds it.
    return column < cells.size() && !cells[column].isNull() ? QVariant(cells[column])
                                                            : QVariant(QMetaType::fromType<QString>());
}
