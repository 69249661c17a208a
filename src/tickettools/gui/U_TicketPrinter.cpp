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

TestState &testState()
{
    static TestState state;
    return state;
}

} // namespace

QFont printFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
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
    charactersPerLine = std::max(charactersPerLine, 1);
    linesPerPage = std::max(linesPerPage, 1);
    std::vector<QStringList> pages;
    const auto add = [&](const QString &line) {
        if (pages.empty() || pages.back().size() == linesPerPage)
            pages.emplace_back();
        pages.back().append(line);
    };
    for (const QString &line : lines) {
        if (line.size() <= charactersPerLine) {
            add(line);
            continue;
        }
        for (qsizetype at = 0; at < line.size(); at += charactersPerLine)
            add(line.mid(at, charactersPerLine));
    }
    return pages;
}

int paintPages(QPainter &painter, const QRect &area, const QStringList &lines, const std::function<bool()> &newPage)
{
    QFont font = printFont();
    QFontMetricsF metrics(font, painter.device());
    double widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest > area.width()) {
        font.setPointSizeF(std::max(SmallestPointSize, PointSize * area.width() / widest));
        metrics = QFontMetricsF(font, painter.device());
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double lineHeight = metrics.lineSpacing();
    const int charactersPerLine = int(std::floor(area.width() / metrics.horizontalAdvance(u'0')));
    const int linesPerPage = int(std::floor(area.height() / lineHeight));
    const std::vector<QStringList> pages = paginate(lines, charactersPerLine, linesPerPage);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0 && !newPage())
            return int(page);
        double baseline = area.top() + metrics.ascent();
        for (const QString &line : pages[page]) {
            painter.drawText(QPointF(area.left(), baseline), line);
            baseline += lineHeight;
        }
    }
    return int(pages.size());
}

void printLines(const QStringList &lines, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw Exception(QStringLiteral("The printer cannot be used."));
    paintPages(painter, QRect(0, 0, device.width(), device.height()), lines, [&] { return device.newPage(); });
    if (!painter.end())
        throw Exception(QStringLiteral("The printer cannot be used."));
}

void printOnDefaultPrinter(const QStringList &lines, const QString &documentName)
{
    if (testState().on) {
        QPdfWriter writer(testState().pdfFile);
        writer.setTitle(documentName);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        printLines(lines, writer);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    if (!printer.isValid())
        throw Exception(QStringLiteral("The printer cannot be used."));
    printLines(lines, printer);
}

void setTestMode(bool on, const QString &pdfFile)
{
    testState() = {on, on ? pdfFile : QString()};
}

} // namespace TicketPrinter
