/*
 * Tests MessageBox in test mode and the FileDialog queue. In test mode each show call is recorded
 * with its kind, text, caption, flags and owner, and read back through shown(). The answer comes
 * from the queue that setNextAnswer fills, or from the default button once that queue is empty.
 * The exception and message helpers record their text after formatting it. FileDialog takes its
 * answers from a static queue of names, and toQtFilter turns "label|pattern" pairs into Qt filter
 * strings.
 */
#include "Exception.h"
#include "FileDialog.h"
#include "MessageBox.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWidget>

#include <stdexcept>

namespace {

class MessageBoxTest : public testing::Test
{
protected:
    // Test mode is turned on for each test and off in TearDown, and each test expects shown() to
    // hold only its own calls.
    void SetUp() override { MessageBox::setTestMode(true); }
    void TearDown() override { MessageBox::setTestMode(false); }
};

TEST_F(MessageBoxTest, RecordsAndAnswersFromTheQueueThenTheDefaultButton)
{
    QWidget owner;
    MessageBox::setNextAnswer(MessageBox::IdYes);
    // The one queued IdYes is used up here, so the next call falls through to the default button.
    EXPECT_EQ(MessageBox::show(&owner, QStringLiteral("Abort filtering？"), QStringLiteral("Tip！"), 0x124),
              MessageBox::IdYes);
    // Queue empty: the default button answers.
    EXPECT_EQ(MessageBox::show(&owner, QStringLiteral("q"), QStringLiteral("Tip！"), 0x124), MessageBox::IdNo);
    // A null owner is accepted and recorded as null, as shown[2] checks below.
    EXPECT_EQ(MessageBox::show(nullptr, QStringLiteral("Delete all failed lines ?"), QStringLiteral("Tip!"), 0x34),
              MessageBox::IdYes);
    EXPECT_EQ(MessageBox::show(nullptr, QStringLiteral("n"), QStringLiteral("Error"), 0x40), MessageBox::IdOk);

    const auto &shown = MessageBox::shown();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0].kind, MessageBox::Kind::Box);
    EXPECT_EQ(shown[0].text, QStringLiteral("Abort filtering？"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("Tip！"));
    // The flags are recorded exactly as passed.
    EXPECT_EQ(shown[0].flags, 0x124u);
    EXPECT_EQ(shown[0].owner, &owner);
    EXPECT_EQ(shown[2].owner, nullptr);
}

TEST_F(MessageBoxTest, ExceptionDisplayEndsPlainMessagesWithAFullStop)
{
    // Exception boxes take this title as their caption, as shown[0].caption checks.
    MessageBox::setApplicationTitle(QStringLiteral("Stelvane"));
    MessageBox::showException(EConvertError(QStringLiteral("x")));
    MessageBox::showException(Exception(QStringLiteral("File read error!")));
    // The what() text "vector" has no closing mark, so it is recorded as "vector."; "File read
    // error!" already ends with one and stays unchanged.
    MessageBox::showException(std::out_of_range("vector"));
    MessageBox::showMessage(QStringLiteral("Formate error!"));

    const auto &shown = MessageBox::shown();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0].text, QStringLiteral("'x' is not a valid integer value."));
    EXPECT_EQ(shown[0].kind, MessageBox::Kind::Exception);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Stelvane"));
    // The mask keeps only the bits that are compared with IconStop.
    EXPECT_EQ(shown[0].flags & 0xF0, unsigned(MessageBox::IconStop));
    EXPECT_EQ(shown[1].text, QStringLiteral("File read error!"));
    EXPECT_EQ(shown[2].text, QStringLiteral("vector."));
    EXPECT_EQ(shown[3].kind, MessageBox::Kind::PlainMessage);
    EXPECT_EQ(shown[3].text, QStringLiteral("Formate error!"));
}

// Names are used in queue order: the first execute returns the queued path, and the empty second
// name cancels without clearing fileName, which leaves the queue empty.
TEST(FileDialog, QueuedNamesAnswerAndAnEmptyNameCancels)
{
    FileDialog::setNextFileName(QStringLiteral("/tmp/a.FLT"));
    FileDialog::setNextFileName(QString());
    FileDialog dialog(FileDialog::Mode::Save);
    dialog.setFilter(QStringLiteral("Filters (*.FLT)|*.FLT"));
    ASSERT_TRUE(dialog.execute());
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/tmp/a.FLT"));
    EXPECT_FALSE(dialog.execute());
    EXPECT_EQ(dialog.fileName(), QStringLiteral("/tmp/a.FLT"));
    EXPECT_FALSE(FileDialog::hasQueuedFileNames());
}

TEST(FileDialog, ClassicFiltersBecomeQtFilters)
{
    // A label that already holds its pattern in parentheses is kept as it is and the bare pattern
    // is dropped. A bare label gets its patterns appended with ';' turned into spaces, so
    // "Text|*.txt;*.Txt" becomes "Text (*.txt *.Txt)", and the pairs are joined with ";;".
    EXPECT_EQ(FileDialog::toQtFilter(QStringLiteral("Filter file(*.Ffl)|*.Ffl")), QStringLiteral("Filter file(*.Ffl)"));
    EXPECT_EQ(FileDialog::toQtFilter(QStringLiteral("Text|*.txt;*.Txt|All (*.*)|*.*")),
              QStringLiteral("Text (*.txt *.Txt);;All (*.*)"));
}

} // namespace
