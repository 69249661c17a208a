// Printing lines of text: lines cut into pages, a line too wide for the page
// carried on, and the pages a PDF printer receives.

#include "TestSupport.h"
#include "U_TicketPrinter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace {

TEST(TicketPrinterTest, LinesFillPagesAndLongOnesCarryOn)
{
    const QStringList lines = {"", "abcdefghij", "abc", "x", "y"};
    const std::vector<QStringList> pages = TicketPrinter::paginate(lines, 4, 3);
    const std::vector<QStringList> expected = {
        {"", "abcd", "efgh"},
        {"ij", "abc", "x"},
        {"y"},
    };
    EXPECT_EQ(pages, expected);
    EXPECT_TRUE(TicketPrinter::paginate({}, 10, 10).empty());
    // A page too small for anything still takes a character a line.
    EXPECT_EQ(TicketPrinter::paginate({"ab"}, 0, 0), (std::vector<QStringList> {{"a"}, {"b"}}));
}

TEST(TicketPrinterTest, EveryLineReachesAPage)
{
    // A page of about 30 lines of 60 characters at 10 points.
    QImage page(600, 600, QImage::Format_RGB32);
    page.setDotsPerMeterX(3937); // 100 dots an inch
    page.setDotsPerMeterY(3937);
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines.append(QString(20, QChar(u'0' + i % 10)));
    // The widest line makes the font smaller, not the line shorter.
    lines.append(QString(80, u'8'));
    int turned = 0;
    QPainter painter(&page);
    const int pages = TicketPrinter::paintPages(painter, page.rect(), lines, [&] {
        ++turned;
        return true;
    });
    EXPECT_EQ(pages, turned + 1);
    EXPECT_GE(pages, 3);
    EXPECT_LE(painter.font().pointSizeF(), 10.0);

    // A device that cannot turn its page ends the printing there.
    EXPECT_EQ(TicketPrinter::paintPages(painter, page.rect(), lines, [] { return false; }), 1);
}

// An A4 page at 100 dots an inch, within margins of 15 mm.
QImage a4Page()
{
    QImage page(827, 1169, QImage::Format_RGB32);
    page.setDotsPerMeterX(3937);
    page.setDotsPerMeterY(3937);
    return page;
}

TEST(TicketPrinterTest, LinesALittleTooWideShrinkTheFontInsteadOfBreaking)
{
    QImage page = a4Page();
    const QRect area(59, 59, 827 - 118, 1169 - 118);
    // Five cells of five numbers are a little wider than the page at 10 points.
    QStringList lines = {QString(), QStringLiteral("           Title"), QString()};
    for (int line = 0; line < 150; ++line) {
        QString text;
        for (int cell = 1; cell <= 5; ++cell)
            text += QStringLiteral("%1. 4 0 8 6 1   ").arg(line * 5 + cell, 5);
        lines.append(text);
    }
    const TicketPrinter::PrintPages layout = TicketPrinter::layOutPages(lines, area, &page);
    EXPECT_LT(layout.font.pointSizeF(), 10.0);
    EXPECT_GE(layout.font.pointSizeF(), 8.0);
    QStringList printed;
    for (const QStringList &onPage : layout.pages)
        printed += onPage;
    ASSERT_EQ(printed.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(printed[i],
                  lines[i].trimmed().isEmpty() ? QString() : QString(lines[i]).remove(QRegularExpression(" +$")));

    // Far too wide even at the smallest size: the rest is carried on.
    const TicketPrinter::PrintPages carried = TicketPrinter::layOutPages({QString(400, u'7')}, area, &page);
    EXPECT_EQ(carried.font.pointSizeF(), 6.0);
    ASSERT_EQ(carried.pages.size(), 1u);
    EXPECT_GE(carried.pages[0].size(), 2);
    EXPECT_EQ(carried.pages[0].join(QString()), QString(400, u'7'));
}

TEST(TicketPrinterTest, APdfPrinterGetsThePages)
{
    TempFolder folder;
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append(QStringLiteral("%1. 1 2 3 4   ").arg(i + 1, 5));
    TicketPrinter::setTestMode(true, folder.file(QStringLiteral("out.pdf")));
    EXPECT_TRUE(TicketPrinter::isInstalled());
    TicketPrinter::printOnDefaultPrinter(lines, QStringLiteral("Tickets_Print.Txt"));
    TicketPrinter::setTestMode(true);
    EXPECT_FALSE(TicketPrinter::isInstalled());
    TicketPrinter::setTestMode(false);

    const QByteArray pdf = folder.read(QStringLiteral("out.pdf"));
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // About 60 lines of 10 points fit on A4 within its margins.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 4);
}

} // namespace
