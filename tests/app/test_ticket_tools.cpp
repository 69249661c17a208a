// The ticket tools on a pool made from the lottery's past drawings: the print
// layout previewed and printed, the formatted export in every layout and the
// ticket number statistics saved, each reading the pool itself and never an
// old copy of it.

#include "FileDialog.h"
#include "FileUtil.h"
#include "MainWindowTest.h"
#include "PrintDialogChoice.h"
#include "Shell.h"
#include "U_PrintForm.h"
#include "U_TicketPrinter.h"
#include "U_UumberStat.h"
#include "U_formateexp.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

class TicketToolsTest : public MainWindowTest
{
    Q_OBJECT

public:
    TicketToolsTest()
        : MainWindowTest(Start::BeforeEachTest)
    { }

private:
    // Runs the command while the modal Dialog it opens is handled by
    // inDialog, then closed; false when no such dialog opened.
    template<typename Dialog>
    static bool inDialog(const std::function<void()> &command, const std::function<void(Dialog *)> &handle)
    {
        // Set only by the timer below and returned, so a command that opens no dialog, or a
        // different kind of modal widget, makes inDialog return false.
        bool opened = false;
        // A timer of this call: when no dialog opens, it must not fire later.
        QTimer handler;
        handler.setSingleShot(true);
        // The lambda captures this frame by reference; that holds because the timer is destroyed
        // when inDialog returns, which also disconnects it.
        QObject::connect(&handler, &QTimer::timeout, [&] {
            // Any other active modal widget, or none at all, is left alone and does not count as
            // opened.
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            handle(dialog);
            // The handler may already have closed the dialog with one of its buttons; closing a
            // visible one lets the command's modal loop end.
            if (dialog->isVisible())
                dialog->close();
        });
        // With a zero interval the timeout runs on the first pass of an event loop, which here is
        // the modal loop the command starts.
        handler.start(0);
        // Blocks until the dialog closes, then returns, so opened has its final value.
        command();
        return opened;
    }

    // An unreadable or absent file gives an empty array, so a later comparison or startsWith fails
    // instead of the test stopping.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A copy of the pool that an older program left in the lottery folder.
    static QString staleCopy() { return g_sLotteryPath + QStringLiteral("tmp.Txt"); }

private slots:
    void init()
    {
        MainWindowTest::init();
        // Every test starts from the pool that this action loads; the count check makes sure the
        // whole pool is there before any tool runs.
        frmMaim->action(QStringLiteral("LoadDrawings1"))->trigger();
        QCOMPARE(iz_Count, 8866);
        QFile stale(staleCopy());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // The marker is written when the file is closed at the end of init; each test compares it
        // afterwards to show that the tool did not write to this file.
        stale.write("9k9k9k9ktwp");
    }

    void cleanup()
    {
        // Turned off before the base cleanup, so a test that redirected printing leaves nothing
        // redirected for the next one.
        TicketPrinter::setTestMode(false);
        MainWindowTest::cleanup();
    }

    void theLayoutIsPreviewedAndPrinted()
    {
        const QString pdf = folder().file(QStringLiteral("printed.pdf"));
        TicketPrinter::setTestMode(true, pdf);
        const bool opened = inDialog<TprintForm>([] { QTest::mouseClick(frmMaim->RzBitBtn7, Qt::LeftButton); },
                                                 [&](TprintForm *dialog) {
                                                     dialog->ComboBox1->setCurrentIndex(3);
                                                     dialog->RzEdit1->setText(QStringLiteral("Midday"));
                                                     dialog->CheckBox3->click();
                                                     QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
                                                     // Both buttons are clicked in this order inside one
                                                     // dialog session; the single Shell record and the
                                                     // PDF checked below come from this sequence.
                                                     QTest::mouseClick(dialog->RzBitBtn2, Qt::LeftButton);
                                                 });
        QVERIFY(opened);
        QVERIFY(MessageBox::shown().isEmpty());
        const QString layout = g_sLotteryPath + QStringLiteral("Tickets_Print.Txt");
        QCOMPARE(Shell::recorded().size(), 1);
        QCOMPARE(Shell::recorded()[0].target, layout);
        QVERIFY(read(pdf).startsWith("%PDF"));

        // 8866 tickets in four columns make 2217 lines, an empty line after every fifth.
        const QList<QByteArray> lines = read(layout).split('\n');
        QCOMPARE(lines.size(), 4 + 2217 + 2217 / 5 + 1);
        // The file uses CRLF, and splitting on '\n' leaves each '\r' in place.
        QCOMPARE(lines[1], QByteArray("           Midday\r"));
        QCOMPARE(lines[4], QByteArray("    1. 4 0 8 6       2. 8 5 1 9       3. 1 5 4 5       4. 6 8 7 4   \r"));
        // Size minus 2 skips the empty piece after the final newline, which leaves the short last
        // line holding the two remaining tickets.
        QCOMPARE(lines[lines.size() - 2], QByteArray(" 8865. 9 4 8 1    8866. 5 0 8 1   \r"));
        QCOMPARE(read(staleCopy()), QByteArray("9k9k9k9ktwp"));
    }

    // A user with no printer chooses the PDF file output in "Select Printer"
    // and prints: every page of the layout reaches the file.
    void printingGoesToThePrinterChosen()
    {
        // Test mode runs with no file of its own here, so the PDF checked below can only come from
        // the printer picked in the print dialog.
        TicketPrinter::setTestMode(true, QString());
        const QString pdf = folder().file(QStringLiteral("tickets.pdf"));
        int pages = 0;
        const bool opened
            = inDialog<TprintForm>([] { QTest::mouseClick(frmMaim->RzBitBtn7, Qt::LeftButton); },
                                   [&](TprintForm *dialog) {
                                       dialog->ComboBox1->setCurrentIndex(3);
                                       // This nested inDialog call handles the QPrintDialog that
                                       // RzBitBtn3 opens while the outer dialog is still modal.
                                       QVERIFY(inDialog<QPrintDialog>(
                                           [&] { QTest::mouseClick(dialog->RzBitBtn3, Qt::LeftButton); },
                                           [&](QPrintDialog *print) { QVERIFY(choosePdfFile(print, pdf)); }));
                                       QTest::mouseClick(dialog->RzBitBtn2, Qt::LeftButton);
                                       QVERIFY(dialog->chosenPrinter());
                                       QPrinter *printer = dialog->chosenPrinter();
                                       const QStringList lines = FileUtil::loadLines(dialog->layoutFile());
                                       // Pages are laid out with the chosen printer's own page
                                       // size, so the count should equal the number of pages
                                       // pdfinfo reports.
                                       pages = int(TicketPrinter::layOutPages(
                                                       lines, QRect(0, 0, printer->width(), printer->height()), printer)
                                                       .pages.size());
                                   });
        QVERIFY(opened);
        QVERIFY(MessageBox::shown().isEmpty());
        QVERIFY(pages > 1);

        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        // Uses the pdfinfo and pdftotext command-line tools and waits up to 30 seconds for each.
        QVERIFY(info.waitForFinished(30000));
        const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
        // The required '\n' keeps a count of 1 from matching a file that reports 12 pages.
        QVERIFY2(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(infoText));
        QProcess text;
        // With -l 1 only the first page is extracted; simplified() collapses the column padding,
        // so the four tickets compare separated by single spaces.
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput())
                    .simplified()
                    .contains(QStringLiteral("1. 4 0 8 6 2. 8 5 1 9 3. 1 5 4 5 4. 6 8 7 4")));
    }

    void theExportWritesEachLayout()
    {
        // One expected first line per list row, indexed by the row chosen in the loop below.
        const QByteArray firstLines[] = {"4 0 8 6", "4-0-8-6", "1. 4 0 8 6", "1. 4-0-8-6"};
        const bool opened = inDialog<TforexpForm>([] { frmMaim->action(QStringLiteral("FormateExport1"))->trigger(); },
                                                  [&](TforexpForm *dialog) {
                                                      for (int layout = 0; layout < 4; ++layout) {
                                                          dialog->RzListBox->setCurrentRow(layout);
                                                          // Set before each click, so the save dialog opened
                                                          // by RzBitBtn2 takes this name. The name has no
                                                          // extension, and ".txt" is expected on the file read
                                                          // back.
                                                          FileDialog::setNextFileName(
                                                              folder().file(QStringLiteral("layout%1").arg(layout)));
                                                          QTest::mouseClick(dialog->RzBitBtn2, Qt::LeftButton);
                                                      }
                                                  });
        QVERIFY(opened);
        QVERIFY(MessageBox::shown().isEmpty());
        for (int layout = 0; layout < 4; ++layout) {
            const QList<QByteArray> lines = folder().read(QStringLiteral("layout%1.txt").arg(layout)).split('\n');
            // One line per ticket, plus the empty piece after the final newline.
            QCOMPARE(lines.size(), 8866 + 1);
            QCOMPARE(lines[0], firstLines[layout] + '\r');
        }
        QCOMPARE(read(staleCopy()), QByteArray("9k9k9k9ktwp"));
    }

    void theStatisticsCountThePoolAndSave()
    {
        const bool opened
            = inDialog<TnumstatForm>([] { QTest::mouseClick(frmMaim->RzBitBtn11, Qt::LeftButton); },
                                     [&](TnumstatForm *dialog) {
                                         // This radio button is expected to be checked as soon as
                                         // the dialog opens, with no click.
                                         QVERIFY(dialog->nsRadioButton2->isChecked());
                                         QTest::mouseClick(dialog->statBitBtn, Qt::LeftButton);
                                         // The name must be set before the menu action that opens
                                         // the save dialog.
                                         FileDialog::setNextFileName(folder().file(QStringLiteral("statistics.html")));
                                         dialog->editPopupMenu->actions()[0]->trigger();
                                     });
        QVERIFY(opened);
        QVERIFY(MessageBox::shown().isEmpty());
        // Every pair of digits stands somewhere in 8866 drawings; 9 9 9 9 alone would not.
        QCOMPARE(DataMod->nsADOQuery->isOpen(), false);
        DataQuery *rows = DataMod->tmpQuery;
        rows->setSql(QStringLiteral("select * from nsStat"));
        rows->open();
        // That is 10 × 10 ordered digit pairs, 00 through 99.
        QCOMPARE(rows->recordCount(), 100);
        int tickets = 0;
        for (int row = 0; row < rows->recordCount(); ++row)
            tickets = std::max(tickets, rows->value(row, QStringLiteral("AppearCount")).toInt());
        // The largest count must lie above 100 and cannot exceed the number of drawings.
        QVERIFY(tickets > 100 && tickets <= 8866);
        const QString html = QString::fromUtf8(folder().read(QStringLiteral("statistics.html")));
        QVERIFY(html.contains(QStringLiteral("Appear Count")));
        QVERIFY(html.contains(QStringLiteral("9 9")));
        QCOMPARE(read(staleCopy()), QByteArray("9k9k9k9ktwp"));

        IniFile settings(lotterySettingsFile());
        const QString section = QStringLiteral("Multi-Number Combination of Stat");
        // Closing the dialog is expected to have stored both settings as "1" in the lottery's
        // settings file.
        QCOMPARE(settings.readString(section, QStringLiteral("nsRadioButton2"), QString()), QStringLiteral("1"));
        QCOMPARE(settings.readString(section, QStringLiteral("onlyCheckBox"), QString()), QStringLiteral("1"));
    }
};

// QTEST_MAIN runs every private slot, with init and cleanup around each one. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TicketToolsTest)
#include "test_ticket_tools.moc"
