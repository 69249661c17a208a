/*
 * Adjusts the options the base delegate has set, before painting: the focused cell gets a green
 * background without selected or focus states, and a count above 0 is drawn in maroon.
 */
#include "U_NumberStatCellDelegate.h"

#include "WinColor.h"

void NumberStatCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->state.testFlag(QStyle::State_HasFocus)) {
        option->backgroundBrush = fromWinColor(NumberStatFocusColor);
        // The style's highlight and focus frame would paint over the green.
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }
    // A value that is not a number reads as 0 and keeps the normal colour.
    if (index.column() == NumberStatCountColumn && index.data(Qt::DisplayRole).toInt() > 0) {
        option->palette.setColor(QPalette::Text, fromWinColor(NumberStatCountColor));
        option->palette.setColor(QPalette::HighlightedText, fromWinColor(NumberStatCountColor));
    }
}
