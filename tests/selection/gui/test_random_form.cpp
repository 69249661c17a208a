// The one-line input dialog: the check of the "Random" count and the text of
// each mode remembered in the settings file it is given.

#include "IniFile.h"
#include "MessageBox.h"
#include "TestSupport.h"
#include "U_random.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

namespace {

// Every test runs with MessageBox in test mode, so messages are collected in MessageBox::shown().
// Each test also gets a fresh folder whose Current_Set.ini serves as the settings file.
class RandomFormTest : public testing::Test
{
protected:
    void SetUp() override { MessageBox::setTestMode(true); }
    void TearDown() override { MessageBox::setTestMode(false); }

    TempFolder folder;
    // folder is declared before settings, so it is built first and its path is ready here.
    const QString settings = folder.file(QStringLiteral("Current_Set.ini"));
};

TEST_F(RandomFormTest, ChecksItsCountAndRemembersTheText)
{
    TrandomForm dialog(settings);
    ASSERT_EQ(dialog.windowTitle(), QStringLiteral("Random"));
    // The default mode is Random. The trailing space makes "5 " a format error with a plain
    // message, and empty text is refused too. A leading space, as in " 5", is accepted.
    dialog.Edit1->setText(QStringLiteral("5 "));
    QTest::keyClick(dialog.Edit1, Qt::Key_Return);
    EXPECT_FALSE(dialog.Result);
    ASSERT_FALSE(MessageBox::shown().isEmpty());
    EXPECT_EQ(MessageBox::shown().last().text, QStringLiteral("Formate error!"));
    EXPECT_EQ(MessageBox::shown().last().kind, MessageBox::Kind::PlainMessage);
    dialog.Edit1->setText(QString());
    QTest::keyClick(dialog.Edit1, Qt::Key_Return);
    EXPECT_FALSE(dialog.Result);
    dialog.Edit1->setText(QStringLiteral(" 5"));
    QTest::keyClick(dialog.Edit1, Qt::Key_Return);
    EXPECT_TRUE(dialog.Result);

    // The window title selects the mode, and each mode keeps its own section and key: "Add a
    // Ticket" uses AddSelect. The text is saved even on cancel, and the Random text is stored
    // trimmed, so " 5" becomes "5".
    TrandomForm cancelled(settings);
    cancelled.setWindowTitle(QStringLiteral("Add a Ticket"));
    cancelled.Edit1->setText(QStringLiteral("abc"));
    QTest::mouseClick(cancelled.BitBtnCnacel, Qt::LeftButton);
    EXPECT_FALSE(cancelled.Result);
    const IniFile ini(settings);
    EXPECT_EQ(ini.readString(QStringLiteral("AddSelect"), QStringLiteral("AddNumbers"), {}), QStringLiteral("abc"));
    EXPECT_EQ(ini.readString(QStringLiteral("Ramdom"), QStringLiteral("RamdomNumbers"), {}), QStringLiteral("5"));
}

// Esc closes the dialog as Cancel does: no result, and the text typed last
// offered again next time.
TEST_F(RandomFormTest, EscapeCancels)
{
    for (const char *mode : {"Random", "Input Numbers", "Add a Ticket"}) {
        TrandomForm dialog(settings);
        dialog.setWindowTitle(QString::fromLatin1(mode));
        // The keys are sent from a zero-delay timer because exec() blocks. The timer fires once
        // the dialog's event loop is running.
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTest::keyClicks(dialog.Edit1, QStringLiteral("12"));
            QTest::keyClick(dialog.Edit1, Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected) << mode;
        EXPECT_FALSE(dialog.Result) << mode;
        EXPECT_TRUE(MessageBox::shown().isEmpty()) << mode;
    }
    const IniFile ini(settings);
    // The typed text is saved despite Esc; the value checked is the one under Select and
    // SelectNumbers.
    EXPECT_EQ(ini.readString(QStringLiteral("Select"), QStringLiteral("SelectNumbers"), {}), QStringLiteral("12"));
}

TEST_F(RandomFormTest, WithoutASettingsFileRemembersNothing)
{
    // An empty settings path means nothing is written, so the folder stays empty after an accepted
    // entry.
    TrandomForm dialog {QString()};
    dialog.Edit1->setText(QStringLiteral("7"));
    QTest::keyClick(dialog.Edit1, Qt::Key_Return);
    EXPECT_TRUE(dialog.Result);
    EXPECT_TRUE(MessageBox::shown().isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
