/*
 * Checks that CopyGridSelection leaves the clipboard alone when nothing is selected. With rows
 * selected, it writes them in model row order, cells separated by tabs and each row ended by
 * CR-LF.
 */
#include "TestSupport.h"
#include "U_GridCopy.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QStandardItemModel>

namespace {

TEST(CopyGridSelection, PutsTheSelectedRowsOnTheClipboard)
{
    QStandardItemModel model(4, 3);
    for (int row = 0; row < 4; ++row) {
        model.setItem(row, 0, new QStandardItem(QString::number(row + 1)));
        model.setItem(row, 1, new QStandardItem(QStringLiteral("%1 2 3").arg(row)));
        model.setItem(row, 2, new QStandardItem(row == 2 ? QStringLiteral("x") : QStringLiteral(" ")));
    }
    QItemSelectionModel selection(&model);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    CopyGridSelection(&selection);
    // With no selection, the clipboard keeps its earlier text.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    const auto flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    selection.select(model.index(2, 0), flags);
    selection.select(model.index(0, 1), flags);
    CopyGridSelection(&selection);
    // Row 2 is selected before row 0, yet row 0 comes first, and the single-space cell is copied
    // as it is.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1\t0 2 3\t \r\n3\t2 2 3\tx\r\n"));
}

} // namespace
