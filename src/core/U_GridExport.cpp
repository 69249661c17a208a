/*
 * Turns a grid's titles and rows into the bytes of a tab-separated text file, a SpreadsheetML
 * workbook or an HTML table, all UTF-8 with CR LF line ends, and writes them in a single atomic
 * file write. The kind number, 1 to 3, picks the renderer and, through one table, the accepted
 * extensions and the save dialog's filter. Any other kind gives an empty name, filter or body.
 */
#include "U_GridExport.h"

#include "Exception.h"
#include "FileUtil.h"

#include <QFileInfo>

namespace GridExport {

namespace {

// One entry for each kind: the extensions kept as typed, the one appended otherwise, and the
// dialog's filter text.
struct KindInfo
{
    QStringList accepted;
    const char *added;
    const char *filter;
};

const KindInfo *info(int kind)
{
    static const KindInfo kinds[] = {
        {{QStringLiteral(".Txt"), QStringLiteral(".txt"), QStringLiteral(".TXT")}, ".txt", "Txt File(*.txt)|*.txt"},
        {{QStringLiteral(".Xls"), QStringLiteral(".xls"), QStringLiteral(".XLS")}, ".xls", "Excel File(*.xls)|*.xls"},
        {{QStringLiteral(".Html"), QStringLiteral(".html"), QStringLiteral(".HTML")},
         ".html",
         "Html File(*.html)|*.html"},
    };
    // Kinds 1 to 3 map to entries 0 to 2 in Kind's order; any other kind has no entry.
    return kind >= 1 && kind <= 3 ? &kinds[kind - 1] : nullptr;
}

QByteArray renderText(const GridContent &grid)
{
    // The titles come first as an ordinary tab-joined row, and every row, the last one included,
    // ends in CR LF.
    QString text = grid.titles.join(u'\t') + QStringLiteral("\r\n");
    for (const QStringList &row : grid.rows)
        text += row.join(u'\t') + QStringLiteral("\r\n");
    return text.toUtf8();
}

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QByteArray renderExcel(const GridContent &grid)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                 "<?mso-application progid=\"Excel.Sheet\"?>\r\n"
                                 "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                                 "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\r\n"
                                 "<Worksheet ss:Name=\"Sheet1\"><Table>\r\n");
    auto row = [&xml](const QStringList &cells) {
        xml += QStringLiteral("<Row>");
        for (const QString &cell : cells)
            xml += QStringLiteral("<Cell><Data ss:Type=\"String\">") + xmlEscaped(cell)
                + QStringLiteral("</Data></Cell>");
        xml += QStringLiteral("</Row>\r\n");
    };
    row(grid.titles);
    for (const QStringList &cells : grid.rows)
        row(cells);
    xml += QStringLiteral("</Table></Worksheet></Workbook>\r\n");
    return xml.toUtf8();
}

QByteArray renderHtml(const GridContent &grid)
{
    QString html = QStringLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"></head><body>\r\n"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n<tr>");
    for (const QString &title : grid.titles)
        html += QStringLiteral("<th>") + title.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\r\n");
    for (const QStringList &row : grid.rows) {
        html += QStringLiteral("<tr>");
        for (const QString &cell : row)
            html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\r\n");
    }
    html += QStringLiteral("</table>\r\n</body></html>\r\n");
    return html.toUtf8();
}

} // namespace

QString targetFileName(const QString &chosen, int kind)
{
    const KindInfo *k = info(kind);
    if (!k)
        return {};
    // Only the file-name part is examined, so a dot in a folder name is not taken as an extension.
    const QString name = QFileInfo(chosen).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    // The check is case-sensitive over the three spellings: for Text, "r.csv" becomes "r.csv.txt",
    // "r.tXt" becomes "r.tXt.txt" and "r.TXT" stays as it is.
    return k->accepted.contains(extension) ? chosen : chosen + QLatin1String(k->added);
}

QString dialogFilter(int kind)
{
    const KindInfo *k = info(kind);
    return k ? QString::fromLatin1(k->filter) : QString();
}

QByteArray render(const GridContent &grid, int kind)
{
    switch (kind) {
    case Text:
        return renderText(grid);
    case Excel:
        return renderExcel(grid);
    case Html:
        return renderHtml(grid);
    default:
        return {};
    }
}

void write(const QString &fileName, const GridContent &grid, int kind)
{
    QString error;
    // The whole body is rendered in memory before the write begins, and the write's error text is
    // added to the message.
    if (!FileUtil::writeFileAtomically(fileName, render(grid, kind), &error))
        throw Exception(QStringLiteral("Cannot create file \"") + fileName + QStringLiteral("\". ") + error);
}

} // namespace GridExport
