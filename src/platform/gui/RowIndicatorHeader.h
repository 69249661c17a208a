// The row indicator of a data grid: a narrow column at the left edge that
// marks the current row with an arrow instead of numbering the rows.
#pragma once

#include <QHeaderView>

class QTableView;

class RowIndicatorHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit RowIndicatorHeader(QWidget *parent = nullptr);

    // Puts a row indicator in place of the grid's vertical header.
    static RowIndicatorHeader *install(QTableView *grid);

    // The row the arrow marks: the grid's current row, -1 for none.
    int markedRow() const;

protected:
    QSize sizeHint() const override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
};
