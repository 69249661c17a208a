// The bonus numbers dialog and the winning check, opened from the main
// window: presets remembered in the lottery's settings, the Ok check, both
// rewrites shown from page 1, their refusals, and the check of the pool
// against the newest drawing with its messages, its table and its export.

#include "FileDialog.h"
#include "IniFile.h"
#include "MainWindowTest.h"
#include "U_AddBonus.h"
#include "U_CheckWinningForm.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>

class BonusAndWinningTest : public MainWindowTest
{
    Q_OBJECT

public:
    BonusAndWinningTest()
        : MainWindowTest(Start::BeforeEachTest)
    { }

private:
    QString poolFile() const { return folder().file(QStringLiteral("Data/Tickets.Txt")); }
    QByteArray pool() const { return folder().read(QStringLiteral("Data/Tickets.Txt")); }
    static QString ticket(int row) { return DataMod->QueTickets->text(row, QStringLiteral("Tickets")); }

    // Runs the command while inDialog handles the modal dialog it opens, and
    // says whether it did; inDialog must leave the dialog closed.
    template<typename Dialog>
    static bool withDialog(const std::function<void(Dialog *)> &inDialog, const std::function<void()> &command)
    {
        bool handled = false;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
                inDialog(dialog);
                handled = true;
            }
        });
        timer.start(0);
        command();
        return handled;
    }

    struct BonusInput
    {
        QString numbers;
        int countIndex;
        bool random;
    };

    // What the dialog showed when it opened.
    static BonusInput shown(const TbounsForm *dialog)
    {
        return {dialog->RzEdit1->text(), dialog->RzComboBox1->currentIndex(), dialog->RzCheckBox1->isChecked()};
    }

    // Opens the dialog from the grid's menu, notes what it shows, types the
    // input and presses Ok (or Close).
    static BonusInput addBonus(const BonusInput &input, bool ok = true)
    {
        BonusInput before {};
        const bool handled = withDialog<TbounsForm>(
            [&](TbounsForm *dialog) {
                before = shown(dialog);
                dialog->RzEdit1->setText(input.numbers);
                dialog->RzComboBox1->setCurrentIndex(input.countIndex);
                dialog->RzCheckBox1->setChecked(input.random);
                QTest::mouseClick(ok ? dialog->RzBitBtn1 : dialog->RzBitBtn3, Qt::LeftButton);
                if (dialog->isVisible())
                    dialog->reject();
            },
            [] {
                emit frmMaim->PopupMenu3->aboutToShow();
                frmMaim->action(QStringLiteral("AddBonusNumber1"))->trigger();
            });
        if (!handled)
            qWarning("the bonus numbers dialog did not open");
        return before;
    }

    static QStringList rows()
    {
        QStringList rows;
        const DataQuery *check = DataMod->checkQuery;
        for (int row = 0; row < check->recordCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column)
                cells.append(check->value(row, column).toString());
            rows.append(cells.join(u'|'));
        }
        return rows;
    }

    // Opens the check, runs inDialog, closes it.
    static bool inCheck(const std::function<void(TcheckForm *)> &inDialog)
    {
        return withDialog<TcheckForm>(
            [&](TcheckForm *dialog) {
                inDialog(dialog);
                QTest::mouseClick(dialog->BtnCancel, Qt::LeftButton);
            },
            [] { QTest::mouseClick(frmMaim->RzBitBtn5, Qt::LeftButton); });
    }

private slots:
    // "Check Win" on the main tool bar opens the check as the tab's button does.
    void theToolBarsCheckOpensTheCheck()
    {
        loadText("5 0 8 1\r\n");
        QString caption;
        QString newest;
        QVERIFY(withDialog<TcheckForm>(
            [&](TcheckForm *dialog) {
                QCOMPARE(checkForm, dialog);
                caption = dialog->windowTitle();
                newest = dialog->winRzEdit->text();
                QTest::mouseClick(dialog->BtnCancel, Qt::LeftButton);
            },
            [] {
                QTest::mouseClick(frmMaim->TbrMain->widgetForAction(frmMaim->action(QStringLiteral("BtnOK"))),
                                  Qt::LeftButton);
            }));
        QCOMPARE(caption, QStringLiteral("Check Winning"));
        QCOMPARE(newest, QStringLiteral("5 0 8 1"));
        QCOMPARE(checkForm, nullptr);
    }

    void bonusNumbersEndEveryTicketAndTheViewStartsAgain()
    {
        loadText("1 2 3 4\r\n5 6 7 8\r\n");

        // The first opening shows the defaults; every combination of one of 10 and 11.
        const BonusInput first = addBonus({QStringLiteral("10 11"), 0, false});
        QCOMPARE(first.numbers, QString());
        QCOMPARE(first.countIndex, 0);
        QVERIFY(first.random);
        QCOMPARE(pool(), QByteArray("01k02k03k04k10ktw01k02k03k04k11ktw05k06k07k08k10ktw05k06k07k08k11ktwp"));
        QCOMPARE(frmMaim->LabelPage->text(), QStringLiteral("Total 1 Pages."));
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total 4 Tickets."));
        QCOMPARE(frmMaim->DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 1"));
        QCOMPARE(ticket(1), QStringLiteral("1 2 3 4 11"));

        // The next opening shows what the last one was left with; two of 5 and 12 at random.
        const BonusInput second = addBonus({QStringLiteral(" 5 12 "), 1, true});
        QCOMPARE(second.numbers, QStringLiteral("10 11"));
        QCOMPARE(second.countIndex, 0);
        QVERIFY(!second.random);
        QCOMPARE(pool(),
                 QByteArray("01k02k03k04k10k05k12ktw01k02k03k04k11k05k12ktw05k06k07k08k10k05k12ktw"
                            "05k06k07k08k11k05k12ktwp"));
        QCOMPARE(ticket(3), QStringLiteral("5 6 7 8 11 5 12"));
        // Remembered as typed.
        QFile settings(lotterySettingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("Bumbers= 5 12 \r\n"));
    }

    // Ok goes on only with as many candidates as the count, duplicates and
    // ranges counted; Close goes without, and both remember the input.
    void okNeedsEnoughCandidatesAndEveryCloseRemembersTheInput()
    {
        loadText("1 2 3\r\n");
        const QByteArray before = pool();
        struct Case
        {
            const char *name;
            QString numbers;
            int countIndex;
            bool closes;
        };
        const QList<Case> cases = {
            {"no candidates", QString(), 0, false},
            {"two for three", QStringLiteral("5 6"), 2, false},
            {"a range is three", QStringLiteral("10-12"), 2, true},
            {"a duplicate counts", QStringLiteral("1 1 2"), 2, true},
        };
        for (const Case &c : cases) {
            MessageBox::clearShown();
            bool closed = false;
            bool flag = false;
            QVERIFY(withDialog<TbounsForm>(
                [&](TbounsForm *dialog) {
                    dialog->RzEdit1->setText(c.numbers);
                    dialog->RzComboBox1->setCurrentIndex(c.countIndex);
                    dialog->RzCheckBox1->setChecked(false);
                    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
                    closed = !dialog->isVisible();
                    flag = dialog->OkFlag;
                    if (!closed)
                        dialog->reject();
                },
                [] { frmMaim->AddBonusNumber1Click(); }));
            QVERIFY2(closed == c.closes, c.name);
            QVERIFY2(flag == c.closes, c.name);
            QVERIFY2(MessageBox::shown().isEmpty(), c.name);
            loadText("1 2 3\r\n");
        }

        // A text that is no number list is said so while the dialog stays open.
        MessageBox::clearShown();
        bool stayedOpen = false;
        QVERIFY(withDialog<TbounsForm>(
            [&](TbounsForm *dialog) {
                dialog->RzEdit1->setText(QStringLiteral("1 x"));
                QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
                stayedOpen = dialog->isVisible() && !dialog->OkFlag;
                dialog->reject();
            },
            [] { frmMaim->AddBonusNumber1Click(); }));
        QVERIFY(stayedOpen);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].kind, MessageBox::Kind::Exception);
        QCOMPARE(pool(), before);

        // Close leaves the pool and keeps the input for the next opening.
        addBonus({QStringLiteral("1 2 3"), 1, false}, false);
        QCOMPARE(pool(), before);
        const IniFile settings(lotterySettingsFile());
        QCOMPARE(settings.readInteger(QStringLiteral("AddBouns"), QStringLiteral("Count"), -1), 1);
        QCOMPARE(settings.readString(QStringLiteral("AddBouns"), QStringLiteral("Bumbers"), QString()),
                 QStringLiteral("1 2 3"));
        QCOMPARE(settings.readInteger(QStringLiteral("AddBouns"), QStringLiteral("RandomChecked"), -1), 0);
        const BonusInput next = addBonus({QStringLiteral("1 2 3"), 1, false}, false);
        QCOMPARE(next.numbers, QStringLiteral("1 2 3"));
        QCOMPARE(next.countIndex, 1);
        QVERIFY(!next.random);
    }

    // Requests that could never be written are said so and change nothing.
    void requestsTooLargeLeaveThePool()
    {
        loadText("1 2 3\r\n4 5 6\r\n");
        const QByteArray before = pool();
        const QList<BonusInput> refused = {
            {QStringLiteral("5 5"), 1, true}, // two draws of different values from one value
            {QStringLiteral("1-30"), 9, false}, // 30,045,015 combinations
        };
        for (const BonusInput &input : refused) {
            MessageBox::clearShown();
            addBonus(input);
            QCOMPARE(MessageBox::shown().size(), 1);
            QVERIFY2(MessageBox::shown()[0].text.endsWith(QStringLiteral("The tickets are left as they are.")),
                     qPrintable(MessageBox::shown()[0].text));
            QCOMPARE(pool(), before);
            QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: 2 Tickets."));
        }

        // A pool gone since the page was shown cannot be read.
        QFile::remove(poolFile());
        MessageBox::clearShown();
        addBonus({QStringLiteral("7"), 0, true});
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("Read File Error: ") + g_sTicketsFile + u'.');
        QVERIFY(!QFile::exists(poolFile()));
    }

    void theBonusEntryNeedsARowAndBonusPositions()
    {
        QAction *entry = frmMaim->action(QStringLiteral("AddBonusNumber1"));
        emit frmMaim->PopupMenu3->aboutToShow();
        QVERIFY(!entry->isEnabled());
        loadText("1 2 3\r\n");
        emit frmMaim->PopupMenu3->aboutToShow();
        QVERIFY(entry->isEnabled());
        g_iBonusCount = 0;
        emit frmMaim->PopupMenu3->aboutToShow();
        QVERIFY(!entry->isEnabled());
    }

    // With its presets the check lists the tickets that hold every number of
    // the newest drawing; the rows stay for the next opening, also of
    // another run, until "Clear...".
    void theCheckListsTheTicketsHoldingTheNewestDrawing()
    {
        generateAll();
        MessageBox::clearShown();
        QString total;
        QVERIFY(inCheck([&](TcheckForm *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Check Winning"));
            QCOMPARE(dialog->fromComboBox->currentText(), QStringLiteral("4/17/2026"));
            QCOMPARE(dialog->fromComboBox->count(), 8866);
            QCOMPARE(dialog->winRzEdit->text(), QStringLiteral("5 0 8 1"));
            QCOMPARE(dialog->winfhRzComboBox->currentText(), QStringLiteral("="));
            QCOMPARE(dialog->winRzComboBox->currentText(), QStringLiteral("4"));
            QCOMPARE(dialog->winRzComboBox->count(), 5);
            QTest::mouseClick(dialog->BtnPost, Qt::LeftButton);
            QCOMPARE(MessageBox::shown().size(), 1);
            total = MessageBox::shown()[0].text;
            QCOMPARE(MessageBox::shown()[0].caption, QStringLiteral("Information"));
            QCOMPARE(dialog->checkDBGridEh->model()->rowCount(), 24);
            QCOMPARE(dialog->checkDBGridEh->model()->headerData(3, Qt::Horizontal).toString(),
                     QStringLiteral("Matched"));

            // Saved as text: every row under the column names.
            FileDialog::setNextFileName(folder().file(QStringLiteral("kept")));
            dialog->editPopupMenu->actions()[1]->trigger();
        }));
        QCOMPARE(total, QStringLiteral("Total: 24 tickets."));
        // The permutations of 0, 1, 5 and 8 in pool order; the lottery's one
        // bonus position finds no bonus number in a drawing of four.
        QCOMPARE(rows().first(), QStringLiteral("1|159|0 1 5 8 |4 + 0"));
        QCOMPARE(rows().last(), QStringLiteral("24|8511|8 5 1 0 |4 + 0"));
        const QByteArray saved = folder().read(QStringLiteral("kept.txt"));
        QVERIFY2(saved.startsWith("RowNo\tTicketNo\tNumbers\tMatched\r\n1\t159\t0 1 5 8 \t4 + 0\r\n"), saved.left(80));
        QCOMPARE(saved.count('\n'), 25);

        stop();
        start();
        QVERIFY(inCheck([&](TcheckForm *dialog) {
            QCOMPARE(dialog->checkDBGridEh->model()->rowCount(), 24);
            MessageBox::clearShown();
            dialog->editPopupMenu->actions().last()->trigger();
            QCOMPARE(dialog->checkDBGridEh->model()->rowCount(), 0);
            QVERIFY(MessageBox::shown().isEmpty());
        }));
        QVERIFY(rows().isEmpty());
    }

    // The choices of the toolbar: another drawing, typed numbers, a range, an
    // operator and a count; a check that keeps nothing empties the table.
    void theCheckTakesTheChosenDrawingOperatorAndCount()
    {
        // Two passed tickets, a failed one, one of 12 and 3, one of five numbers.
        folder().write(QStringLiteral("Data/Tickets.Txt"), "1k2k3k4ktw4k3k2k1kyw1k2k3k5ktw12k3ktw1k2k3k4k7ktwp");
        frmMaim->RefreshTicketView();
        struct Case
        {
            const char *name;
            QString numbers;
            int comparison;
            QString count;
            QStringList rows;
        };
        const QList<Case> cases = {
            {"a range is its numbers; a failed ticket is checked too",
             QStringLiteral("1-4"),
             2,
             QStringLiteral("4"),
             {QStringLiteral("1|1|1 2 3 4 |4 + 0"), QStringLiteral("2|2|4 3 2 1 |4 + 0"),
              QStringLiteral("3|5|1 2 3 4 7 |4 + 0")}},
            {"at least three",
             QStringLiteral("1 2 3 4"),
             3,
             QStringLiteral("3"),
             {QStringLiteral("1|1|1 2 3 4 |4 + 0"), QStringLiteral("2|2|4 3 2 1 |4 + 0"),
              QStringLiteral("3|3|1 2 3 5 |3 + 0"), QStringLiteral("4|5|1 2 3 4 7 |4 + 0")}},
            {"the bonus figure: the drawing's fifth number among the ticket's",
             QStringLiteral("1 2 3 4 7"),
             0,
             QStringLiteral("4"),
             {QStringLiteral("1|5|1 2 3 4 7 |5 + 1")}},
            {"12 is read whole", QStringLiteral("12"), 2, QStringLiteral("1"), {QStringLiteral("1|4|12 3 |1 + 0")}},
            {"nothing kept", QStringLiteral("9 9"), 0, QStringLiteral("0"), {}},
        };
        for (const Case &c : cases) {
            MessageBox::clearShown();
            QVERIFY(inCheck([&](TcheckForm *dialog) {
                dialog->winRzEdit->setText(c.numbers);
                dialog->winfhRzComboBox->setCurrentIndex(c.comparison);
                dialog->winRzComboBox->setCurrentText(c.count);
                QTest::mouseClick(dialog->BtnPost, Qt::LeftButton);
            }));
            QVERIFY2(rows() == c.rows, c.name);
            QCOMPARE(MessageBox::shown().size(), 1);
            QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("Total: %1 tickets.").arg(c.rows.size()));
        }

        // Choosing a drawing puts its numbers in the box.
        QVERIFY(inCheck([](TcheckForm *dialog) {
            dialog->fromComboBox->setCurrentIndex(0);
            QCOMPARE(dialog->winRzEdit->text(), QStringLiteral("4 0 8 6"));
        }));
    }

    // What stops a check before the table changes, and what it says.
    void aCheckThatCannotRunLeavesTheLastRows()
    {
        loadText("1 2 3 4\r\n");
        QVERIFY(inCheck([](TcheckForm *dialog) { QTest::mouseClick(dialog->BtnPost, Qt::LeftButton); }));
        const QStringList last = rows();
        QCOMPARE(last.size(), 0);
        QVERIFY(inCheck([](TcheckForm *dialog) {
            dialog->winRzEdit->setText(QStringLiteral("1 2"));
            dialog->winRzComboBox->setCurrentText(QStringLiteral("2"));
            QTest::mouseClick(dialog->BtnPost, Qt::LeftButton);
        }));
        QCOMPARE(rows().size(), 1);

        struct Case
        {
            const char *name;
            std::function<void()> prepare;
            QString numbers;
            QString message;
            QString caption;
        };
        const QList<Case> cases = {
            {"unreadable numbers", [] {}, QStringLiteral("1 x"), QStringLiteral("Win number formate error!"),
             QStringLiteral("Error")},
            {"an empty pool file is checked without a word",
             [this] { folder().write(QStringLiteral("Data/Tickets.Txt"), ""); }, QStringLiteral("1"), QString(),
             QString()},
            {"a missing pool", [this] { QFile::remove(poolFile()); }, QStringLiteral("1"),
             QStringLiteral("Tickets is emptry!"), QStringLiteral("Information")},
            {"an empty page", [] { frmMaim->RefreshTicketView(); }, QStringLiteral("1"),
             QStringLiteral("Tickets is emptry!"), QStringLiteral("Information")},
        };
        for (const Case &c : cases) {
            c.prepare();
            MessageBox::clearShown();
            bool focused = false;
            QVERIFY(inCheck([&](TcheckForm *dialog) {
                dialog->winRzEdit->setText(c.numbers);
                dialog->fromComboBox->setFocus();
                QTest::mouseClick(dialog->BtnPost, Qt::LeftButton);
                focused = dialog->focusWidget() == dialog->winRzEdit;
            }));
            QCOMPARE(MessageBox::shown().size(), c.message.isEmpty() ? 0 : 1);
            if (!c.message.isEmpty()) {
                QCOMPARE(MessageBox::shown()[0].text, c.message);
                QCOMPARE(MessageBox::shown()[0].caption, c.caption);
                QCOMPARE(MessageBox::shown()[0].flags, unsigned(MessageBox::Ok | MessageBox::IconInformation));
            }
            QVERIFY2(focused == (c.caption == QLatin1String("Error")), c.name);
            QCOMPARE(rows().size(), 1);
        }
    }
};

QTEST_MAIN(BonusAndWinningTest)
#include "test_bonus_and_winning.moc"
