// Printing a result grid: its visible columns under their titles and every
// row, page after page, with a page header, a title and a page footer, in
// "Arial" within margins of 2 mm; shown first in a print preview from which
// the user prints.
#pragma once

#include <QString>

class QPagedPaintDevice;
class QTableView;
class QWidget;

struct GridPrintTexts
{
    QString headerCentre; // drawn in maroon at the top of every page
    QString title; // above the grid on the first page
    QString footerLeft;
    QString footerRight;
};

// Paints the grid's pages on the device (a printer or a PDF writer).
void PrintGrid(QTableView *grid, const GridPrintTexts &texts, QPagedPaintDevice &device);

// The print preview of the grid; the user prints from it.
void PreviewGrid(QTableView *grid, const GridPrintTexts &texts, QWidget *owner);
