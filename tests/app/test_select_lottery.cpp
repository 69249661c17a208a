// The lottery chooser and the new-lottery dialog against the shipped
// catalogue, on a program folder made from the build's.

#include "IniFile.h"
#include "MainWindowTest.h"
#include "U_NewLottery.h"
#include "U_SelectLottery.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>

// Drives the lottery chooser and the new-lottery dialog through their widgets, on a base built
// with Start::BeforeEachTest. Every slot opens the chooser through withChooser, which holds the
// test until the chooser has closed again.
class SelectLotteryTest : public MainWindowTest
{
    Q_OBJECT

public:
    SelectLotteryTest()
        : MainWindowTest(Start::BeforeEachTest)
    { }

private:
    // Path of the settings file inside the test's program folder; the tests delete it, seed its
    // SelectForm keys, or read back what Ok wrote there.
    QString lotterySet() const { return folder().file(QStringLiteral("Lottery_Set.ini")); }

    // Opens the chooser from the toolbar and lets inChooser work in it; the
    // chooser must be closed by then.
    static void withChooser(const std::function<void(TLotteryForm *)> &inChooser)
    {
        // Set only as the callback's last step. A failing QVERIFY or QCOMPARE inside inChooser
        // returns from the lambda early, so the QVERIFY(handled) after the click turns that into a
        // failure of the calling test.
        bool handled = false;
        // Queued before the toolbar click because the chooser is modal: the click does not return
        // until the chooser closes. The zero timer runs inside the chooser's own event loop, once
        // it is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto *chooser = qobject_cast<TLotteryForm *>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            // Armed only after the chooser is known, and runs however the callback ends. A failed
            // check therefore still closes the chooser through RzBitBtn3, and the toolbar click
            // returns instead of hanging.
            const auto closeAfter = qScopeGuard([chooser] {
                if (chooser->isVisible())
                    QTest::mouseClick(chooser->RzBitBtn3, Qt::LeftButton);
            });
            inChooser(chooser);
            handled = true;
        });
        // "Lottery" on the tool bar, as a user opens the chooser.
        QTest::mouseClick(frmMaim->TbrMain->widgetForAction(frmMaim->action(QStringLiteral("BtnNew"))), Qt::LeftButton);
        QVERIFY(handled);
        // Once the chooser has closed, the global LotteryForm pointer must be null again;
        // otherwise the calling test fails.
        QCOMPARE(LotteryForm, nullptr);
    }

    static QString shownLottery()
    {
        // The lottery the chooser has positioned is whatever row of DataMod->QueLottery is
        // current. Moving the grid moves that row, as selectRow followed by this call shows.
        return DataMod->QueLottery->text(DataMod->QueLottery->currentRow(), QStringLiteral("Lottery_Name"));
    }

    // Calls the change handlers itself after each setCurrentText. The group goes first because
    // choosing it refills the state list; for example, "Other" leaves that list empty and relabels
    // it "Country:".
    static void choose(TLotteryForm *chooser, const QString &group, const QString &state)
    {
        chooser->ComboGroups->setCurrentText(group);
        chooser->ComboGroupsChange();
        chooser->ComboBoxState->setCurrentText(state);
        chooser->ComboBoxStateChange();
    }

    static void selectRow(TLotteryForm *chooser, int row)
    {
        // Column 2 is Lottery_Name, the column the first test finds visible; making one of its
        // cells current is what moves QueLottery to that row.
        chooser->DBGridEhFBase->setCurrentIndex(chooser->DBGridEhFBase->model()->index(row, 2));
    }

    static QStringList states(const TLotteryForm *chooser)
    {
        QStringList items;
        for (int i = 0; i < chooser->ComboBoxState->count(); ++i)
            items.append(chooser->ComboBoxState->itemText(i));
        return items;
    }

    // Runs New while the new-lottery dialog gets the name and Ok; returns
    // the messages it showed, after which it is closed.
    static QStringList createLottery(TLotteryForm *chooser, const QString &name,
                                     const QString &match = QStringLiteral("3"))
    {
        QStringList messages;
        // Same pattern as withChooser: the callback is queued before New is clicked and runs in
        // the modal dialog's event loop.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TNewLotteryForm *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // A failed check must not leave the dialog waiting.
            const auto closeAfter = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    dialog->reject();
            });
            // The dialog must open with the chooser's label and state, so a new lottery lands in
            // the group and state the chooser shows.
            QCOMPARE(dialog->Label1->text(), chooser->Label1->text());
            QCOMPARE(dialog->ComboBoxState->currentText(), chooser->ComboBoxState->currentText());
            dialog->RzComboBox3->setCurrentText(match);
            dialog->Edit1->setText(name);
            // Cleared just before Ok, so the returned list holds only the messages this name
            // caused.
            MessageBox::clearShown();
            QTest::mouseClick(dialog->RzBitBtn2, Qt::LeftButton);
            for (const MessageBox::Shown &shown : MessageBox::shown())
                messages.append(shown.text);
            // A dialog still visible after Ok has refused the name. It must have put the focus
            // back on Edit1, and it is then left through RzBitBtn3. A dialog that closed has
            // accepted the name.
            if (dialog->isVisible()) {
                QCOMPARE(dialog->focusWidget(), dialog->Edit1);
                QTest::mouseClick(dialog->RzBitBtn3, Qt::LeftButton);
            }
        });
        // Returns only once the dialog is gone, so messages is complete by the return.
        QTest::mouseClick(chooser->RzBitBtn1, Qt::LeftButton);
        return messages;
    }

private slots:
    void withoutSettingsTheChooserOpensOnTheFirstLottery()
    {
        // Without the settings file, the chooser falls back to the first group, first state and
        // first lottery.
        QFile::remove(lotterySet());
        withChooser([](TLotteryForm *chooser) {
            QCOMPARE(chooser->windowTitle(), QStringLiteral("Select Lottery"));
            QCOMPARE(chooser->ComboGroups->currentText(), QStringLiteral("United States"));
            QCOMPARE(chooser->Label1->text(), QStringLiteral("State:"));
            QCOMPARE(chooser->ComboBoxState->currentText(), QStringLiteral("California"));
            QCOMPARE(shownLottery(), QStringLiteral("California Midday Pick-3"));
            QVERIFY(!chooser->DBGridEhFBase->isColumnHidden(2)); // Lottery_Name
            // Checks the widths: 259 for Lottery_Name and 42 for column 4, with From and Bouns
            // hidden.
            QCOMPARE(chooser->DBGridEhFBase->columnWidth(2), 259);
            QVERIFY(chooser->DBGridEhFBase->isColumnHidden(3)); // From
            QCOMPARE(chooser->DBGridEhFBase->columnWidth(4), 42);
            QVERIFY(chooser->DBGridEhFBase->isColumnHidden(5)); // Bouns
        });
        // Opening the chooser and closing it through RzBitBtn3 writes no settings, so the file is
        // still absent.
        QVERIFY(!QFile::exists(lotterySet()));
    }

    void theChooserReturnsToWhereItWasLeft()
    {
        // Group and State are list indexes and RecNo counts records from 1. So {1, 0, 2} means the
        // second group, its first state and its second lottery. The last two rows expect the
        // chooser to fall back to the first group, state and lottery.
        const QList<QList<int>> saved = {
            // group, state, record; then the group, state and lottery shown
            {1, 0, 2},
            {7, 0, 1},
            {0, 50, 99},
        };
        const QList<QStringList> shown = {
            {QStringLiteral("Canada"), QStringLiteral("Ontario"), QStringLiteral("Ontario Evening Pick-4")},
            {QStringLiteral("United States"), QStringLiteral("California"), QStringLiteral("California Midday Pick-3")},
            {QStringLiteral("United States"), QStringLiteral("California"), QStringLiteral("California Midday Pick-3")},
        };
        for (int i = 0; i < saved.size(); ++i) {
            IniFile ini(lotterySet());
            ini.writeInteger(QStringLiteral("SelectForm"), QStringLiteral("Group"), saved[i][0]);
            ini.writeInteger(QStringLiteral("SelectForm"), QStringLiteral("State"), saved[i][1]);
            ini.writeInteger(QStringLiteral("SelectForm"), QStringLiteral("RecNo"), saved[i][2]);
            withChooser([&](TLotteryForm *chooser) {
                QCOMPARE(chooser->ComboGroups->currentText(), shown[i][0]);
                QCOMPARE(chooser->ComboBoxState->currentText(), shown[i][1]);
                QCOMPARE(shownLottery(), shown[i][2]);
                // The grid's current row must follow the restored record, so the user sees it
                // highlighted.
                QCOMPARE(chooser->DBGridEhFBase->currentIndex().row(), DataMod->QueLottery->currentRow());
            });
        }
    }

    void aGroupWithoutLotteriesListsNoneAndOkChangesNothing()
    {
        // Read before the chooser opens, so Ok on an empty list can be shown to leave the file
        // byte for byte as it was.
        const QByteArray before = folder().read(QStringLiteral("Lottery_Set.ini"));
        withChooser([](TLotteryForm *chooser) {
            choose(chooser, QStringLiteral("Other"), QString());
            QCOMPARE(chooser->Label1->text(), QStringLiteral("Country:"));
            QCOMPARE(chooser->ComboBoxState->count(), 0);
            QCOMPARE(chooser->DBGridEhFBase->model()->rowCount(), 0);
            QTest::mouseClick(chooser->RzBitBtn2, Qt::LeftButton);
            QVERIFY(!chooser->isVisible());
        });
        QCOMPARE(folder().read(QStringLiteral("Lottery_Set.ini")), before);
        // The current lottery stays the folder's starting one, since nothing was chosen.
        QCOMPARE(g_sLotteryName, QStringLiteral("New York Midday Pick-4"));
    }

    void okMakesTheChosenLotteryCurrent()
    {
        withChooser([](TLotteryForm *chooser) {
            choose(chooser, QStringLiteral("United States"), QStringLiteral("Georgia"));
            // The United States group lists 11 states. Georgia is index 3 among them, which is
            // what SelectForm/State records below.
            QCOMPARE(states(chooser).size(), 11);
            selectRow(chooser, 0);
            QCOMPARE(shownLottery(), QStringLiteral("Georgia Midday Pick-3"));
            QTest::mouseClick(chooser->RzBitBtn2, Qt::LeftButton);
            QVERIFY(!chooser->isVisible());
        });
        IniFile ini(lotterySet());
        QCOMPARE(ini.readString(QStringLiteral("PlayLottery"), QStringLiteral("LotteryName"), {}),
                 QStringLiteral("Georgia Midday Pick-3"));
        QCOMPARE(ini.readInteger(QStringLiteral("PlayLottery"), QStringLiteral("Match"), 0), 3);
        // The file name is the lottery name with spaces replaced by underscores and ".dat" added.
        QCOMPARE(ini.readString(QStringLiteral("PlayLottery"), QStringLiteral("LotteryFile"), {}),
                 QStringLiteral("Georgia_Midday_Pick-3.dat"));
        QCOMPARE(ini.readInteger(QStringLiteral("SelectForm"), QStringLiteral("State"), -1), 3);
        // Row 0 is stored as RecNo 1.
        QCOMPARE(ini.readInteger(QStringLiteral("SelectForm"), QStringLiteral("RecNo"), 0), 1);
        const QString text = QString::fromUtf8(folder().read(QStringLiteral("Lottery_Set.ini")));
        // Both sections were read above, so both are found; PlayLottery must come first in the
        // file's text.
        QVERIFY(text.indexOf(QLatin1String("[PlayLottery]")) < text.indexOf(QLatin1String("[SelectForm]")));

        QCOMPARE(g_sLotteryName, QStringLiteral("Georgia Midday Pick-3"));
        QCOMPARE(g_iPositions, 3);
        // The label text has two spaces after "Lottery".
        QCOMPARE(frmMaim->LabelLotteryName->text(), QStringLiteral("Lottery  Name: Georgia Midday Pick-3"));
        // Loading the lottery fills the drawing list from its data file with 8/1/2025 current.
        // Three positions give three last drawn numbers, and the lottery's own folder gets a
        // Current_Set.ini.
        QVERIFY(frmMaim->ComboDrawndata->count() > 1000);
        QCOMPARE(frmMaim->ComboDrawndata->currentText(), QStringLiteral("8/1/2025"));
        QCOMPARE(g_vLastDrawn.size(), std::size_t(3));
        QVERIFY(QFile::exists(folder().file(QStringLiteral("Georgia Midday Pick-3/Current_Set.ini"))));
    }

    void newLotteriesAreCheckedAndAppended()
    {
        withChooser([&](TLotteryForm *chooser) {
            choose(chooser, QStringLiteral("United States"), QStringLiteral("Georgia"));
            selectRow(chooser, 2);

            // Blank input counts as empty. The name check ignores case, so an existing name in
            // different case is refused.
            QCOMPARE(createLottery(chooser, QStringLiteral("   ")),
                     QStringList {QStringLiteral("Lottery Name is empty!")});
            QCOMPARE(createLottery(chooser, QStringLiteral("georgia MIDDAY pick-3")),
                     QStringList {QStringLiteral("Lottery Name already exist!")});
            // A slash gives exactly one message, whatever its text, and adds no record: Georgia
            // still has its four lotteries.
            QCOMPARE(createLottery(chooser, QStringLiteral("a/b")).size(), 1);
            QCOMPARE(DataMod->QueLottery->recordCount(), 4);

            // Accepted: the name is trimmed and appended as the fifth record, at row 4, while the
            // chooser keeps row 2 current.
            QCOMPARE(createLottery(chooser, QStringLiteral(" Joe's Pick "), QStringLiteral("4")), QStringList());
            QCOMPARE(DataMod->QueLottery->recordCount(), 5);
            QCOMPARE(DataMod->QueLottery->currentRow(), 2);
            const int added = 4;
            QCOMPARE(DataMod->QueLottery->text(added, QStringLiteral("Lottery_Name")), QStringLiteral("Joe's Pick"));
            QCOMPARE(DataMod->QueLottery->text(added, QStringLiteral("Country_State")), QStringLiteral("Georgia"));
            QCOMPARE(DataMod->QueLottery->text(added, QStringLiteral("Match")), QStringLiteral("4"));
            QCOMPARE(DataMod->QueLottery->text(added, QStringLiteral("Bouns")), QStringLiteral("0"));
            // The file name is built from the trimmed name with its space kept, unlike the
            // underscored names of the shipped lotteries.
            QCOMPARE(DataMod->QueLottery->text(added, QStringLiteral("Lottery_File")),
                     QStringLiteral("Joe's Pick49.dat"));
            // The new record takes part in the duplicate check at once.
            QCOMPARE(createLottery(chooser, QStringLiteral("JOE'S PICK")),
                     QStringList {QStringLiteral("Lottery Name already exist!")});

            // The new lottery can be played at once; its folder is made when it is loaded.
            selectRow(chooser, added);
            QTest::mouseClick(chooser->RzBitBtn2, Qt::LeftButton);
        });
        // Ok on the new record loads it like a shipped one: four positions from its Match, and its
        // folder is created on load.
        QCOMPARE(g_sLotteryName, QStringLiteral("Joe's Pick"));
        QCOMPARE(g_iPositions, 4);
        QVERIFY(QFile::exists(folder().file(QStringLiteral("Joe's Pick/Current_Set.ini"))));
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot of the class as a test function.
QTEST_MAIN(SelectLotteryTest)
#include "test_select_lottery.moc"
