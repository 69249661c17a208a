/*
 * Decides whether a fixed text colour stands out enough from the background it is drawn on, using
 * the ratio of the two colours' relative luminances, and applies the colour through a style sheet
 * only where it does. setFixedTextColor and setFixedGridColors each compare against the palette
 * colour actually behind the text. keepTextsReadable runs setFixedTextColor again over a window's
 * colour-only style sheets.
 */
#include "ReadableText.h"

#include "LinkLabel.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor &colour)
{
    // Each sRGB channel is converted to linear light, then weighted so that green counts most;
    // black gives 0 and white gives 1.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Navy, maroon and black stand out from a light desktop's greys by 10 or
// more, the tickets' orange red by 3; on a dark one they fall below 2.
constexpr double ReadableContrast = 2.5;

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The order of the arguments does not matter; for example, black on white gives (1 + 0.05) /
    // (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isReadableOn(const QColor &text, const QColor &background)
{
    return contrastRatio(text, background) >= ReadableContrast;
}

void setFixedTextColor(QWidget *widget, const QColor &color)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget);
    // A scroll area draws its text on its viewport, so the viewport's background is the one
    // compared.
    const QWidget *surface = area ? area->viewport() : widget;
    const QColor background = surface->palette().color(surface->backgroundRole());
    // An unreadable colour clears the whole style sheet, so any other rules in it go too and the
    // palette's colours apply.
    if (isReadableOn(color, background))
        widget->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    else if (qobject_cast<const LinkLabel *>(widget))
        // A link still looks like one.
        widget->setStyleSheet(QStringLiteral("color: %1;").arg(widget->palette().color(QPalette::Link).name()));
    else
        widget->setStyleSheet(QString());
}

void setFixedGridColors(QAbstractItemView *grid, const QColor &cells, const QColor &titles)
{
    QString sheet;
    if (isReadableOn(cells, grid->viewport()->palette().color(grid->viewport()->backgroundRole())))
        sheet += QStringLiteral("QTableView { color: %1; } ").arg(cells.name());
    // Titles are checked against the Button colour. Each part is added on its own, so when neither
    // is readable the sheet is empty.
    if (isReadableOn(titles, grid->palette().color(QPalette::Button)))
        sheet += QStringLiteral("QHeaderView::section { color: %1; }").arg(titles.name());
    grid->setStyleSheet(sheet.trimmed());
}

void keepTextsReadable(QWidget *window)
{
    // Matches only a sheet made of a single color declaration and captures its value without
    // spaces or semicolon; for example, "color: navy;" gives navy.
    static const QRegularExpression colourOnly(QStringLiteral("^\\s*color:\\s*([^;]+?)\\s*;?\\s*$"));
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QRegularExpressionMatch match = colourOnly.match(widget->styleSheet());
        if (match.hasMatch())
            setFixedTextColor(widget, QColor(match.captured(1)));
    }
}
