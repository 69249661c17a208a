// A digit button of the selection panel. Its state is its font colour, kept
// as the classic colour integer: 17919 (orange red) selected, 0 not selected.
// Tag tells position and digit: 10 * (position - 1) + digit + 1. The number
// panel's buttons share the look with a caption of their own and red (255)
// as their selected colour.
#pragma once

#include "Colours.h"
#include "ReadableText.h"
#include "WinColor.h"

#include <QPushButton>

class DigitButton : public QPushButton
{
    Q_OBJECT
public:
    DigitButton(int tag, QWidget *parent)
        : DigitButton(tag, QString::number((tag - 1) % 10), parent)
    { }

    DigitButton(int tag, const QString &caption, QWidget *parent)
        : QPushButton(caption, parent)
        , Tag(tag)
    {
        setObjectName(QStringLiteral("RzButton%1").arg(tag));
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
        setFixedSize(24, 24);
        setFocusPolicy(Qt::TabFocus);
        setFontColor(0);
    }

    const int Tag;
    int position() const { return (Tag - 1) / 10 + 1; }

    int fontColor() const { return m_fontColor; }
    void setFontColor(int color)
    {
        m_fontColor = color;
        // A disabled button keeps the style's grey text, so that it looks
        // disabled; black on a dark desktop's buttons keeps their own text
        // colour. A selected digit keeps its colour on any desktop: it is all
        // that tells it from the others.
        const QColor shown = fromWinColor(color);
        setStyleSheet(color != 0 || isReadableOn(shown, palette().color(QPalette::Button))
                          ? QStringLiteral("QPushButton:enabled { color: %1; }").arg(shown.name())
                          : QString());
    }
    bool isSelected() const { return m_fontColor == SelectedDigitColor; }

private:
    int m_fontColor = 0;
};
