// Texts of a fixed colour on the desktop's palette: kept where they stand
// out, the palette's own where a dark palette would hide them.

#include "DarkPalette.h"
#include "LinkLabel.h"
#include "ReadableText.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

const QColor Navy(0, 0, 128);
const QColor LightGrey(239, 239, 239);

// contrastRatio is symmetric and runs from 1 for a colour on itself to 21 for black on white. The
// table checks isReadableOn against the light grey and the dark palette's window colour:
// orange-red passes on both, while navy, black, dark red and blue pass only on light.
TEST(ReadableText, ContrastFollowsLightness)
{
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(Navy, Navy), 1.0, 0.01);
    EXPECT_NEAR(contrastRatio(Qt::white, Navy), contrastRatio(Navy, Qt::white), 1e-9);

    // The dark background is read from darkPalette() itself, so the cases follow whatever window
    // colour that palette sets.
    const QColor dark = darkPalette().color(QPalette::Window);
    const QColor orangeRed(255, 69, 0);
    const struct
    {
        QColor text;
        QColor background;
        bool readable;
    } cases[] = {
        {Navy, LightGrey, true},          {Qt::black, LightGrey, true}, {orangeRed, LightGrey, true},
        {orangeRed, dark, true},          {Navy, dark, false},          {Qt::black, dark, false},
        {QColor(128, 0, 0), dark, false}, {Qt::blue, dark, false},
    };
    // On a failure, both colours are printed by name so the failing pair shows in the output.
    for (const auto &c : cases)
        EXPECT_EQ(isReadableOn(c.text, c.background), c.readable)
            << c.text.name().toStdString() << " on " << c.background.name().toStdString();
}

TEST(ReadableText, AFixedColourStaysOnALightPaletteAndYieldsOnADarkOne)
{
    QWidget light;
    QPalette lightPalette = light.palette();
    // Window and Button are both set to LightGrey, so the label and the button are judged against
    // the same light background.
    lightPalette.setColor(QPalette::Window, LightGrey);
    lightPalette.setColor(QPalette::Button, LightGrey);
    light.setPalette(lightPalette);
    QWidget dark;
    dark.setPalette(darkPalette());

    for (QWidget *window : {&light, &dark}) {
        const bool isDark = window == &dark;
        auto *hint = new QLabel(QStringLiteral("Formate: 1-2 5 7"), window);
        hint->setStyleSheet(QStringLiteral("color: navy;"));
        auto *button = new QPushButton(QStringLiteral("OK"), window);
        button->setStyleSheet(QStringLiteral("color:black"));
        auto *link = new LinkLabel(QStringLiteral("https://www.stelvane.example/"), window);
        link->setStyleSheet(QStringLiteral("color: blue;"));
        // A text on a background of its own is left as it is.
        auto *boxed = new QLabel(QStringLiteral("Please wait..."), window);
        const QString ownBackground = QStringLiteral("color: navy; background: rgb(244, 244, 240);");
        boxed->setStyleSheet(ownBackground);
        auto *grid = new QTableView(window);

        // keepTextsReadable runs before setFixedGridColors, so the grid's sheet checked below
        // comes from setFixedGridColors alone.
        keepTextsReadable(window);
        setFixedGridColors(grid, QColor(255, 69, 0), Navy);

        const std::string palette = isDark ? "dark" : "light";
        // On light, a kept colour is rewritten in #rrggbb form, so "navy" becomes "#000080". On
        // dark, the colour is dropped and the sheet ends up empty, except for the link, which
        // takes the dark palette's Link colour.
        EXPECT_EQ(hint->styleSheet(), isDark ? QString() : QStringLiteral("color: #000080;")) << palette;
        EXPECT_EQ(button->styleSheet(), isDark ? QString() : QStringLiteral("color: #000000;")) << palette;
        EXPECT_EQ(link->styleSheet(),
                  QStringLiteral("color: %1;")
                      .arg(isDark ? darkPalette().color(QPalette::Link).name() : QStringLiteral("#0000ff")))
            << palette;
        // A sheet that sets its own background is returned unchanged on both palettes.
        EXPECT_EQ(boxed->styleSheet(), ownBackground) << palette;
        // The grid keeps its orange-red text on both palettes, but the navy header colour survives
        // only on light.
        EXPECT_EQ(grid->styleSheet(),
                  isDark ? QStringLiteral("QTableView { color: #ff4500; }")
                         : QStringLiteral("QTableView { color: #ff4500; } QHeaderView::section { color: #000080; }"))
            << palette;
    }
}

} // namespace
