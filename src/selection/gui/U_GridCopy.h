// Copying the rows selected in a grid to the clipboard as text, for the
// grids' "Copy Selected..." command.
#pragma once

#include <QString>

class QItemSelectionModel;

// The selected rows in row order, their cells joined by tabs, each row ended
// by CR LF; empty when no row is selected.
QString GridSelectionText(const QItemSelectionModel *selection);

// Puts the selected rows on the clipboard; with no row selected the
// clipboard keeps what it held.
void CopyGridSelection(const QItemSelectionModel *selection);
