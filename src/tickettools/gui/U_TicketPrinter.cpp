/*
 * Turns lines of text into printed pages. layOutPages trims trailing blanks and shrinks the
 * monospaced print font until the widest line fits the area or the font reaches 6 points; paginate
 * then splits any line still too wide and cuts the lines into pages. paintPages draws that layout
 * through a page turn that the caller supplies, and printLines wraps it in a QPainter on a paged
 * device. One process-wide test state, set by setTestMode, replaces the system printers with a
 * single PDF file for both isInstalled and printOnDefaultPrinter.
 */
#include "U_TicketPrinter.h"

#include "Exception.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace TicketPrinter {

namespace {

constexpr double PointSize = 10;
// Smaller than this a page is hard to read; wider lines are carried on instead.
constexpr double SmallestPointSize = 6;

struct TestState
{
    bool on = false;
    QString pdfFile;
};

// A function-local static, so isInstalled, printOnDefaultPrinter and setTestMode all read and
// write one state for the whole process.
TestState &testState()
{
    static TestState state;
    return state;
}

} // namespace

QFont printFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    // The style hint lets font matching fall back to a fixed-pitch family when DejaVu Sans Mono is
    // absent; layOutPages counts characters by the width of '0', which only holds for fixed pitch.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(PointSize);
    return font;
}

bool isInstalled()
{
    if (testState().on)
        return !testState().pdfFile.isEmpty();
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

std::vector<QStringList> paginate(const QStringList &lines, int charactersPerLine, int linesPerPage)
{
    // Clamped so that a zero or negative count from a tiny area still makes progress: at 1
    // character a line, each character gets a line of its own.
    charactersPerLine = std::max(charactersPerLine, 1);
    linesPerPage = std::max(linesPerPage, 1);
    std::vector<QStringList> pages;
    const auto add = [&](const QString &line) {
        // A page starts on the first line and whenever the last one is full, so no page is empty
        // and empty input gives no pages.
        if (pages.empty() || pages.back().size() == linesPerPage)
            pages.emplace_back();
        pages.back().append(line);
    };
    for (const QString &line : lines) {
        // An empty line fits and still takes a line. Example: at 4 characters a line, "abcdefghij"
        // becomes "abcd", "efgh" and "ij".
        if (line.size() <= charactersPerLine) {
            add(line);
            continue;
        }
        for (qsizetype at = 0; at < line.size(); at += charactersPerLine)
            add(line.mid(at, charactersPerLine));
    }
    return pages;
}

PrintPages layOutPages(const QStringList &lines, const QRect &area, QPaintDevice *device)
{
    // Blanks at a line's end print nothing: they neither widen nor carry on a line.
    QStringList printed;
    printed.reserve(lines.size());
    for (const QString &line : lines) {
        qsizetype size = line.size();
        while (size > 0 && line[size - 1] == u' ')
            --size;
        printed.append(line.left(size));
    }
    QFont font = printFont();
    const auto widest = [&](const QFontMetricsF &metrics) {
        double width = 0;
        for (const QString &line : std::as_const(printed))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    QFontMetricsF metrics(font, device);
    // Glyph widths do not shrink in proportion at every size: step down until the widest line fits.
    for (double width = widest(metrics); width > area.width() && font.pointSizeF() > SmallestPointSize;
         width = widest(metrics)) {
        // Shrinks in proportion to the overflow, but by at least 0.25 points so the loop ends.
        // Example: at 10 points, a widest line of 1010 against an area of 1000 gives min(9.75,
        // 9.90) = 9.75; a line of 1200 gives 8.33; no result goes below 6.
        font.setPointSizeF(
            std::max(SmallestPointSize, std::min(font.pointSizeF() - 0.25, font.pointSizeF() * area.width() / width)));
        metrics = QFontMetricsF(font, device);
    }
    // With fixed pitch every character is as wide as '0', so this is the count that fits; paginate
    // splits the lines that are still too wide at 6 points.
    const int charactersPerLine = int(std::floor(area.width() / metrics.horizontalAdvance(u'0')));
    const int linesPerPage = int(std::floor(area.height() / metrics.lineSpacing()));
    return {font, metrics.lineSpacing(), metrics.ascent(), paginate(printed, charactersPerLine, linesPerPage)};
}

int paintPages(QPainter &painter, const QRect &area, const QStringList &lines, const std::function<bool()> &newPage)
{
    const PrintPages layout = layOutPages(lines, area, painter.device());
    painter.setFont(layout.font);
    painter.setPen(Qt::black);
    for (std::size_t page = 0; page < layout.pages.size(); ++page) {
        // newPage is asked before every page but the first; when it fails, the number of pages
        // already painted is returned.
        if (page > 0 && !newPage())
            return int(page);
        // The first baseline sits one ascent below the top, so the first line's glyphs begin at
        // the top of the area.
        double baseline = area.top() + layout.ascent;
        for (const QString &line : layout.pages[page]) {
            painter.drawText(QPointF(area.left(), baseline), line);
            baseline += layout.lineHeight;
        }
    }
    return int(layout.pages.size());
}

void printLines(const QStringList &lines, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw Exception(QStringLiteral("The printer cannot be used."));
    // The area is the whole device rectangle in the device's own units.
    paintPages(painter, QRect(0, 0, device.width(), device.height()), lines, [&] { return device.newPage(); });
    if (!painter.end())
        throw Exception(QStringLiteral("The printer cannot be used."));
}

void printOnDefaultPrinter(const QStringList &lines, const QString &documentName)
{
    // In test mode a PDF writer takes the printer's place: A4 with 15 mm margins, titled with the
    // document name.
    if (testState().on) {
        QPdfWriter writer(testState().pdfFile);
        writer.setTitle(documentName);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        printLines(lines, writer);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printOnPrinter(printer, lines, documentName);
}

void printOnPrinter(QPrinter &printer, const QStringList &lines, const QString &documentName)
{
    printer.setDocName(documentName);
    // Checked before painting, so an unusable printer throws the same Exception that a failed
    // painter does.
    if (!printer.isValid())
        throw Exception(QStringLiteral("The printer cannot be used."));
    printLines(lines, printer);
}

void setTestMode(bool on, const QString &pdfFile)
{
    // Switching test mode off also forgets the file name.
    testState() = {on, on ? pdfFile : QString()};
}

} // namespace TicketPrinter
