// The table view whose first columns stay in place.

#include "FrozenColumnsView.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>

namespace {

// A model that resets like a query model given a new statement.
class ResettingModel : public QStandardItemModel
{
public:
    ResettingModel()
        : QStandardItemModel(40, 12)
    {
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                setItem(row, column, new QStandardItem(QStringLiteral("%1:%2").arg(row).arg(column)));
    }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
};

class FrozenColumnsViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        view.resize(320, 200);
        view.setModel(&model);
        view.setFrozenColumnCount(2);
        view.show();
        settle();
    }
    // Column changes reach the frozen columns with the next layout.
    static void settle() { QApplication::processEvents(); }

    QStringList frozenHidden() const
    {
        QStringList hidden;
        for (int column = 0; column < model.columnCount(); ++column)
            hidden.append(view.frozenView()->isColumnHidden(column) ? QStringLiteral("h") : QStringLiteral("v"));
        return hidden;
    }
    // The frozen columns as the frozen view shows them: widths, 0 when hidden.
    QList<int> frozenWidths() const
    {
        QList<int> widths;
        for (int column = 0; column < 2; ++column)
            widths.append(view.frozenView()->isColumnHidden(column) ? 0 : view.frozenView()->columnWidth(column));
        return widths;
    }

    ResettingModel model;
    FrozenColumnsView view;
};

const QStringList TwoFrozen = {"v", "v", "h", "h", "h", "h", "h", "h", "h", "h", "h", "h"};

TEST_F(FrozenColumnsViewTest, TheFirstColumnsStayWhileTheOthersScroll)
{
    view.setColumnWidth(0, 60);
    view.setColumnWidth(1, 70);
    settle();
    QTableView *frozen = view.frozenView();
    ASSERT_TRUE(frozen->isVisible());
    EXPECT_EQ(frozenHidden(), TwoFrozen);
    EXPECT_EQ(frozenWidths(), (QList<int> {60, 70}));
    EXPECT_EQ(frozen->geometry(),
              QRect(view.viewport()->x(), view.horizontalHeader()->y(), 130,
                    view.viewport()->geometry().bottom() + 1 - view.horizontalHeader()->y()));
    EXPECT_EQ(frozen->selectionModel(), view.selectionModel());

    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    view.verticalScrollBar()->setValue(10);
    settle();
    ASSERT_GT(view.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(frozen->columnViewportPosition(0), 0);
    EXPECT_EQ(frozen->x(), view.viewport()->x());
    EXPECT_EQ(frozen->verticalScrollBar()->value(), 10);
    EXPECT_EQ(frozen->rowAt(0), view.rowAt(0));

    // A frozen cell never scrolls the columns.
    const int scrolled = view.horizontalScrollBar()->value();
    view.scrollTo(model.index(30, 0));
    EXPECT_EQ(view.horizontalScrollBar()->value(), scrolled);
    EXPECT_EQ(frozen->rowAt(0), view.rowAt(0));
    // A cell that scrolls comes into view beside the frozen columns, not under them.
    view.scrollTo(model.index(12, 2));
    EXPECT_GE(view.visualRect(model.index(12, 2)).left(), 130);

    // A zoom of the titles keeps both title rows one height.
    QFont titles = view.horizontalHeader()->font();
    titles.setPointSize(30);
    view.horizontalHeader()->setFont(titles);
    settle();
    EXPECT_EQ(frozen->horizontalHeader()->font().pointSize(), 30);
    EXPECT_EQ(frozen->horizontalHeader()->height(), view.horizontalHeader()->height());
    EXPECT_EQ(frozen->rowViewportPosition(12), view.rowViewportPosition(12));

    // A row resized here is resized on the frozen side, and stays so on
    // both sides through a model reset.
    const int rowHeight = view.rowHeight(3);
    view.setRowHeight(3, rowHeight + 17);
    settle();
    EXPECT_EQ(frozen->rowHeight(3), rowHeight + 17);
    EXPECT_EQ(frozen->rowViewportPosition(12), view.rowViewportPosition(12));
    model.reset();
    settle();
    EXPECT_EQ(frozen->rowHeight(3), view.rowHeight(3));
    EXPECT_EQ(frozen->rowViewportPosition(12), view.rowViewportPosition(12));
}

TEST_F(FrozenColumnsViewTest, FollowsHiddenColumnsAndWidthsAcrossAModelReset)
{
    view.setColumnWidth(0, 60);
    view.setColumnWidth(1, 70);
    view.setColumnHidden(1, true);
    view.setColumnHidden(5, true);
    settle();
    EXPECT_EQ(frozenHidden(), (QStringList {"v", "h", "h", "h", "h", "h", "h", "h", "h", "h", "h", "h"}));
    EXPECT_EQ(frozenWidths(), (QList<int> {60, 0}));
    EXPECT_EQ(view.frozenView()->width(), 60);

    // A refresh reopens the query; the page then shows and sizes its columns
    // anew, and the frozen side follows.
    model.reset();
    settle();
    EXPECT_EQ(frozenHidden()[5], QStringLiteral("h"));
    view.setColumnHidden(1, false);
    view.setColumnWidth(1, 90);
    view.setColumnHidden(0, true);
    settle();
    EXPECT_EQ(frozenWidths(), (QList<int> {0, 90}));
    EXPECT_EQ(view.frozenView()->width(), 90);
    view.setColumnHidden(0, false);
    settle();
    EXPECT_EQ(frozenHidden(), TwoFrozen);
    EXPECT_EQ(frozenWidths(), (QList<int> {60, 90}));
    EXPECT_EQ(view.frozenView()->width(), 150);

    // A new model with more columns: the frozen side shows only the first two.
    QStandardItemModel wider(5, 20);
    view.setModel(&wider);
    settle();
    EXPECT_EQ(view.frozenView()->model(), &wider);
    EXPECT_EQ(view.frozenView()->selectionModel(), view.selectionModel());
    for (int column = 0; column < 20; ++column)
        EXPECT_EQ(view.frozenView()->isColumnHidden(column), column >= 2) << column;
    EXPECT_EQ(view.frozenView()->width(), view.columnWidth(0) + view.columnWidth(1));
}

TEST_F(FrozenColumnsViewTest, NoFrozenColumnsHidesTheOverlay)
{
    view.setFrozenColumnCount(0);
    settle();
    EXPECT_FALSE(view.frozenView()->isVisible());
    view.setFrozenColumnCount(1);
    settle();
    EXPECT_TRUE(view.frozenView()->isVisible());
    EXPECT_EQ(view.frozenView()->width(), view.columnWidth(0));
}

TEST_F(FrozenColumnsViewTest, TheFrozenColumnsPaintWithTheViewsDelegateAndForwardClicks)
{
    auto *delegate = new QStyledItemDelegate(&view);
    view.setItemDelegate(delegate);
    view.viewport()->repaint();
    EXPECT_EQ(view.frozenView()->itemDelegate(), delegate);

    QModelIndex doubleClicked;
    QObject::connect(&view, &QAbstractItemView::doubleClicked,
                     [&](const QModelIndex &index) { doubleClicked = index; });
    emit view.frozenView()->doubleClicked(model.index(3, 1));
    EXPECT_EQ(doubleClicked, model.index(3, 1));
}

// Fills the focused cell, as the statistics grids colour theirs.
class FocusDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->fillRect(option.rect, option.state.testFlag(QStyle::State_HasFocus) ? Qt::red : Qt::white);
    }
};

TEST_F(FrozenColumnsViewTest, TheCurrentCellOfAFrozenColumnPaintsAsFocused)
{
    view.setItemDelegate(new FocusDelegate(&view));
    view.activateWindow();
    view.setFocus();
    view.setCurrentIndex(model.index(2, 1));
    settle();
    ASSERT_TRUE(view.hasFocus());
    QTableView *frozen = view.frozenView();
    const QImage image = frozen->viewport()->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(frozen->visualRect(model.index(2, 1)).center())), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(frozen->visualRect(model.index(3, 1)).center())), QColor(Qt::white));

    // A click on a frozen cell moves the current cell and keeps the focus here.
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, frozen->visualRect(model.index(4, 0)).center());
    EXPECT_EQ(view.currentIndex(), model.index(4, 0));
    EXPECT_TRUE(view.hasFocus());
}

} // namespace
