/*
 * Checks ParseNumberList against a table of texts, each either turned into a list of ints or
 * refused with EConvertError whose message quotes the part at fault. Both overloads are run on
 * each text: the one that returns a vector and the one that fills a vector the caller passes in.
 * Further tests pin the limit of a million tokens read, the limit of a million values produced
 * with its own messages, and that the caller's text comes back unchanged.
 */
#include "Exception.h"
#include "TestSupport.h"
#include "generalunit.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One row of the table; a set failingPart means an error is expected and holds the text the
// message must quote, and values then stays empty.
struct Case
{
    QString text;
    std::vector<int> values; // when no error is expected
    std::optional<QString> failingPart;
};

Case ok(const char *text, std::vector<int> values)
{
    return {QString::fromLatin1(text), std::move(values), std::nullopt};
}

Case bad(const char *text, const char *part)
{
    return {QString::fromLatin1(text), {}, QString::fromLatin1(part)};
}

// Lets gtest name a failing parameter by its text instead of dumping the struct's bytes.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << '"' << c.text.toStdString() << '"';
}

class ParseNumberListTest : public testing::TestWithParam<Case>
{
};

TEST_P(ParseNumberListTest, ParsesOrRefusesTheWholeText)
{
    const Case &c = GetParam();
    // The same into a vector that held another list.
    std::vector<int> reused {7, 7, 7};
    // The vector starts as 7 7 7, so equality with the expected values shows the filling overload
    // replaces its contents instead of appending.
    if (!c.failingPart) {
        EXPECT_EQ(ParseNumberList(c.text), c.values) << c.text.toStdString();
        ParseNumberList(QStringView(c.text), reused);
        EXPECT_EQ(reused, c.values) << c.text.toStdString();
        return;
    }
    // Both overloads must refuse the text, but only the message of the returning one is checked.
    EXPECT_THROW(ParseNumberList(QStringView(c.text), reused), EConvertError) << c.text.toStdString();
    try {
        ParseNumberList(c.text);
        ADD_FAILURE() << "no error for '" << c.text.toStdString() << "'";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(*c.failingPart))
            << c.text.toStdString();
    }
}

// "null" is an empty list while "NULL" is refused; "$A", "x10" and "0x10" read as hex; a
// descending range such as "3-1" gives nothing; a leading minus, or a stray, doubled or trailing
// space, is refused with an empty quoted part; "1-2-3" quotes "2-3".
INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberListTest,
                         testing::Values(ok("", {}), ok("null", {}), bad("NULL", "NULL"), bad("null 1", "null"),
                                         ok("7", {7}), ok("07", {7}), ok("+7", {7}), ok("$A", {10}), ok("x10", {16}),
                                         ok("0x10", {16}), ok("1-3", {1, 2, 3}), ok("3-1", {}), ok("3-3", {3}),
                                         ok("2 2", {2, 2}), ok("5 1-3 0", {5, 1, 2, 3, 0}), ok("1--3", {}),
                                         bad("-3--1", ""), bad("-1", ""), bad("1  2", ""), bad(" 1", ""), bad("1 ", ""),
                                         bad("1,2", "1,2"), bad("1\t2", "1\t2"), bad("1-2-3", "2-3"), bad("a-3", "a"),
                                         bad("1-b", "b"), bad("1 2 x", "x"), bad("1;2", "1;2"),
                                         bad("2147483648", "2147483648"), bad("-2147483648", ""),
                                         ok("2147483646-2147483647", {2147483646, 2147483647})));

// The text is "1" followed by 999,999 times " 1" and then " x": 1,000,001 tokens, the last of them
// invalid.
TEST(ParseNumberList, OnlyTheFirstMillionTokensCount)
{
    QString text;
    text.reserve(2 * 1000001);
    for (int i = 0; i < 1000001; ++i)
        text += i == 0 ? QStringLiteral("1") : (i == 1000000 ? QStringLiteral(" x") : QStringLiteral(" 1"));
    // The 1,000,001st token would be an error, but it is never read.
    const std::vector<int> values = ParseNumberList(text);
    EXPECT_EQ(values.size(), 1000000u);
}

// "1-1000000" yields exactly 1,000,000 values and passes, while "0-1000000" yields 1,000,001 and
// fails; two ranges of 600,000 fail together although each alone fits.
TEST(ParseNumberList, ExpandingPastAMillionValuesIsAConversionError)
{
    EXPECT_EQ(ParseNumberList(QStringLiteral("1-1000000")).size(), 1000000u);
    EXPECT_THROW(ParseNumberList(QStringLiteral("0-1000000")), EConvertError);
    EXPECT_THROW(ParseNumberList(QStringLiteral("0-2147483647")), EConvertError);
    EXPECT_THROW(ParseNumberList(QStringLiteral("0-$7FFFFFFF")), EConvertError);
    EXPECT_THROW(ParseNumberList(QStringLiteral("1-600000 1-600000")), EConvertError);
    EXPECT_THROW(ParseNumberList(QStringLiteral("1-1000000 5")), EConvertError);
    // The message says what is wrong with the list a user typed.
    const std::pair<const char *, const char *> messages[] = {
        {"1 0-99999999", "range 0-99999999 is too large"},
        {"1-600000 1-600000", "range 1-600000 is too large"},
        {"1-1000000 5", "the list holds more than 1000000 numbers"},
        {"1 x-3", "'x' is not a valid integer value"},
    };
    for (const auto &[text, message] : messages) {
        try {
            ParseNumberList(QString::fromLatin1(text));
            ADD_FAILURE() << text << ": no error";
        } catch (const EConvertError &error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(message)) << text;
        }
    }
}

// Calls the overload taking a const QString reference.
TEST(ParseNumberList, LeavesTheCallersTextAlone)
{
    const QString text = QStringLiteral("1 2 3");
    ParseNumberList(text);
    EXPECT_EQ(text, QStringLiteral("1 2 3"));
}

} // namespace
