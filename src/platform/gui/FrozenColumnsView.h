// A table view whose first columns stay in place while the others scroll
// horizontally. A second table view over the same model and selection is
// laid over the first columns; it follows this view's vertical scrolling,
// column widths, hidden columns, row heights, title font, delegates and model
// resets, so callers set everything on this view alone.
#pragma once

#include <QTableView>

class FrozenColumnsView : public QTableView
{
    Q_OBJECT
public:
    explicit FrozenColumnsView(QWidget *parent = nullptr);

    // How many leading columns stay in place; 0 scrolls every column.
    int frozenColumnCount() const { return m_frozenCount; }
    void setFrozenColumnCount(int count);

    // The view laid over the frozen columns; tests look at it.
    QTableView *frozenView() const { return m_frozen; }

    void setModel(QAbstractItemModel *model) override;
    void setSelectionModel(QItemSelectionModel *selectionModel) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void syncColumns();
    void syncSettings();
    void placeFrozenView();
    int frozenWidth() const;

    QTableView *m_frozen;
    int m_frozenCount = 0;
};
