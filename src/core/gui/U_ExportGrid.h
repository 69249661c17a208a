// The export of a result grid to a file the user names, for the grids'
// pop-up commands "Save To Txt", "Save To Excel" and "Save To Html".
#pragma once

class QTableView;

// Saves the grid's visible columns, under their titles, and every row as a
// text (kind 1), Excel (2) or HTML (3) file that the user names; asks before
// it replaces a file. Every caller saves all rows.
void ExportGridToFile(QTableView *grid, bool saveAll, int kind);
