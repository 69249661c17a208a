// Printing lines of text: lines cut into pages, a line too wide for the page
// carried on, and the pages a PDF printer receives.

#include "TestSupport.h"
#include "U_TicketPrinter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>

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
