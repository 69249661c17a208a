// Strict text-to-integer conversion: optional sign, then decimal digits or
// hexadecimal after "$", "x", "X", "0x" or "0X"; the value must fit a signed
// 32-bit integer. No blanks are skipped.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

std::optional<int> tryStrToInt(QStringView text) noexcept;

// Throws EConvertError naming the text.
int StrToInt(const QString &text);

int StrToIntDef(QStringView text, int defaultValue) noexcept;
