// Writers of a result grid's content: its column titles and every row, as a
// text file (tab-separated), an Excel workbook (SpreadsheetML, which
// spreadsheet programs open as ".xls") or an HTML table. Every cell is
// written as text: markup is escaped, nothing is ever read as a formula.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct GridContent
{
    QStringList titles;
    std::vector<QStringList> rows;
};

namespace GridExport {

enum Kind { Text = 1, Excel = 2, Html = 3 };

// The file a chosen name is saved under: the name itself when its extension
// is one of the kind's three spellings, else the name with the kind's
// extension appended. Empty for an unknown kind.
QString targetFileName(const QString &chosen, int kind);

// The save dialog's filter of the kind.
QString dialogFilter(int kind);

QByteArray render(const GridContent &grid, int kind);

// Writes the file whole; throws Exception when it cannot be written.
void write(const QString &fileName, const GridContent &grid, int kind);

} // namespace GridExport
