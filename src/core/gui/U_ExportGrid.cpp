/*
 * Saves a table view through a save dialog. contentOf gathers the titles of the visible columns
 * and every row's cell texts from the model. ExportGridToFile asks for the name and confirms
 * before replacing an existing file. It then hands the content to GridExport::write for the chosen
 * kind.
 */
#include "U_ExportGrid.h"

#include "FileDialog.h"
#include "MessageBox.h"
#include "U_GridExport.h"

#include <QFile>
#include <QHeaderView>
#include <QTableView>

namespace {

// A view without a model gives content with no titles and no rows.
GridContent contentOf(const QTableView *grid)
{
    GridContent content;
    const QAbstractItemModel *model = grid->model();
    if (!model)
        return content;
    QList<int> columns;
    // Columns are walked in visual order and mapped back to model columns, so a column the user
    // dragged is saved where it is shown; hidden columns are left out.
    for (int visual = 0; visual < grid->horizontalHeader()->count(); ++visual) {
        const int column = grid->horizontalHeader()->logicalIndex(visual);
        if (!grid->isColumnHidden(column))
            columns.append(column);
    }
    for (const int column : std::as_const(columns))
        content.titles.append(model->headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (const int column : std::as_const(columns))
            cells.append(model->index(row, column).data().toString());
        content.rows.push_back(cells);
    }
    return content;
}

} // namespace

void ExportGridToFile(QTableView *grid, bool saveAll, int kind)
{
    Q_UNUSED(saveAll); // every row is saved; no caller asks for fewer
    FileDialog dialog(FileDialog::Mode::Save);
    dialog.setFilter(GridExport::dialogFilter(kind));
    dialog.setTitle(QStringLiteral("Save As"));
    if (!dialog.execute())
        return;
    // An empty target name ends the export without writing anything.
    const QString target = GridExport::targetFileName(dialog.fileName(), kind);
    if (target.isEmpty())
        return;
    if (QFile::exists(target)
        && MessageBox::show(nullptr, QStringLiteral("File：") + target + QStringLiteral("Exists Replace ？"),
                            QStringLiteral("Tip!"), MessageBox::YesNo | MessageBox::IconExclamation)
            != MessageBox::IdYes)
        return;
    // The old file is replaced only once the new one is complete.
    GridExport::write(target, contentOf(grid), kind);
}
