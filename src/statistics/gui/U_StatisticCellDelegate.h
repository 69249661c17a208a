// The cell painting of the statistics grids: the focused cell's background
// and the font colour of a cell by its value, as the page's rules in
// U_StatisticGridRules.h say, over the font colours that a page's figures
// give whole columns. Everything else is the default painting.
#pragma once

#include <QFont>
#include <QHash>
#include <QMap>
#include <QStyledItemDelegate>

class StatisticCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // `page` is the page index 0 to 14, `positions` the game's positions
    // (g_iPositions), which the Drawings Distributing page tests for 3.
    StatisticCellDelegate(int page, int positions, QObject *parent = nullptr);

    int page() const { return m_page; }
    int positions() const { return m_positions; }
    void setPositions(int positions) { m_positions = positions; }
    // Font colours of whole columns (0x00BBGGRR); a colour by value wins.
    const QMap<int, int> &columnColors() const { return m_columnColors; }
    void setColumnColors(const QMap<int, int> &colors) { m_columnColors = colors; }

    // The size of a cell's text: sizing a column to its contents measures a
    // thousand cells or more, nearly all of them one of a few texts, so each
    // text is measured once in a font.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    int m_page;
    int m_positions;
    QMap<int, int> m_columnColors;
    mutable QFont m_measuredFont;
    mutable QHash<QString, QSize> m_measured;
};
