// The painting of a statistics grid's cell: the focused cell's background and
// the font colour by value, seen in the pixels.

#include "TestSupport.h"
#include "U_StatisticCellDelegate.h"
#include "U_StatisticGridRules.h"
#include "WinColor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStandardItemModel>

#include <optional>
#include <vector>

namespace {

// White as an integer in the form toWinColor returns, so it compares with Painted::background.
constexpr int White = 0xFFFFFF;

// The colours one painted cell shows. The background is one pixel read back as an integer colour.
// The text colours are every pixel of the image's left half, and hasText converts the expected
// integer colour before looking it up.
struct Painted
{
    int background; // a pixel of the cell away from its text and frame
    bool hasText(int colour) const { return textColours.contains(fromWinColor(colour).rgb()); }
    QSet<QRgb> textColours;
};

// One cell of `text` in `column`, painted by the page's delegate on white.
Painted paintCell(int page, int positions, int column, const QString &text, QStyle::State state,
                  const QMap<int, int> &columnColors = {})
{
    // One row with column + 1 columns, so that index (0, column) exists. Every other cell is left
    // empty.
    QStandardItemModel model(1, column + 1);
    model.setItem(0, column, new QStandardItem(text));
    StatisticCellDelegate delegate(page, positions);
    // Column colours map a column to a colour; an empty map gives no column any colour of its own.
    delegate.setColumnColors(columnColors);

    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    // The cell fills the whole 120 by 40 white image.
    option.rect = image.rect();
    // Enabled and Active are always set; the case adds focus or selection.
    option.state = QStyle::State_Enabled | QStyle::State_Active | state;
    // Unsmoothed glyphs: their pixels have exactly the font colour.
    option.font = QFont(QStringLiteral("DejaVu Sans"));
    option.font.setPixelSize(24);
    option.font.setBold(true);
    option.font.setStyleStrategy(QFont::NoAntialias);
    // The normal text colour is the grid font colour. Highlight is black with white text, so a
    // painted highlight would show up as a black background.
    option.palette.setColor(QPalette::Text, fromWinColor(StatisticGridFontColor));
    option.palette.setColor(QPalette::HighlightedText, Qt::white);
    option.palette.setColor(QPalette::Highlight, Qt::black);
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, column));
    }
    Painted painted;
    // Sampled 10 pixels from the right edge at mid height; the text is read only in the left half.
    painted.background = toWinColor(QColor(image.pixel(image.width() - 10, image.height() / 2)));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            painted.textColours.insert(image.pixel(x, y));
    return painted;
}

TEST(StatisticCellDelegate, PaintsTheFocusedCellAndTheValueColour)
{
    const auto focused = QStyle::State_HasFocus;
    // Focused and selected together: the highlight palette would apply if the delegate used it.
    const auto current = QStyle::State_HasFocus | QStyle::State_Selected;
    struct Case
    {
        const char *name;
        int page, positions, column;
        QString text;
        QStyle::State state;
        int background, textColour;
        QMap<int, int> columnColors = {};
    };
    // Each case gives page, positions, column, text, state, the expected background and text
    // colour, and optional column colours. The last two cases show that a colour by value wins
    // over the column's, and that the column's colour applies where the value gives none.
    const std::vector<Case> cases = {
        {"Sum: 3 in teal", 7, 4, 2, QStringLiteral("3"), {}, White, 8421376},
        {"Sum: 7 keeps navy", 7, 4, 2, QStringLiteral("7"), {}, White, StatisticGridFontColor},
        {"Sum: the focused cell is green", 7, 4, 2, QStringLiteral("3"), focused, StatisticFocusGreen, 8421376},
        {"a selected focused cell shows no highlight", 7, 4, 3, QStringLiteral("1"), current, StatisticFocusGreen,
         32768},
        {"Base: the focused cell is light blue", 0, 4, 1, QStringLiteral("1 2 3"), focused, StatisticFocusLightBlue,
         StatisticGridFontColor},
        {"Base: no integer is maroon", 0, 4, 5, QStringLiteral("x"), {}, White, 128},
        {"Distributing: maroon for three positions", 1, 3, 4, QStringLiteral("2"), {}, White, 128},
        {"Distributing: nothing for four", 1, 4, 4, QStringLiteral("2"), {}, White, StatisticGridFontColor},
        {"Distributing: a block's colour", 1, 4, 14, QStringLiteral("2"), {}, White, 32768, {{14, 32768}}},
        {"Distributing: a block's colour past maroon", 1, 3, 12, QStringLiteral("0"), {}, White, 32768, {{12, 32768}}},
        {"Sum: a colour by value wins over the column's",
         7,
         4,
         2,
         QStringLiteral("3"),
         {},
         White,
         8421376,
         {{2, 32768}}},
        {"Sum: the column's colour where no value gives one",
         7,
         4,
         2,
         QStringLiteral("7"),
         {},
         White,
         32768,
         {{2, 32768}}},
    };
    for (const Case &c : cases) {
        const Painted painted = paintCell(c.page, c.positions, c.column, c.text, c.state, c.columnColors);
        EXPECT_EQ(painted.background, c.background) << c.name;
        EXPECT_TRUE(painted.hasText(c.textColour)) << c.name;
    }
    // A page without colouring leaves the focused cell to the style.
    const int drawings = paintCell(2, 4, 2, QStringLiteral("0"), focused).background;
    EXPECT_NE(drawings, StatisticFocusGreen);
    EXPECT_NE(drawings, StatisticFocusLightBlue);
}

TEST(StatisticCellDelegate, AGridBelowOnePointPaintsAtOne)
{
    const QFont font(QStringLiteral("DejaVu Sans"));
    // Sizes below 1 (0 and -3) are painted at 1; sizes of 1 and above are kept as they are.
    for (const auto &[size, painted] : std::vector<std::pair<int, int>> {{0, 1}, {-3, 1}, {1, 1}, {9, 9}, {126, 126}})
        EXPECT_EQ(statisticPaintFont(font, size).pointSize(), painted) << size;
    // Only the size is clamped; the family is kept.
    EXPECT_EQ(statisticPaintFont(font, 0).family(), font.family());
}

} // namespace
