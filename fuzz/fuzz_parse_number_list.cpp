// ParseNumberList on any text: a list or EConvertError, nothing else; the
// list equals a plain reading of the rules in generalunit.h (every blank
// separates items, "a-b" expands ascending), which the parser's fast path for
// plain digits must not change; and a list written back as blank-joined
// decimals parses to itself.

#include "Convert.h"
#include "Exception.h"
#include "FuzzSupport.h"
#include "generalunit.h"

#include <optional>

namespace {

// nullopt where the text is no number list.
std::optional<std::vector<int>> plainReading(const QString &text)
{
    std::vector<int> values;
    if (text.isEmpty() || text == QLatin1String("null"))
        return values;
    const QStringList items = text.split(u' ');
    std::int64_t expanded = 0;
    for (qsizetype i = 0; i < items.size() && i < MaxListTokens; ++i) {
        const QString &item = items[i];
        const qsizetype dash = item.indexOf(u'-');
        if (dash < 0) {
            const auto value = tryStrToInt(item);
            if (!value || ++expanded > MaxExpandedValues)
                return std::nullopt;
            values.push_back(*value);
            continue;
        }
        const auto low = tryStrToInt(QStringView(item).left(dash));
        const auto high = tryStrToInt(QStringView(item).mid(dash + 1));
        if (!low || !high)
            return std::nullopt;
        if (*low > *high)
            continue;
        expanded += std::int64_t(*high) - *low + 1;
        if (expanded > MaxExpandedValues)
            return std::nullopt;
        for (std::int64_t n = *low; n <= *high; ++n)
            values.push_back(int(n));
    }
    return values;
}

std::optional<std::vector<int>> parse(const QString &text)
{
    try {
        return ParseNumberList(text);
    } catch (const EConvertError &) {
        return std::nullopt;
    } catch (...) {
        FUZZ_UNEXPECTED("ParseNumberList");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return -1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const std::optional<std::vector<int>> list = parse(text);
    const std::optional<std::vector<int>> expected = plainReading(text);
    FUZZ_CHECK(list.has_value() == expected.has_value(),
               QStringLiteral("text %1: the parser %2, the plain reading %3")
                   .arg(dump(text), list ? QStringLiteral("reads a list") : QStringLiteral("refuses it"),
                        expected ? QStringLiteral("reads a list") : QStringLiteral("refuses it")));
    if (!list)
        return 0;
    FUZZ_CHECK(*list == *expected,
               QStringLiteral("text %1: parser %2, plain reading %3")
                   .arg(dump(text), dump(std::span<const int>(*list)), dump(std::span<const int>(*expected))));

    // Writing back a range of a million numbers only costs time: a few
    // thousand show what the round trip shows.
    if (list->size() > 20000)
        return 0;
    const QString written = joinNumbers(*list);
    const std::optional<std::vector<int>> again = parse(written);
    FUZZ_CHECK(
        again && *again == *list,
        QStringLiteral("text %1 gives %2, written back as %3 it %4")
            .arg(dump(text), dump(std::span<const int>(*list)), dump(written),
                 again ? QStringLiteral("gives ") + dump(std::span<const int>(*again)) : QStringLiteral("is refused")));
    return 0;
}
