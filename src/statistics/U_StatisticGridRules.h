// The rules of the statistics grids without widgets: which cells of a page
// are coloured and in which colour, and the font sizes of Zoom In and Zoom
// Out. Colours are the classic 0x00BBGGRR integers (fromWinColor in
// WinColor.h turns them into QColor); pages are indexed as in
// U_StatisticPages.h.
#pragma once

#include <QFont>
#include <QString>

#include <optional>

// Navy: the grids' own font colour, kept where no rule gives another.
inline constexpr int StatisticGridFontColor = 8388608;
// The background of the focused cell: light blue on the Base and Drawings
// Distributing grids, green on the other coloured grids.
inline constexpr int StatisticFocusLightBlue = 15780518;
inline constexpr int StatisticFocusGreen = 32768;
// The Drawings Distributing grid's digit columns of a three-position game.
inline constexpr int StatisticDistributingColor = 128;
// The grids' starting font size, restored by Undo.
inline constexpr int StatisticGridFontSize = 9;
// Zoom acts on a grid only up to this size, in both directions.
inline constexpr int StatisticZoomLimit = 105;

// The colour a cell text is drawn in: the text read as an integer, 0 when it
// is none, gives maroon, green, navy, teal, fuchsia, purple and olive for 0 to
// 6; other values keep the grid's font colour (no value).
std::optional<int> statisticValueColor(const QString &text);

// How one page's grid colours its cells.
struct StatisticCellRule
{
    std::optional<int> focusedColor; // background of the focused cell; none on pages without colouring
    int firstValueColumn = -1; // first column coloured by value, -1 for none
    int lastValueColumn = -1; // last one, -1 for every column from the first on
    bool distributing = false; // digit columns in maroon for three positions, no colours by value
};

// The rule of a page index 0 to 14; an index outside gives a rule that
// colours nothing.
StatisticCellRule statisticCellRule(int page);

// The font colour of a cell of the page's grid holding `text`, for a game of
// `positions` positions; none keeps the grid's font colour.
std::optional<int> statisticCellFontColor(int page, int column, const QString &text, int positions);

enum class StatisticZoom { In, Out };

// One zoom step of a font size: in adds a fifth, cut toward zero (s + s/5);
// out takes away a fifth and cuts down, a whole fifth costing one point more
// since the fifth is a product with 0.2 that lands just above it
// (s - s/5 - 1); 0 stays 0. No limit: the column titles of a grid that
// zooms take the step whatever their size.
int statisticZoomStep(StatisticZoom zoom, int size);

// A grid's font size after Zoom In or Zoom Out: a grid above the limit is
// left alone, so it comes back only through Undo.
int statisticZoomedGridSize(StatisticZoom zoom, int size);

// The font to paint a grid of integer size `pointSize` with: QFont refuses
// sizes below 1 point, so a grid zoomed out to 0 paints at 1.
QFont statisticPaintFont(QFont font, int pointSize);
