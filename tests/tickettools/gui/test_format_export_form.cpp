// The "Formate Export..." dialog: every opening starts with the first layout,
// the chosen layout goes to the file the user names, a cancelled save writes
// nothing.

#include "FileDialog.h"
#include "MessageBox.h"
#include "TestSupport.h"
#include "U_formateexp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

namespace {

// Each test gets a new temporary folder that holds the input file, and message boxes are recorded
// instead of shown.
class FormatExportFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MessageBox::setTestMode(true);
        folder.write(QStringLiteral("Tickets.Txt"), "3k0k7ktw1k2k3k4kywp");
    }
    void TearDown() override
    {
        // Drops file names a test queued but did not use, so they cannot answer the next test's
        // save dialog.
        FileDialog::clearQueuedFileNames();
        MessageBox::setTestMode(false);
    }

    TempFolder folder;
};

TEST_F(FormatExportFormTest, ExportsInTheChosenLayout)
{
    TforexpForm dialog(folder.file(QStringLiteral("Tickets.Txt")));
    // Chosen before showing, yet the check below expects row 0: showing resets the choice to the
    // first layout.
    dialog.RzListBox->setCurrentRow(2);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Formate Export..."));
    EXPECT_EQ(dialog.LabelTotal->text(), QStringLiteral("Select Lines Formate:"));
    EXPECT_EQ(dialog.RzListBox->count(), 4);
    EXPECT_EQ(dialog.RzListBox->item(3)->text(), QStringLiteral("NO. XX-XX-XX-XX-XX-XX"));
    EXPECT_EQ(dialog.RzListBox->currentRow(), 0);
    EXPECT_EQ(dialog.expSaveDialog.filter(), QStringLiteral("Txt File(*.txt)|*.txt"));

    // Named without an extension; the check reads week.txt, so the save adds it.
    FileDialog::setNextFileName(folder.file(QStringLiteral("week")));
    QTest::mouseClick(dialog.RzBitBtn2, Qt::LeftButton);
    EXPECT_EQ(folder.read(QStringLiteral("week.txt")), QByteArray("3 0 7\r\n1 2 3 4\r\n"));

    // Replaced without a question, in the layout now chosen.
    dialog.RzListBox->setCurrentRow(3);
    FileDialog::setNextFileName(folder.file(QStringLiteral("week.txt")));
    QTest::mouseClick(dialog.RzBitBtn2, Qt::LeftButton);
    EXPECT_EQ(folder.read(QStringLiteral("week.txt")), QByteArray("1. 3-0-7\r\n2. 1-2-3-4\r\n"));
    EXPECT_TRUE(MessageBox::shown().isEmpty());

    // An empty name stands for a cancelled save: the folder still holds only the two files.
    FileDialog::setNextFileName(QString());
    QTest::mouseClick(dialog.RzBitBtn2, Qt::LeftButton);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList {QStringLiteral("Tickets.Txt"), QStringLiteral("week.txt")}));

    // The third button closes the dialog.
    QTest::mouseClick(dialog.RzBitBtn3, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
