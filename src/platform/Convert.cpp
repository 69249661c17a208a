#include "Convert.h"

#include "Exception.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

int hexDigit(char16_t c) noexcept
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

} // namespace

std::optional<int> tryStrToInt(QStringView text) noexcept
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.data());
    const char16_t *const end = p + text.size();
    // Leading blanks are skipped, trailing ones are not: "  7" is 7, "7 " is no number.
    while (p != end && *p == u' ')
        ++p;
    if (p == end)
        return std::nullopt;

    bool negative = false;
    if (*p == u'+' || *p == u'-') {
        negative = *p == u'-';
        ++p;
    }

    int base = 10;
    if (p != end && (*p == u'$' || *p == u'x' || *p == u'X')) {
        base = 16;
        ++p;
    } else if (end - p >= 2 && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X')) {
        base = 16;
        p += 2;
    }
    if (p == end)
        return std::nullopt;

    // The magnitude may reach 2^31 only for a negative value.
    const std::int64_t limit = negative ? std::int64_t(1) << 31 : (std::int64_t(1) << 31) - 1;
    std::int64_t value = 0;
    for (; p != end; ++p) {
        const int digit = base == 10 ? (*p >= u'0' && *p <= u'9' ? *p - u'0' : -1) : hexDigit(*p);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

int StrToInt(const QString &text)
{
    if (const auto value = tryStrToInt(text))
        return *value;
    throw EConvertError(text);
}

int StrToIntDef(QStringView text, int defaultValue) noexcept
{
    return tryStrToInt(text).value_or(defaultValue);
}

QString formatFixed(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 15);
    if (!std::isfinite(value))
        return QString::number(value);
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // The product's rounding error, exactly: without one, a fraction of
    // exactly one half is a tie, which to_chars would round to even.
    const double error = std::fma(value, scale, -scaled);
    if (error == 0 && std::abs(scaled - std::trunc(scaled)) == 0.5)
        value = (std::trunc(scaled) + std::copysign(1.0, scaled)) / scale;
    char text[400]; // the longest double has 309 integer digits
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(text, result.ptr - text);
}

QString longTimeText(QTime time, const QLocale &locale)
{
    // Every unquoted run of "t" names the zone; a bracket round it and the
    // blanks that set it apart go with it: "H:mm:ss (t)", "t HH:mm:ss".
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't') {
            kept += c;
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == u't')
            ++i;
        const QChar opening = kept.isEmpty() ? QChar() : kept.back();
        const QChar closing = opening == u'(' ? u')' : opening == u'[' ? u']' : QChar();
        if (!closing.isNull() && i + 1 < format.size() && format[i + 1] == closing) {
            kept.chop(1);
            ++i;
        }
        while (!kept.isEmpty() && kept.back().isSpace())
            kept.chop(1);
        if (kept.isEmpty()) {
            while (i + 1 < format.size() && format[i + 1].isSpace())
                ++i;
        }
    }
    return locale.toString(time, kept);
}
