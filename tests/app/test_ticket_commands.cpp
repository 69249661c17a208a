// The ticket commands of the ticket grid's menu, menu Tickets and the tickets
// tab: tickets files and text files to and from the pool, tickets from the
// past drawings, adding, deleting and sorting tickets, the numbers frequency,
// clearing the pool and the menu's enabling, on a program folder made from
// the build's.

#include "FileDialog.h"
#include "MainWindowTest.h"
#include "MenuChoice.h"
#include "ModalDialog.h"
#include "U_FilterRepForm.h"
#include "U_NumbersFrequency.h"
#include "U_PrintForm.h"
#include "U_UumberStat.h"
#include "U_formateexp.h"
#include "U_random.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

// Drives the main window's ticket commands through their buttons, menu entries and actions, then
// checks the pool file's bytes, the page and total labels, the grid's rows and the messages shown.
// The pool file is stored with each number followed by "k", each line ended by "tw" and the file
// ended by "p", as the compared bytes show. MessageBox and FileDialog are scripted before each
// command: queued answers and file names stand in for a user, and MessageBox::shown() records what
// was said. Modal windows are handled by zero-delay timers that fire inside the modal loop the
// command starts.
class TicketCommandsTest : public MainWindowTest
{
    Q_OBJECT

public:
    // Passes Start::BeforeEachTest to the base, so each slot begins from what the base sets up at
    // that point rather than from the previous slot's pool.
    TicketCommandsTest()
        : MainWindowTest(Start::BeforeEachTest)
    { }

private:
    QString poolFile() const { return folder().file(QStringLiteral("Data/Tickets.Txt")); }
    QByteArray pool() const { return folder().read(QStringLiteral("Data/Tickets.Txt")); }
    // Reads a field of the given row on the grid's current page, so row numbers count from the top
    // of that page, not from the start of the pool.
    static QString cell(int row, const QString &field) { return DataMod->QueTickets->text(row, field); }
    static QString ticket(int row) { return cell(row, QStringLiteral("Tickets")); }

    // The one message the command showed, or an empty text.
    static QString onlyMessage(const std::function<void()> &command)
    {
        // Clears earlier messages first, so only those raised by this command are counted.
        MessageBox::clearShown();
        command();
        // Zero messages and more than one both give an empty text, so a caller comparing against
        // an expected text also proves that exactly one message appeared.
        return MessageBox::shown().size() == 1 ? MessageBox::shown()[0].text : QString();
    }

    // Runs the command while the modal dialog it opens is handled by inDialog.
    template<typename Dialog>
    static void withDialog(const std::function<void(Dialog *)> &inDialog, const std::function<void()> &command)
    {
        bool handled = false;
        // The zero-delay timer cannot fire until command enters the dialog's modal event loop, so
        // activeModalWidget is then the dialog. A failing QVERIFY only leaves this lambda, which
        // is why handled is checked afterwards.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            inDialog(dialog);
            handled = true;
        });
        command();
        // Fails when the command returned without opening a dialog that the timer could see.
        QVERIFY(handled);
    }

    // Whether the command opens a modal Dialog, which is then closed; global
    // names the dialog while it is open.
    template<typename Dialog> static bool opensDialog(Dialog *const &global, const std::function<void()> &command)
    {
        bool opened = false;
        // A timer of this call: when no dialog opens, it must not fire later.
        QTimer handler;
        handler.setSingleShot(true);
        QObject::connect(&handler, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Compares the global pointer with the active modal window, so a dialog of the right
            // class that is not the one the global names still counts as not opened.
            opened = global == dialog;
            dialog->close();
        });
        // Started before command: if the command opens no modal loop, it returns before any event
        // is processed and the timer is destroyed with this frame, unfired.
        handler.start(0);
        command();
        return opened;
    }

    static void addTicket(const QString &text, bool ok = true)
    {
        withDialog<TrandomForm>(
            [&](TrandomForm *dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Add a Ticket"));
                QCOMPARE(dialog->Label1->text(), QStringLiteral("Please inpute your numbers:"));
                QCOMPARE(dialog->Label2->text(), QStringLiteral("Formate: 4 7 13 16 6 52"));
                dialog->Edit1->setText(text);
                // Clicking BitBtnOk or BitBtnCnacel ends the dialog's modal loop, letting the
                // clicked RzBitBtn12 return to withDialog.
                QTest::mouseClick(ok ? dialog->BitBtnOk : dialog->BitBtnCnacel, Qt::LeftButton);
            },
            [] { QTest::mouseClick(frmMaim->RzBitBtn12, Qt::LeftButton); });
    }

    static QString frequencyMemo()
    {
        QString text;
        withDialog<TfrequencyForm>(
            [&](TfrequencyForm *dialog) {
                text = dialog->Memo->toPlainText();
                // The memo's cursor must sit at position 0, so the window opens scrolled to the
                // top of the list.
                QCOMPARE(dialog->Memo->textCursor().position(), 0);
                // Closing here ends the modal loop that StatNumbersCont1's trigger started; text
                // is captured before that.
                dialog->close();
            },
            [] { frmMaim->action(QStringLiteral("StatNumbersCont1"))->trigger(); });
        return text;
    }

private slots:
    void aTicketsFileIsACopyOfThePoolUnderTheChosenName()
    {
        generateAll();
        // The ".Tck" extension is added unless the chosen name already ends with it in that exact
        // case: "week.tck" becomes "week.tck.Tck", while "month.Tck" is kept as it is.
        const QList<QPair<QString, QString>> names = {
            {QStringLiteral("week"), QStringLiteral("week.Tck")},
            {QStringLiteral("week.tck"), QStringLiteral("week.tck.Tck")},
            {QStringLiteral("month.Tck"), QStringLiteral("month.Tck")},
        };
        for (const auto &[chosen, saved] : names) {
            FileDialog::setNextFileName(folder().file(chosen));
            QTest::mouseClick(frmMaim->RzBitBtn6, Qt::LeftButton);
            QCOMPARE(frmMaim->expSaveDialog.filter(), QStringLiteral("Tickets file(*.Tck)|*.Tck"));
            // Each saved file must match the pool byte for byte, so saving copies the file rather
            // than writing it again.
            QCOMPARE(folder().read(saved), pool());
        }

        // Loading brings the file back whole, in place of another pool.
        const QByteArray saved = pool();
        loadText("1 2 3\r\n");
        // A one-line text file leaves iz_Count at 1, which proves that loading week.Tck really
        // replaced this different pool.
        QCOMPARE(iz_Count, 1);
        FileDialog::setNextFileName(folder().file(QStringLiteral("week.Tck")));
        QTest::mouseClick(frmMaim->RzBitBtn8, Qt::LeftButton);
        QCOMPARE(frmMaim->impOpenDialog.filter(), QStringLiteral("Tickets file(*.Tck)|*.Tck"));
        QCOMPARE(pool(), saved);
        // 10000 tickets over 100 pages makes 100 tickets a page, the same size the other slots
        // rely on.
        QCOMPARE(frmMaim->LabelPage->text(), QStringLiteral("Total: 100 Pages."));
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: 10000 Tickets."));
        QCOMPARE(ticket(0), QStringLiteral("0 0 0 0"));

        // A file that is no pool becomes the pool as it is.
        folder().write(QStringLiteral("notes.Tck"), "1 2 3\r\n");
        FileDialog::setNextFileName(folder().file(QStringLiteral("notes.Tck")));
        frmMaim->action(QStringLiteral("LoadTicketsFile2"))->trigger();
        QCOMPARE(pool(), QByteArray("1 2 3\r\n"));
        // The pool holds no "k"/"tw"/"p" marks, so nothing is counted as a ticket: zero pages and
        // zero tickets, though the file is copied unchanged.
        QCOMPARE(i_TotalPage, 0);
        QCOMPARE(iz_Count, 0);

        // Cancelled, or without a pool to save, nothing is written or said.
        QFile::remove(poolFile());
        MessageBox::clearShown();
        // An empty queued name stands for a cancelled save dialog.
        FileDialog::setNextFileName(QString());
        frmMaim->action(QStringLiteral("SaveTicketsFile1"))->trigger();
        FileDialog::setNextFileName(folder().file(QStringLiteral("empty")));
        frmMaim->action(QStringLiteral("SavetoTicketsFile1"))->trigger();
        // With the pool file removed, the second save must not create "empty.Tck".
        QVERIFY(!QFile::exists(folder().file(QStringLiteral("empty.Tck"))));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // A copy that fails is said so; the old file stays as it was.
    void aFailedCopyIsReportedAndChangesNothing()
    {
        generateAll();
        const QByteArray before = pool();
        const QString nowhere = folder().file(QStringLiteral("no such folder/week"));
        FileDialog::setNextFileName(nowhere);
        // The chosen folder does not exist, so the copy fails; the message quotes the pool path
        // and the target with ".Tck" already added.
        const QString saveMessage = onlyMessage([] { QTest::mouseClick(frmMaim->RzBitBtn6, Qt::LeftButton); });
        QVERIFY2(saveMessage.startsWith(QStringLiteral("Cannot copy \"") + poolFile() + QStringLiteral("\" to \"")
                                        + nowhere + QStringLiteral(".Tck\".")),
                 qPrintable(saveMessage));
        // A failed copy must not create the missing folder as a side effect.
        QVERIFY(!QFileInfo::exists(folder().file(QStringLiteral("no such folder"))));

        const QString missing = folder().file(QStringLiteral("missing.Tck"));
        FileDialog::setNextFileName(missing);
        const QString loadMessage = onlyMessage([] { QTest::mouseClick(frmMaim->RzBitBtn8, Qt::LeftButton); });
        // Loading a file that is not there fails in the same copy step, now with the missing file
        // as the source.
        QVERIFY2(loadMessage.startsWith(QStringLiteral("Cannot copy \"") + missing), qPrintable(loadMessage));
        QCOMPARE(pool(), before);
        // Only Tickets.Txt may remain in Data, so a failed load leaves no partial or temporary
        // copy beside the pool.
        QCOMPARE(QDir(folder().file(QStringLiteral("Data"))).entryList({QStringLiteral("Tickets*")}, QDir::Files),
                 QStringList {QStringLiteral("Tickets.Txt")});
    }

    void textFilesCarryTheNumbersWithoutMarks()
    {
        loadText("3 7 1\r\n\r\n0 5 5\r\n");
        QCOMPARE(frmMaim->impOpenDialog.filter(), QStringLiteral("Txt file(*.Txt)|*.Txt"));
        // Three lines, the middle one empty: "3 7 1" becomes "3k7k1ktw", the empty line becomes a
        // lone "tw", and "p" closes the file.
        QCOMPARE(pool(), QByteArray("3k7k1ktwtw0k5k5ktwp"));
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: 3 Tickets."));
        QCOMPARE(ticket(0), QStringLiteral("3 7 1"));

        const QList<QPair<QString, QString>> names = {
            {QStringLiteral("out"), QStringLiteral("out.Txt")},
            {QStringLiteral("out.txt"), QStringLiteral("out.txt.Txt")},
            {QStringLiteral("out2.Txt"), QStringLiteral("out2.Txt")},
        };
        for (const auto &[chosen, saved] : names) {
            FileDialog::setNextFileName(folder().file(chosen));
            frmMaim->action(QStringLiteral("SaveToTxtFile1"))->trigger();
            QCOMPARE(frmMaim->expSaveDialog.filter(), QStringLiteral("Txt file(*.Txt)|*.Txt"));
            // Exporting writes each number followed by a space and ends each line with CRLF, so
            // the empty middle line returns as a bare CRLF.
            QCOMPARE(folder().read(saved), QByteArray("3 7 1 \r\n\r\n0 5 5 \r\n"));
        }

        // An empty pool cannot be exported; without a pool no dialog opens.
        folder().write(QStringLiteral("Data/Tickets.Txt"), "");
        FileDialog::setNextFileName(folder().file(QStringLiteral("none")));
        // With an empty pool file and "none" queued, LoadFromTxtFile2 reports "Read File Error!"
        // as its single message.
        QCOMPARE(onlyMessage([] { frmMaim->action(QStringLiteral("LoadFromTxtFile2"))->trigger(); }),
                 QStringLiteral("Read File Error!"));
        QFile::remove(poolFile());
        FileDialog::setNextFileName(folder().file(QStringLiteral("none2")));
        QCOMPARE(onlyMessage([] { frmMaim->action(QStringLiteral("SaveToTxtFile1"))->trigger(); }), QString());
        // No dialog opened, so the queued name is still waiting; it is cleared so that a later
        // dialog in this test does not take it.
        QVERIFY(FileDialog::hasQueuedFileNames());
        FileDialog::clearQueuedFileNames();
        QVERIFY(!QFile::exists(folder().file(QStringLiteral("none2.Txt"))));
    }

    void everyDrawingBecomesATicket()
    {
        QStringList lines;
        for (int i = 0; i < 250; ++i)
            lines.append(QStringLiteral("  1/%1/2026 %2 %3 0 9  ").arg(i % 28 + 1).arg(i % 10).arg((i + 3) % 10));
        writeDrawings(QFileInfo(g_sDrawingsFile).fileName(), lines);
        generateAll();
        // Moving to page 2 first shows that loading drawings returns to page 1.
        QTest::mouseClick(frmMaim->BitBtnNext, Qt::LeftButton);
        frmMaim->action(QStringLiteral("LoadDrawings2"))->trigger();
        // 250 tickets at 100 a page fill 3 pages, the last holding 50.
        QCOMPARE(frmMaim->LabelPage->text(), QStringLiteral("Total: 3 Pages."));
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: 250 Tickets."));
        QCOMPARE(g_iCurrentPage, 1);
        QCOMPARE(ticket(0), QStringLiteral("0 3 0 9"));
        QCOMPARE(ticket(99), QStringLiteral("9 2 0 9"));
        // A ticket made from a drawing carries the blank tag.
        QCOMPARE(cell(0, QStringLiteral("Tag")), QStringLiteral(" "));

        // A line the pool's format cannot hold is refused whole; the pool stays.
        const QByteArray before = pool();
        writeDrawings(QFileInfo(g_sDrawingsFile).fileName(),
                      {QStringLiteral("1/1/2026 1 2 3 4"), QStringLiteral("1/2/2026 1 k 3 4")});
        QCOMPARE(onlyMessage([] { frmMaim->action(QStringLiteral("LoadDrawings1"))->trigger(); }),
                 QStringLiteral("Line 2 cannot become a ticket: it holds \"k\", which the ticket file reserves."));
        QCOMPARE(pool(), before);
        // Refusing the drawings leaves no tmp* file in the program folder.
        QCOMPARE(QDir(folder().path()).entryList({QStringLiteral("tmp*")}), QStringList());

        // Without a drawings file nothing happens.
        QFile::remove(g_sDrawingsFile);
        QCOMPARE(onlyMessage([] { frmMaim->action(QStringLiteral("LoadDrawings1"))->trigger(); }), QString());
        QCOMPARE(pool(), before);
    }

    void addedTicketsGoAtTheEndAndLeaveTheTotalsAsTheyWere()
    {
        loadText(QByteArray("1 2 3 4\r\n").repeated(250));
        // Two clicks on BitBtnNext reach page 3, which holds the last 50 of the 250 tickets.
        QTest::mouseClick(frmMaim->BitBtnNext, Qt::LeftButton);
        QTest::mouseClick(frmMaim->BitBtnNext, Qt::LeftButton);
        addTicket(QStringLiteral(" 7 3 9 "));
        // Surrounding spaces are dropped, so " 7 3 9 " is stored as "7k3k9ktw", placed just before
        // the closing "p".
        QVERIFY(pool().endsWith("1k2k3k4ktw7k3k9ktwp"));
        QCOMPARE(g_iCurrentPage, 3);
        // The new ticket appears as the 51st row of the current page, yet the total label still
        // reads 250 because adding does not recount.
        QCOMPARE(DataMod->QueTickets->recordCount(), 51);
        QCOMPARE(ticket(50), QStringLiteral("7 3 9"));
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: 250 Tickets."));

        // Cancel adds nothing; a text that is no number list adds nothing and is said so.
        const QByteArray before = pool();
        addTicket(QStringLiteral("7 3 9"), false);
        QCOMPARE(pool(), before);
        MessageBox::clearShown();
        // "x" is not a number, so the one message is the refusal and the pool keeps its bytes.
        addTicket(QStringLiteral("7 x 9"));
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(pool(), before);

        // A ticket is not added to an empty pool.
        QFile::remove(poolFile());
        MessageBox::clearShown();
        addTicket(QStringLiteral("7 3 9"));
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("Read File Error!"));
        // Adding to a missing pool must not create the file.
        QVERIFY(!QFile::exists(poolFile()));
    }

    void deletingRemovesTheTicketUnderTheCursor()
    {
        generateAll();
        QTest::mouseClick(frmMaim->BitBtnNext, Qt::LeftButton);
        // On page 2, row 2 is pool ticket 102, shown as "0 1 0 2".
        QCOMPARE(ticket(2), QStringLiteral("0 1 0 2"));
        // Selecting column 1 of row 2 makes it the current record that RzBitBtn9 deletes.
        frmMaim->DBGridEhTickets->setCurrentIndex(frmMaim->DBGridEhTickets->model()->index(2, 1));

        const QByteArray before = pool();
        // Answering No must leave the pool byte-identical.
        MessageBox::setNextAnswer(MessageBox::IdNo);
        QTest::mouseClick(frmMaim->RzBitBtn9, Qt::LeftButton);
        QCOMPARE(pool(), before);

        MessageBox::clearShown();
        MessageBox::setNextAnswer(MessageBox::IdYes);
        QTest::mouseClick(frmMaim->RzBitBtn9, Qt::LeftButton);
        QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("Delete current line?"));
        QCOMPARE(MessageBox::shown()[0].caption, QStringLiteral("Delete ?"));
        QCOMPARE(MessageBox::shown()[0].flags, unsigned(MessageBox::YesNo | MessageBox::IconInformation));
        // Exactly one stored ticket disappears: "0k1k0k2ktw" is 10 bytes.
        QCOMPARE(pool().size(), before.size() - 10);
        QCOMPARE(g_iCurrentPage, 2);
        QCOMPARE(ticket(1), QStringLiteral("0 1 0 1"));
        // The rows below move up: row 2 now holds ID 103, and row 99 holds the first ticket of the
        // next page, "0 2 0 0". The page stays 2 and the total label is not recounted.
        QCOMPARE(cell(2, QStringLiteral("ID")), QStringLiteral("103"));
        QCOMPARE(ticket(2), QStringLiteral("0 1 0 3"));
        QCOMPARE(ticket(99), QStringLiteral("0 2 0 0"));
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: 10000 Tickets."));

        // With no row on the page nothing is deleted.
        folder().write(QStringLiteral("Data/Tickets.Txt"), "");
        // Refreshing shows the now empty pool, so the page has no current row for the delete
        // command to use.
        frmMaim->RefreshTicketView();
        MessageBox::setNextAnswer(MessageBox::IdYes);
        QTest::mouseClick(frmMaim->RzBitBtn9, Qt::LeftButton);
        QCOMPARE(pool(), QByteArray());
    }

    void sortingOrdersEveryTicketAndKeepsItsMark()
    {
        loadText("9 3 7 1\r\n5 4\r\n");
        frmMaim->action(QStringLiteral("ArraySmallBig2"))->trigger();
        // Each ticket's numbers are sorted in ascending order on their own line, "9 3 7 1" to "1 3
        // 7 9"; the order of the tickets does not change.
        QCOMPARE(pool(), QByteArray("1k3k7k9ktw4k5ktwp"));
        QCOMPARE(ticket(0), QStringLiteral("1 3 7 9"));
        QCOMPARE(ticket(1), QStringLiteral("4 5"));
    }

    void theFrequencyWindowListsTheNumbersMostFrequentFirst()
    {
        loadText("1 2 3\r\n3\r\n");
        // The separator line under the header is 77 "=" characters.
        const QString equals(77, u'=');
        QCOMPARE(frequencyMemo(),
                 QStringLiteral("\nThe numbers appears times (Big->Small): \n Numbers: 03 01 02 \n") + equals
                     + QStringLiteral("\n 03: 2  \n 01: 1  \n 02: 1  "));
        QFile::remove(poolFile());
        // Without a pool the header and separator still appear, with no numbers.
        QCOMPARE(frequencyMemo(), QStringLiteral("\nThe numbers appears times (Big->Small): \n Numbers: \n") + equals);
    }

    void clearingDeletesThePool()
    {
        generateAll();
        MessageBox::setNextAnswer(MessageBox::IdNo);
        QTest::mouseClick(frmMaim->RzBitBtn10, Qt::LeftButton);
        QVERIFY(QFile::exists(poolFile()));
        // shown() was not cleared, so the confirmation is looked up as the last message.
        QCOMPARE(MessageBox::shown().last().text, QStringLiteral("Clear All Tickets? "));

        MessageBox::setNextAnswer(MessageBox::IdYes);
        frmMaim->action(QStringLiteral("ClearTickets2"))->trigger();
        QVERIFY(!QFile::exists(poolFile()));
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: 0 Tickets."));
        QVERIFY(DataMod->QueTickets->isEmpty());

        // A pool that cannot be deleted is said so.
        QVERIFY(QDir().mkpath(poolFile() + QStringLiteral("/inside")));
        MessageBox::clearShown();
        MessageBox::setNextAnswer(MessageBox::IdYes);
        frmMaim->action(QStringLiteral("ClearTickets1"))->trigger();
        // Two messages: the Yes/No confirmation, then the failure naming the pool path.
        QCOMPARE(MessageBox::shown().size(), 2);
        QVERIFY(
            MessageBox::shown()[1].text.startsWith(QStringLiteral("Cannot delete the ticket file \"") + poolFile()));
        // The failed clear leaves the folder where it was.
        QVERIFY(QFileInfo(poolFile()).isDir());
    }

    void printingAnEmptyPageSaysSo()
    {
        // No pool has been loaded in this slot, so the page is empty when printing is asked for
        // directly.
        QCOMPARE(onlyMessage([] { frmMaim->BitBtnPrintClick(); }), QStringLiteral("Tickets is emptry!"));
        QCOMPARE(MessageBox::shown()[0].caption, QStringLiteral("Information"));
        QCOMPARE(MessageBox::shown()[0].flags, unsigned(MessageBox::Ok | MessageBox::IconInformation));
        QCOMPARE(MessageBox::shown()[0].owner, frmMaim);
        // The tab's print button also opens no print window on an empty page.
        QVERIFY(!opensDialog(printForm, [] { QTest::mouseClick(frmMaim->RzBitBtn7, Qt::LeftButton); }));
    }

    // Every entry and button of the print, export and statistics commands
    // opens its dialog; the two windows that start-up makes stay unused.
    void theTicketToolsOpenFromEveryPlace()
    {
        // Start-up's export and statistics windows are kept here so the checks below can prove the
        // commands open other windows and never show these.
        TforexpForm *const unusedExport = forexpForm;
        TnumstatForm *const unusedStatistics = numstatForm;
        QVERIFY(unusedExport && !unusedExport->isVisible());
        QVERIFY(unusedStatistics && !unusedStatistics->isVisible());
        loadText("1 2 3\r\n");

        // Each of these action names must open the window that printForm names.
        for (const char *name : {"PrintTickets1", "PrintTickets2", "BtnPrint"})
            QVERIFY2(opensDialog(printForm, [&] { frmMaim->action(QLatin1String(name))->trigger(); }), name);
        // The buttons as a user clicks them: the tab's button, and "Check
        // Winning" on the top bar, which prints too.
        for (QAbstractButton *button :
             {static_cast<QAbstractButton *>(frmMaim->RzBitBtn7), static_cast<QAbstractButton *>(frmMaim->RzBitBtn1)})
            QVERIFY2(opensDialog(printForm, [&] { QTest::mouseClick(button, Qt::LeftButton); }),
                     qPrintable(button->objectName()));
        // BitBtnPrint and the tool bar's Print are hidden: no user reaches
        // them, but they still print.
        QVERIFY(opensDialog(printForm, [] { frmMaim->BitBtnPrint->click(); }));
        // After closing, printForm goes back to null, so every opening made its own window.
        QCOMPARE(printForm, nullptr);

        QVERIFY(opensDialog(forexpForm, [] { frmMaim->action(QStringLiteral("FormateExport1"))->trigger(); }));
        QVERIFY(opensDialog(forexpForm, [] { QTest::mouseClick(frmMaim->RzBitBtn13, Qt::LeftButton); }));
        QVERIFY(opensDialog(numstatForm, [] { frmMaim->action(QStringLiteral("NumbersStatistics1"))->trigger(); }));
        QVERIFY(opensDialog(numstatForm, [] { QTest::mouseClick(frmMaim->RzBitBtn11, Qt::LeftButton); }));
        QVERIFY(!unusedExport->isVisible());
        QVERIFY(!unusedStatistics->isVisible());

        // Export and statistics need no ticket on the page.
        MessageBox::setNextAnswer(MessageBox::IdYes);
        // Clearing empties the page, so the two opens that follow run with no ticket shown.
        frmMaim->action(QStringLiteral("ClearTickets1"))->trigger();
        QVERIFY(DataMod->QueTickets->isEmpty());
        QVERIFY(opensDialog(forexpForm, [] { QTest::mouseClick(frmMaim->RzBitBtn13, Qt::LeftButton); }));
        QVERIFY(opensDialog(numstatForm, [] { QTest::mouseClick(frmMaim->RzBitBtn11, Qt::LeftButton); }));
    }

    // "Menu" over the tickets grid opens each window of its menu with its
    // caption; the filters report is not modal.
    void theTicketsMenuButtonOpensItsWindows_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("caption");
        // Each row holds an action name, the class of the window it opens and that window's title.
        const QString rows[][3] = {
            {"FormateExport1", "TforexpForm", "Formate Export..."},
            {"AddaTicket1", "TrandomForm", "Add a Ticket"},
            {"NumbersStatistics1", "TnumstatForm", "Tickets Numbers Statistics"},
            {"AddBonusNumber1", "TbounsForm", "Add Bouns Numbers"},
            {"StatNumbersCont1", "TfrequencyForm", "Numbers Frequency"},
            {"PrintTickets1", "TprintForm", "Print to Paper"},
            {"ShowLastFilteringReport1", "TfilterrepForm", "Filters Report"},
        };
        for (const auto &row : rows)
            QTest::newRow(qPrintable(row[0])) << row[0] << row[1] << row[2];
    }
    void theTicketsMenuButtonOpensItsWindows()
    {
        QFETCH(QString, entry);
        QFETCH(QString, windowClass);
        QFETCH(QString, caption);
        loadText("1 2 3 4\r\n");
        MessageBox::clearShown();
        QAction *item = frmMaim->action(entry);
        // The filters report is not modal and shows no modal loop, so it is checked through
        // filterrepForm's visibility and closed by hand.
        if (windowClass == QLatin1String("TfilterrepForm")) {
            QVERIFY(chooseFromButtonMenu(frmMaim->MenuButtonThree, item));
            QVERIFY(filterrepForm->isVisible());
            QCOMPARE(filterrepForm->windowTitle(), caption);
            filterrepForm->close();
        } else {
            bool chosen = false;
            // The menu is chosen inside dialogShownBy, which reports the class and caption of the
            // window that appeared.
            const ShownDialog shown
                = dialogShownBy([&] { chosen = chooseFromButtonMenu(frmMaim->MenuButtonThree, item); });
            QVERIFY(chosen);
            QCOMPARE(shown.className, windowClass);
            QCOMPARE(shown.caption, caption);
            // The opened dialog must be gone once the choice returns.
            QVERIFY(!QApplication::activeModalWidget());
        }
        // No entry may raise a message; on failure the first message's text is printed, or an
        // empty text if there was none.
        QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::shown().value(0).text));
    }

    // A right click on a ticket pops the same menu up where it was made.
    void aRightClickOnTheTicketsOffersTheirMenu()
    {
        loadText("1 2 3 4\r\n");
        QTableView *grid = frmMaim->DBGridEhTickets;
        // The centre of the first cell, in viewport coordinates.
        const QPoint at = grid->visualRect(grid->model()->index(0, 0)).center();
        QWidget *top = grid->window();
        // As the windowing system makes it, so that the press brings the context menu.
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, grid->viewport()->mapTo(top, at));
        QMenu *menu = frmMaim->PopupMenu3;
        QVERIFY(menu->isVisible());
        // A point one pixel past the click, in global coordinates, must lie inside the menu, so
        // the menu opened at the cursor.
        QVERIFY(menu->geometry().contains(grid->viewport()->mapToGlobal(at) + QPoint(1, 1)));
        bool chosen = false;
        const ShownDialog shown = dialogShownBy(
            [&] { chosen = chooseInOpenMenu(menu, frmMaim->action(QStringLiteral("FormateExport1"))); });
        QVERIFY(chosen);
        QCOMPARE(shown.className, QStringLiteral("TforexpForm"));
        QCOMPARE(shown.caption, QStringLiteral("Formate Export..."));
    }

    // The grid's menu offers what needs a row only when the page has one;
    // menu Tickets and the tab's buttons are never disabled.
    void theGridMenuFollowsThePage()
    {
        // "Goto Specify Page" is hidden, and a hidden entry reads as disabled.
        const QStringList needRows = {
            QStringLiteral("SavetoTicketsFile1"), QStringLiteral("SaveToTxtFile1"), QStringLiteral("DeleteaTicket1"),
            QStringLiteral("ArraySmallBig1"),     QStringLiteral("CopySelected1"),  QStringLiteral("StatNumbersCont1"),
            QStringLiteral("DeleteTagX1"),        QStringLiteral("DeleteTag1"),     QStringLiteral("ClearTickets1"),
            QStringLiteral("AddBonusNumber1"),
        };
        const QStringList always = {QStringLiteral("LoadTicketsFile1"),         QStringLiteral("LoadDrawings1"),
                                    QStringLiteral("LoadFromTxtFile1"),         QStringLiteral("AddaTicket1"),
                                    QStringLiteral("ShowLastFilteringReport1"), QStringLiteral("FormateExport1"),
                                    QStringLiteral("NumbersStatistics1"),       QStringLiteral("PrintTickets1")};
        // Empty, filled, then empty again, so the entries are shown to turn both on and off.
        for (const bool rows : {false, true, false}) {
            if (rows)
                generateAll();
            else
                folder().write(QStringLiteral("Data/Tickets.Txt"), "");
            frmMaim->RefreshTicketView();
            // Emitting aboutToShow runs the handler that sets the entries' enabled state, as the
            // menu popping up would.
            emit frmMaim->PopupMenu3->aboutToShow();
            for (const QString &name : needRows)
                QVERIFY2(frmMaim->action(name)->isEnabled() == rows, qPrintable(name));
            for (const QString &name : always)
                QVERIFY2(frmMaim->action(name)->isEnabled(), qPrintable(name));
            // Every visible entry of menu Tickets other than separators must be enabled whether
            // the page has rows or not.
            for (QAction *entry : frmMaim->MnuView->actions()) {
                if (entry->isVisible() && !entry->isSeparator())
                    QVERIFY2(entry->isEnabled(), qPrintable(entry->objectName()));
            }
        }
    }
};

QTEST_MAIN(TicketCommandsTest)
#include "test_ticket_commands.moc"
