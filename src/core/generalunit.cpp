/*
 * Parses number-list texts into integers. A fast in-place scan takes plain tokens of up to nine
 * digits, and every other token goes to appendToken, which reads single values and ascending
 * ranges through tryStrToInt. Both paths append to one vector that the caller supplies. Both stop
 * at MaxExpandedValues values by throwing EConvertError. The QString overload only wraps the
 * QStringView one.
 */
#include "generalunit.h"

#include "Convert.h"
#include "Exception.h"

namespace {

int convert(QStringView part)
{
    if (const auto value = tryStrToInt(part))
        return *value;
    // The message is the offending part itself, so a caller can show which item failed.
    throw EConvertError(part.toString());
}

void appendToken(QStringView token, std::vector<int> &out)
{
    // Only the first dash splits: the text before it is the low end and the text after it is the
    // high end.
    const qsizetype dash = token.indexOf(u'-');
    if (dash < 0) {
        const int value = convert(token);
        if (out.size() >= std::size_t(MaxExpandedValues))
            throw EConvertError::withMessage(
                QStringLiteral("the list holds more than %1 numbers").arg(MaxExpandedValues));
        out.push_back(value);
        return;
    }
    const int low = convert(token.left(dash));
    const int high = convert(token.mid(dash + 1));
    // A range written downwards, such as "5-3", adds nothing and raises no error.
    if (low > high)
        return;
    // Computed in 64 bits so that a range as wide as the whole int range cannot overflow; for
    // example, "1-3" gives 3.
    const auto width = std::int64_t(high) - low + 1;
    if (std::int64_t(out.size()) + width > MaxExpandedValues)
        throw EConvertError::withMessage(QStringLiteral("range %1 is too large").arg(token));
    // A 64-bit counter, so the loop ends even when high is the largest int.
    for (std::int64_t n = low; n <= high; ++n)
        out.push_back(int(n));
}

} // namespace

std::vector<int> ParseNumberList(const QString &text)
{
    std::vector<int> result;
    ParseNumberList(QStringView(text), result);
    return result;
}

void ParseNumberList(QStringView view, std::vector<int> &result)
{
    result.clear();
    if (view.isEmpty() || view == QLatin1String("null"))
        return;

    // Reserves one slot per blank plus one, capped at MaxListTokens, so "5 1-3 0" reserves 3 even
    // though it expands to 5 values.
    result.reserve(std::size_t(qMin<qsizetype>(view.count(u' ') + 1, MaxListTokens)));
    const char16_t *const begin = reinterpret_cast<const char16_t *>(view.data());
    const char16_t *const end = begin + view.size();
    const char16_t *p = begin;
    for (int tokens = 0; tokens < MaxListTokens; ++tokens) {
        // Most tokens are a few plain digits: read them in place. Anything
        // else (sign, hexadecimal, range, error) takes the general path.
        const char16_t *q = p;
        unsigned value = 0;
        // The subtraction wraps to a large char16_t for characters below '0', so this one
        // comparison rejects both sides of the digit range; at most nine digits keeps the value
        // within int.
        while (q != end && q - p < 9 && char16_t(*q - u'0') <= 9) {
            value = value * 10 + unsigned(*q - u'0');
            ++q;
        }
        // The token is taken in place only when it is all digits, ends at a blank or at the end,
        // and leaves room in the list; a full list goes to appendToken, which throws the size
        // error.
        if (q != p && (q == end || *q == u' ') && result.size() < std::size_t(MaxExpandedValues)) {
            result.push_back(int(value));
        } else {
            // A token the fast scan refused (for example "12a" or a ten-digit number) is extended
            // to its next blank and then parsed whole.
            while (q != end && *q != u' ')
                ++q;
            appendToken(view.mid(p - begin, q - p), result);
        }
        if (q == end)
            break;
        p = q + 1;
    }
}
