// The two condition list dialogs of the complex filters on their own: the
// line each kind builds and reads back, the empty-field messages, the list
// commands, the rule switch, the remainder and multiple groups, the number
// panel, Statistic, and Save and Load of ".Ffl" files.

#include "Exception.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "TestSupport.h"
#include "U_FilterTextEditer.h"
#include "U_NumberPanel.h"
#include "U_adv1filtersForm.h"
#include "U_adv2Form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Collects every row's text in order, so a whole list can be compared at once.
QStringList items(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Clears every tick first, so that afterwards only the given positions can be ticked.
void tick(PositionCheckList *list, const std::vector<int> &positions)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Unchecked);
    list->tickPositions(positions);
}

// The entry controls of each dialog, as texts.
QStringList entry(const Tadv1Form &d)
{
    // Six texts in a fixed order: sub-kind, both interval indices, the numbers edit, the ticked
    // positions and the condition. Tests patch them by index, with 3 being the numbers edit and 5
    // the condition.
    return {d.fnameRzComboBox->currentText(),
            QString::number(d.Intervalt1ComboBox->currentIndex()),
            QString::number(d.Intervalt2ComboBox->currentIndex()),
            d.RzEdit1->text(),
            d.seposCheckList->tickedText(),
            d.fconditionEdit->text()};
}

QStringList entry(const Tadv2Form &d)
{
    // Four texts: locked number, numbers edit, ticked positions and condition. Index 0 is the
    // locked number and 1 the numbers edit.
    return {d.lockedComboBox->currentText(), d.RzEdit1->text(), d.seposCheckList->tickedText(),
            d.fconditionEdit->text()};
}

// What Load may change, and must not when it refuses a file.
template<typename Form> QStringList listState(const Form &d)
{
    // Holds the positions, the rule tick, the rule text, whether the rule box is enabled and the
    // total label, followed by every list line.
    return QStringList {d.seposCheckList->tickedText(), d.CheckRight->isChecked() ? "ticked" : "unticked",
                        d.ComboRight->currentText(), d.ComboRight->isEnabled() ? "enabled" : "disabled",
                        d.totalLabel->text()}
    + items(d.conListBox);
}

// Fixture for both dialogs. Message boxes and queued file names are reset around each test, and
// open builds a dialog ready for one kind.
class ConditionListDialogs : public testing::Test
{
protected:
    // Puts MessageBox into test mode and clears its record, so that MessageBox::shown() holds only
    // this test's messages.
    void SetUp() override
    {
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
        FileDialog::clearQueuedFileNames();
    }
    // Drops any file names a test queued but did not use, and restores normal message boxes.
    void TearDown() override
    {
        FileDialog::clearQueuedFileNames();
        MessageBox::setTestMode(false);
    }

    // A dialog prepared for the kind as the dispatcher does, for a lottery
    // of four positions and one bonus position, and shown.
    template<typename Form> static std::unique_ptr<Form> open(int tag, int maxNumber = 9, const QString &memo = {})
    {
        // The memo format as the tests use it is lines separated by |, then $, the rule tick digit
        // and the rule text. For example, Odd[1 ][1]|$0OR gives one line, an unticked box and OR.
        auto dialog = std::make_unique<Form>();
        dialog->positions = 4;
        dialog->bonusCount = 1;
        dialog->maxNumber = maxNumber;
        dialog->prepareKind(tag);
        dialog->loadMemo(memo);
        dialog->show();
        return dialog;
    }

    // Returns the texts of all recorded message boxes, in the order they were shown.
    static QStringList messages()
    {
        QStringList texts;
        for (const MessageBox::Shown &shown : MessageBox::shown())
            texts.append(shown.text);
        return texts;
    }

    // Each test gets its own folder for .Ffl files.
    TempFolder folder;
};

// For each kind, Add builds the line from the entry controls. A click and a double-click on that
// line must then put the controls back.
TEST_F(ConditionListDialogs, Adv1LinesPerKindAreBuiltAndReadBack)
{
    // tag selects the kind and head sets its leading controls. positions and condition complete
    // the entry, and line is the text Add must produce.
    const struct
    {
        int tag;
        std::function<void(Tadv1Form *)> head;
        std::vector<int> positions;
        QString condition;
        QString line;
    } cases[] = {
        {22, [](Tadv1Form *d) { d->fnameRzComboBox->setCurrentIndex(0); }, {1, 2, 3}, "1-2", "Odd[1 2 3 ][1-2]"},
        {23, [](Tadv1Form *d) { d->fnameRzComboBox->setCurrentIndex(6); }, {}, " 5 ", "The Unit Number Sum[][ 5 ]"},
        {24, [](Tadv1Form *d) { d->fnameRzComboBox->setCurrentIndex(7); }, {2, 5}, "0", "Successive 5[2 5 ][0]"},
        {25, [](Tadv1Form *) {}, {1, 2, 3}, "1", "0-4[1 2 3 ][1]"},
        {25,
         [](Tadv1Form *d) {
             // Without a head, the intervals give 0-4, as the case above shows. Here, indices 3
             // and 9 give 3-9.
             d->Intervalt1ComboBox->setCurrentIndex(3);
             d->Intervalt2ComboBox->setCurrentIndex(9);
         },
         {4},
         "0-1",
         "3-9[4 ][0-1]"},
        {26, [](Tadv1Form *d) { d->RzEdit1->setText(" 1 2 3 "); }, {1}, "1-2", "1 2 3[1 ][1-2]"},
        // Must Contain: no condition part, and the hidden condition is no reason to refuse.
        {27, [](Tadv1Form *d) { d->RzEdit1->setText("3 5"); }, {1, 2, 3, 4}, "", "3 5[1 2 3 4 ]"},
    };
    // SCOPED_TRACE names the expected line in any failure inside the case.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const auto dialog = open<Tadv1Form>(c.tag);
        c.head(dialog.get());
        tick(dialog->seposCheckList, c.positions);
        dialog->fconditionEdit->setText(c.condition);
        // Clicking the button also checks that Add is reached from it, and not only through
        // addBitBtnClick.
        QTest::mouseClick(dialog->addBitBtn, Qt::LeftButton);
        EXPECT_EQ(items(dialog->conListBox), QStringList {c.line});
        EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 1"));
        EXPECT_TRUE(MessageBox::shown().isEmpty());

        // The numbers go into the line trimmed, and come back so.
        dialog->RzEdit1->setText(dialog->RzEdit1->text().trimmed());
        // The expected read-back is the entry after the numbers edit is trimmed, since " 1 2 3 "
        // goes into the line as 1 2 3.
        QStringList built = entry(*dialog);
        // Every control is then set to something else. Index -1 empties each combo box and Select
        // All ticks all positions, so the read-back has to restore each one.
        dialog->fnameRzComboBox->setCurrentIndex(-1);
        dialog->Intervalt1ComboBox->setCurrentIndex(-1);
        dialog->Intervalt2ComboBox->setCurrentIndex(-1);
        dialog->RzEdit1->setText(QStringLiteral("other"));
        dialog->selallBitBtnClick();
        dialog->fconditionEdit->setText(QStringLiteral("other"));
        // What the kind does not use is left alone.
        if (c.tag != 26 && c.tag != 27)
            built[3] = QStringLiteral("other");
        // Must Contain's line has no condition part, so its condition edit keeps other. Kinds
        // other than 26 and 27, handled just above, keep no numbers in the line, so their numbers
        // edit keeps other.
        if (c.tag == 27)
            built[5] = QStringLiteral("other");
        // A click selects the line and the double-click reads it back, as a user would. Both are
        // sent to the viewport at the item's centre.
        const QRect rect = dialog->conListBox->visualItemRect(dialog->conListBox->item(0));
        QTest::mouseClick(dialog->conListBox->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(dialog->conListBox->viewport(), Qt::LeftButton, {}, rect.center());
        EXPECT_EQ(entry(*dialog), built);
    }
}

TEST_F(ConditionListDialogs, Adv1ReadBackFollowsTheBrackets)
{
    // Puts one line into an otherwise empty list, makes it current and reads it back through the
    // double-click handler. It returns the entry texts.
    const auto readBack = [](Tadv1Form *dialog, const QString &line) {
        dialog->conListBox->clear();
        dialog->conListBox->addItem(line);
        dialog->conListBox->setCurrentRow(0);
        dialog->conListBoxDblClick();
        return entry(*dialog);
    };
    const auto count = open<Tadv1Form>(22);
    // The sub-kind is found whatever its letter case; an unknown one selects none.
    EXPECT_EQ(readBack(count.get(), "even[2 ][0]"), (QStringList {"Even", "-1", "-1", "", "2", "0"}));
    // An unknown sub-kind leaves the name empty, but the positions and the untrimmed condition "
    // 1" still come back.
    EXPECT_EQ(readBack(count.get(), "Bogus[1 ][ 1]"), (QStringList {"", "-1", "-1", "", "1", " 1"}));
    // Without brackets, the sub-kind, the positions and the condition all come back empty.
    EXPECT_EQ(readBack(count.get(), "no brackets"), (QStringList {"", "-1", "-1", "", "", ""}));

    // With 20 as the highest number, the interval index read back equals the bound.
    const auto range = open<Tadv1Form>(25, 20);
    EXPECT_EQ(readBack(range.get(), "10-12[1 5 ][1]"), (QStringList {"", "10", "12", "", "1 5", "1"}));
    // A range without a dash selects neither bound.
    EXPECT_EQ(readBack(range.get(), "7[1 ][1]"), (QStringList {"", "-1", "-1", "", "1", "1"}));
    // 21 lies past the highest number 20, so only the first bound 3 is selected.
    EXPECT_EQ(readBack(range.get(), "3-21[1 ][1]"), (QStringList {"", "3", "-1", "", "1", "1"}));

    const auto groups = open<Tadv1Form>(26);
    // Blanks around the positions part are dropped: [ 2 3 ] ticks 2 and 3.
    EXPECT_EQ(readBack(groups.get(), "1 2[ 2 3 ][0-1]"), (QStringList {"", "-1", "-1", "1 2", "2 3", "0-1"}));

    // Positions that cannot be read: the message, and the controls as they were.
    const auto unreadable = open<Tadv1Form>(22, 9, QStringLiteral("Odd[1 x][1]|$0AND"));
    unreadable->fnameRzComboBox->setCurrentIndex(2);
    const QStringList before = entry(*unreadable);
    const QRect rect = unreadable->conListBox->visualItemRect(unreadable->conListBox->item(0));
    QTest::mouseClick(unreadable->conListBox->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(unreadable->conListBox->viewport(), Qt::LeftButton, {}, rect.center());
    // There must be exactly one message, of the exception kind, and the entry must be exactly as
    // before.
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].kind, MessageBox::Kind::Exception);
    EXPECT_EQ(entry(*unreadable), before);

    // With no line selected, nothing happens.
    count->conListBox->setCurrentRow(-1);
    // count is reused after its read-backs. With no current row, the handler must leave those
    // controls as they are.
    const QStringList unchanged = entry(*count);
    count->conListBoxDblClick();
    EXPECT_EQ(entry(*count), unchanged);
}

TEST_F(ConditionListDialogs, AddReplaceAndDeleteKeepTheListInOrder)
{
    const auto dialog = open<Tadv1Form>(22);
    // Add with an empty condition shows a plain message and adds nothing.
    dialog->fconditionEdit->clear();
    dialog->addBitBtnClick();
    EXPECT_EQ(messages(), QStringList {"[Condition] can't empty!"});
    EXPECT_EQ(MessageBox::shown()[0].kind, MessageBox::Kind::PlainMessage);
    EXPECT_EQ(dialog->conListBox->count(), 0);

    for (const char *condition : {"1", "2", "3"}) {
        dialog->fconditionEdit->setText(QString::fromLatin1(condition));
        dialog->addBitBtnClick();
    }
    // In the default entry of kind 22, sub-kind Odd is selected and all four positions are ticked,
    // so only the condition differs between the lines.
    const QStringList three {"Odd[1 2 3 4 ][1]", "Odd[1 2 3 4 ][2]", "Odd[1 2 3 4 ][3]"};
    EXPECT_EQ(items(dialog->conListBox), three);

    // Replace with no line selected does nothing, not even the check.
    MessageBox::clearShown();
    // With no current row, even the empty condition goes unreported.
    dialog->conListBox->setCurrentRow(-1);
    dialog->fconditionEdit->clear();
    dialog->repBitBtnClick();
    EXPECT_EQ(items(dialog->conListBox), three);
    EXPECT_TRUE(MessageBox::shown().isEmpty());

    // Reading back row 1 and choosing sub-kind index 4 replaces that row in place with a Prime
    // line that keeps condition 2. The row stays current and selected.
    dialog->conListBox->setCurrentRow(1);
    dialog->conListBoxDblClick();
    dialog->fnameRzComboBox->setCurrentIndex(4);
    dialog->repBitBtnClick();
    EXPECT_EQ(items(dialog->conListBox), (QStringList {three[0], "Prime[1 2 3 4 ][2]", three[2]}));
    EXPECT_EQ(dialog->conListBox->currentRow(), 1);
    EXPECT_TRUE(dialog->conListBox->item(1)->isSelected());
    EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 3"));

    // Delete selects the line that took the deleted one's place; none after the last.
    dialog->delBitBtnClick();
    EXPECT_EQ(items(dialog->conListBox), (QStringList {three[0], three[2]}));
    EXPECT_EQ(dialog->conListBox->currentRow(), 1);
    EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 2"));
    // Deleting the last line leaves no selection.
    dialog->delBitBtnClick();
    EXPECT_EQ(items(dialog->conListBox), QStringList {three[0]});
    EXPECT_TRUE(dialog->conListBox->selectedItems().isEmpty());
    dialog->delBitBtnClick(); // no line selected: only the total
    EXPECT_EQ(dialog->conListBox->count(), 1);
    EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 1"));
    // Delete All, through its button, empties the list and sets the total to 0.
    QTest::mouseClick(dialog->delallBitBtn, Qt::LeftButton);
    EXPECT_EQ(dialog->conListBox->count(), 0);
    EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 0"));

    // Must Contain never asks for a condition; its Replace builds the same line as Add.
    const auto contain = open<Tadv1Form>(27);
    // Kind 27 needs no condition for Add or Replace. Replace on row 0 swaps 3 for 4 without a
    // message.
    contain->RzEdit1->setText(QStringLiteral("3"));
    contain->addBitBtnClick();
    contain->conListBox->setCurrentRow(0);
    contain->RzEdit1->setText(QStringLiteral("4"));
    contain->repBitBtnClick();
    EXPECT_EQ(items(contain->conListBox), QStringList {"4[1 2 3 4 ]"});
    EXPECT_TRUE(MessageBox::shown().isEmpty());
}

// The groups dialog has its own Edit button: a click opens the editor over it.
TEST_F(ConditionListDialogs, EditOfTheGroupsDialogOpensTheEditorOverIt)
{
    // One line is added first, so the editor has a line to show.
    const auto dialog = open<Tadv1Form>(27);
    dialog->RzEdit1->setText(QStringLiteral("3"));
    QTest::mouseClick(dialog->addBitBtn, Qt::LeftButton);
    const QStringList before = items(dialog->conListBox);
    ASSERT_EQ(before.size(), 1);
    // whileModal runs the click and hands the modal editor to the check while it is open. Its
    // result is false when no such dialog opened, as the locked-number test relies on.
    EXPECT_TRUE(whileModal<TftexteditForm>([&] { QTest::mouseClick(dialog->editBitBtn, Qt::LeftButton); },
                                           [&](TftexteditForm *editor) {
                                               // While open, the editor is the global ftexteditForm
                                               // and a child of this dialog. It shows every line
                                               // followed by a newline.
                                               EXPECT_EQ(ftexteditForm, editor);
                                               EXPECT_EQ(editor->parentWidget(), dialog.get());
                                               EXPECT_EQ(editor->windowTitle(), QStringLiteral("Text Editer"));
                                               EXPECT_EQ(editor->textMemo->toPlainText(), before[0] + u'\n');
                                               editor->textMemo->setPlainText(QStringLiteral("4\n"));
                                               // OK replaces the list with the edited lines, after
                                               // which the global pointer is null again.
                                               QTest::mouseClick(editor->BitBtnOk, Qt::LeftButton);
                                           }));
    EXPECT_EQ(items(dialog->conListBox), QStringList {"4"});
    EXPECT_EQ(ftexteditForm, nullptr);
}

TEST_F(ConditionListDialogs, EditTakesTheEditedLinesOnOk)
{
    // The memo's one line, 05[1][1 ][1], is the only list line, so the editor shows just it and a
    // newline.
    const auto dialog = open<Tadv2Form>(28, 9, QStringLiteral("05[1][1 ][1]|$0AND"));
    EXPECT_TRUE(whileModal<TftexteditForm>([&] { QTest::mouseClick(dialog->editBitBtn, Qt::LeftButton); },
                                           [](TftexteditForm *editor) {
                                               EXPECT_EQ(editor->textMemo->toPlainText(),
                                                         QStringLiteral("05[1][1 ][1]\n"));
                                               // An empty middle line survives as an empty item,
                                               // while the final newline adds no line.
                                               editor->textMemo->setPlainText(QStringLiteral("a\n\nb\n"));
                                               QTest::mouseClick(editor->BitBtnOk, Qt::LeftButton);
                                           }));
    EXPECT_EQ(items(dialog->conListBox), (QStringList {"a", "", "b"}));
    EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 3"));
}

TEST_F(ConditionListDialogs, Adv2LinesPerKindAreBuiltAndReadBack)
{
    // numbersReadBack is what the numbers edit holds after read-back, which differs from what was
    // typed for kind 28.
    const struct
    {
        int tag;
        QString locked;
        QString numbers;
        std::vector<int> positions;
        QString condition;
        QString line;
        QString numbersReadBack;
    } cases[] = {
        {28, "05", "1 2", {1, 2}, "0-1", "05[1 2][1 2 ][0-1]", "1 2"},
        {28, "09", " 7 ", {}, "1", "09[ 7 ][][1]", "7"}, // locked numbers come back trimmed
        {31, "01", "0 5", {1, 2}, "1-2", "0 5[1 2 ][1-2]", "0 5"},
        {37, "01", " 0 7", {3}, "0", " 0 7[3 ][0]", " 0 7"}, // group numbers as they stand
    };
    // Kind 28 puts the locked number first and its numbers in a bracket of their own. Kinds 31 and
    // 37 start the line with the numbers.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const auto dialog = open<Tadv2Form>(c.tag);
        dialog->lockedComboBox->setCurrentText(c.locked);
        dialog->RzEdit1->setText(c.numbers);
        tick(dialog->seposCheckList, c.positions);
        dialog->fconditionEdit->setText(c.condition);
        QTest::mouseClick(dialog->addBitBtn, Qt::LeftButton);
        EXPECT_EQ(items(dialog->conListBox), QStringList {c.line});
        EXPECT_EQ(dialog->totalLabel->text(), QStringLiteral("Total: 1"));

        // The expected read-back is the built entry with the numbers replaced by their read-back
        // form.
        QStringList built = entry(*dialog);
        built[1] = c.numbersReadBack;
        // The locked list runs 01 to 09, so index 7 is 08. That is why kinds without a locked
        // number in the line still show 08 after read-back.
        dialog->lockedComboBox->setCurrentIndex(7);
        dialog->RzEdit1->setText(QStringLiteral("other"));
        dialog->selallBitBtnClick();
        dialog->fconditionEdit->setText(QStringLiteral("other"));
        const QRect rect = dialog->conListBox->visualItemRect(dialog->conListBox->item(0));
        QTest::mouseClick(dialog->conListBox->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(dialog->conListBox->viewport(), Qt::LeftButton, {}, rect.center());
        if (c.tag != 28)
            built[0] = QStringLiteral("08"); // the locked number is not theirs
        EXPECT_EQ(entry(*dialog), built);
    }
}

// Add checks the condition and then the numbers, each with a plain message, and adds nothing until
// both are given.
TEST_F(ConditionListDialogs, Adv2AsksForTheConditionThenTheNumbers)
{
    const auto dialog = open<Tadv2Form>(31);
    dialog->addBitBtnClick();
    dialog->fconditionEdit->setText(QStringLiteral("1"));
    dialog->addBitBtnClick();
    EXPECT_EQ(messages(), (QStringList {"[Condition] can't empty!", "[Number] can't empty!"}));
    for (const MessageBox::Shown &shown : MessageBox::shown())
        EXPECT_EQ(shown.kind, MessageBox::Kind::PlainMessage);
    EXPECT_EQ(dialog->conListBox->count(), 0);

    // Replace asks only for the condition.
    dialog->conListBox->addItem(QStringLiteral("0 5[1 ][1]"));
    // Replace on a hand-added line checks only the condition, which is 1 from above. With empty
    // numbers, the new line starts at the positions.
    dialog->conListBox->setCurrentRow(0);
    dialog->repBitBtnClick();
    EXPECT_EQ(items(dialog->conListBox), QStringList {"[1 2 3 4 ][1]"});
    EXPECT_EQ(MessageBox::shown().size(), 2);
}

TEST_F(ConditionListDialogs, LockedNumbersWithoutLeadingZeroSelectNoLockedNumber)
{
    const auto dialog = open<Tadv2Form>(28);
    // For highest number 9, the locked list holds the two-digit texts 01 to 09 and starts at 01.
    EXPECT_EQ(dialog->lockedComboBox->count(), 9);
    EXPECT_EQ(dialog->lockedComboBox->itemText(0), QStringLiteral("01"));
    EXPECT_EQ(dialog->lockedComboBox->itemText(8), QStringLiteral("09"));
    EXPECT_EQ(dialog->lockedComboBox->currentText(), QStringLiteral("01"));

    // Reading back 5 finds no 05 in the list, so it selects none. Add then writes the line without
    // a locked number.
    dialog->conListBox->addItem(QStringLiteral("5[1][1 ][1]"));
    dialog->conListBox->setCurrentRow(0);
    dialog->conListBoxDblClick();
    EXPECT_EQ(dialog->lockedComboBox->currentIndex(), -1);
    dialog->addBitBtnClick();
    EXPECT_EQ(items(dialog->conListBox).last(), QStringLiteral("[1][1 ][1]"));

    // No locked number: the conversion error, and no panel.
    EXPECT_FALSE(whileModal<TnumPanelForm>([&] { QTest::mouseClick(dialog->senumberRzBitBtn, Qt::LeftButton); },
                                           [](TnumPanelForm *) {}));
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].kind, MessageBox::Kind::Exception);
}

TEST_F(ConditionListDialogs, TheNumberPanelWritesIntoTheNumbersBox)
{
    // Kind 28 is set up with locked number 05 and numbers 1 5 already typed.
    const auto locked = open<Tadv2Form>(28);
    locked->lockedComboBox->setCurrentText(QStringLiteral("05"));
    locked->RzEdit1->setText(QStringLiteral("1 5"));
    EXPECT_TRUE(whileModal<TnumPanelForm>([&] { QTest::mouseClick(locked->senumberRzBitBtn, Qt::LeftButton); },
                                          [&](TnumPanelForm *panel) {
                                              EXPECT_EQ(numPanelForm, panel);
                                              // The locked dialog calls the panel in mode 2 and
                                              // the groups dialog below in mode 1. The panel's
                                              // preset is the numbers edit.
                                              EXPECT_EQ(panel->CallerMode, 2);
                                              EXPECT_EQ(panel->PresetText, QStringLiteral("1 5"));
                                              // Every number button is enabled except the locked
                                              // 5.
                                              for (int n = 0; n <= 9; ++n)
                                                  EXPECT_EQ(panel->numberButton(n)->isEnabled(), n != 5) << n;
                                              // The locked number's button is not offered: only 1 is selected.
                                              EXPECT_EQ(panel->RzEditSel->text(), QStringLiteral("1 "));
                                              // Clicking 3 joins it to 1, and OK writes 1 3, each
                                              // number followed by a blank, into the numbers edit.
                                              QTest::mouseClick(panel->numberButton(3), Qt::LeftButton);
                                              QTest::mouseClick(panel->BitBtnOk, Qt::LeftButton);
                                          }));
    EXPECT_EQ(locked->RzEdit1->text(), QStringLiteral("1 3 "));
    // Closing the panel sets the global numPanelForm back to null.
    EXPECT_EQ(numPanelForm, nullptr);

    const auto groups = open<Tadv1Form>(26);
    EXPECT_TRUE(whileModal<TnumPanelForm>([&] { QTest::mouseClick(groups->senumberRzBitBtn, Qt::LeftButton); },
                                          [](TnumPanelForm *panel) {
                                              EXPECT_EQ(panel->CallerMode, 1);
                                              QTest::mouseClick(panel->numberButton(7), Qt::LeftButton);
                                              QTest::mouseClick(panel->BitBtnOk, Qt::LeftButton);
                                          }));
    EXPECT_EQ(groups->RzEdit1->text(), QStringLiteral("7 "));
}

TEST_F(ConditionListDialogs, TickedGroupsRebuildTheNumbersBox)
{
    // Sets each residue box's tick from whether its text is listed, then returns the numbers edit
    // as the tick changes rebuilt it.
    const auto tickGroups = [](Tadv2Form *dialog, const QStringList &texts) {
        for (int i = 0; i < dialog->residueCheckGroup->count(); ++i)
            dialog->residueCheckGroup->item(i)->setChecked(texts.contains(dialog->residueCheckGroup->item(i)->text()));
        return dialog->RzEdit1->text();
    };
    // For kind 29, ticking groups 0 and 2 gives the numbers 0 to 9 whose remainder by 3 is 0 or 2,
    // replacing the typed text.
    const auto three = open<Tadv2Form>(29);
    three->RzEdit1->setText(QStringLiteral("typed"));
    EXPECT_EQ(tickGroups(three.get(), {"0", "2"}), QStringLiteral("0 2 3 5 6 8 9"));
    EXPECT_EQ(tickGroups(three.get(), {}), QString());
    // A user's tick too, and the read-back of a line leaves the ticks.
    three->residueCheckGroup->item(1)->click();
    // Box 1 alone gives 1 4 7, the numbers with remainder 1.
    EXPECT_EQ(three->RzEdit1->text(), QStringLiteral("1 4 7"));
    // Reading back 0 3 sets the edit from the line and does not touch the ticks.
    three->conListBox->addItem(QStringLiteral("0 3[1 ][1]"));
    three->conListBox->setCurrentRow(0);
    three->conListBoxDblClick();
    EXPECT_EQ(three->RzEdit1->text(), QStringLiteral("0 3"));
    EXPECT_EQ(three->residueCheckGroup->checkedTexts(), QStringList {"1"});

    // Kind 36 divides by 10, so each group r gives just the number r.
    const auto ten = open<Tadv2Form>(36);
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(tickGroups(ten.get(), {QString::number(r)}), QString::number(r));

    // For kind 37, 7 and 3 give 0 3 6 7 9, the multiples of either within 0 to 9. Group 1 alone
    // gives only 1.
    const auto multiple = open<Tadv2Form>(37);
    EXPECT_EQ(tickGroups(multiple.get(), {"7", "5", "3", "2", "1"}), QStringLiteral("0 1 2 3 4 5 6 7 8 9"));
    EXPECT_EQ(tickGroups(multiple.get(), {"1"}), QStringLiteral("1"));
    EXPECT_EQ(tickGroups(multiple.get(), {"7", "3"}), QStringLiteral("0 3 6 7 9"));
    EXPECT_EQ(tickGroups(multiple.get(), {}), QString());
}

TEST_F(ConditionListDialogs, StatisticAsksForTheKindsPage)
{
    const struct
    {
        int tag;
        int page;
        int divisor;
    } cases[] = {{28, 13, 0}, {29, 11, 3}, {33, 11, 7}, {36, 11, 10}, {37, 12, 0}};
    // openStatistics is replaced by a recorder, so each click must ask exactly once for the kind's
    // page and divisor. Kinds 28 and 37 pass divisor 0.
    for (const auto &c : cases) {
        const auto dialog = open<Tadv2Form>(c.tag);
        QList<QPair<int, int>> asked;
        dialog->openStatistics = [&asked](int page, int divisor) { asked.append({page, divisor}); };
        QTest::mouseClick(dialog->StatisticBitBtn, Qt::LeftButton);
        EXPECT_EQ(asked, (QList<QPair<int, int>> {{c.page, c.divisor}})) << c.tag;
    }
}

TEST_F(ConditionListDialogs, TheRuleSwitchFollowsEveryChangeOfItsTick)
{
    // A memo that leaves the box unticked changes no state: the rule stays enabled.
    const auto dialog = open<Tadv1Form>(22, 9, QStringLiteral("Odd[1 ][1]|$0OR"));
    EXPECT_EQ(listState(*dialog), (QStringList {"1 2 3 4", "unticked", "OR", "enabled", "Total: 1", "Odd[1 ][1]"}));
    // Each mouse tick or untick sets the rule box, even though the box started enabled while
    // unticked.
    QTest::mouseClick(dialog->CheckRight, Qt::LeftButton);
    EXPECT_TRUE(dialog->ComboRight->isEnabled());
    QTest::mouseClick(dialog->CheckRight, Qt::LeftButton);
    EXPECT_FALSE(dialog->ComboRight->isEnabled());
    // $1OR ticks the box and enables the rule.
    const auto ticked = open<Tadv2Form>(28, 9, QStringLiteral("$1OR"));
    EXPECT_TRUE(ticked->CheckRight->isChecked());
    EXPECT_TRUE(ticked->ComboRight->isEnabled());
    ticked->CheckRight->setChecked(false); // by the program too
    EXPECT_FALSE(ticked->ComboRight->isEnabled());

    // Older lists' rule texts show as their words.
    EXPECT_EQ(open<Tadv1Form>(22, 9, QStringLiteral("$1&&"))->ComboRight->currentText(), QStringLiteral("AND"));
    // Likewise, ## shows as OR.
    EXPECT_EQ(open<Tadv2Form>(33, 9, QStringLiteral("$1##"))->ComboRight->currentText(), QStringLiteral("OR"));

    // A memo without its digit changes nothing.
    const auto fresh = std::make_unique<Tadv1Form>();
    // A non-digit after $ throws EConvertError, and the list and rule keep their initial state.
    EXPECT_THROW(fresh->loadMemo(QStringLiteral("Odd[1 ][1]|$xOR")), EConvertError);
    EXPECT_EQ(fresh->conListBox->count(), 0);
    EXPECT_EQ(fresh->ComboRight->currentText(), QStringLiteral("AND"));
}

TEST_F(ConditionListDialogs, SaveAndLoadRoundTripUnderTheSuffixRule)
{
    const struct
    {
        const char *chosen;
        const char *written;
    } names[] = {{"list.ffl", "list.ffl.Ffl"}, {"list.Ffl", "list.Ffl"}, {"list", "list.Ffl"}, {"a.FFL", "a.FFL.Ffl"}};
    // The suffix is added unless the chosen name already ends in .Ffl with exactly that case, so
    // list.ffl and a.FFL get a second suffix.
    for (const auto &name : names) {
        SCOPED_TRACE(name.chosen);
        // $11-2 ticks the rule box with rule 1-2. The file holds the ticked positions, the tick
        // digit joined to the rule, and then each line, all with CRLF.
        const auto saving = open<Tadv1Form>(22, 9, QStringLiteral("Odd[1 ][1]|Even[2 ][0]|$11-2"));
        tick(saving->seposCheckList, {1, 3});
        FileDialog::setNextFileName(folder.file(QString::fromLatin1(name.chosen)));
        QTest::mouseClick(saving->saveBitBtn, Qt::LeftButton);
        EXPECT_EQ(saving->expSaveDialog.filter(), QStringLiteral("Filter file(*.Ffl)|*.Ffl"));
        EXPECT_EQ(folder.read(QString::fromLatin1(name.written)),
                  QByteArray("1 3\r\n11-2\r\nOdd[1 ][1]\r\nEven[2 ][0]\r\n"));

        // Any dialog loads the list; the kind is not examined.
        const auto loading = open<Tadv2Form>(28);
        FileDialog::setNextFileName(folder.file(QString::fromLatin1(name.written)));
        QTest::mouseClick(loading->loadBitBtn, Qt::LeftButton);
        EXPECT_EQ(loading->impOpenDialog.filter(), QStringLiteral("Filter file(*.Ffl)|*.Ffl"));
        // Load restores the positions, the rule tick and text, the enabled state and all lines, so
        // both dialogs match.
        EXPECT_EQ(listState(*loading), listState(*saving));
        // Removing the file means a later case that writes the same name starts without it.
        QFile::remove(folder.file(QString::fromLatin1(name.written)));
    }
    EXPECT_TRUE(MessageBox::shown().isEmpty());

    // A file of no positions and an unticked rule; cancelling changes nothing.
    const auto dialog = open<Tadv2Form>(33, 9, QStringLiteral("$1AND"));
    // An empty positions line and 0OR give nothing ticked, an unticked and so disabled rule, and
    // no lines.
    folder.write(QStringLiteral("bare.Ffl"), "\r\n0OR\r\n");
    FileDialog::setNextFileName(folder.file(QStringLiteral("bare.Ffl")));
    dialog->loadBitBtnClick();
    EXPECT_EQ(listState(*dialog), (QStringList {"", "unticked", "OR", "disabled", "Total: 0"}));
    // An empty queued name cancels the file dialog, so Load and Save change nothing and write no
    // file.
    FileDialog::setNextFileName(QString());
    dialog->loadBitBtnClick();
    FileDialog::setNextFileName(QString());
    dialog->saveBitBtnClick();
    EXPECT_EQ(listState(*dialog), (QStringList {"", "unticked", "OR", "disabled", "Total: 0"}));
    // Only bare.Ffl exists, so the cancelled Save wrote nothing.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {"bare.Ffl"});
}

TEST_F(ConditionListDialogs, ARefusedFileLeavesTheDialogAsItWas)
{
    // The refused files are: empty, positions only, an unreadable position, position 6, and a rule
    // line without its digit.
    const char *refused[] = {
        "",
        "1 2\r\n",
        "1 x\r\n1AND\r\nOdd[1 ][1]\r\n",
        "1 6\r\n1AND\r\nOdd[1 ][1]\r\n", // positions 1 to 5 here
        "1 2\r\nAND\r\nOdd[1 ][1]\r\n",
    };
    const auto dialog = open<Tadv1Form>(22, 9, QStringLiteral("Odd[1 ][1]|$0OR"));
    const QStringList before = listState(*dialog);
    // Each refusal shows one exception message containing the file path and leaves positions, rule
    // and lines as they were.
    for (const char *content : refused) {
        SCOPED_TRACE(content);
        MessageBox::clearShown();
        folder.write(QStringLiteral("bad.Ffl"), content);
        FileDialog::setNextFileName(folder.file(QStringLiteral("bad.Ffl")));
        QTest::mouseClick(dialog->loadBitBtn, Qt::LeftButton);
        ASSERT_EQ(MessageBox::shown().size(), 1);
        EXPECT_EQ(MessageBox::shown()[0].kind, MessageBox::Kind::Exception);
        EXPECT_TRUE(MessageBox::shown()[0].text.contains(folder.file(QStringLiteral("bad.Ffl"))));
        EXPECT_EQ(listState(*dialog), before);
    }

    // A file that cannot be written is reported with its path.
    MessageBox::clearShown();
    // A file in a folder that does not exist cannot be created, and Save reports it once with its
    // path.
    const QString unwritable = folder.file(QStringLiteral("no such folder/list.Ffl"));
    FileDialog::setNextFileName(unwritable);
    QTest::mouseClick(dialog->saveBitBtn, Qt::LeftButton);
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_TRUE(MessageBox::shown()[0].text.contains(unwritable)) << MessageBox::shown()[0].text.toStdString();
}

} // namespace
