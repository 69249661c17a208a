#include "Convert.h"
#include "Exception.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Case
{
    const char *text;
    std::optional<int> value;
};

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
        StrToInt(QStringLiteral("abc"));
        FAIL() << "no error";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("'abc' is not a valid integer value"));
    }
    EXPECT_EQ(StrToIntDef(u"zz", 4), 4);
}

} // namespace
