// The selection panel and the input dialogs, driven through the real widgets.

#include "DigitButton.h"
#include "FileDialog.h"
#include "IniFile.h"
#include "MainWindowTest.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "U_DataMod.h"
#include "U_Globals.h"
#include "U_GotoPage.h"
#include "U_Main.h"
#include "U_RandomSource.h"
#include "U_random.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Turns digits into decimal strings, the form in which g_vSelected stores each row's list; for
// example, {2, 7} becomes "2", "7".
QStringList texts(std::initializer_list<int> values)
{
    QStringList list;
    for (int v : values)
        list.append(QString::number(v));
    return list;
}

// Answers the next modal input dialog: types the text and presses the button.
void answerInput(const QString &text, bool ok = true)
{
    // Captures by value because the callback runs after answerInput has returned, when the next
    // input dialog's modal loop processes the zero timer.
    QTimer::singleShot(0, [text, ok] {
        auto *dialog = qobject_cast<TrandomForm *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->Edit1->setText(text);
        // ok chooses BitBtnOk, otherwise BitBtnCnacel, so a test can also answer by cancelling.
        QTest::mouseClick(ok ? dialog->BitBtnOk : dialog->BitBtnCnacel, Qt::LeftButton);
    });
}

} // namespace

// Drives the digit panel, its quick-pick lists, its input buttons and the selection files through
// the main window's widgets and actions. g_vSelected[n] holds the list for position n + 1.
class SelectPanelTest : public MainWindowTest
{
    Q_OBJECT

public:
    SelectPanelTest()
        : MainWindowTest(Start::BeforeEachTest)
    { }

private:
    // Lists, in ascending order, the digits 0 to 9 whose buttons in that position report
    // themselves selected.
    QList<int> selectedDigits(int position) const
    {
        QList<int> values;
        for (int v = 0; v < 10; ++v) {
            if (digit(position, v)->isSelected())
                values.append(v);
        }
        return values;
    }

    // Picks the item as a user does with the keyboard: F4 opens the list,
    // the arrows reach the item and Return takes it, the shown one too.
    // Nothing here runs the event loop, so an answer set up before waits
    // for the dialog that the pick opens.
    void pick(QComboBox *box, const QString &item)
    {
        // findText gives -1 for an item the box lacks, which fails here rather than picking a
        // wrong row.
        const int index = box->findText(item);
        QVERIFY(index >= 0);
        QTest::keyClick(box, Qt::Key_F4);
        QAbstractItemView *list = box->view();
        QVERIFY(list->isVisible());
        // Home comes first, so the number of Down presses equals the index whatever item the box
        // showed before.
        QTest::keyClick(list, Qt::Key_Home);
        for (int row = 0; row < index; ++row)
            QTest::keyClick(list, Qt::Key_Down);
        // Return takes the highlighted item even when it is already current, so picking "Random"
        // twice still runs it.
        QTest::keyClick(list, Qt::Key_Return);
        // The popup must have closed, and the box must now show the item.
        QVERIFY(!list->isVisible());
        QCOMPARE(box->currentText(), item);
    }

private slots:
    // Every test starts the random source anew, as a new process does.
    void randomQuickPickDrawsTheFixedSequence()
    {
        answerInput(QStringLiteral("3"));
        pick(frmMaim->RzComboBox1, QStringLiteral("Random"));
        // From a fresh random source, asking for 3 selects 4, 6 and 9 in position 1.
        QCOMPARE(selectedDigits(1), (QList<int> {4, 6, 9}));
        QCOMPARE(g_vSelected[0], texts({4, 6, 9}));
        // The count typed is stored in the lottery's settings, under the section and key spelled
        // "Ramdom" and "RamdomNumbers".
        QCOMPARE(
            IniFile(lotterySettingsFile()).readString(QStringLiteral("Ramdom"), QStringLiteral("RamdomNumbers"), {}),
            QStringLiteral("3"));
    }

    void generatorStartsFromItsFixedState()
    {
        RandomSource fresh;
        // Two separately made sources start with the same value; RandomBelow(0) returns 0.
        QCOMPARE(fresh.next(), 1410184549);
        QCOMPARE(fresh.next(), 672584604);
        QCOMPARE(fresh.next(), 1915668986);
        RandomSource other;
        QCOMPARE(other.next(), 1410184549);
        QCOMPARE(RandomBelow(0), 0);
    }

    void randomQuickPickStopsWhenNoDigitIsLeft()
    {
        QTest::mouseClick(digit(2, 5), Qt::LeftButton);
        answerInput(QStringLiteral("25"));
        pick(frmMaim->RzComboBox3, QStringLiteral("Random"));
        // 25 were asked for, but position 3 has only ten digits, so all ten end up selected. The 5
        // chosen earlier in position 2 is kept.
        QCOMPARE(selectedDigits(3).size(), 10);
        QCOMPARE(selectedDigits(2), QList<int> {5}); // row 3's pick leaves row 2

        // Asking for 0 clears the row and its list.
        answerInput(QStringLiteral("0"));
        pick(frmMaim->RzComboBox3, QStringLiteral("Random"));
        QVERIFY(selectedDigits(3).isEmpty());
        QVERIFY(g_vSelected[2].isEmpty());
    }

    void toggleListsVisibleSelectedDigitsInDigitOrder()
    {
        QTest::mouseClick(digit(1, 7), Qt::LeftButton);
        QTest::mouseClick(digit(1, 2), Qt::LeftButton);
        QCOMPARE(g_vSelected[0], texts({2, 7}));
        // The font colour follows the state: 17919 when selected, 0 after a second click turns it
        // off.
        QCOMPARE(digit(1, 7)->fontColor(), 17919);
        QTest::mouseClick(digit(1, 7), Qt::LeftButton);
        QCOMPARE(g_vSelected[0], texts({2}));
        QCOMPARE(digit(1, 7)->fontColor(), 0);
    }

    void inputPressesButtonsAndKeepsTheTypedOrder()
    {
        QTest::mouseClick(digit(3, 1), Qt::LeftButton);
        // Typed numbers press buttons one by one, as toggles: 7 on, 2 on, 7 off. That leaves only
        // 2 selected, while the list keeps all three numbers as typed.
        answerInput(QStringLiteral(" 7 2 7 "));
        QTest::mouseClick(frmMaim->RzButton42, Qt::LeftButton); // position 2
        QCOMPARE(selectedDigits(2), QList<int> {2});
        QCOMPARE(g_vSelected[1], texts({7, 2, 7}));
        QCOMPARE(selectedDigits(3), QList<int> {1}); // Input of row 2 leaves row 3
        // Written as typed; reading it back trims the blanks, as every settings read does.
        QVERIFY(folder()
                    .read(QStringLiteral("New York Midday Pick-4/Current_Set.ini"))
                    .contains("SelectNumbers= 7 2 7 \r\n"));

        answerInput(QStringLiteral("12"));
        // Input on row 1 clears every row before applying. 12 has no button, so it appears only in
        // the list.
        QTest::mouseClick(frmMaim->RzButton82, Qt::LeftButton); // row 1 clears every row first
        QVERIFY(selectedDigits(1).isEmpty());
        QVERIFY(selectedDigits(2).isEmpty());
        QVERIFY(selectedDigits(3).isEmpty());
        QCOMPARE(g_vSelected[0], texts({12}));

        // A range is expanded: "0-4" selects 0 through 4.
        answerInput(QStringLiteral("0-4"));
        QTest::mouseClick(frmMaim->RzButton45, Qt::LeftButton);
        QCOMPARE(selectedDigits(3), (QList<int> {0, 1, 2, 3, 4}));

        answerInput(QStringLiteral("8"));
        // Input on row 4 leaves row 3 untouched; only row 1 clears the others.
        QTest::mouseClick(frmMaim->RzButton48, Qt::LeftButton);
        QCOMPARE(selectedDigits(4), QList<int> {8});
        QCOMPARE(selectedDigits(3), (QList<int> {0, 1, 2, 3, 4}));

        // A list that cannot be read changes nothing and is reported.
        answerInput(QStringLiteral("1 x"));
        QTest::mouseClick(frmMaim->RzButton45, Qt::LeftButton);
        QCOMPARE(selectedDigits(3), (QList<int> {0, 1, 2, 3, 4}));
        QCOMPARE(MessageBox::shown().last().text, QStringLiteral("'x' is not a valid integer value."));
    }

    void quickListsAndRowButtons()
    {
        QTest::mouseClick(digit(1, 0), Qt::LeftButton);
        // Odd on row 2 keeps row 1's earlier 0, whereas High on row 1 then clears row 2.
        pick(frmMaim->RzComboBox2, QStringLiteral("Odd"));
        QCOMPARE(selectedDigits(2), (QList<int> {1, 3, 5, 7, 9}));
        QCOMPARE(selectedDigits(1), QList<int> {0});
        pick(frmMaim->RzComboBox1, QStringLiteral("High"));
        QCOMPARE(selectedDigits(1), (QList<int> {5, 6, 7, 8, 9}));
        QVERIFY(selectedDigits(2).isEmpty()); // row 1's picks clear every row
        QCOMPARE(frmMaim->RzComboBox1->currentText(), QStringLiteral("High"));

        QTest::mouseClick(frmMaim->RzBitBtn3, Qt::LeftButton); // All of row 3
        QCOMPARE(g_vSelected[2], texts({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QTest::mouseClick(frmMaim->RzButton46, Qt::LeftButton); // Clear of row 3
        QVERIFY(selectedDigits(3).isEmpty());
        QVERIFY(g_vSelected[2].isEmpty());
        QTest::mouseClick(frmMaim->RzButton51, Qt::LeftButton); // Select All
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(selectedDigits(p).size(), 10);
        QTest::mouseClick(frmMaim->RzButton41, Qt::LeftButton); // Clear All
        for (int p = 1; p <= 4; ++p)
            QVERIFY(selectedDigits(p).isEmpty());
    }

    void hiddenRowKeepsItsColours()
    {
        QTest::mouseClick(digit(4, 3), Qt::LeftButton);
        // Hides the buttons with tags 31 to 40, stored at index tag - 1. Select All and Clear All
        // then leave row 4 with only its earlier 3.
        for (int tag = 31; tag <= 40; ++tag)
            frmMaim->digitButtons[tag - 1]->hide();
        QTest::mouseClick(frmMaim->RzButton51, Qt::LeftButton);
        QTest::mouseClick(frmMaim->RzButton41, Qt::LeftButton);
        QCOMPARE(selectedDigits(4), QList<int> {3});
    }

    void selectionFilesRoundTrip()
    {
        for (int v : {0, 3, 7})
            QTest::mouseClick(digit(1, v), Qt::LeftButton);
        QTest::mouseClick(digit(3, 9), Qt::LeftButton);
        FileDialog::setNextFileName(folder().file(QStringLiteral("picks")));
        frmMaim->action(QStringLiteral("SaveSelectedNumbers1"))->trigger();
        // One line per position, each number followed by a space and each line ending in CR LF.
        // Empty positions give empty lines, four lines in all.
        QCOMPARE(folder().read(QStringLiteral("picks.Num")), QByteArray("0 3 7 \r\n\r\n9 \r\n\r\n"));
        FileDialog::setNextFileName(folder().file(QStringLiteral("picks.num")));
        frmMaim->action(QStringLiteral("SaveSelectedNumbers1"))->trigger();
        // A name ending in lowercase ".num" still gets ".Num" added.
        QVERIFY(QFile::exists(folder().file(QStringLiteral("picks.num.Num"))));

        folder().write(QStringLiteral("b.Num"), "3 3 1-2\r\n null \r\n");
        FileDialog::setNextFileName(folder().file(QStringLiteral("b.Num")));
        frmMaim->action(QStringLiteral("LoadSelectedNumbers1"))->trigger();
        // The list keeps the file's order and duplicates and expands "1-2". Position 3 is absent
        // from the file and ends up empty, although it held 9.
        QCOMPARE(g_vSelected[0], texts({3, 3, 1, 2}));
        QCOMPARE(selectedDigits(1), (QList<int> {1, 2, 3})); // marked, not pressed: 3 twice stays selected
        QVERIFY(g_vSelected[2].isEmpty());
        QVERIFY(selectedDigits(3).isEmpty());

        FileDialog::setNextFileName(folder().file(QStringLiteral("picks.Num")));
        frmMaim->action(QStringLiteral("LoadSelectedNumbers1"))->trigger();
        // Reloading the saved file restores both rows.
        QCOMPARE(g_vSelected[0], texts({0, 3, 7}));
        QCOMPARE(g_vSelected[2], texts({9}));
    }

    void unreadableSelectionFileChangesNothing()
    {
        QTest::mouseClick(digit(2, 4), Qt::LeftButton);
        folder().write(QStringLiteral("bad.Num"), "1 2\r\nx y\r\n");
        FileDialog::setNextFileName(folder().file(QStringLiteral("bad.Num")));
        frmMaim->action(QStringLiteral("LoadSelectedNumbers1"))->trigger();
        QCOMPARE(g_vSelected[1], texts({4}));
        QCOMPARE(selectedDigits(2), QList<int> {4});
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown()[0].text.contains(QStringLiteral("line 2")));

        FileDialog::setNextFileName(folder().file(QStringLiteral("missing.Num")));
        frmMaim->action(QStringLiteral("LoadSelectedNumbers1"))->trigger();
        // A missing file gives a second message, of kind Exception, and still changes nothing.
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(MessageBox::shown()[1].kind, MessageBox::Kind::Exception);
        QCOMPARE(g_vSelected[1], texts({4}));
    }

    void gotoDialogTakesEnterAsOk()
    {
        // The dialog is never shown; key and mouse clicks are sent straight to its widgets.
        TgotoForm dialog;
        dialog.ComboPage->addItems({QStringLiteral("1"), QStringLiteral("2")});
        dialog.ComboPage->setCurrentIndex(1);
        QTest::keyClick(dialog.ComboPage, Qt::Key_Return);
        // Return in the page box accepts, setting Result and keeping the chosen page.
        QVERIFY(dialog.Result);
        QCOMPARE(dialog.ComboPage->currentText(), QStringLiteral("2"));
        TgotoForm cancelled;
        QTest::mouseClick(cancelled.BitBtnCnacel, Qt::LeftButton);
        QVERIFY(!cancelled.Result);
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot as a test function.
QTEST_MAIN(SelectPanelTest)
#include "test_selectpanel.moc"
