// Shared routines of the program: the number-list parser and the export of
// a result grid to a file the user names.
#pragma once

#include <QString>

#include <vector>

// Turns a number-list text ("5 1-3 0", "" or "null") into its integers in the
// order written, ranges expanded ascending. Nothing is trimmed: a blank at
// either end or two blanks in a row make an empty item. Tokens after the
// 1,000,000th are ignored. Throws EConvertError on a bad item, and on a list
// whose ranges would expand past MaxExpandedValues values.
std::vector<int> ParseNumberList(const QString &text);

inline constexpr int MaxListTokens = 1000000;
inline constexpr int MaxExpandedValues = 1000000;

class QTableView;

// Saves the grid's visible columns, under their titles, and every row as a
// text (kind 1), Excel (2) or HTML (3) file that the user names; asks before
// it replaces a file. Every caller saves all rows.
void ExportGridToFile(QTableView *grid, bool saveAll, int kind);
