/*
 * Paints a table view's visible columns onto a paged device, and wraps that painting in a print
 * preview. PrintGrid sets 2 mm margins and scales the on-screen column widths to the page width.
 * It then lays out each page in turn: the centred header text, the title on the first page only, a
 * bold title row, as many data rows as fit above the footer band, and the two footer texts.
 * PreviewGrid calls PrintGrid whenever the preview asks for painting.
 */
#include "U_GridPrint.h"

#include <QAbstractItemModel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace {

constexpr double MarginMm = 2.0;
const QColor HeaderColor(128, 0, 0);

} // namespace

void PrintGrid(QTableView *grid, const GridPrintTexts &texts, QPagedPaintDevice &device)
{
    device.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
    QPainter painter(&device);
    // If the painter cannot start on the device, nothing is printed.
    if (!painter.isActive())
        return;
    const QAbstractItemModel *model = grid->model();
    std::vector<int> columns;
    // Columns follow model order, not the header's visual order; a grid without a model still gets
    // one page with its texts and no cells.
    for (int c = 0; model && c < model->columnCount(); ++c) {
        if (!grid->isColumnHidden(c))
            columns.push_back(c);
    }
    const QRect page = painter.viewport();
    // Columns keep their proportions on screen, fitted to the page's width.
    double screenWidth = 0;
    for (const int c : columns)
        screenWidth += std::max(grid->columnWidth(c), 1);
    const double scale = screenWidth > 0 ? page.width() / screenWidth : 1.0;

    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    QFont bold = font;
    bold.setBold(true);
    QFont titleFont = font;
    titleFont.setPointSizeF(12);
    titleFont.setBold(true);
    // Line heights are measured on the device itself, so they follow its resolution: 1.3 times the
    // 9-point font for rows, 1.5 times the 12-point font for the title.
    const double line = QFontMetricsF(font, &device).height() * 1.3;
    const double header = QFontMetricsF(titleFont, &device).height() * 1.5;
    const int rows = model ? model->rowCount() : 0;

    int row = 0;
    bool first = true;
    // A do-while, so even a grid with no rows prints one page.
    do {
        if (!first)
            device.newPage();
        double y = page.top();
        painter.setFont(font);
        painter.setPen(HeaderColor);
        painter.drawText(QRectF(page.left(), y, page.width(), line), Qt::AlignHCenter | Qt::AlignVCenter,
                         texts.headerCentre);
        y += line;
        painter.setPen(Qt::black);
        if (first) {
            painter.setFont(titleFont);
            painter.drawText(QRectF(page.left(), y, page.width(), header), Qt::AlignCenter, texts.title);
            y += header;
        }
        // Titles, then as many rows as the page holds above its footer.
        const auto drawRow = [&](const auto &cellText, const QFont &rowFont) {
            painter.setFont(rowFont);
            double x = page.left();
            for (const int c : columns) {
                const double width = std::max(grid->columnWidth(c), 1) * scale;
                const QRectF cell(x, y, width, line);
                painter.drawRect(cell);
                painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, cellText(c));
                x += width;
            }
            y += line;
        };
        drawRow([&](int c) { return model->headerData(c, Qt::Horizontal).toString(); }, bold);
        // Rows stop one line above the page bottom, leaving the band the footer is drawn in.
        const double bottom = page.bottom() - line;
        // At least one row a page, so that a page too small still ends.
        const int pageFirstRow = row;
        // A row is drawn while its bottom edge stays within that limit; the first row of each page
        // is drawn regardless, so row always advances and the loop ends.
        while (row < rows && (y + line <= bottom || row == pageFirstRow)) {
            drawRow([&](int c) { return model->index(row, c).data().toString(); }, font);
            ++row;
        }
        painter.setFont(font);
        const QRectF footer(page.left(), page.bottom() - line, page.width(), line);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, texts.footerLeft);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, texts.footerRight);
        first = false;
    } while (row < rows);
}

void PreviewGrid(QTableView *grid, const GridPrintTexts &texts, QWidget *owner)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, owner);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [grid, &texts](QPrinter *target) { PrintGrid(grid, texts, *target); });
    preview.exec();
}
