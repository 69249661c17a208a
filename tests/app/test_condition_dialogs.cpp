// The condition dialogs opened from the ellipsis of the condition editor in
// the filter grids, on a program folder made from the build's.

#include "MainWindowTest.h"
#include "ModalDialog.h"
#include "U_BaseFilters.h"
#include "U_FilterRepForm.h"
#include "U_StatisticForm.h"
#include "U_adv1filtersForm.h"
#include "U_adv2Form.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

// Each test slot starts the main window with start() and drives the filter grids through the
// condition editor's ellipsis. The static helpers find a filter row by tag, put the grid's cursor
// on that row's condition, and run a dialog while checking it. Qt Test calls cleanup after every
// test function.
class ConditionDialogsTest : public MainWindowTest
{
    Q_OBJECT

private:
    // Scans QueFilters row by row and returns the first row whose Condition_Tag reads as the
    // number, or -1 if none does. A tag such as "6x" reads as 0, so once it is written that row is
    // no longer found by its old tag.
    static int rowOfTag(int tag)
    {
        for (int row = 0; row < DataMod->QueFilters->recordCount(); ++row) {
            if (DataMod->QueFilters->text(row, QStringLiteral("Condition_Tag")).toInt() == tag)
                return row;
        }
        return -1;
    }

    // Looks the value up by tag in the column that filterColumn returns for the name.
    static QString field(int tag, const QString &name) { return filterColumn(name).value(tag); }

    // Puts the grid's cursor on the row's condition, where the editor and its ellipsis stand.
    static void enterCondition(int tag) { enterConditionRow(rowOfTag(tag)); }
    // Chooses the advanced grid when the page control shows page 1, and the base grid otherwise.
    // It then moves the current index to the column whose UserRole header is "Condition". If
    // several columns matched, the last one would win.
    static void enterConditionRow(int row)
    {
        QTableView *grid
            = frmMaim->RzPageControl2->currentIndex() == 1 ? frmMaim->DBGridEhAdv1 : frmMaim->DBGridEhFBase;
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString()
                == QLatin1String("Condition"))
                grid->setCurrentIndex(grid->model()->index(row, column));
        }
        // On failure, QVERIFY only leaves this helper, and the test goes on to its next step.
        QVERIFY(frmMaim->condDBEditEh->isVisible());
    }

    // Clicks the ellipsis on the tag's row while inDialog handles the dialog
    // it opens, which its program-wide pointer names meanwhile.
    template<typename Dialog>
    static bool openDialog(int tag, Dialog *const &global, const std::function<void(Dialog *)> &inDialog)
    {
        // The cursor must be on the condition before the trigger, because the ellipsis acts on the
        // current row.
        enterCondition(tag);
        // Returns whatever whileModal returns. The callers expect false when the trigger opens no
        // dialog, as with tags 41 and 28 below.
        return whileModal<Dialog>([] { frmMaim->condEditButton->trigger(); },
                                  [&](Dialog *dialog) {
                                      // The global pointer is taken by reference, so this compares
                                      // its value while the dialog is open, not its value when the
                                      // call was made.
                                      QCOMPARE(global, dialog);
                                      inDialog(dialog);
                                  });
    }

    // A fixed size: the designed one, grown only where the contents need more.
    static void verifyFixedSize(const QDialog *dialog, QSize designed)
    {
        // A dialog whose minimum equals its maximum cannot be resized.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        // For example, a designed size of 401×159 with a minimumSizeHint of 420×150 must give
        // 420×159.
        QCOMPARE(dialog->size(), designed.expandedTo(dialog->minimumSizeHint()));
    }

    static bool openBase(int tag, const std::function<void(TbasefiltersForm *)> &inDialog)
    {
        return openDialog(tag, basefiltersForm, inDialog);
    }

    // The advanced filters' page first.
    static bool openAdv1(int tag, const std::function<void(Tadv1Form *)> &inDialog)
    {
        // The advanced grid lives on page 1, and enterConditionRow picks its grid from this index.
        frmMaim->RzPageControl2->setCurrentIndex(1);
        return openDialog(tag, adv1Form, inDialog);
    }

    static bool openAdv2(int tag, const std::function<void(Tadv2Form *)> &inDialog)
    {
        // Tag 33 and the other adv2 tags also sit on page 1, so the page is switched before the
        // cursor is placed.
        frmMaim->RzPageControl2->setCurrentIndex(1);
        return openDialog(tag, adv2Form, inDialog);
    }

    static void setMemo(int tag, const QString &memo)
    {
        // Switches to page 1 before writing the memo straight into the row, so the memo is in
        // place before a dialog reads it.
        frmMaim->RzPageControl2->setCurrentIndex(1);
        DataMod->QueFilters->updateRow(rowOfTag(tag), {{QStringLiteral("Condition_Memo"), memo}});
    }

    static QStringList lines(const QListWidget *list)
    {
        // Collects the item texts in list order, for comparison as a whole.
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    }

    static QStringList ticks(const TbasefiltersForm *dialog)
    {
        // Maps each position to "x" if it is checked and "-" otherwise. Five positions with only
        // the second ticked give "-", "x", "-", "-", "-".
        QStringList texts;
        for (int i = 0; i < dialog->seposCheckList->count(); ++i)
            texts.append(dialog->seposCheckList->item(i)->checkState() == Qt::Checked ? QStringLiteral("x")
                                                                                      : QStringLiteral("-"));
        return texts;
    }

private slots:
    void theBaseDialogStoresTheConditionAndThePositions()
    {
        // Tag 6's dialog is expected to be captioned "Number Sum".
        start();
        QVERIFY(openBase(6, [](TbasefiltersForm *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Base Filters: Number Sum"));
            verifyFixedSize(dialog, QSize(401, 159));
            QCOMPARE(dialog->filterEdit->text(), field(6, QStringLiteral("Condition")));
            QVERIFY(dialog->seposCheckList->isEnabled());
            QVERIFY(dialog->RzBitBtn1->isEnabled());
            dialog->filterEdit->setText(QStringLiteral(" 1-2 5 "));
            // Unticking the second position leaves positions 1, 3 and 4 ticked. The fifth, bonus
            // position is unticked for this row, so IncludePos becomes "1 3 4".
            dialog->seposCheckList->item(1)->setCheckState(Qt::Unchecked);
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        }));
        QCOMPARE(field(6, QStringLiteral("Condition")), QStringLiteral(" 1-2 5 "));
        QCOMPARE(field(6, QStringLiteral("IncludePos")), QStringLiteral("1 3 4"));
        // After Ok the editor in the grid shows the new condition too, not only the stored field.
        QCOMPARE(frmMaim->condDBEditEh->text(), QStringLiteral(" 1-2 5 "));

        // Close leaves the row; Enter stores as Ok does; no tick stores no positions.
        QVERIFY(openBase(6, [](TbasefiltersForm *dialog) {
            dialog->filterEdit->setText(QStringLiteral("9"));
            // The field keeps " 1-2 5 " even though the edit held "9" when the dialog was closed.
            QTest::mouseClick(dialog->BitBtnCnacel, Qt::LeftButton);
        }));
        QCOMPARE(field(6, QStringLiteral("Condition")), QStringLiteral(" 1-2 5 "));
        QVERIFY(openBase(6, [](TbasefiltersForm *dialog) {
            for (int i = 0; i < dialog->seposCheckList->count(); ++i)
                dialog->seposCheckList->item(i)->setCheckState(Qt::Unchecked);
            dialog->filterEdit->setText(QStringLiteral("7-9"));
            // Return is pressed with Shift held in the condition edit itself, and the test expects
            // the same store that Ok makes.
            QTest::keyClick(dialog->filterEdit, Qt::Key_Return, Qt::ShiftModifier);
        }));
        QCOMPARE(field(6, QStringLiteral("Condition")), QStringLiteral("7-9"));
        // With every position unticked, IncludePos is stored as an empty string.
        QCOMPARE(field(6, QStringLiteral("IncludePos")), QString());
    }

    // The positions the dialog ticks, for a lottery of four positions and one bonus position.
    void thePositionListFollowsIncludePos()
    {
        start();
        // One bonus position plus four main positions gives the five entries in each expected
        // list.
        QCOMPARE(g_iBonusCount, 1);
        // An empty or blank IncludePos ticks the four main positions only. In "2 7 0" only 2 is in
        // range, so only the second box is ticked. "1-3" ticks 1 to 3. "5" ticks the bonus
        // position alone.
        const QList<QPair<QString, QStringList>> cases = {
            {QString(), {"x", "x", "x", "x", "-"}},
            {QStringLiteral(" "), {"x", "x", "x", "x", "-"}},
            {QStringLiteral("2 7 0"), {"-", "x", "-", "-", "-"}},
            {QStringLiteral("1-3"), {"x", "x", "x", "-", "-"}},
            {QStringLiteral("5"), {"-", "-", "-", "-", "x"}},
        };
        for (const auto &[included, expected] : cases) {
            // Each case rewrites tag 1's IncludePos and then reopens its dialog, so the list is
            // rebuilt from the stored value every time.
            DataMod->QueFilters->updateRow(rowOfTag(1), {{QStringLiteral("IncludePos"), included}});
            QVERIFY(openBase(1, [&](TbasefiltersForm *dialog) { QCOMPARE(ticks(dialog), expected); }));
        }
        // A place digit's positions are not its own to choose.
        QVERIFY(openBase(43, [](TbasefiltersForm *dialog) { QVERIFY(!dialog->seposCheckList->isEnabled()); }));
    }

    void theThousandsDigitOfAThreePositionGameOpensNothing()
    {
        // Switches to a three-position game before start(), so the grid is built for that game.
        playLottery(QStringLiteral("Georgia Midday Pick-3"), 3, QStringLiteral("Georgia_Midday_Pick-3.dat"));
        start();
        // The test expects no dialog for tag 41, and openBase then returns false.
        QVERIFY(!openBase(41, [](TbasefiltersForm *) {}));
        QVERIFY(openBase(42, [](TbasefiltersForm *dialog) { QCOMPARE(dialog->seposCheckList->count(), 4); }));
    }

    void failuresAreShownAndChangeNothing()
    {
        start();
        // A row that cannot be stored keeps the dialog open.
        QSqlQuery(DataMod->daConnect->database()).exec(QStringLiteral("PRAGMA query_only = ON"));
        // Captured before the dialog opens, to show that the failed Ok left the field unchanged.
        const QString before = field(6, QStringLiteral("Condition"));
        MessageBox::clearShown();
        QVERIFY(openBase(6, [](TbasefiltersForm *dialog) {
            dialog->filterEdit->setText(QStringLiteral("1"));
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
            // The dialog is still visible after Ok, because the store failed.
            QVERIFY(dialog->isVisible());
        }));
        QCOMPARE(MessageBox::shown().size(), 1);
        QSqlQuery(DataMod->daConnect->database()).exec(QStringLiteral("PRAGMA query_only = OFF"));
        QCOMPARE(field(6, QStringLiteral("Condition")), before);

        // A tag that is no number opens nothing and says so.
        const int row = rowOfTag(6);
        DataMod->QueFilters->updateRow(row, {{QStringLiteral("Condition_Tag"), QStringLiteral("6x")}});
        MessageBox::clearShown();
        enterConditionRow(row);
        // The ellipsis is triggered directly rather than through openBase, because no dialog is
        // expected to open.
        frmMaim->condEditButton->trigger();
        QCOMPARE(MessageBox::shown().size(), 1);
        // The expected message is the only trace; no base dialog was left assigned.
        QCOMPARE(basefiltersForm, nullptr);
    }

    void cleanup()
    {
        // The statistics window outlives the dialog that opened it, so each test deletes it here,
        // before the base cleanup. Deleting a null pointer does nothing.
        delete statisticForm;
        MainWindowTest::cleanup();
    }

    // What the dispatcher prepares, kind by kind, with the highest number 9.
    void eachAdvancedKindOpensItsDialogPrepared()
    {
        start();
        const QStringList counts {"Odd", "Even", "High", "Low", "Prime"};
        const QStringList sums {"Number Sum",       "High Numbers Sum", "Low Numbers Sum",    "Odd Numbers Sum",
                                "Even Numbers Sum", "Prime Sum",        "The Unit Number Sum"};
        const QStringList successive {"Successive",   "Successive Groups", "Odd Successive", "Even Successive",
                                      "Successive 2", "Successive 3",      "Successive 4",   "Successive 5"};
        const QStringList digits {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        // Each entry gives one adv1 tag's caption and says which optional controls that kind
        // shows.
        const struct
        {
            int tag;
            const char *caption;
            QStringList subKinds; // none: the sub-kind controls are hidden
            // True only for the range kind, whose two digit combos are shown with 0 and 4
            // preselected.
            bool range;
            // True for the kinds that show the number edit and its picker button.
            bool numbers;
        } adv1[] = {
            {22, "Adv Number Count", counts, false, false},
            {23, "Adv Number Sum", sums, false, false},
            {24, "Successive Number Filter", successive, false, false},
            {25, "Range Filter", {}, true, false},
            {26, "Number Groups Filter", {}, false, true},
            {27, "Must Contain the Numbers", {}, false, true},
        };
        // Each kind reuses the same checks: caption, parent, fixed size, and which controls are
        // visible and how they are preset.
        for (const auto &kind : adv1) {
            QVERIFY(openAdv1(kind.tag, [&](Tadv1Form *dialog) {
                QCOMPARE(dialog->windowTitle(), QString::fromLatin1(kind.caption));
                QCOMPARE(dialog->parentWidget(), frmMaim);
                verifyFixedSize(dialog, QSize(555, 369));
                QCOMPARE(dialog->RzPageControl1->tabText(0), QStringLiteral("Advanced Filters"));
                QCOMPARE(dialog->fnameRzComboBox->isVisible(), !kind.subKinds.isEmpty());
                QCOMPARE(dialog->seLabel->isVisible(), !kind.subKinds.isEmpty());
                if (!kind.subKinds.isEmpty()) {
                    QStringList names;
                    for (int i = 0; i < dialog->fnameRzComboBox->count(); ++i)
                        names.append(dialog->fnameRzComboBox->itemText(i));
                    QCOMPARE(names, kind.subKinds);
                    // The sub-kind combo starts on its first entry, for example "Odd" for tag 22.
                    QCOMPARE(dialog->fnameRzComboBox->currentIndex(), 0);
                }
                for (QWidget *control :
                     std::initializer_list<QWidget *> {dialog->intervaltcLabel, dialog->Intervalt1ComboBox,
                                                       dialog->intervaltc2Label, dialog->Intervalt2ComboBox})
                    QCOMPARE(control->isVisible(), kind.range);
                if (kind.range) {
                    for (QComboBox *box : {dialog->Intervalt1ComboBox, dialog->Intervalt2ComboBox}) {
                        QStringList texts;
                        for (int i = 0; i < box->count(); ++i)
                            texts.append(box->itemText(i));
                        QCOMPARE(texts, digits);
                    }
                    QCOMPARE(dialog->Intervalt1ComboBox->currentText(), QStringLiteral("0"));
                    QCOMPARE(dialog->Intervalt2ComboBox->currentText(), QStringLiteral("4"));
                }
                for (QWidget *control :
                     std::initializer_list<QWidget *> {dialog->numberLabel, dialog->RzEdit1, dialog->senumberRzBitBtn})
                    QCOMPARE(control->isVisible(), kind.numbers);
                // Only tag 27, "Must Contain the Numbers", hides the condition edit, its labels
                // and the assistant button.
                const bool condition = kind.tag != 27;
                for (QWidget *control : std::initializer_list<QWidget *> {dialog->fconditionEdit, dialog->tjLabel,
                                                                          dialog->Label4, dialog->assitBtn})
                    QCOMPARE(control->isVisible(), condition);
                QVERIFY(dialog->assitBtn->isEnabled());
                // With no stored positions, the four main positions are ticked and the bonus
                // position is not.
                QCOMPARE(dialog->seposCheckList->tickedText(), QStringLiteral("1 2 3 4"));
                QVERIFY(dialog->ComboRight->isEnabled());
                QCOMPARE(dialog->ComboRight->currentText(), QStringLiteral("AND"));
                QCOMPARE(dialog->totalLabel->text(), QStringLiteral("Total: 0"));
            }));
            // Once the dialog has closed, the global pointer is expected to be null again, so the
            // next kind gets a fresh dialog.
            QCOMPARE(adv1Form, nullptr);
        }

        // The adv2 kinds, listed with the residue choices each shows. A kind with no groups shows
        // the locked-number combo and its picker instead.
        const struct
        {
            int tag;
            const char *caption;
            QStringList groups; // none: the group is hidden
            const char *groupCaption;
        } adv2[] = {
            {28, "Locked Numbers", {}, ""},
            {29, "Divided by 3", {"0", "1", "2"}, "Select Divided by 3: "},
            {31, "Divided by 5", {"0", "1", "2", "3", "4"}, "Select Divided by 5: "},
            {36, "Divided by 10", digits, "Select Divided by 10: "},
            {37, "Multiple Filter", {"7", "5", "3", "2", "1"}, "Select multiple: "},
        };
        for (const auto &kind : adv2) {
            QVERIFY(openAdv2(kind.tag, [&](Tadv2Form *dialog) {
                QCOMPARE(dialog->windowTitle(), QString::fromLatin1(kind.caption));
                QCOMPARE(dialog->parentWidget(), frmMaim);
                verifyFixedSize(dialog, QSize(551, 365));
                const bool grouped = !kind.groups.isEmpty();
                QCOMPARE(dialog->residueCheckGroup->isVisible(), grouped);
                QCOMPARE(dialog->lockedComboBox->isVisible(), !grouped);
                QCOMPARE(dialog->senumberRzBitBtn->isVisible(), !grouped);
                QCOMPARE(dialog->assitBtn->isVisible(), grouped);
                QVERIFY(dialog->StatisticBitBtn->isVisible());
                if (grouped) {
                    QStringList texts;
                    for (int i = 0; i < dialog->residueCheckGroup->count(); ++i)
                        texts.append(dialog->residueCheckGroup->item(i)->text());
                    QCOMPARE(texts, kind.groups);
                    QCOMPARE(dialog->residueCheckGroup->title(), QString::fromLatin1(kind.groupCaption));
                }
                // The locked combo is filled and set to "01" for every adv2 kind, even where it is
                // hidden.
                QCOMPARE(dialog->lockedComboBox->count(), 9);
                QCOMPARE(dialog->lockedComboBox->currentText(), QStringLiteral("01"));
                QCOMPARE(dialog->seposCheckList->tickedText(), QStringLiteral("1 2 3 4"));
            }));
            QCOMPARE(adv2Form, nullptr);
        }
    }

    void memosLoadIntoTheDialogAndOkStoresThem()
    {
        start();
        // The positions preset comes from IncludePos, which Ok never writes.
        setMemo(22, QStringLiteral("Odd[1 2 3 ][1-2]|Even[1 ][0]|$0OR"));
        // Sets positions 2 and 4 as the preset, which is then ticked in the dialog.
        DataMod->QueFilters->updateRow(rowOfTag(22), {{QStringLiteral("IncludePos"), QStringLiteral("2 4")}});
        QVERIFY(openAdv1(22, [](Tadv1Form *dialog) {
            QCOMPARE(lines(dialog->conListBox), (QStringList {"Odd[1 2 3 ][1-2]", "Even[1 ][0]"}));
            QVERIFY(!dialog->CheckRight->isChecked());
            QCOMPARE(dialog->ComboRight->currentText(), QStringLiteral("OR"));
            QCOMPARE(dialog->totalLabel->text(), QStringLiteral("Total: 2"));
            QCOMPARE(dialog->seposCheckList->tickedText(), QStringLiteral("2 4"));
            dialog->fconditionEdit->setText(QStringLiteral("1"));
            // Adds the condition "1" as "Odd[2 4 ][1]". It takes the current sub-kind, the ticked
            // positions with a trailing blank, and the condition in brackets.
            QTest::mouseClick(dialog->addBitBtn, Qt::LeftButton);
            dialog->CheckRight->setChecked(true);
            dialog->ComboRight->setCurrentText(QStringLiteral("AND"));
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        }));
        // Three items, then "$1AND", because CheckRight was checked and AND chosen before Ok.
        QCOMPARE(field(22, QStringLiteral("Condition_Memo")),
                 QStringLiteral("Odd[1 2 3 ][1-2]|Even[1 ][0]|Odd[2 4 ][1]|$1AND"));
        QCOMPARE(field(22, QStringLiteral("Condition")), QStringLiteral("......"));
        QCOMPARE(field(22, QStringLiteral("IncludePos")), QStringLiteral("2 4"));

        // Close leaves the row as it was.
        QVERIFY(openAdv1(22, [](Tadv1Form *dialog) {
            // Clearing the list and then closing the dialog must not write the empty list.
            QTest::mouseClick(dialog->delallBitBtn, Qt::LeftButton);
            QTest::mouseClick(dialog->BitBtnCnacel, Qt::LeftButton);
        }));
        QCOMPARE(field(22, QStringLiteral("Condition_Memo")),
                 QStringLiteral("Odd[1 2 3 ][1-2]|Even[1 ][0]|Odd[2 4 ][1]|$1AND"));

        // An empty list stores the rule part alone; an older "##" is stored as "OR".
        QVERIFY(openAdv2(33, [](Tadv2Form *dialog) { QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton); }));
        // With no items, only the rule part "$0AND" is written, since the defaults are unchecked
        // and AND.
        QCOMPARE(field(33, QStringLiteral("Condition_Memo")), QStringLiteral("$0AND"));
        QCOMPARE(field(33, QStringLiteral("Condition")), QStringLiteral("......"));
        setMemo(37, QStringLiteral("0 7[1 ][1]|$1##"));
        QVERIFY(openAdv2(37, [](Tadv2Form *dialog) {
            QCOMPARE(dialog->ComboRight->currentText(), QStringLiteral("OR"));
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
        }));
        // The item is kept as it was, and only the rule part is rewritten, with OR in place of
        // "##".
        QCOMPARE(field(37, QStringLiteral("Condition_Memo")), QStringLiteral("0 7[1 ][1]|$1OR"));
    }

    void unreadableMemosAndFailedPostsChangeNothing()
    {
        start();
        // A rule part without its digit: the conversion error, and no dialog.
        setMemo(28, QStringLiteral("05[1][1 ][1]|"));
        MessageBox::clearShown();
        // The test expects openAdv2 to return false here, as no dialog opens.
        QVERIFY(!openAdv2(28, [](Tadv2Form *) {}));
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].kind, MessageBox::Kind::Exception);
        QCOMPARE(adv2Form, nullptr);

        // Positions that cannot be read are reported; the rest of the dialog is shown whole.
        setMemo(28, QStringLiteral("05[1][1 ][1]|$1&&"));
        DataMod->QueFilters->updateRow(rowOfTag(28), {{QStringLiteral("IncludePos"), QStringLiteral("1 x")}});
        MessageBox::clearShown();
        QVERIFY(openAdv2(28, [](Tadv2Form *dialog) {
            QCOMPARE(MessageBox::shown().size(), 1);
            // The list still has all five positions, but none is ticked, because the stored
            // positions could not be read.
            QCOMPARE(dialog->seposCheckList->count(), 5);
            QCOMPARE(dialog->seposCheckList->tickedText(), QString());
            QCOMPARE(dialog->lockedComboBox->currentText(), QStringLiteral("01"));
            // The one item "05[1][1 ]" counts as Total 1.
            QCOMPARE(dialog->totalLabel->text(), QStringLiteral("Total: 1"));
            QCOMPARE(dialog->ComboRight->currentText(), QStringLiteral("AND"));
        }));

        // A row that cannot be stored keeps the dialog open, the list as it was.
        setMemo(25, QStringLiteral("0-4[1 ][1]|$0AND"));
        QSqlQuery(DataMod->daConnect->database()).exec(QStringLiteral("PRAGMA query_only = ON"));
        MessageBox::clearShown();
        QVERIFY(openAdv1(25, [](Tadv1Form *dialog) {
            // The list is emptied before Ok. Since the post fails, the stored memo must still hold
            // the single item.
            QTest::mouseClick(dialog->delallBitBtn, Qt::LeftButton);
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
            QVERIFY(dialog->isVisible());
        }));
        QCOMPARE(MessageBox::shown().size(), 1);
        QSqlQuery(DataMod->daConnect->database()).exec(QStringLiteral("PRAGMA query_only = OFF"));
        // The stored field must be unchanged after the failed post.
        QCOMPARE(field(25, QStringLiteral("Condition_Memo")), QStringLiteral("0-4[1 ][1]|$0AND"));
    }

    // The statistics window comes up on the kind's page and stays after the dialog.
    void statisticShowsTheKindsPage()
    {
        start();
        // Collects the indexes of the grid's hidden columns, in ascending order.
        const auto hiddenColumns = [](const QTableView *grid) {
            QList<int> hidden;
            for (int c = 0; c < grid->model()->columnCount(); ++c) {
                if (grid->isColumnHidden(c))
                    hidden.append(c);
            }
            return hidden;
        };
        TstatisticForm *window = nullptr;
        QVERIFY(openAdv2(33, [&](Tadv2Form *dialog) {
            // Opens the statistics window from inside the modal dialog and keeps a pointer to it,
            // to check it outlives the dialog.
            QTest::mouseClick(dialog->StatisticBitBtn, Qt::LeftButton);
            window = statisticForm;
            QVERIFY(window);
            QCOMPARE(window->parentWidget(), frmMaim);
            // The program-wide flag is set to 1 while the window is open.
            QCOMPARE(g_bStatisticOpen, 1);
            // Tag 33 brings up page 11 with divisor 7, and columns 10 to 12 are hidden.
            QCOMPARE(window->RzPageControl->currentIndex(), 11);
            QCOMPARE(window->divRzComboBox->currentText(), QStringLiteral("7"));
            QCOMPARE(hiddenColumns(window->divDBGridEh), (QList<int> {10, 11, 12}));
            // A second click is expected to reuse the open window rather than make a new one.
            QTest::mouseClick(dialog->StatisticBitBtn, Qt::LeftButton);
            QCOMPARE(statisticForm, window);
        }));
        QCOMPARE(statisticForm, window);

        // With the page on screen, another divisor's figures replace the old ones.
        QVERIFY(openAdv2(31, [&](Tadv2Form *dialog) { QTest::mouseClick(dialog->StatisticBitBtn, Qt::LeftButton); }));
        QCOMPARE(statisticForm, window);
        QCOMPARE(window->divRzComboBox->currentText(), QStringLiteral("5"));
        QCOMPARE(hiddenColumns(window->divDBGridEh), (QList<int> {8, 9, 10, 11, 12}));

        QVERIFY(openAdv2(37, [](Tadv2Form *dialog) { QTest::mouseClick(dialog->StatisticBitBtn, Qt::LeftButton); }));
        // Tag 37 goes to page 12 and tag 28 to page 13, in the same window.
        QCOMPARE(window->RzPageControl->currentIndex(), 12);
        QVERIFY(openAdv2(28, [](Tadv2Form *dialog) { QTest::mouseClick(dialog->StatisticBitBtn, Qt::LeftButton); }));
        QCOMPARE(window->RzPageControl->currentIndex(), 13);
    }

    // Two complex filters built in their dialogs, stored, ticked and run over every ticket.
    void complexFiltersBuiltInTheDialogsFilterTheTickets()
    {
        start();
        // The whole ticket set is generated before the filters are built and run.
        generateAll();
        QVERIFY(openAdv1(22, [](Tadv1Form *dialog) {
            dialog->fconditionEdit->setText(QStringLiteral("1-2")); // Odd at positions 1 to 4
            QTest::mouseClick(dialog->addBitBtn, Qt::LeftButton);
            dialog->fnameRzComboBox->setCurrentIndex(1); // Even
            dialog->seposCheckList->item(2)->setCheckState(Qt::Unchecked);
            dialog->seposCheckList->item(3)->setCheckState(Qt::Unchecked);
            dialog->fconditionEdit->setText(QStringLiteral("2"));
            QTest::mouseClick(dialog->addBitBtn, Qt::LeftButton);
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
        }));
        QVERIFY(openAdv2(33, [](Tadv2Form *dialog) {
            // The first residue box holds the digits 0 and 7. Condition "0" then asks for none of
            // them at positions 1 to 4.
            dialog->residueCheckGroup->item(0)->setChecked(true); // 0 and 7
            dialog->fconditionEdit->setText(QStringLiteral("0"));
            QTest::mouseClick(dialog->addBitBtn, Qt::LeftButton);
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
        }));
        QCOMPARE(field(22, QStringLiteral("Condition_Memo")), QStringLiteral("Odd[1 2 3 4 ][1-2]|Even[1 2 ][2]|$0AND"));
        QCOMPARE(field(33, QStringLiteral("Condition_Memo")), QStringLiteral("0 7[1 2 3 4 ][0]|$0AND"));
        // Marks both rows as selected for the filter run, which the report later counts as Total
        // Selected=2.
        for (const int tag : {22, 33})
            DataMod->QueFilters->updateRow(rowOfTag(tag), {{QStringLiteral("Checked"), QStringLiteral("1")}});

        int passedBoth = 0, passedCount = 0, passedSeven = 0;
        // Recomputes, for each four-digit ticket from 0000 to 9999, whether it passes each filter.
        // For example, 2413 has digits 2, 4, 1 and 3, two odd digits, both leading digits even,
        // and no 0 or 7, so it passes both. 2070 fails the sevens test.
        for (int t = 0; t < 10000; ++t) {
            const int d[4] = {t / 1000, t / 100 % 10, t / 10 % 10, t % 10};
            const int odd = (d[0] & 1) + (d[1] & 1) + (d[2] & 1) + (d[3] & 1);
            // The Odd item needs 1 or 2 odd digits. The Even item needs both leading digits even,
            // since it counts 2 even digits at positions 1 and 2.
            const bool count = odd >= 1 && odd <= 2 && d[0] % 2 == 0 && d[1] % 2 == 0;
            bool seven = true;
            for (const int digit : d)
                seven = seven && digit != 0 && digit != 7;
            passedCount += count ? 1 : 0;
            passedSeven += seven ? 1 : 0;
            passedBoth += count && seven ? 1 : 0;
        }

        // The report window is closed whenever it shows, as the user would.
        QTimer closer;
        // The report comes up during the click on the filter button, so the timer is started
        // first. Every 50 ms it closes the report once it is visible.
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (filterrepForm->isVisible())
                filterrepForm->close();
        });
        closer.start(50);
        MessageBox::clearShown();
        // Answers the question shown after filtering with No.
        MessageBox::setNextAnswer(MessageBox::IdNo);
        QTest::mouseClick(frmMaim->BitBtnFiltering, Qt::LeftButton);
        closer.stop();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("Delete all failed lines ?"));

        DataQuery *report = DataMod->filterrepQuery;
        QStringList counts;
        for (int row = 0; row < report->recordCount(); ++row)
            counts.append(report->text(row, QStringLiteral("Report_Name")) + u'='
                          + report->text(row, QStringLiteral("Report_Count")));
        // A filter's count is the tickets it took out.
        QCOMPARE(counts.mid(0, 2),
                 (QStringList {QStringLiteral("Adv Number Count=%1").arg(10000 - passedCount),
                               QStringLiteral("Divided by 7=%1").arg(10000 - passedSeven)}));
        // The third row is not compared. The rest must report the two selected filters, all 10000
        // tickets, and the tickets that passed and failed both.
        QCOMPARE(
            counts.mid(3),
            (QStringList {"Total Selected=2", "Total Tickets=10000", QStringLiteral("Total Passed=%1").arg(passedBoth),
                          QStringLiteral("Total Faild=%1").arg(10000 - passedBoth)}));
    }
};

// QTEST_MAIN supplies main() for this test object. Including the .moc file is needed because a
// Q_OBJECT class is defined inside this source file.
QTEST_MAIN(ConditionDialogsTest)
#include "test_condition_dialogs.moc"
