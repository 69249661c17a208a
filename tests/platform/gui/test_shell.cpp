/*
 * Tests Shell's launch calls with recording switched on, so every accepted launch lands in
 * Shell::recorded() with its kind, target and arguments. The fixture turns recording on before
 * each test and off after it. One test checks which web and mail addresses are accepted. Another
 * checks files by absolute path and programs with argument lists. The last makes the desktop
 * unable to open anything and checks which refusals raise a message.
 */
#include "MessageBox.h"
#include "Shell.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

class ShellTest : public testing::Test
{
protected:
    // Each test expects exactly three recorded launches, which relies on the log starting empty
    // once recording is switched on.
    void SetUp() override { Shell::setRecording(true); }
    void TearDown() override { Shell::setRecording(false); }
};

TEST_F(ShellTest, OpensOnlyWellFormedWebAndMailAddresses)
{
    EXPECT_TRUE(Shell::openAddress(QStringLiteral("https://www.stelvane.example/")));
    EXPECT_TRUE(Shell::openAddress(QStringLiteral("http://example.org/a?b=c")));
    EXPECT_TRUE(Shell::openAddress(QStringLiteral("mailto:support@stelvane.example")));
    // The refused inputs cover empty text, other schemes, a scheme with no host, a space in the
    // host, a mail address without "@", a bare path and an embedded newline. None of them adds to
    // the recorded list.
    for (const char *bad : {"", "javascript:alert(1)", "file:///etc/passwd", "http://", "https://a b.example/",
                            "mailto:nobody", "/usr/bin/xterm", "http://example.org/\nx", "ftp://example.org/"})
        EXPECT_FALSE(Shell::openAddress(QString::fromLatin1(bad))) << bad;

    // Only the three accepted addresses are recorded, in call order, so index 2 is the mail
    // address.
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
    // A relative name is refused, and so is an absolute path to a file that does not exist.
    EXPECT_FALSE(Shell::openFile(QStringLiteral("Manual.Chm")));
    EXPECT_FALSE(Shell::openFile(dir.file(QStringLiteral("missing.Chm"))));
    EXPECT_TRUE(Shell::startProgram(QStringLiteral("gnome-calculator")));
    // The argument holding shell punctuation is accepted and recorded unchanged as one list entry.
    EXPECT_TRUE(Shell::startProgram(QStringLiteral("xdg-open"), {QStringLiteral("a; rm -rf /")}));

    const auto &launches = Shell::recorded();
    // The three launches are the file at index 0, the calculator at 1, and xdg-open with its
    // argument at 2.
    ASSERT_EQ(launches.size(), 3);
    EXPECT_EQ(launches[0].kind, Shell::Kind::File);
    EXPECT_EQ(launches[2].arguments, QStringList {QStringLiteral("a; rm -rf /")});
}

// With no program for it on the desktop (no opener installed), what the user
// asked to open is named in a message; what is refused before the desktop is
// asked (a bad address, a missing file) stays silent.
TEST_F(ShellTest, WhatTheDesktopCannotOpenIsSaid)
{
    MessageBox::setTestMode(true);
    // With the desktop unable to open anything, nothing is recorded. Only the three requests that
    // passed the checks produce a message, in call order. The missing Manual.html and the refused
    // scheme give none.
    Shell::setDesktopCanOpen(false);
    TempFolder dir;
    dir.write(QStringLiteral("Tickets_Print.Txt"), "x");
    const QString file = dir.file(QStringLiteral("Tickets_Print.Txt"));
    EXPECT_FALSE(Shell::openFile(file));
    EXPECT_FALSE(Shell::openAddress(QStringLiteral("mailto:support@stelvane.example")));
    EXPECT_FALSE(Shell::openWebAddress(QStringLiteral("https://www.stelvane.example/")));
    EXPECT_FALSE(Shell::openFile(dir.file(QStringLiteral("Manual.html"))));
    EXPECT_FALSE(Shell::openAddress(QStringLiteral("javascript:alert(1)")));
    EXPECT_TRUE(Shell::recorded().isEmpty());

    const QStringList named = {file, QStringLiteral("mailto:support@stelvane.example"),
                               QStringLiteral("https://www.stelvane.example/")};
    ASSERT_EQ(MessageBox::shown().size(), named.size());
    for (qsizetype i = 0; i < named.size(); ++i) {
        EXPECT_EQ(MessageBox::shown()[i].text, QStringLiteral("This desktop has no program to open \"%1\".").arg(named[i]));
        EXPECT_EQ(MessageBox::shown()[i].caption, QStringLiteral("Error"));
    }
    // Message test mode is set and cleared inside this test, since the fixture handles only
    // recording.
    MessageBox::setTestMode(false);
}

} // namespace
