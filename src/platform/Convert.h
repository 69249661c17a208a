// Strict text-to-integer conversion: leading blanks, an optional sign, then
// decimal digits or hexadecimal after "$", "x", "X", "0x" or "0X", and nothing
// after them; the value must fit a signed 32-bit integer. And the one way the
// program writes a number with decimals into a file, a table or a grid, and
// the time of day as the desktop's long format gives it.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

std::optional<int> tryStrToInt(QStringView text) noexcept;

// Throws EConvertError naming the text.
int StrToInt(const QString &text);

int StrToIntDef(QStringView text, int defaultValue) noexcept;

// The value with the given number of decimals (0 to 15) and a point, the same
// on every desktop: the C library's printf writes "10,00" under a locale with
// a decimal comma. An exact half is rounded away from zero (1 of 32 as a
// share is "3.13"), where printf would round it to even. Integers need no
// such care: QString::number ignores the locale.
QString formatFixed(double value, int decimals);

// The time in the locale's long time format without its time-zone name: Qt's
// long format ends in one ("8:29:41 AM UTC"), the desktop's clock shows none.
QString longTimeText(QTime time, const QLocale &locale = QLocale());
