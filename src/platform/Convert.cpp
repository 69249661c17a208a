#include "Convert.h"

#include "Exception.h"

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
