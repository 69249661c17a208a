// The drawings filter dialog on its own: the range of drawings its boxes
// choose, what Show takes from the settings file, the hot and cold numbers
// following the list and the ticks, the list commands, the condition-list
// files and the tutorial address. Ok, which stores a filter row, is tested
// through the main window.

#include "FileDialog.h"
#include "IniFile.h"
#include "MessageBox.h"
#include "Shell.h"
#include "TestSupport.h"
#include "U_Adv3Form.h"
#include "U_FilterTextEditer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Each test builds a Tadv3Form against a drawings file written into a temporary folder, sets the
// fields its opener would set, and shows it. It then drives the dialog through its combo boxes,
// check list and buttons, and reads the results back with the items and ticks helpers. MessageBox
// and Shell run in test and recording modes, so messages and opened targets are captured and
// asserted instead of appearing. FileDialog hands out queued names so Save and Load run without a
// picker. The window title selects the settings kind, and the Hot-Cold kind also shows its extra
// controls before Show.
const QString History = QStringLiteral("Delete History Drawings");
// The title doubles as the base name of the kind's settings file, as settings builds it, so the
// two kinds keep separate files.
const QString HotCold = QStringLiteral("Hot-Cold Filter");

// Five drawings; the label 1/2 stands twice.
const QStringList FiveDrawings
    = {QStringLiteral("1/1 1 1 1 1"), QStringLiteral("1/2 2 2 2 2"), QStringLiteral("1/3 3 3 3 3"),
       QStringLiteral("1/2 4 4 4 4"), QStringLiteral("1/5 5 5 5 5")};

// Returns the text of every row in list order, so a whole list compares against one QStringList.
QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// One character per row, 'x' for checked and '-' for anything else. With four positions and one
// bonus there are five rows, so "xxxx-" means the drawn positions are ticked and the bonus is not.
QString ticks(const PositionCheckList *list)
{
    QString marks;
    for (int i = 0; i < list->count(); ++i)
        marks += list->item(i)->checkState() == Qt::Checked ? u'x' : u'-';
    return marks;
}

class DrawingsFilterDialog : public ::testing::Test
{
protected:
    // Test mode records each message instead of showing it, and clearShown makes every test count
    // from zero. Every test starts from the five drawings, and a test may overwrite them before
    // Show.
    void SetUp() override
    {
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
        Shell::setRecording(true);
        writeDrawings(FiveDrawings);
    }
    // Clears any queued name a test did not use, so it cannot reach the next test's Save or Load.
    void TearDown() override
    {
        FileDialog::clearQueuedFileNames();
        MessageBox::setTestMode(false);
        Shell::setRecording(false);
    }

    // Overwrites drawings.dat with each line in UTF-8 and ended by CRLF. Tests call it again to
    // change the file before a later Show.
    void writeDrawings(const QStringList &lines) const
    {
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += line.toUtf8() + "\r\n";
        folder.write(QStringLiteral("drawings.dat"), bytes);
    }

    // The settings file is the kind's title plus ".ini", directly under the folder's path.
    IniFile settings(const QString &kind) const { return IniFile(folder.path() + kind + QStringLiteral(".ini")); }

    // The dialog as the opener prepares it, before Show.
    std::unique_ptr<Tadv3Form> make(const QString &kind) const
    {
        // The dialog is created but not shown, so a test can still change fields and widgets
        // before Show runs.
        auto dialog = std::make_unique<Tadv3Form>();
        // Four drawn positions plus one bonus give the five tick rows. The hot and cold numbers
        // expected below range from 00 to 09.
        dialog->positions = 4;
        dialog->bonusCount = 1;
        dialog->maxNumber = 9;
        dialog->drawingsFile = folder.file(QStringLiteral("drawings.dat"));
        dialog->lotteryPath = folder.path();
        dialog->setWindowTitle(kind);
        // Only the Hot-Cold kind reveals the hot and cold edits, their labels and the Statistic
        // button, and hides Label5. History leaves them hidden, which the history-kind test
        // checks.
        if (kind == HotCold) {
            for (QWidget *control : std::initializer_list<QWidget *> {
                     dialog->Label6, dialog->tjLabel, dialog->Label7, dialog->tjLabel2, dialog->RzEdit1,
                     dialog->RzEdit2, dialog->StatisticBitBtn, dialog->fconditionEdit, dialog->fconditionEdit2})
                control->show();
            dialog->Label5->hide();
        }
        return dialog;
    }

    // For tests that need nothing set before Show.
    std::unique_ptr<Tadv3Form> open(const QString &kind) const
    {
        auto dialog = make(kind);
        dialog->show();
        return dialog;
    }

    // Holds drawings.dat, the kinds' ini files and the condition-list files a test writes or
    // saves.
    TempFolder folder;
};

TEST_F(DrawingsFilterDialog, TheListHoldsTheDrawingsFromTheFromLineThroughTheToLine)
{
    const auto dialog = open(History);
    // Duplicate labels are kept as separate entries, so index 3 is the second "1/2".
    ASSERT_EQ(dialog->fromComboBox->count(), 5);
    EXPECT_EQ(dialog->fromComboBox->itemText(3), QStringLiteral("1/2"));
    EXPECT_EQ(dialog->fromComboBox->maxVisibleItems(), 20);
    // From and To are combo indexes, and -1 clears the selection. For example, From 3 picks the
    // label "1/2", whose first line is index 1, so the list starts there. To 2 picks "1/3", which
    // ends it at index 2. The list rows drop the date label.
    const struct
    {
        const char *name;
        int from;
        int to;
        QStringList list;
    } cases[] = {
        {"To after From", 0, 2, {"1 1 1 1", "2 2 2 2", "3 3 3 3"}},
        {"To before From runs to the end", 2, 0, {"3 3 3 3", "4 4 4 4", "5 5 5 5"}},
        {"To equal to From runs to the end", 2, 2, {"3 3 3 3", "4 4 4 4", "5 5 5 5"}},
        {"a later From label is taken and ends nothing", 1, 4, {"2 2 2 2", "3 3 3 3", "4 4 4 4", "5 5 5 5"}},
        {"the first later line with the To label ends it", 0, 3, {"1 1 1 1", "2 2 2 2"}},
        {"a From label that stands earlier starts there", 3, 2, {"2 2 2 2", "3 3 3 3"}},
        {"no To runs to the end", 2, -1, {"3 3 3 3", "4 4 4 4", "5 5 5 5"}},
        {"no From gives nothing", -1, 4, {}},
    };
    // The cases run in order on one dialog. A box whose index equals the previous case's index is
    // not changed, so the other box's change does the refill.
    for (const auto &c : cases) {
        // A change of either box refills the list.
        dialog->fromComboBox->setCurrentIndex(c.from);
        dialog->toComboBox->setCurrentIndex(c.to);
        EXPECT_EQ(items(dialog->conListBox), c.list) << c.name;
        // The total counts the rows now in the list.
        EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: %1").arg(c.list.size())) << c.name;
    }
    // None of the ranges, including an empty one, raises a message.
    EXPECT_TRUE(MessageBox::shown().isEmpty());
}

TEST_F(DrawingsFilterDialog, ShowTakesTheRangeAndThePositionsOfTheKindsSettingsFile)
{
    {
        // No settings: the last 20 drawings (here fewer, so no From), the drawn positions.
        const auto dialog = open(History);
        EXPECT_EQ(dialog->fromComboBox->currentIndex(), -1);
        EXPECT_EQ(dialog->toComboBox->currentIndex(), 4);
        EXPECT_EQ(dialog->conListBox->count(), 0);
        EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 0"));
        // Without settings, the four drawn positions are ticked and the bonus row is not.
        EXPECT_EQ(ticks(dialog->seposCheckList), QStringLiteral("xxxx-"));
    }
    // Section DHD holds combo indexes. Index 1 is "1/2" and index 2 is "1/3". The loop sets pos1,
    // pos3 and pos4 to true, which gives "-x-xx".
    IniFile dhd = settings(History);
    dhd.writeInteger(QStringLiteral("DHD"), QStringLiteral("fromdate"), 1);
    dhd.writeInteger(QStringLiteral("DHD"), QStringLiteral("todate"), 2);
    for (int i = 0; i < 5; ++i)
        dhd.writeBool(QStringLiteral("DHD"), QStringLiteral("pos%1").arg(i), i % 2 == 1 || i == 4);
    {
        auto dialog = make(History);
        dialog->conListBox->addItem(QStringLiteral("from the row")); // replaced at Show
        dialog->show();
        EXPECT_EQ(dialog->fromComboBox->currentText(), QStringLiteral("1/2"));
        EXPECT_EQ(dialog->toComboBox->currentText(), QStringLiteral("1/3"));
        EXPECT_EQ(items(dialog->conListBox), (QStringList {"2 2 2 2", "3 3 3 3"}));
        EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 2"));
        EXPECT_EQ(ticks(dialog->seposCheckList), QStringLiteral("-x-xx"));
    }
    {
        // The other kind keeps its own file; a long drawings file gives the last 20.
        QStringList many;
        // The 25 drawings are labelled 1/1 to 1/25. The last 20 are indexes 5 through 24, hence
        // From 5 and To 24.
        for (int day = 1; day <= 25; ++day)
            many.append(QStringLiteral("1/%1 %2 0 0 0").arg(day).arg(day % 10));
        writeDrawings(many);
        auto dialog = make(HotCold);
        dialog->RzEdit1->setText(QStringLiteral("01 02 03"));
        dialog->RzEdit2->setText(QStringLiteral("04 05 06"));
        dialog->show();
        EXPECT_EQ(dialog->fromComboBox->currentIndex(), 5);
        EXPECT_EQ(dialog->toComboBox->currentIndex(), 24);
        EXPECT_EQ(dialog->conListBox->count(), 20);
        EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 20"));
        EXPECT_EQ(ticks(dialog->seposCheckList), QStringLiteral("xxxx-"));
        // Show leaves the numbers the row held.
        EXPECT_EQ(dialog->RzEdit1->text(), QStringLiteral("01 02 03"));
        EXPECT_EQ(dialog->RzEdit2->text(), QStringLiteral("04 05 06"));
    }
    {
        // Saved indexes beyond the file select nothing.
        writeDrawings(FiveDrawings.mid(0, 1));
        const auto dialog = open(History);
        EXPECT_EQ(dialog->fromComboBox->currentIndex(), -1);
        EXPECT_EQ(dialog->toComboBox->currentIndex(), -1);
        EXPECT_EQ(dialog->conListBox->count(), 0);
    }
    EXPECT_TRUE(MessageBox::shown().isEmpty());
}

TEST_F(DrawingsFilterDialog, AMissingDrawingsFileIsSaidOnceAndTheRestOpens)
{
    // Only pos0 is saved. The other positions fall back to the no-settings ticks, which gives
    // "-xxx-".
    IniFile dhd = settings(History);
    dhd.writeBool(QStringLiteral("DHD"), QStringLiteral("pos0"), false);
    QFile::remove(folder.file(QStringLiteral("drawings.dat")));
    auto dialog = make(History);
    dialog->conListBox->addItems({QStringLiteral("1 2 3 4"), QStringLiteral("5 6 7 8")});
    dialog->show();
    // The missing file is reported once, as an exception naming it. The combos stay empty, and the
    // opener's rows stay in the list with their total.
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].kind, MessageBox::Kind::Exception);
    EXPECT_TRUE(MessageBox::shown()[0].text.contains(QStringLiteral("drawings.dat")));
    EXPECT_EQ(dialog->fromComboBox->count(), 0);
    EXPECT_EQ(dialog->toComboBox->count(), 0);
    EXPECT_EQ(ticks(dialog->seposCheckList), QStringLiteral("-xxx-"));
    EXPECT_EQ(items(dialog->conListBox), (QStringList {"1 2 3 4", "5 6 7 8"}));
    EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 2"));
}

TEST_F(DrawingsFilterDialog, HotAndColdNumbersFollowTheListAndTheTicks)
{
    auto dialog = make(HotCold);
    dialog->RzEdit1->setText(QStringLiteral("stored hot"));
    dialog->fconditionEdit->setText(QStringLiteral("1-2"));
    dialog->fconditionEdit2->setText(QStringLiteral("0-1"));
    dialog->show();
    const auto numbers = [&dialog] { return dialog->RzEdit1->text() + u'|' + dialog->RzEdit2->text(); };
    // Show keeps the hot text the row held, and the cold edit stays empty until the list is
    // recomputed.
    EXPECT_EQ(numbers(), QStringLiteral("stored hot|"));

    // Each of 3, 4 and 5 appears four times and every other number appears zero times. Hot takes
    // the three highest counts with ties in ascending order. Cold takes the three lowest counts
    // with ties from the top, so 09 08 07.
    dialog->fromComboBox->setCurrentIndex(2); // 3 3 3 3, 4 4 4 4, 5 5 5 5
    EXPECT_EQ(numbers(), QStringLiteral("03 04 05|09 08 07"));
    // The cold edit's tooltip repeats its text.
    EXPECT_EQ(dialog->RzEdit2->toolTip(), QStringLiteral("09 08 07"));

    // A tick the user changes counts; so do Clear and Sel All.
    dialog->conListBox->item(0)->setText(QStringLiteral("3 6 3 3"));
    dialog->seposCheckList->item(0)->setCheckState(Qt::Unchecked); // positions 2 to 4
    // Positions 2 to 4 give 4 and 5 three times each, 3 twice and 6 once, hence 04 05 03.
    EXPECT_EQ(numbers(), QStringLiteral("04 05 03|09 08 07"));
    dialog->seposCheckList->item(2)->setCheckState(Qt::Unchecked);
    dialog->seposCheckList->item(3)->setCheckState(Qt::Unchecked); // position 2: 6, 4 and 5 once each
    EXPECT_EQ(numbers(), QStringLiteral("04 05 06|09 08 07"));
    QTest::mouseClick(dialog->clearBitBtn, Qt::LeftButton);
    EXPECT_EQ(ticks(dialog->seposCheckList), QStringLiteral("-----"));
    // With no ticks every count is zero, so hot is the lowest three numbers and cold the highest
    // three.
    EXPECT_EQ(numbers(), QStringLiteral("00 01 02|09 08 07"));
    QTest::mouseClick(dialog->selallBitBtn, Qt::LeftButton);
    EXPECT_EQ(ticks(dialog->seposCheckList), QStringLiteral("xxxxx"));
    // Ticking the bonus row adds nothing, because each row holds only four numbers.
    EXPECT_EQ(numbers(), QStringLiteral("04 05 03|09 08 07"));

    // Delete, Del All and Edit recompute; the edit's text is overwritten.
    dialog->RzEdit1->setText(QStringLiteral("typed"));
    dialog->conListBox->setCurrentRow(1);
    QTest::mouseClick(dialog->delBitBtn, Qt::LeftButton);
    EXPECT_EQ(items(dialog->conListBox), (QStringList {"3 6 3 3", "5 5 5 5"}));
    // The remaining rows give 5 four times, 3 three times and 6 once.
    EXPECT_EQ(numbers(), QStringLiteral("05 03 06|09 08 07"));
    QTest::mouseClick(dialog->delallBitBtn, Qt::LeftButton);
    EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 0"));
    EXPECT_EQ(numbers(), QStringLiteral("00 01 02|09 08 07"));

    // A line that is no number list: said, and both numbers stay.
    QTimer editor;
    // The zero-delay single shot fires inside the edit form's modal loop. It fills the memo and
    // presses Ok there, so the click below returns.
    editor.setSingleShot(true);
    QObject::connect(&editor, &QTimer::timeout, [] {
        if (auto *form = qobject_cast<TftexteditForm *>(QApplication::activeModalWidget())) {
            form->textMemo->setPlainText(QStringLiteral("7 7 7 7\n1  2\n"));
            QTest::mouseClick(form->BitBtnOk, Qt::LeftButton);
        }
    });
    editor.start(0);
    QTest::mouseClick(dialog->editBitBtn, Qt::LeftButton);
    // The edited lines replace the list even though "1  2", with its double space, is not a number
    // list.
    EXPECT_EQ(items(dialog->conListBox), (QStringList {"7 7 7 7", "1  2"}));
    EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 2"));
    ASSERT_EQ(MessageBox::shown().size(), 1);
    // That line raises one message, and neither number is recomputed.
    EXPECT_EQ(numbers(), QStringLiteral("00 01 02|09 08 07"));

    // The condition edits are the user's alone.
    EXPECT_EQ(dialog->fconditionEdit->text(), QStringLiteral("1-2"));
    EXPECT_EQ(dialog->fconditionEdit2->text(), QStringLiteral("0-1"));
}

TEST_F(DrawingsFilterDialog, TicksInTheHistoryKindChangeNothingElse)
{
    const auto dialog = open(History);
    dialog->fromComboBox->setCurrentIndex(0);
    // In the History kind, a row that is not numbers raises no message, even when ticks and
    // commands change.
    dialog->conListBox->item(0)->setText(QStringLiteral("not numbers"));
    dialog->seposCheckList->item(0)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(dialog->clearBitBtn, Qt::LeftButton);
    QTest::mouseClick(dialog->delallBitBtn, Qt::LeftButton);
    EXPECT_TRUE(MessageBox::shown().isEmpty());
    EXPECT_EQ(dialog->RzEdit1->text(), QString());
    EXPECT_TRUE(dialog->RzEdit1->isHidden());
    EXPECT_TRUE(dialog->StatisticBitBtn->isHidden());
    EXPECT_FALSE(dialog->Label5->isHidden());
}

TEST_F(DrawingsFilterDialog, DeleteTakesTheSelectedLineAndSelectsTheNext)
{
    const auto dialog = open(History);
    dialog->fromComboBox->setCurrentIndex(2);
    // Delete does nothing while no row is selected.
    QTest::mouseClick(dialog->delBitBtn, Qt::LeftButton); // nothing selected
    EXPECT_EQ(dialog->conListBox->count(), 3);

    dialog->conListBox->setCurrentRow(1);
    QTest::mouseClick(dialog->delBitBtn, Qt::LeftButton);
    EXPECT_EQ(items(dialog->conListBox), (QStringList {"3 3 3 3", "5 5 5 5"}));
    // After deleting row 1, the row that moved into index 1 becomes selected.
    EXPECT_EQ(dialog->conListBox->selectedItems().value(0), dialog->conListBox->item(1));
    QTest::mouseClick(dialog->delBitBtn, Qt::LeftButton); // the last one: none selected after
    EXPECT_EQ(items(dialog->conListBox), QStringList {"3 3 3 3"});
    EXPECT_TRUE(dialog->conListBox->selectedItems().isEmpty());
    QTest::mouseClick(dialog->delBitBtn, Qt::LeftButton);
    // With no selection left, Delete again removes nothing, and the total still reads 1.
    EXPECT_EQ(dialog->conListBox->count(), 1);
    EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 1"));
}

TEST_F(DrawingsFilterDialog, ConditionListFilesHoldThePositionsAndTheLines)
{
    const auto dialog = open(HotCold);
    // From 3 ("1/2") starts at the first "1/2" line and To 2 ("1/3") ends at index 2. That leaves
    // the rows 2 2 2 2 and 3 3 3 3.
    dialog->fromComboBox->setCurrentIndex(3);
    dialog->toComboBox->setCurrentIndex(2);
    // Positions 1, 3 and 4 stay ticked, and they become the file's first line, counted from 1.
    dialog->seposCheckList->item(1)->setCheckState(Qt::Unchecked);
    const QString hot = dialog->RzEdit1->text();

    FileDialog::setNextFileName(folder.file(QStringLiteral("list.ffl")));
    QTest::mouseClick(dialog->saveBitBtn, Qt::LeftButton);
    EXPECT_EQ(dialog->expSaveDialog.filter(), QStringLiteral("Filter file(*.Ffl)|*.Ffl"));
    // A name not ending in ".Ffl" gets that extension appended with its capital F, so "list.ffl"
    // is saved as "list.ffl.Ffl". Lines end in CRLF.
    EXPECT_EQ(folder.read(QStringLiteral("list.ffl.Ffl")), QByteArray("1 3 4\r\n2 2 2 2\r\n3 3 3 3\r\n"));

    // The first line ticks positions 2 and 5. The trailing empty line is kept as an empty row,
    // which the total counts.
    folder.write(QStringLiteral("other.Ffl"), "2 5\r\n9 9 9 9\r\n\r\n");
    FileDialog::setNextFileName(folder.file(QStringLiteral("other.Ffl")));
    QTest::mouseClick(dialog->loadBitBtn, Qt::LeftButton);
    EXPECT_EQ(dialog->impOpenDialog.filter(), QStringLiteral("Filter file(*.Ffl)|*.Ffl"));
    EXPECT_EQ(ticks(dialog->seposCheckList), QStringLiteral("-x--x"));
    EXPECT_EQ(items(dialog->conListBox), (QStringList {"9 9 9 9", ""}));
    EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 2"));
    // Load leaves the range and the numbers.
    EXPECT_EQ(dialog->fromComboBox->currentIndex(), 3);
    EXPECT_EQ(dialog->RzEdit1->text(), hot);
    EXPECT_TRUE(MessageBox::shown().isEmpty());

    // A file that cannot be taken whole changes nothing.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } refused[] = {
        {"a position beyond the list", "1 6\r\n1 1 1 1\r\n"},
        {"positions that are no number list", "1  2\r\n1 1 1 1\r\n"},
        {"an empty file", ""},
    };
    for (const auto &c : refused) {
        MessageBox::clearShown();
        folder.write(QStringLiteral("bad.Ffl"), c.bytes);
        FileDialog::setNextFileName(folder.file(QStringLiteral("bad.Ffl")));
        QTest::mouseClick(dialog->loadBitBtn, Qt::LeftButton);
        EXPECT_EQ(MessageBox::shown().size(), 1) << c.name;
        EXPECT_EQ(ticks(dialog->seposCheckList), QStringLiteral("-x--x")) << c.name;
        EXPECT_EQ(items(dialog->conListBox), (QStringList {"9 9 9 9", ""})) << c.name;
    }

    // A file that cannot be written is said, and nothing else changes.
    MessageBox::clearShown();
    // Saving into a folder that does not exist raises one message and leaves the list as it was.
    FileDialog::setNextFileName(folder.file(QStringLiteral("no/such/folder/list")));
    QTest::mouseClick(dialog->saveBitBtn, Qt::LeftButton);
    EXPECT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(dialog->conListBox->count(), 2);
}

TEST_F(DrawingsFilterDialog, TheTutorialOpensOnlyAWebAddressAndStatisticAsksTheOpener)
{
    const auto dialog = open(HotCold);
    // Only the https address reaches Shell. The file, javascript and empty addresses record
    // nothing.
    for (const QString &address : {QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"),
                                   QString(), QStringLiteral("https://example.com/tutorial")}) {
        dialog->videoTutorialUrl = address;
        QTest::mouseClick(dialog->RzBitBtn2, Qt::LeftButton);
    }
    ASSERT_EQ(Shell::recorded().size(), 1);
    EXPECT_EQ(Shell::recorded()[0].target, QStringLiteral("https://example.com/tutorial"));

    // With openStatistics unset, the click does nothing.
    QTest::mouseClick(dialog->StatisticBitBtn, Qt::LeftButton); // nobody asked: nothing
    QList<QPair<int, int>> asked;
    dialog->openStatistics = [&asked](int page, int divisor) { asked.append({page, divisor}); };
    QTest::mouseClick(dialog->StatisticBitBtn, Qt::LeftButton);
    // The click calls openStatistics once, with page 3 and divisor 0.
    EXPECT_EQ(asked, (QList<QPair<int, int>> {{3, 0}}));
}

} // namespace
