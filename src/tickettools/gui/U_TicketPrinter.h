// Printing lines of text, such as the print layout of the tickets, on the
// system's default printer: a monospaced font, as many lines a page as fit,
// the font made smaller for lines wider than the page and a line that still
// does not fit carried on in the next line, never cut off. Tests switch the
// system's printers off and print to a PDF file instead.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPrinter;
class QRect;

namespace TicketPrinter {

// Whether the system has a printer to print on.
bool isInstalled();

// Prints the lines on the default printer without a dialog; the document
// carries the name. Throws Exception when the printer cannot be used.
void printOnDefaultPrinter(const QStringList &lines, const QString &documentName);

// The same on a printer the user chose: a system printer or a PDF file.
void printOnPrinter(QPrinter &printer, const QStringList &lines, const QString &documentName);

// Prints the lines on the device (a printer or a PDF writer), page after page.
// Throws Exception when the device cannot be painted on.
void printLines(const QStringList &lines, QPagedPaintDevice &device);

// The lines cut into pages of linesPerPage lines, every line longer than
// charactersPerLine carried on in as many lines as it needs. At least one
// line and one character a line; no lines give no page.
std::vector<QStringList> paginate(const QStringList &lines, int charactersPerLine, int linesPerPage);

struct PrintPages
{
    QFont font;
    double lineHeight;
    double ascent;
    std::vector<QStringList> pages; // the lines without their trailing blanks
};

// The lines laid out on pages of the area of the device: the print font,
// smaller when the widest line needs it, down to 6 points.
PrintPages layOutPages(const QStringList &lines, const QRect &area, QPaintDevice *device);

// Paints the lines in the area of the painter's pages; newPage() turns to the
// next page and returns false when it cannot. Returns the number of pages.
int paintPages(QPainter &painter, const QRect &area, const QStringList &lines, const std::function<bool()> &newPage);

// The font the lines are printed in.
QFont printFont();

// Test seam: while on, the system's printers are not asked. With a file name
// there is one printer, which writes PDF pages to that file; with an empty
// name there is none.
void setTestMode(bool on, const QString &pdfFile = QString());

} // namespace TicketPrinter
