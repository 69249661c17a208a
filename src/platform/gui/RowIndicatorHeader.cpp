/*
 * Replaces a table's vertical header with a narrow strip that draws each section as a plain header
 * cell and adds a right-pointing arrow on the row of the selection model's current index. install
 * swaps the strip into a grid and keeps the old row height. currentChanged repaints the strip so
 * the arrow follows the current row.
 */
#include "RowIndicatorHeader.h"

#include <QPainter>
#include <QPainterPath>
#include <QTableView>

namespace {

constexpr int IndicatorWidth = 12;

} // namespace

RowIndicatorHeader::RowIndicatorHeader(QWidget *parent)
    : QHeaderView(Qt::Vertical, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
}

RowIndicatorHeader *RowIndicatorHeader::install(QTableView *grid)
{
    // The row height is read before the swap, since the new header starts with its own default
    // size.
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    auto *header = new RowIndicatorHeader(grid);
    grid->setVerticalHeader(header);
    header->setDefaultSectionSize(rowHeight);
    // Fixed mode keeps the user from dragging row heights.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->show();
    return header;
}

int RowIndicatorHeader::markedRow() const
{
    // With no selection model or no current index, no row is marked.
    const QModelIndex current = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    return current.isValid() ? current.row() : -1;
}

QSize RowIndicatorHeader::sizeHint() const
{
    return {IndicatorWidth, QHeaderView::sizeHint().height()};
}

void RowIndicatorHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The section as the style draws a header, without the row number.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    if (logicalIndex != markedRow())
        return;
    // The arrow's size comes from the smaller side. A 12 by 24 section gives half = 3, so the
    // triangle runs from (cx - 1.5, cy - 3) through (cx + 3, cy) to (cx - 1.5, cy + 3).
    const double half = std::min(rect.width(), rect.height()) / 4.0;
    const QPointF centre = QRectF(rect).center();
    QPainterPath arrow;
    arrow.moveTo(centre.x() - half / 2, centre.y() - half);
    arrow.lineTo(centre.x() + half, centre.y());
    arrow.lineTo(centre.x() - half / 2, centre.y() + half);
    arrow.closeSubpath();
    // Saving and restoring keeps the antialiasing hint from reaching other sections painted with
    // the same painter.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(arrow, palette().color(QPalette::ButtonText));
    painter->restore();
}

void RowIndicatorHeader::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QHeaderView::currentChanged(current, previous);
    // The arrow leaves one row and marks another.
    viewport()->update();
}
