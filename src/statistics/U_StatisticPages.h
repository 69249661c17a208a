// The fifteen pages of the statistics window: each page's table and caption,
// and the drawings a page shows for a range of the drawings file.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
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
// blank, untrimmed (the whole line when it has no blank).
struct StatisticRow
{
    QString label;
    QString numbers;
    bool operator==(const StatisticRow &) const = default;
};

// The drawings of the range from the line labelled `from` to the line
// labelled `to`, in file order. A line labelled `from` is taken wherever it
// stands, before the start too; after the start, the first line labelled
// `to` ends the range. From = To, or To before From, runs to the end.
std::vector<StatisticRow> drawingsInRange(const QStringList &lines, const QString &from, const QString &to);
