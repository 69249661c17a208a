/*
 * Checks the conversion helpers. A parameterised table covers tryStrToInt's strict parsing, where
 * each Case pairs an input with its expected optional result and std::nullopt means refused.
 * Further tests check StrToInt's error text and StrToIntDef's fallback. formatFixed is checked for
 * away-from-zero rounding, NaN output and output unaffected by a comma locale. longTimeText is
 * checked for dropping the zone from each locale's long time format.
 */
#include "Convert.h"
#include "Exception.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <optional>
#include <string>

namespace {

struct Case
{
    const char *text;
    std::optional<int> value;
};

// PrintTo lets gtest name each parameterised case by its quoted text instead of its raw bytes.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << '"' << c.text << '"';
}

class ConvertTest : public testing::TestWithParam<Case>
{
};

TEST_P(ConvertTest, ConvertsStrictly)
{
    const Case &c = GetParam();
    EXPECT_EQ(tryStrToInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Hex is accepted after "$", "x", "X", "0x" or "0X", with an optional sign in front. Leading
// spaces are allowed, but not a tab or a trailing space. The int range is held exactly, so
// "2147483648" and "$80000000" are refused. The minimum is written as -2147483647 - 1 because
// 2147483648 alone is not an int literal.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertTest,
    testing::Values(Case {"7", 7}, Case {"07", 7}, Case {"+7", 7}, Case {"-3", -3}, Case {"$1F", 31}, Case {"x1f", 31},
                    Case {"X10", 16}, Case {"0x10", 16}, Case {"0X10", 16}, Case {"-$10", -16},
                    Case {"2147483647", 2147483647}, Case {"-2147483648", -2147483647 - 1},
                    Case {"$7FFFFFFF", 2147483647}, Case {"2147483648", std::nullopt}, Case {"$80000000", std::nullopt},
                    Case {"", std::nullopt}, Case {"+", std::nullopt}, Case {"$", std::nullopt},
                    Case {"0x", std::nullopt}, Case {"  7", 7}, Case {" ", std::nullopt}, Case {"\t7", std::nullopt},
                    Case {"7 ", std::nullopt}, Case {"1,2", std::nullopt}, Case {"1.0", std::nullopt},
                    Case {"NULL", std::nullopt}, Case {"$G", std::nullopt}, Case {"--1", std::nullopt}));

TEST(Convert, ErrorNamesTheText)
{
    try {
        // StrToInt throws EConvertError, and its message quotes the rejected text.
        StrToInt(QStringLiteral("abc"));
        FAIL() << "no error";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("'abc' is not a valid integer value"));
    }
    // StrToIntDef returns its default when the text does not convert.
    EXPECT_EQ(StrToIntDef(u"zz", 4), 4);
}

TEST(FormatFixed, WritesAPointAndRoundsExactHalvesAwayFromZero)
{
    struct Case
    {
        double value;
        int decimals;
        const char *text;
    };
    // Exact ties round away from zero: 3.125 to two places gives 3.13, and -2.5 to none gives -3.
    // Values such as 2.675 and 1.005 are stored slightly below the half in binary, so they round
    // down.
    const Case cases[] = {
        {3.125, 2, "3.13"}, // 1 of 32 as a share: printf would round to even, "3.12"
        {96.875, 2, "96.88"},   {0.125, 2, "0.13"},
        {-3.125, 2, "-3.13"},   {2.5, 0, "3"},
        {-2.5, 0, "-3"},        {0.5, 0, "1"},
        {2.675, 2, "2.67"}, // stored just below the half: no tie
        {1.005, 2, "1.00"}, // likewise
        {4.0 / 3.0, 2, "1.33"}, {2.0 / 3.0 * 100.0, 2, "66.67"},
        {0.0, 2, "0.00"},       {100.0, 2, "100.00"},
        {7.0, 2, "7.00"},       {1e20, 2, "100000000000000000000.00"},
        {12.5, 1, "12.5"},      {0.0625, 3, "0.063"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatFixed(c.value, c.decimals), QLatin1String(c.text)) << c.value << " with " << c.decimals;
    // NaN comes out as lower-case "nan".
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::quiet_NaN(), 2), QStringLiteral("nan"));
}

TEST(FormatFixed, IgnoresADesktopWithADecimalComma)
{
    // The C library's locale as a German, French or Turkish desktop sets it.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char *found = nullptr;
    for (const char *name : {"de_DE.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_ALL, name)) {
            found = name;
            break;
        }
    }
    // If every setlocale call failed, the locale was never changed, so skipping here needs no
    // restore.
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    const QString shown = formatFixed(33.3333, 2);
    const QString half = formatFixed(3.125, 2);
    // The locale is restored after both results are taken, so the expectations and later tests run
    // under the original locale.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(shown, QStringLiteral("33.33")) << found;
    EXPECT_EQ(half, QStringLiteral("3.13")) << found;
}

TEST(LongTimeText, TheLocalesLongTimeWithoutItsZone)
{
    const struct
    {
        const char *locale;
        const char *text;
    } cases[] = {
        {"en_US", "8:29:41 PM"}, // "h:mm:ss AP t"
        {"de_DE", "20:29:41"},         {"ja_JP", "20\u664229\u520641\u79D2"},
        {"es_ES", "20:29:41"}, // the zone in brackets
        {"zh_CN", "20:29:41"}, // the zone first
        {"fr_CA", "20 h 29 min 41 s"}, // quoted words stay
    };
    // The same time of 20:29:41 is formatted for each locale. Only the zone part of each long
    // format is dropped; the 12-hour marker for en_US and the quoted words for fr_CA stay.
    const QTime time(20, 29, 41);
    for (const auto &c : cases)
        EXPECT_EQ(longTimeText(time, QLocale(QLatin1String(c.locale))), QString::fromUtf8(c.text)) << c.locale;
}

} // namespace
