/*
 * Turns the rows selected in a grid into tab-separated text: GridSelectionText builds the text and
 * CopyGridSelection puts it on the clipboard.
 */
#include "U_GridCopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>

#include <set>

QString GridSelectionText(const QItemSelectionModel *selection)
{
    // With no selection or no model the text is empty, and CopyGridSelection then leaves the
    // clipboard as it was.
    if (!selection || !selection->model())
        return {};
    // The set holds each selected row once and in ascending order, however many of its cells are
    // selected; every column of the row is written, selected or not.
    std::set<int> rows;
    for (const QModelIndex &index : selection->selectedIndexes())
        rows.insert(index.row());
    const QAbstractItemModel *model = selection->model();
    QString text;
    for (const int row : rows) {
        for (int column = 0; column < model->columnCount(); ++column) {
            if (column > 0)
                text += u'\t';
            text += model->index(row, column).data().toString();
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

void CopyGridSelection(const QItemSelectionModel *selection)
{
    const QString text = GridSelectionText(selection);
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}
