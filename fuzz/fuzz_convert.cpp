// The strict integer conversion (Convert.h): tryStrToInt, StrToInt and
// StrToIntDef agree with each other, and with a plain reading of the rule
// written above them: leading blanks, an optional sign, then decimal digits,
// or hexadecimal digits after "$", "x", "X", "0x" or "0X", nothing after
// them, and a value that fits a signed 32-bit integer.

#include "Convert.h"
#include "Exception.h"
#include "FuzzSupport.h"

#include <optional>

namespace {

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

std::optional<int> plainReading(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    int base = 10;
    const QStringView rest = QStringView(text).mid(i);
    if (rest.startsWith(u"0x") || rest.startsWith(u"0X")) {
        base = 16;
        i += 2;
    } else if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X')) {
        base = 16;
        i += 1;
    }
    if (i == text.size())
        return std::nullopt;
    // Leading zeros aside, a value that fits has few digits: count them
    // instead of trusting an accumulator that might overflow.
    while (i + 1 < text.size() && text[i] == u'0')
        ++i;
    const qsizetype digits = text.size() - i;
    if (digits > (base == 10 ? 10 : 8))
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0)
            return std::nullopt;
        magnitude = magnitude * base + d;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return int(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 256)
        return -1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const std::optional<int> value = tryStrToInt(text);
    const std::optional<int> expected = plainReading(text);
    FUZZ_CHECK(value == expected,
               QStringLiteral("text %1: tryStrToInt %2, the rule %3")
                   .arg(dump(text), value ? QString::number(*value) : QStringLiteral("none"),
                        expected ? QString::number(*expected) : QStringLiteral("none")));

    for (const int fallback : {0, -1, INT32_MIN, 12345}) {
        const int got = StrToIntDef(text, fallback);
        FUZZ_CHECK(got == value.value_or(fallback),
                   QStringLiteral("text %1: StrToIntDef(%2) gives %3").arg(dump(text)).arg(fallback).arg(got));
    }
    try {
        const int got = StrToInt(text);
        FUZZ_CHECK(value && got == *value, QStringLiteral("text %1: StrToInt gives %2").arg(dump(text)).arg(got));
    } catch (const EConvertError &error) {
        FUZZ_CHECK(!value && error.message() == QStringLiteral("'%1' is not a valid integer value").arg(text),
                   QStringLiteral("text %1: StrToInt raises %2").arg(dump(text), dump(error.message())));
    } catch (...) {
        FUZZ_UNEXPECTED("StrToInt");
    }
    return 0;
}
