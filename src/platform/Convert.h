// Strict text-to-integer conversion: leading blanks, an optional sign, then
// decimal digits or hexadecimal after "$", "x", "X", "0x" or "0X", and nothing
// after them; the value must fit a signed 32-bit integer.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

std::optional<int> tryStrToInt(QStringView text) noexcept;

// Throws EConvertError naming the text.
int StrToInt(const QString &text);

int StrToIntDef(QStringView text, int defaultValue) noexcept;
