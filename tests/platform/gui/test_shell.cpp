#include "Shell.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

class ShellTest : public testing::Test
{
protected:
    void SetUp() override { Shell::setRecording(true); }
    void TearDown() override { Shell::setRecording(false); }
};

TEST_F(ShellTest, OpensOnlyWellFormedWebAndMailAddresses)
{
    EXPECT_TRUE(Shell::openAddress(QStringLiteral("https://www.stelvane.example/")));
    EXPECT_TRUE(Shell::openAddress(QStringLiteral("http://example.org/a?b=c")));
    EXPECT_TRUE(Shell::openAddress(QStringLiteral("mailto:support@stelvane.example")));
    for (const char *bad : {"", "javascript:alert(1)", "file:///etc/passwd", "http://", "https://a b.example/",
                            "mailto:nobody", "/usr/bin/xterm", "http://example.org/\nx", "ftp://example.org/"})
        EXPECT_FALSE(Shell::openAddress(QString::fromLatin1(bad))) << bad;

    const auto &launches = Shell::recorded();
    ASSERT_EQ(launches.size(), 3);
    EXPECT_EQ(launches[2].kind, Shell::Kind::Address);
    EXPECT_EQ(launches[2].target, QStringLiteral("mailto:support@stelvane.example"));
}

TEST_F(ShellTest, FilesByAbsolutePathAndProgramsByArgumentList)
{
    TempFolder dir;
    dir.write(QStringLiteral("Manual.Chm"), "x");
    EXPECT_TRUE(Shell::openFile(dir.file(QStringLiteral("Manual.Chm"))));
    EXPECT_FALSE(Shell::openFile(QStringLiteral("Manual.Chm")));
    EXPECT_FALSE(Shell::openFile(dir.file(QStringLiteral("missing.Chm"))));
    EXPECT_TRUE(Shell::startProgram(QStringLiteral("gnome-calculator")));
    EXPECT_TRUE(Shell::startProgram(QStringLiteral("xdg-open"), {QStringLiteral("a; rm -rf /")}));

    const auto &launches = Shell::recorded();
    ASSERT_EQ(launches.size(), 3);
    EXPECT_EQ(launches[0].kind, Shell::Kind::File);
    EXPECT_EQ(launches[2].arguments, QStringList {QStringLiteral("a; rm -rf /")});
}

} // namespace
