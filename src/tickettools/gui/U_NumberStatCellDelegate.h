// The cell painting of the ticket number statistics grid: the focused cell on
// green, a count above 0 in maroon; everything else as the grid paints it.
#pragma once

#include <QStyledItemDelegate>

// The colours as the program keeps them: green and maroon.
inline constexpr int NumberStatFocusColor = 32768;
inline constexpr int NumberStatCountColor = 128;
// The grid column of the counts.
inline constexpr int NumberStatCountColumn = 2;

class NumberStatCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
