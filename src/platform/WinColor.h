// Colours kept as the classic 0x00BBGGRR integers (17919 is RGB(255, 69, 0)):
// the integer is what the program stores and compares, the QColor is what Qt paints.
#pragma once

#include <QColor>

inline QColor fromWinColor(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline int toWinColor(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}
