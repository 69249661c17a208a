// Text helpers of the filter engine's readers (memo parsers, measure series).
#pragma once

#include <QStringView>

// The class library's Trim: every character of code 32 or below goes from
// both ends.
inline QStringView trimmedText(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text = text.mid(1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text;
}
