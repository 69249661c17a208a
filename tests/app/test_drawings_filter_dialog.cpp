// The drawings filter dialog opened from the advanced filter grid for
// "Delete History Drawings" and "Hot-Cold Filter": stored by Ok into the row
// and the kind's settings file, opened again as it was stored, and used by a
// filtering run.

#include "IniFile.h"
#include "MainWindowTest.h"
#include "U_Adv3Form.h"
#include "U_DrawingsFile.h"
#include "U_FilterRepForm.h"
#include "U_StatisticForm.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

// Every slot calls start() itself before it touches the main window. The dialogs are driven
// through openDialog, which reaches them by the grid's ellipsis the way a user would.
class DrawingsFilterDialogTest : public MainWindowTest
{
    Q_OBJECT

private:
    // Scans QueFilters row by row and compares Condition_Tag as an integer. It returns -1 when no
    // row has the tag; openDialog passes that straight to index(), so it selects no valid cell.
    static int rowOfTag(int tag)
    {
        for (int row = 0; row < DataMod->QueFilters->recordCount(); ++row) {
            if (DataMod->QueFilters->text(row, QStringLiteral("Condition_Tag")).toInt() == tag)
                return row;
        }
        return -1;
    }

    // filterColumn(name) is indexed by tag, so this reads what that column holds for the row
    // carrying the tag.
    static QString field(int tag, const QString &name) { return filterColumn(name).value(tag); }

    // Clicks the ellipsis on the advanced row of the tag while inDialog handles the dialog.
    static bool openDialog(int tag, const std::function<void(Tadv3Form *)> &inDialog)
    {
        // The advanced page must be current before a cell is selected, because the editor
        // visibility checked below depends on the grid being shown.
        frmMaim->RzPageControl2->setCurrentWidget(frmMaim->TabSheet5);
        QTableView *grid = frmMaim->DBGridEhAdv1;
        // Columns are matched by the header's UserRole data rather than the visible caption, so
        // the loop finds the field named "Condition" whatever its title reads.
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString()
                == QLatin1String("Condition"))
                grid->setCurrentIndex(grid->model()->index(rowOfTag(tag), column));
        }
        // If selecting the Condition cell did not show the cell editor, nothing is triggered and
        // false is returned, which fails the caller's QVERIFY.
        if (!frmMaim->condDBEditEh->isVisible())
            return false;
        // Set only inside the handler once a modal Tadv3Form is found, so it stays false when no
        // dialog appears.
        bool opened = false;
        // A timer of this call: when no dialog opens, it must not fire later.
        QTimer handler;
        handler.setSingleShot(true);
        // With zero delay the handler runs only when an event loop turns. The helper relies on
        // trigger() running the dialog modally, so the handler sees the dialog as the active modal
        // widget.
        QObject::connect(&handler, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<Tadv3Form *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            // A failing QCOMPARE here returns only from the lambda. The test is still marked
            // failed, and the dialog is then rejected below, so trigger() can return.
            QCOMPARE(adv3Form, dialog);
            inDialog(dialog);
            // When inDialog leaves the dialog open, for example because Ok could not store,
            // reject() ends the modal loop so the test does not hang.
            if (dialog->isVisible())
                dialog->reject();
        });
        handler.start(0);
        frmMaim->condEditButton->trigger();
        return opened;
    }

    static QStringList items(const QListWidget *list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }

    // Gives one character per position item: 'x' when checked, '-' otherwise. A five-item list
    // with only the fourth unticked reads "xxx-x".
    static QString ticks(const PositionCheckList *list)
    {
        QString marks;
        for (int i = 0; i < list->count(); ++i)
            marks += list->item(i)->checkState() == Qt::Checked ? u'x' : u'-';
        return marks;
    }

    // Reads the seven keys in a fixed order from the kind's ini file in the lottery folder. A key
    // that was never written reads "absent", so an untouched file or section shows as seven
    // "absent" values.
    QStringList settings(const QString &file, const QString &section) const
    {
        const IniFile ini(g_sLotteryPath + file);
        QStringList values;
        for (const char *key : {"fromdate", "todate", "pos0", "pos1", "pos2", "pos3", "pos4"})
            values.append(ini.readString(section, key, QStringLiteral("absent")));
        return values;
    }

    // Closes the report window whenever it shows, as the user would.
    static void closeReportWhenShown()
    {
        // The timer is parented to frmMaim, so it is freed with the main window even if the report
        // never appears. It polls every 50 ms and deletes itself only after it has closed the
        // report.
        auto *closer = new QTimer(frmMaim);
        connect(closer, &QTimer::timeout, closer, [closer] {
            if (filterrepForm->isVisible()) {
                filterrepForm->close();
                closer->deleteLater();
            }
        });
        closer->start(50);
    }

private slots:
    void historyDrawingsAreStoredAndOpenAgainAsStored()
    {
        start();
        // The default range needs more than 20 drawings; otherwise the index checks below would
        // not hold.
        const DrawingsFile drawings = DrawingsFile::read(g_sDrawingsFile, g_iMaxNumber);
        const int lines = int(drawings.count());
        QVERIFY(lines > 20);
        QVERIFY(openDialog(38, [&](Tadv3Form *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Delete History Drawings"));
            QVERIFY(dialog->Label5->isVisible());
            QVERIFY(!dialog->RzEdit1->isVisible());
            QVERIFY(!dialog->StatisticBitBtn->isVisible());
            // The last 20 drawings and the drawn positions when nothing was saved.
            QCOMPARE(dialog->fromComboBox->count(), lines);
            // With nothing saved, "from" sits 20 lines before the end and "to" on the last line,
            // so the list holds exactly 20 drawings.
            QCOMPARE(dialog->fromComboBox->currentIndex(), lines - 20);
            QCOMPARE(dialog->toComboBox->currentIndex(), lines - 1);
            QCOMPARE(dialog->conListBox->count(), 20);
            QCOMPARE(ticks(dialog->seposCheckList), QStringLiteral("xxxx-"));

            // Moving "from" to lines - 3 narrows the list to the last three drawings. Unticking
            // item 1 leaves items 0, 2 and 3 ticked, which are stored one-based as "1 3 4".
            dialog->fromComboBox->setCurrentIndex(lines - 3);
            dialog->seposCheckList->item(1)->setCheckState(Qt::Unchecked);
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        }));
        // The memo joins each listed drawing with '|' and ends with the ticked positions. The
        // settings mirror this: fromdate lines - 3, todate lines - 1, and pos0 to pos4 as 1 0 1 1
        // 0.
        const QString stored = drawings.numbersText(lines - 3) + u'|' + drawings.numbersText(lines - 2) + u'|'
            + drawings.numbersText(lines - 1) + QStringLiteral("|1 3 4");
        QCOMPARE(field(38, QStringLiteral("Condition_Memo")), stored);
        QCOMPARE(field(38, QStringLiteral("Condition")), QStringLiteral("......"));
        QCOMPARE(settings(QStringLiteral("Delete History Drawings.ini"), QStringLiteral("DHD")),
                 (QStringList {QString::number(lines - 3), QString::number(lines - 1), "1", "0", "1", "1", "0"}));
        // The grid's cell editor shows the new Condition text too, not only the table.
        QCOMPARE(frmMaim->condDBEditEh->text(), QStringLiteral("......"));

        // Opened again: the saved range and positions; Close keeps the row.
        QVERIFY(openDialog(38, [&](Tadv3Form *dialog) {
            QCOMPARE(dialog->fromComboBox->currentIndex(), lines - 3);
            QCOMPARE(dialog->conListBox->count(), 3);
            QCOMPARE(ticks(dialog->seposCheckList), QStringLiteral("x-xx-"));
            // Emptying the list and then pressing Cancel must discard the change, which the
            // unchanged memo below confirms.
            QTest::mouseClick(dialog->delallBitBtn, Qt::LeftButton);
            QTest::mouseClick(dialog->BitBtnCnacel, Qt::LeftButton);
        }));
        QCOMPARE(field(38, QStringLiteral("Condition_Memo")), stored);

        // An emptied list stores the positions alone; no position, a memo ending in "|".
        QVERIFY(openDialog(38, [](Tadv3Form *dialog) {
            // With every drawing deleted, Ok stores only the positions part, with no '|' before
            // it.
            QTest::mouseClick(dialog->delallBitBtn, Qt::LeftButton);
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
        }));
        QCOMPARE(field(38, QStringLiteral("Condition_Memo")), QStringLiteral("1 3 4"));
        QVERIFY(openDialog(38, [](Tadv3Form *dialog) {
            // On reopening, the list holds the drawings of the saved range again. Clearing the
            // positions therefore yields the last drawing followed by an empty positions part
            // after '|'.
            QTest::mouseClick(dialog->clearBitBtn, Qt::LeftButton);
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
        }));
        QVERIFY(field(38, QStringLiteral("Condition_Memo")).endsWith(drawings.numbersText(lines - 1) + u'|'));
        // None of these steps may raise a message box.
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void hotAndColdNumbersAreStoredWithTheirRuleAndOpenAsStored()
    {
        start();
        QString hot;
        QString cold;
        QVERIFY(openDialog(39, [&](Tadv3Form *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Hot-Cold Filter"));
            // This kind hides Label5 and shows the hot-cold controls. QVERIFY2 names whichever
            // control is not visible.
            QVERIFY(!dialog->Label5->isVisible());
            for (QWidget *control : std::initializer_list<QWidget *> {
                     dialog->Label6, dialog->tjLabel, dialog->Label7, dialog->tjLabel2, dialog->RzEdit1,
                     dialog->RzEdit2, dialog->StatisticBitBtn, dialog->fconditionEdit, dialog->fconditionEdit2})
                QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
            // A row without a memo opens with empty numbers until the range changes.
            QCOMPARE(dialog->RzEdit1->text(), QString());
            QCOMPARE(dialog->conListBox->count(), 20);
            // Starting ten lines before the end narrows the range to ten drawings, which fills the
            // hot and cold boxes with three numbers each.
            dialog->fromComboBox->setCurrentIndex(dialog->fromComboBox->count() - 10);
            hot = dialog->RzEdit1->text();
            cold = dialog->RzEdit2->text();
            QCOMPARE(hot.split(u' ').size(), 3);
            QCOMPARE(cold.split(u' ').size(), 3);
            dialog->fconditionEdit->setText(QStringLiteral("1-2"));
            dialog->fconditionEdit2->setText(QStringLiteral("0-1"));
            dialog->seposCheckList->item(3)->setCheckState(Qt::Unchecked);
            // The boxes are read again after the range texts and ticks change, because the memo
            // must hold what they show when Ok is pressed.
            hot = dialog->RzEdit1->text();
            cold = dialog->RzEdit2->text();
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
        }));
        // Each half is the numbers, the ticked positions in brackets with a trailing space, and
        // the range in brackets, ending in '|'. Unticking item 3 leaves "1 2 3 ".
        QCOMPARE(field(39, QStringLiteral("Condition_Memo")),
                 hot + QStringLiteral("[1 2 3 ][1-2]|") + cold + QStringLiteral("[1 2 3 ][0-1]|$1AND"));
        QCOMPARE(field(39, QStringLiteral("Condition")), QStringLiteral("......"));
        const int lines = int(DrawingsFile::read(g_sDrawingsFile, g_iMaxNumber).count());
        // The HCF section stores from lines - 10 and to lines - 1, then the ticks 1 1 1 0 0 after
        // item 3 was cleared.
        QCOMPARE(settings(QStringLiteral("Hot-Cold Filter.ini"), QStringLiteral("HCF")),
                 (QStringList {QString::number(lines - 10), QString::number(lines - 1), "1", "1", "1", "0", "0"}));
        // The other kind's settings are its own.
        QCOMPARE(settings(QStringLiteral("Delete History Drawings.ini"), QStringLiteral("DHD"))[0],
                 QStringLiteral("absent"));

        // Opened again: the stored numbers and counts as the row holds them, the range and ticks as saved.
        DataMod->QueFilters->updateRow(
            rowOfTag(39),
            {{QStringLiteral("Condition_Memo"), QStringLiteral("01 05 07[1 2 3 ][1-2]|09 04 02[1 2 3 ][0-1]|$1AND")}});
        QVERIFY(openDialog(39, [&](Tadv3Form *dialog) {
            QCOMPARE(dialog->RzEdit1->text(), QStringLiteral("01 05 07"));
            QCOMPARE(dialog->fconditionEdit->text(), QStringLiteral("1-2"));
            QCOMPARE(dialog->RzEdit2->text(), QStringLiteral("09 04 02"));
            QCOMPARE(dialog->fconditionEdit2->text(), QStringLiteral("0-1"));
            QCOMPARE(dialog->conListBox->count(), 10);
            QCOMPARE(ticks(dialog->seposCheckList), QStringLiteral("xxx--"));
        }));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void statisticShowsTheHotColdPageAndOutlivesTheDialog()
    {
        start();
        QVERIFY(openDialog(39, [](Tadv3Form *dialog) {
            // The statistic window must open on page 3 and be owned by frmMaim, not by the dialog.
            // That is why it is still visible after openDialog rejects the dialog.
            QTest::mouseClick(dialog->StatisticBitBtn, Qt::LeftButton);
            QVERIFY(g_bStatisticOpen);
            QCOMPARE(statisticForm->RzPageControl->currentIndex(), 3);
            QVERIFY(statisticForm->parent() == frmMaim);
        }));
        QVERIFY(statisticForm && statisticForm->isVisible());
        statisticForm->close();
    }

    void aRowThatCannotBeStoredKeepsTheDialogOpen()
    {
        start();
        const QString before = field(39, QStringLiteral("Condition_Memo"));
        QSqlQuery(DataMod->daConnect->database()).exec(QStringLiteral("PRAGMA query_only = ON"));
        QVERIFY(openDialog(39, [](Tadv3Form *dialog) {
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
            QVERIFY(dialog->isVisible());
        }));
        QSqlQuery(DataMod->daConnect->database()).exec(QStringLiteral("PRAGMA query_only = OFF"));
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(field(39, QStringLiteral("Condition_Memo")), before);
    }

    // Both filters set in the dialog over three drawings, then a run over a small pool.
    void aRunKeepsTheTicketsThatPassBothStoredFilters()
    {
        writeDrawings(QStringLiteral("New_York_Midday_Pick-4.dat"),
                      {QStringLiteral("1/1/2026 1 2 3 4"), QStringLiteral("1/2/2026 1 2 5 6"),
                       QStringLiteral("1/3/2026 1 7 8 9")});
        start();
        QVERIFY(openDialog(38, [](Tadv3Form *dialog) {
            // With only three drawings the 20-line default has no valid start, so no item is
            // selected.
            QCOMPARE(dialog->fromComboBox->currentIndex(), -1); // fewer than 20 drawings
            dialog->fromComboBox->setCurrentIndex(0);
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
        }));
        // Positions 1 to 4 are ticked by default, so the memo ends in "1 2 3 4" after the three
        // drawings.
        QCOMPARE(field(38, QStringLiteral("Condition_Memo")), QStringLiteral("1 2 3 4|1 2 5 6|1 7 8 9|1 2 3 4"));
        QVERIFY(openDialog(39, [](Tadv3Form *dialog) {
            dialog->fromComboBox->setCurrentIndex(0);
            // 1 three times, 2 twice, 3 to 9 once, 0 never.
            QCOMPARE(dialog->RzEdit1->text(), QStringLiteral("01 02 03"));
            QCOMPARE(dialog->RzEdit2->text(), QStringLiteral("00 09 08"));
            // A ticket then passes the hot-cold filter with one to four of 01 02 03 and none of 00
            // 09 08.
            dialog->fconditionEdit->setText(QStringLiteral("1-4"));
            dialog->fconditionEdit2->setText(QStringLiteral("0"));
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
        }));

        // Every filter is unticked first, so only the two rows tagged 38 and 39 take part in the
        // run.
        DataQuery *all = DataMod->tmpQuery;
        all->setSql(QStringLiteral("update Filters set Checked = '0'"));
        all->execSql();
        all->setSql(
            QStringLiteral("update Filters set Checked = '1' where Condition_Tag = '38' or Condition_Tag = '39'"));
        all->execSql();
        // Called directly after the table update, as switching pages would call it.
        frmMaim->RzPageControl2Change();
        frmMaim->ComboRight->setCurrentText(QStringLiteral("AND"));

        loadText("1 2 3 4\r\n1 5 6 7\r\n4 5 6 7\r\n1 2 0 4\r\n3 3 5 5\r\n1 7 8 9\r\n");
        QCOMPARE(iz_Count, 6);
        MessageBox::clearShown();
        // The answer No to "Delete all failed lines ?" keeps the failing tickets in QueTickets, so
        // all six rows can be read back with their marks.
        MessageBox::setNextAnswer(MessageBox::IdNo);
        // This is armed before the click, so the report window shown by the run is closed without
        // a user.
        closeReportWhenShown();
        QTest::mouseClick(frmMaim->BitBtnFiltering, Qt::LeftButton);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("Delete all failed lines ?"));

        QMap<QString, QString> verdicts;
        // Tag holds "x" for a ticket that failed a filter and " " for one that passed.
        for (int row = 0; row < DataMod->QueTickets->recordCount(); ++row)
            verdicts.insert(DataMod->QueTickets->text(row, QStringLiteral("Tickets")),
                            DataMod->QueTickets->text(row, QStringLiteral("Tag")));
        const QMap<QString, QString> expected = {
            {"1 2 3 4", "x"}, // a past drawing
            {"1 5 6 7", " "}, // one hot number, no cold one
            {"4 5 6 7", "x"}, // no hot number
            {"1 2 0 4", "x"}, // a cold number
            {"3 3 5 5", " "}, // hot numbers twice, no cold one
            {"1 7 8 9", "x"}, // a past drawing, and cold numbers
        };
        QCOMPARE(verdicts, expected);
    }
};

QTEST_MAIN(DrawingsFilterDialogTest)
#include "test_drawings_filter_dialog.moc"
