// Texts whose colour the program fixes (navy hints, black digits, blue links)
// are drawn on the desktop's own background, which a dark palette makes dark.
// Where a fixed colour does not stand out from the background it is drawn on,
// the text keeps the palette's colours instead; on a light desktop every
// fixed colour stays.
#pragma once

#include <QColor>

class QAbstractItemView;
class QWidget;

// How far apart two colours are in lightness, from 1 (alike) to 21 (black on
// white), as the usual accessibility rules measure it.
double contrastRatio(const QColor &a, const QColor &b);

// Whether a text of the colour is readable on the background.
bool isReadableOn(const QColor &text, const QColor &background);

// The widget's text in the colour where it is readable on the widget's
// background (its item area's, for a list or text box), else in the
// palette's text colour (a link label's in its link colour). Replaces the
// widget's style sheet.
void setFixedTextColor(QWidget *widget, const QColor &color);

// A grid's cells and column titles in their fixed colours, each where it is
// readable on what it is drawn on, else in the palette's.
void setFixedGridColors(QAbstractItemView *grid, const QColor &cells, const QColor &titles);

// setFixedTextColor for every child whose style sheet sets nothing but its
// text colour ("color: navy;", as the forms give them).
void keepTextsReadable(QWidget *window);
