// The fifteen pages of the statistics window: each page's table and caption,
// and the drawings a page shows for a range of the drawings file.
#pragma once

#include "DataQuery.h"
#include "U_DrawingsFile.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <QMap>
#include <QSet>

#include <array>
#include <functional>
#include <span>
#include <vector>

struct StatisticPage
{
    QString table; // the page's table in the main database
    QString caption; // the tab's caption
    bool tabShown; // pages without a tab are shown only when asked for
};

inline constexpr int StatisticPageCount = 15;

// The pages in the order of the window's page control; their table names
// are the only ones a page refresh puts into a statement.
const std::array<StatisticPage, StatisticPageCount> &statisticPages();

// A drawing as a page table holds it: the label (the text before the first
// blank, empty when there is none) and the rest of the line after that
// blank, untrimmed (the whole line when it has no blank). Both view the
// line's text, which the rows that hold the drawing keep.
struct StatisticRow
{
    QStringView label;
    QStringView numbers;
};

// The drawings of a range, in file order. They share the lines' text with the
// list they came from rather than copying it: copies of the two parts of
// 300,000 lines, made and freed at every refresh, cost more than reading the
// file.
class StatisticRows
{
public:
    StatisticRows() = default;
    // Every line a row.
    explicit StatisticRows(const QStringList &lines);

    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    const StatisticRow &operator[](std::size_t row) const { return m_rows[row]; }
    std::vector<StatisticRow>::const_iterator begin() const { return m_rows.begin(); }
    std::vector<StatisticRow>::const_iterator end() const { return m_rows.end(); }

private:
    friend StatisticRows drawingsInRange(const QStringList &lines, const QString &from, const QString &to);
    void append(const DrawingsFile::LineParts &parts);

    QStringList m_lines; // keeps the text the rows view
    std::vector<StatisticRow> m_rows;
};

// The drawings of the range from the line labelled `from` to the line
// labelled `to`, in file order. A line labelled `from` is taken wherever it
// stands, before the start too; after the start, the first line labelled
// `to` ends the range. From = To, or To before From, runs to the end.
StatisticRows drawingsInRange(const QStringList &lines, const QString &from, const QString &to);

// The numbers at the checked positions of every row of a range, one row
// after another in one list, each numbers text (trimmed) read once by
// ParseNumberList, which throws EConvertError for a text it cannot read. A
// position outside a drawing is passed over, as the measure series do.
class DrawingsAtPositions
{
public:
    DrawingsAtPositions(const StatisticRows &rows, std::span<const int> positions);

    std::size_t size() const { return m_ends.size(); }
    std::span<const int> operator[](std::size_t row) const
    {
        const std::size_t begin = row == 0 ? 0 : m_ends[row - 1];
        return std::span<const int>(m_numbers).subspan(begin, m_ends[row] - begin);
    }

private:
    std::vector<int> m_numbers;
    std::vector<std::size_t> m_ends;
};

// What a page's figures depend on besides its drawings.
struct StatisticInputs
{
    std::vector<int> positions; // the checked positions, 1-based, ascending
    int positionCount = 4; // the lottery's numbers per drawing
    int bonusCount = 0;
    int maxNumber = 9;
    int interval = 2; // the Range page's box
    int divisor = 3; // the Divided page's box
};

// A page's table as its calculator leaves it: every row's cells from column
// 0 on (the label, the numbers text, the values), and how the page's grid
// shows them.
struct StatisticTable
{
    std::vector<QStringList> rows;
    QMap<int, QString> titles; // column titles that differ from the table's names
    QMap<int, int> widths; // column widths in pixels
    QSet<int> hidden; // columns the grid hides (their cells are still written)
    QMap<int, int> colors; // font colours of whole columns, 0x00BBGGRR, below the page's own cell colours
};

// Figures the rows of a page: takes the drawings of the range and gives the
// page's table.
using StatisticCalculator = StatisticTable (*)(const StatisticRows &rows, const StatisticInputs &inputs);

// The page's calculator. A page without one shows its drawings alone.
StatisticCalculator statisticCalculator(int page);

// The drawings alone: the label and the numbers text of every row.
StatisticTable drawingsOnly(const StatisticRows &rows, const StatisticInputs &inputs);

// Makes the page's table, for this connection, a table in memory with the
// columns of the table in the database file, which it hides from then on.
// The pages are refilled at every refresh: a refresh never writes to the
// user's database file, so it never waits for the disk and never puts the
// user's other tables at risk. The table must be one of the pages'; the file
// must hold it. Throws Exception.
void prepareStatisticTable(DataConnection &connection, const QString &table);

// Appends the table's rows to the page's table in one transaction, each row
// whole (a null text and the columns beyond a row's cells are NULL). The
// table name must be one of the pages'. Throws Exception on failure, and then
// adds nothing. `onRowWritten`, when given, runs after every row. Returns the
// names of the table's columns.
QStringList writeStatisticTable(DataConnection &connection, const QString &table, const StatisticTable &figures,
                                const std::function<void()> &onRowWritten = {});

// The rows of a page's table as the database gives back what
// writeStatisticTable wrote: a cell's text, NULL for a null text and past a
// row's cells. The page's query shows them in place of reading them back.
class WrittenStatisticRows : public DataQuery::Rows
{
public:
    explicit WrittenStatisticRows(std::vector<QStringList> rows)
        : m_rows(std::move(rows))
    { }
    int count() const override { return int(m_rows.size()); }
    QVariant value(int row, int column) const override;

private:
    std::vector<QStringList> m_rows;
};
