// The start-up and the main window on a program folder made from the build's.

#include "DigitButton.h"
#include "FileUtil.h"
#include "IniFile.h"
#include "LocalHttpServer.h"
#include "MainWindowTest.h"
#include "MenuChoice.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "ProgramFolder.h"
#include "Shell.h"
#include "TestSupport.h"
#include "U_AboutForm.h"
#include "U_AddInsert.h"
#include "U_CheckWinningForm.h"
#include "U_DataMod.h"
#include "U_DrawingsUpdateForm.h"
#include "U_EditDrawings.h"
#include "U_FilterRepForm.h"
#include "U_Globals.h"
#include "U_Main.h"
#include "U_NumberPanel.h"
#include "U_ProgressForm.h"
#include "U_Startup.h"
#include "U_StatisticForm.h"
#include "U_UumberStat.h"
#include "U_flash.h"
#include "U_formateexp.h"
#include "generalunit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

// Runs the program's real start-up and main window against a program folder prepared by
// MainWindowTest, and checks both what the user sees and what ends up on disk. Most tests call
// start(), act through widgets, actions or program globals, then call stop(), after which the
// saved settings are read back. A few tests call WinMain() directly and check its return value and
// the messages it leaves. The tests share program globals such as frmMaim, g_vSelected and the
// page counters, and learn what was shown or launched from the records kept by MessageBox::shown()
// and Shell::recorded().
class MainFrameTest : public MainWindowTest
{
    Q_OBJECT

private:
    // Lottery names are folder names inside the program folder, so a lottery's settings path is
    // built as "<lottery>/Current_Set.ini" under folder().
    QString lotteryFolder(const QString &name) const { return folder().file(name); }

    // Chooses the entry of the main menu as a user does: a click on the
    // menu's title, the arrow keys down to the entry, and Return.
    static bool chooseFromMainMenu(const QString &menuName, const QString &entryName)
    {
        // The menu is found by object name among the bar's children and the entry by action name,
        // so both arguments are object names, not captions; the bool result is what callers wrap
        // in QVERIFY.
        return chooseFromMenuBar(frmMaim->MainMenu1, frmMaim->MainMenu1->findChild<QMenu *>(menuName),
                                 frmMaim->action(entryName));
    }

private slots:
    void firstStartOpensTheLotteryOnItsNewestDrawing()
    {
        // The first start leaves a settings file in the lottery's own folder, and the program name
        // checked there is the one the window title shows below.
        start();
        const QString settings = lotteryFolder(QStringLiteral("New York Midday Pick-4/Current_Set.ini"));
        QVERIFY(QFile::exists(settings));
        QCOMPARE(IniFile(settings).readString(QStringLiteral("LotteryParam"), QStringLiteral("ProgramName"), {}),
                 QStringLiteral("Stelvane For Pick 3/4"));

        // The drawings box has one entry per line of the drawings file and selects the last one,
        // which makes the last line the newest drawing.
        const QStringList lines
            = FileUtil::loadLines(folder().file(QStringLiteral("Drawings/New_York_Midday_Pick-4.dat")));
        QCOMPARE(frmMaim->ComboDrawndata->count(), lines.size());
        QCOMPARE(frmMaim->ComboDrawndata->currentIndex(), lines.size() - 1);
        const QString newest = lines.last();
        // Each line is a label, one space, then the numbers. For a line "L 1 5 4 5" the box shows
        // "L", the status shows "L - 1 5 4 5", and g_vLastDrawn holds the parsed 1 5 4 5.
        const QString label = newest.left(newest.indexOf(u' '));
        QCOMPARE(frmMaim->ComboDrawndata->currentText(), label);
        QCOMPARE(frmMaim->RzGlyphStatus1->text(), label + QStringLiteral(" - ") + newest.mid(newest.indexOf(u' ') + 1));
        QCOMPARE(g_vLastDrawn, ParseNumberList(newest.mid(newest.indexOf(u' ') + 1)));

        QCOMPARE(frmMaim->Label1->text(), QStringLiteral("Positon 1:"));
        QCOMPARE(frmMaim->Label4->text(), QStringLiteral("Positon 4:"));
        QCOMPARE(frmMaim->windowTitle(), QStringLiteral("Stelvane For Pick 3/4"));
        QCOMPARE(frmMaim->LabelLotteryName->text(), QStringLiteral("Lottery  Name: New York Midday Pick-4"));
        QCOMPARE(g_iPositions, 4);
        // The expected path appends "Data/Tickets.Txt" straight onto folder().path(), so this
        // equality also requires that path to end with a separator.
        QCOMPARE(g_sTicketsFile, folder().path() + QStringLiteral("Data/Tickets.Txt"));
        // A normal first start must raise no message at all.
        QVERIFY(MessageBox::shown().isEmpty());
        stop();
    }

    void closingSavesTheStateAndTheNextStartRestoresIt()
    {
        start();
        const QString settings = lotteryFolder(QStringLiteral("New York Midday Pick-4/Current_Set.ini"));
        // Sections kept by other windows survive the save.
        IniFile other(settings);
        other.writeString(QStringLiteral("Select"), QStringLiteral("SelectNumbers"), QStringLiteral("1 2"));
        other.writeBool(QStringLiteral("Multi-Number Combination of Stat"), QStringLiteral("onlyCheckBox"), false);

        // Each click toggles the digit in its row. Row 1 gets 5, 1 and 3 and is stored sorted as
        // "1" "3" "5"; row 2's 9 goes in and comes out again; row 3 gets 0.
        for (int value : {5, 1, 3})
            QTest::mouseClick(digit(1, value), Qt::LeftButton);
        QTest::mouseClick(digit(2, 9), Qt::LeftButton);
        QTest::mouseClick(digit(2, 9), Qt::LeftButton); // a second click takes it back
        QTest::mouseClick(digit(3, 0), Qt::LeftButton);
        QCOMPARE(g_vSelected[0], (QStringList {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}));
        QVERIFY(g_vSelected[1].isEmpty());
        // A selected digit is drawn in SelectedDigitColor; the restart below checks that
        // unselected digits go back to 0.
        QCOMPARE(digit(1, 3)->fontColor(), SelectedDigitColor);
        // Picking index 2 in the drawings box makes that drawing the last drawn, so g_vLastDrawn
        // follows the box and not only the newest line.
        frmMaim->ComboDrawndata->setCurrentIndex(2);
        QCOMPARE(g_vLastDrawn, ParseNumberList(QStringLiteral("1 5 4 5")));
        frmMaim->ComboRight->setCurrentText(QStringLiteral("2 3"));
        // A pool of 250 tickets on page 2: the next start counts the pool and keeps the page.
        QByteArray pool;
        for (int ticket = 1; ticket <= 250; ++ticket)
            pool += QByteArray("1k2k3k4ktw") + (ticket % 100 == 0 || ticket == 250 ? "p" : "");
        folder().write(QStringLiteral("Data/Tickets.Txt"), pool);
        // The page counters are set by hand to the values the next start must report again after
        // the globals are cleared.
        i_TotalPage = 3;
        g_iCurrentPage = 2;
        iz_Count = 250;
        stop();

        // After stop() the file must hold this window's selection and drawing index, and must also
        // keep the two sections written through the separate IniFile, which the save may not drop.
        IniFile saved(settings);
        QCOMPARE(saved.readString(QStringLiteral("LotteryParam"), QStringLiteral("SelectedNumbers_1"), {}),
                 QStringLiteral("1 3 5"));
        QCOMPARE(saved.readInteger(QStringLiteral("LotteryParam"), QStringLiteral("DraingsIndex"), -1), 2);
        QCOMPARE(saved.readString(QStringLiteral("Select"), QStringLiteral("SelectNumbers"), {}),
                 QStringLiteral("1 2"));
        QCOMPARE(
            saved.readBool(QStringLiteral("Multi-Number Combination of Stat"), QStringLiteral("onlyCheckBox"), true),
            false);
        // The raw bytes show the stored selection ends in a space and a CRLF, while readString
        // above returns it without the trailing space.
        QVERIFY(folder()
                    .read(QStringLiteral("New York Midday Pick-4/Current_Set.ini"))
                    .contains("SelectedNumbers_1=1 3 5 \r\n"));

        // Clearing the globals before the restart proves the values come back from disk and the
        // pool, not from memory left by the first run.
        g_vSelected = {};
        i_TotalPage = g_iCurrentPage = iz_Count = 0;
        start();
        QCOMPARE(g_vSelected[0], (QStringList {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}));
        // Row 3's single 0 comes back as well, and row 2, which was taken back, stays empty.
        QCOMPARE(g_vSelected[2], QStringList {QStringLiteral("0")});
        QCOMPARE(digit(1, 5)->fontColor(), SelectedDigitColor);
        // Digits follow the restored selection: 1/5 is coloured, 1/4 was never chosen, and 2/9 was
        // deselected, so both stay at 0.
        QCOMPARE(digit(1, 4)->fontColor(), 0);
        QCOMPARE(digit(2, 9)->fontColor(), 0);
        QCOMPARE(frmMaim->ComboDrawndata->currentIndex(), 2);
        QCOMPARE(frmMaim->RzGlyphStatus1->text(), QStringLiteral("12/4/2001 - 1 5 4 5"));
        QCOMPARE(frmMaim->ComboRight->currentText(), QStringLiteral("2 3"));
        QCOMPARE(i_TotalPage, 3);
        QCOMPARE(g_iCurrentPage, 2);
        QCOMPARE(iz_Count, 250);
        // The labels and the grid tooltip are rebuilt from the restored counters, e.g. a total
        // page count of 3 gives "Total: 3 Pages.".
        QCOMPARE(frmMaim->LabelPage->text(), QStringLiteral("Total: 3 Pages."));
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: 250 Tickets."));
        QCOMPARE(frmMaim->DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 2"));
        stop();
    }

    void unreadableSelectionEmptiesItAndTheLaterOnes()
    {
        // The lottery folder and its settings are made before start by copying the root
        // Current_Set.ini, so the three selections can be planted in it.
        QVERIFY(QDir().mkpath(lotteryFolder(QStringLiteral("New York Midday Pick-4"))));
        const QString settings = lotteryFolder(QStringLiteral("New York Midday Pick-4/Current_Set.ini"));
        QVERIFY(QFile::copy(folder().file(QStringLiteral("Current_Set.ini")), settings));
        IniFile ini(settings);
        // Row 1 is readable despite its trailing space, row 2 holds "x" and cannot be read, and
        // row 3 is valid but must still be emptied because it comes after the unreadable row.
        ini.writeString(QStringLiteral("LotteryParam"), QStringLiteral("SelectedNumbers_1"), QStringLiteral("1 3 "));
        ini.writeString(QStringLiteral("LotteryParam"), QStringLiteral("SelectedNumbers_2"), QStringLiteral("x"));
        ini.writeString(QStringLiteral("LotteryParam"), QStringLiteral("SelectedNumbers_3"), QStringLiteral("4"));
        start();
        QCOMPARE(g_vSelected[0], (QStringList {QStringLiteral("1"), QStringLiteral("3")}));
        QVERIFY(g_vSelected[1].isEmpty());
        QVERIFY(g_vSelected[2].isEmpty());
        // With every row from the unreadable one onward emptied, ComboRight shows AND and no
        // message reports the bad value.
        QCOMPARE(frmMaim->ComboRight->currentText(), QStringLiteral("AND"));
        QVERIFY(MessageBox::shown().isEmpty());
        stop();
    }

    void threePositionLotteryHidesTheFourthRow()
    {
        // A three-position lottery is chosen before start, so the fourth row's label, combo box
        // and digits must be hidden.
        playLottery(QStringLiteral("Georgia Midday Pick-3"), 3, QStringLiteral("Georgia_Midday_Pick-3.dat"));
        start();
        QVERIFY(frmMaim->Label4->isHidden());
        QVERIFY(frmMaim->RzComboBox4->isHidden());
        QVERIFY(digit(4, 0)->isHidden());
        QVERIFY(!digit(3, 0)->isHidden());
        QCOMPARE(frmMaim->Label3->text(), QStringLiteral("Positon 3:"));
        // Only the first nine characters of the status are compared: the newest drawing's label
        // and the space after it.
        QCOMPARE(frmMaim->RzGlyphStatus1->text().left(9), QStringLiteral("8/1/2025 "));

        // Another lottery loaded alone (no show sequence) shows the row again
        // and names the rows "Position".
        playLottery(QStringLiteral("New York Midday Pick-4"), 4, QStringLiteral("New_York_Midday_Pick-4.dat"));
        // LoadLotterySettings is called alone, without start(), which is the path that must show
        // the fourth row again.
        frmMaim->LoadLotterySettings();
        QVERIFY(!frmMaim->Label4->isHidden());
        QVERIFY(!digit(4, 9)->isHidden());
        QCOMPARE(frmMaim->Label1->text(), QStringLiteral("Position 1:"));
        QCOMPARE(frmMaim->Label4->text(), QStringLiteral("Position 4:"));
        stop();
    }

    // The window wants 883 x 616 at our fonts: the offscreen screen, 800 x
    // 800, is narrower; ctest runs this again on a 1920 x 1080 screen at 2x,
    // 960 x 540, which is lower.
    void theWindowFitsTheScreenItOpensOn()
    {
        start();
        // Available geometry leaves out desktop panels, and the frame geometry includes the title
        // bar, so the whole framed window must fit the usable area.
        const QRect screen = frmMaim->screen()->availableGeometry();
        QVERIFY2(screen.contains(frmMaim->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                .arg(frmMaim->width())
                                .arg(frmMaim->height())
                                .arg(frmMaim->x())
                                .arg(frmMaim->y())));
        QVERIFY(frmMaim->minimumWidth() <= screen.width());
        QVERIFY(frmMaim->minimumHeight() <= screen.height());
        // inside maps the control's origin into the area's coordinates and requires the control's
        // whole rectangle to lie within the area, so a control that is partly clipped fails.
        const auto inside = [](const QWidget *area, const QWidget *control) {
            return area->rect().contains(QRect(control->mapTo(area, QPoint()), control->size()));
        };
        // These four controls must be visible and fully inside the window without any scrolling.
        for (const QWidget *control : std::initializer_list<const QWidget *> {
                 frmMaim->BitBtnBuild, frmMaim->BitBtnFiltering, frmMaim->RzBitBtn1, frmMaim->statusBar()})
            QVERIFY2(control->isVisible() && inside(frmMaim, control), qPrintable(control->objectName()));

        // The work areas scroll to what the window cannot show: the last position's row.
        QScrollBar *scroll = frmMaim->bodyScroller->verticalScrollBar();
        // Scrolled to the bottom, RzBitBtn4 must lie wholly inside the scroller's viewport; a
        // scroll range that is too short would leave it clipped.
        scroll->setValue(scroll->maximum());
        QVERIFY(inside(frmMaim->bodyScroller->viewport(), frmMaim->RzBitBtn4));
        stop();
    }

    void lotteryWithoutDrawingsKeepsTheDrawingsBox()
    {
        start();
        // The count is taken on the first lottery; loading a lottery without drawings must leave
        // the box as it was instead of emptying it.
        const int count = frmMaim->ComboDrawndata->count();
        playLottery(QStringLiteral("Ohio Midday Pick-3"), 3, QStringLiteral("Ohio_Midday_Pick-3.dat"));
        frmMaim->LoadLotterySettings();
        QCOMPARE(frmMaim->ComboDrawndata->count(), count);
        // The new lottery still gets its own settings file even though it has no drawings.
        QVERIFY(QFile::exists(lotteryFolder(QStringLiteral("Ohio Midday Pick-3/Current_Set.ini"))));
        stop();
    }

    void lotteryNameOutsideTheProgramFolderIsRefused()
    {
        // The parent step in this lottery name would put its folder beside the program folder
        // instead of inside it.
        playLottery(QStringLiteral("../escape"), 4, QStringLiteral("New_York_Midday_Pick-4.dat"));
        start();
        // Start makes no folder outside and shows exactly one message, and that message names the
        // refused lottery.
        QVERIFY(!QDir(folder().path() + QStringLiteral("../escape")).exists());
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown()[0].text.contains(QStringLiteral("../escape")));
        stop();
        // Nothing is saved at close, and nothing is written anywhere.
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(!QFile::exists(folder().path() + QStringLiteral("../escape/Current_Set.ini")));
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("Current_Set.ini"))));
    }

    // A drawings file named outside "Drawings/" is refused when it is read:
    // neither the download nor the editor writes there.
    void drawingsFileOutsideTheDrawingsFolderIsRefused()
    {
        // Cleared so the drawings file name can come only from the settings read at this start.
        g_sDrawingsFile.clear(); // as in a new process
        playLottery(QStringLiteral("New York Midday Pick-4"), 4, QStringLiteral("../evil.dat"));
        // The local server answers with one drawing line, so any request to it, or any file
        // written from its answer, would show up in the checks below.
        LocalHttpServer server;
        server.answer(200, "4/18/2026 1 2 3 4\r\n");
        // The update host in Lottery_Set.ini is pointed at the local server for this test.
        IniFile(folder().file(QStringLiteral("Lottery_Set.ini")))
            .writeString(QStringLiteral("Update"), QStringLiteral("Host"), server.baseAddress());
        start();
        // The refusal at start is a single message that quotes the LotteryFile setting.
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY2(MessageBox::shown()[0].text.contains(QStringLiteral("LotteryFile=../evil.dat")),
                 qPrintable(MessageBox::shown()[0].text));
        // The zero-delay timer fires inside the update dialog's modal loop, because trigger() does
        // not return until that dialog closes; the timer then clicks RzBitBtn1 in it.
        QTimer::singleShot(0, [] {
            if (auto *dialog = qobject_cast<TupdateForm *>(QApplication::activeModalWidget()))
                QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
        });
        frmMaim->action(QStringLiteral("DrawingsUpdate1"))->trigger();
        // The update fails with a second message, the server receives no request, and no evil.dat
        // appears inside or beside the program folder.
        QCOMPARE(MessageBox::shown().size(), 2);
        QVERIFY(MessageBox::shown()[1].text.startsWith(QStringLiteral("Can't get download files!")));
        QVERIFY(server.requests().isEmpty());
        QVERIFY(!QFile::exists(folder().file(QStringLiteral("evil.dat"))));
        QVERIFY(!QFile::exists(folder().path() + QStringLiteral("../evil.dat")));
        stop();
    }

    void missingDatabaseShowsTheErrorAndNoMainWindow()
    {
        // With the database file removed, WinMain stops before any window is shown and still
        // returns 0.
        QVERIFY(QFile::remove(folder().file(QStringLiteral("Data/Quarvel_data.mdb"))));
        QCOMPARE(WinMain(), 0);
        QCOMPARE(MessageBox::shown().size(), 1);
        // There is exactly one Exception message and it names the file; the file is not created
        // again, no top-level window is visible, frmMaim is null, and no lottery folder is made.
        QCOMPARE(MessageBox::shown()[0].kind, MessageBox::Kind::Exception);
        QVERIFY(MessageBox::shown()[0].text.contains(QStringLiteral("Quarvel_data.mdb")));
        QVERIFY(!QFile::exists(folder().file(QStringLiteral("Data/Quarvel_data.mdb"))));
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY(!window->isVisible());
        QVERIFY(!frmMaim);
        QVERIFY(!QDir(lotteryFolder(QStringLiteral("New York Midday Pick-4"))).exists());
    }

    // Closing the main window ends the program, even while the report window is open.
    void closingTheMainWindowEndsTheProgram()
    {
        // closed records that the driver closed the main window; rescued records that the safety
        // timer had to step in.
        bool closed = false;
        bool rescued = false;
        QTimer driver;
        // The timer is polled every 20 ms because WinMain runs the event loop and returns only
        // when the program ends. The driver waits until the main window is visible, no modal
        // dialog is open, and the lottery's title is set.
        connect(&driver, &QTimer::timeout, this, [&] {
            // Once the main window is shown and its lottery loaded.
            if (closed || !frmMaim || !frmMaim->isVisible() || QApplication::activeModalWidget()
                || frmMaim->windowTitle() != QStringLiteral("Stelvane For Pick 3/4"))
                return;
            // Opens the non-modal report window, then closes the main window while the report is
            // still shown.
            frmMaim->ShowLastFilteringReport1Click();
            QVERIFY(filterrepForm->isVisible());
            closed = true;
            frmMaim->close();
        });
        driver.start(20);
        // Should the program not end, the report is closed so that the test does.
        QTimer rescue;
        rescue.setSingleShot(true);
        connect(&rescue, &QTimer::timeout, this, [&] {
            rescued = true;
            if (filterrepForm)
                filterrepForm->close();
        });
        // After 20 s the rescue closes the report so that WinMain can return and the test fails
        // instead of hanging.
        rescue.start(20000);
        QCOMPARE(WinMain(), 0);
        QVERIFY(closed);
        // !rescued proves the program ended because the main window closed, not because the report
        // was closed.
        QVERIFY(!rescued);
        QVERIFY(!frmMaim);
    }

    void aSecondCopyOnTheSameFolderEndsWithAMessage()
    {
        // Holding this lock file stands in for a running copy of the program. WinMain must return
        // 0 with one message that says "already running" and names the folder, and must make no
        // window and no lottery folder.
        QLockFile running(folder().file(QStringLiteral("Stelvane.lock")));
        QVERIFY(running.tryLock(0));
        QCOMPARE(WinMain(), 0);
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown()[0].text.contains(QStringLiteral("already running")));
        QVERIFY(MessageBox::shown()[0].text.contains(folder().path()));
        QVERIFY(!frmMaim);
        QVERIFY(!QDir(lotteryFolder(QStringLiteral("New York Midday Pick-4"))).exists());
    }

    void splashReadsTheTemplate()
    {
        {
            // With the template settings the splash shows the program name and the address, keeps
            // a picture of 442 x 296, and records one launch when the address is clicked.
            Tfrmflash splash;
            splash.show();
            QCOMPARE(splash.LMDLabel1->text(), QStringLiteral("Stelvane For Pick 3/4"));
            QCOMPARE(splash.LMDLabel2->text(), QStringLiteral("https://www.stelvane.example/"));
            QVERIFY(!splash.Image1->pixmap().isNull());
            QCOMPARE(splash.Image1->pixmap().size(), QSize(442, 296));
            QTest::mouseClick(splash.LMDLabel2, Qt::LeftButton);
            QCOMPARE(Shell::recorded().size(), 1);
        }
        // A root Current_Set.ini that holds only ProgramName gives that name and an empty address
        // label.
        folder().write(QStringLiteral("Current_Set.ini"), "[LotteryParam]\r\nProgramName=Mine\r\n");
        {
            Tfrmflash splash;
            splash.show();
            QCOMPARE(splash.LMDLabel1->text(), QStringLiteral("Mine"));
            QCOMPARE(splash.LMDLabel2->text(), QString());
        }
        QVERIFY(QFile::remove(folder().file(QStringLiteral("Current_Set.ini"))));
        Tfrmflash splash;
        // The text is read before show(), so the comparison tells whether show() changed the
        // designed text when there is no root settings file.
        const QString designed = splash.LMDLabel1->text();
        splash.show();
        QCOMPARE(splash.LMDLabel1->text(), designed);
    }

    void aboutShowsTheSettingsAddressesAndOpensThemSafely()
    {
        start();
        TaboutForm about;
        about.show();
        // The about window takes its name label from frmMaim->ProgramName, so start() must run
        // first.
        QCOMPARE(about.Label4->text(), frmMaim->ProgramName);
        QCOMPARE(about.Label5->text(), QStringLiteral("https://www.stelvane.example/"));
        // A click on Label7 records one mail target.
        QTest::mouseClick(about.Label7, Qt::LeftButton);
        QCOMPARE(Shell::recorded().size(), 1);
        QCOMPARE(Shell::recorded()[0].target, QStringLiteral("mailto:support@stelvane.example"));
        // Label5's text is replaced with a non-web scheme; a click on it launches nothing, so the
        // record stays at one entry.
        about.Label5->setText(QStringLiteral("javascript:alert(1)"));
        QTest::mouseClick(about.Label5, Qt::LeftButton);
        QCOMPARE(Shell::recorded().size(), 1);
        stop();
    }

    // The manual and the updater come only from the program folder; the
    // desktop's editor and calculator are found on the search path and started
    // by their full path. Whatever is missing starts nothing; a missing editor
    // or calculator is named in a message.
    void helpAndOutsidePrograms()
    {
        // CreateProgramWindows is used without start(), and showing the main window is enough for
        // its actions to be triggered.
        CreateProgramWindows();
        frmMaim->show();
        // launches turns recording on, triggers the named action, and returns every target in
        // Shell's record.
        const auto launches = [](const char *command) {
            Shell::setRecording(true);
            frmMaim->action(QLatin1String(command))->trigger();
            QStringList targets;
            for (const Shell::Launch &launch : Shell::recorded())
                targets.append(launch.target);
            return targets;
        };
        // The scope guard puts PATH back on any exit, including an early return from a failed
        // check. PATH then points only at an empty temporary folder, so neither an editor nor a
        // calculator is found.
        const QByteArray path = qgetenv("PATH");
        const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
        TempFolder programs;
        qputenv("PATH", QDir(programs.path()).absolutePath().toUtf8());
        MessageBox::clearShown();
        // With nothing available none of the four commands launches anything, and exactly two
        // messages appear, one for the editor and one for the calculator.
        for (const char *command : {"Manual1", "CheckUpdate1", "Notepad1", "calculatorcounter1"})
            QCOMPARE(launches(command), QStringList());
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(MessageBox::shown()[0].text,
                 QStringLiteral("No text editor is installed on this desktop. Install one of: gnome-text-editor, "
                                "gedit, kwrite, kate, mousepad, pluma, xed, featherpad, leafpad."));
        QVERIFY(MessageBox::shown()[1].text.startsWith(
            QStringLiteral("No calculator is installed on this desktop. Install one of: gnome-calculator, ")));
        // The calculator message is owned by the main window.
        QCOMPARE(MessageBox::shown()[1].owner.data(), static_cast<QWidget *>(frmMaim));
        MessageBox::clearShown();

        folder().write(QStringLiteral("Manual.html"), "<html></html>");
        // An updater that cannot run is passed over like a missing one.
        folder().write(QStringLiteral("update"), "#!/bin/sh\n");
        QCOMPARE(launches("CheckUpdate1"), QStringList());
        // The updater becomes executable by its owner, and three scripts are placed in the search
        // folder, also executable by their owner.
        QFile::setPermissions(folder().file(QStringLiteral("update")), QFile::ReadOwner | QFile::ExeOwner);
        for (const QString &name : {QStringLiteral("kwrite"), QStringLiteral("gedit"), QStringLiteral("xcalc")}) {
            programs.write(name, "#!/bin/sh\n");
            QFile::setPermissions(programs.file(name), QFile::ReadOwner | QFile::ExeOwner);
        }
        // The manual and the updater are launched by their absolute paths inside the program
        // folder.
        QCOMPARE(launches("Manual1"),
                 QStringList {QFileInfo(folder().file(QStringLiteral("Manual.html"))).absoluteFilePath()});
        QCOMPARE(launches("CheckUpdate1"),
                 QStringList {QFileInfo(folder().file(QStringLiteral("update"))).absoluteFilePath()});
        // The first of the usual editors wins, whatever else is there.
        QCOMPARE(launches("Notepad1"), QStringList {programs.file(QStringLiteral("gedit"))});
        // xcalc is the only calculator in the search folder, so it is launched by its full path
        // there.
        QCOMPARE(launches("calculatorcounter1"), QStringList {programs.file(QStringLiteral("xcalc"))});
        QVERIFY(frmMaim->action(QStringLiteral("Manual1"))->isEnabled());
        QVERIFY(MessageBox::shown().isEmpty());

        // A desktop without a browser to show the manual says so.
        Shell::setRecording(true);
        // With the desktop unable to open files, triggering the manual shows one message quoting
        // the manual's absolute path.
        Shell::setDesktopCanOpen(false);
        frmMaim->action(QStringLiteral("Manual1"))->trigger();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text,
                 QStringLiteral("This desktop has no program to open \"%1\".")
                     .arg(QFileInfo(folder().file(QStringLiteral("Manual.html"))).absoluteFilePath()));
    }

    // Every entry on screen in the main menu that opens a window opens it
    // through the menu, with its caption.
    void theMainMenuOpensItsWindows_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("page"); // of the statistics window
        // Each row holds the menu object name, the entry's action name, the class of the modal
        // dialog it opens, and the dialog's caption; these rows get page -1.
        const QString modal[][4] = {
            {"menuLottery", "MnuWelcome", "TLotteryForm", "Select Lottery"},
            {"menuLottery", "EditDraings", "TDrawingsForm", "Edit Drawings"},
            {"menuLottery", "DrawingsUpdate2", "TupdateForm", "Drawings Update"},
            {"MnuView", "CheckWinning1", "TcheckForm", "Check Winning"},
            {"MnuView", "PrintTickets2", "TprintForm", "Print to Paper"},
            {"menuStatistics", "ChartGraph1", "TassistantfilterForm", "Chart - Comprehensive Analyze"},
            {"menuHelp", "DrawingsUpdate1", "TupdateForm", "Drawings Update"},
            {"menuHelp", "About1", "TaboutForm", "About"},
        };
        // The entry's action name doubles as the data row's tag.
        for (const auto &row : modal)
            QTest::newRow(qPrintable(row[1])) << row[0] << row[1] << row[2] << row[3] << -1;
        // The analyses open the statistics window, which is not modal, on
        // their page. Hot-Cold and the companions have no entry on screen.
        const std::pair<const char *, int> pages[]
            = {{"ComprehensiveAnalyze1", 0}, {"DrawingsDistributing1", 1}, {"DrawingsNumber1", 2},
               {"OddEvenAnalyze1", 4},       {"BigSmallAnalyze1", 5},      {"BeJoinedAnalyze1", 6},
               {"SumAnalyze1", 7},           {"ApartAnalyze1", 8},         {"IntervalAnalyze1", 9},
               {"ACAnalyze1", 10},           {"ResidueAnalyze1", 11},      {"MultipleAnalyze1", 12},
               {"DraingsAnalyze1", 14}};
        // Each page is an index in the statistics window's page control; indices 3 and 13 do not
        // appear in this list.
        for (const auto &[entry, page] : pages)
            QTest::newRow(entry) << QStringLiteral("menuStatistics") << QString::fromLatin1(entry)
                                 << QStringLiteral("TstatisticForm") << QStringLiteral("Statistics") << page;
    }
    void theMainMenuOpensItsWindows()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        QFETCH(QString, windowClass);
        QFETCH(QString, caption);
        QFETCH(int, page);
        // Each data row starts the program afresh and loads one ticket before choosing from the
        // menu.
        start();
        loadText("1 2 3 4\r\n"); // printing needs a ticket on the page
        MessageBox::clearShown();
        // The main window must be active, or the keys sent to walk the menu would go to another
        // window.
        frmMaim->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMaim));

        // A page of 0 or more marks a non-modal statistics window, which is still open after the
        // choice and is checked directly.
        if (page >= 0) {
            QVERIFY(chooseFromMainMenu(menu, entry));
            QVERIFY(statisticForm && statisticForm->isVisible());
            QCOMPARE(statisticForm->windowTitle(), caption);
            QCOMPARE(statisticForm->RzPageControl->currentIndex(), page);
        } else {
            bool chosen = false;
            // For modal rows, dialogShownBy runs the choice and reports the dialog that opened;
            // once the choice returns, no modal widget may remain.
            const ShownDialog shown = dialogShownBy([&] { chosen = chooseFromMainMenu(menu, entry); });
            QVERIFY(chosen);
            QCOMPARE(shown.className, windowClass);
            QCOMPARE(shown.caption, caption);
            QVERIFY(!QApplication::activeModalWidget());
        }
        QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::shown().value(0).text));
        // The statistics window is deleted before stop() so it is not left over for the next data
        // row.
        delete statisticForm;
        stop();
    }

    // The web buttons are pictures with a hand cursor; a click opens their address.
    void webButtonsArePictureButtons()
    {
        start();
        // Each pair holds a toolbar action's name and the Current_Set.ini key whose value is that
        // button's address.
        const QList<QPair<const char *, QString>> buttons = {
            {"RzBitBtn18", QStringLiteral("Facebook")}, {"RzBitBtn19", QStringLiteral("Twritter")}};
        for (const auto &[name, key] : buttons) {
            // The button is found through the action it shows; a null result means the action has
            // no tool button.
            auto *button
                = qobject_cast<QToolButton *>(frmMaim->TbrMain->widgetForAction(frmMaim->action(QLatin1String(name))));
            QVERIFY(button);
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
            Shell::setRecording(true);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(Shell::recorded().size(), 1);
            // Each click records exactly one launch, whose target is the key's value in the root
            // settings file; recording is switched on again before each button.
            QCOMPARE(Shell::recorded()[0].target,
                     IniFile(folder().file(QStringLiteral("Current_Set.ini")))
                         .readString(QStringLiteral("LotteryParam"), key, {}));
        }
    }

    // The status shows the product's title until the settings name the program;
    // both mail commands write to the settings' address.
    void statusTitleAndMailCommands()
    {
        CreateProgramWindows();
        // Before show() the status holds the short title; show() replaces it with the program name
        // taken from the settings.
        QCOMPARE(frmMaim->RzFieldStatus->text(), QStringLiteral("Stelvane"));
        frmMaim->show();
        QCOMPARE(frmMaim->RzFieldStatus->text(), QStringLiteral("Stelvane For Pick 3/4"));
        // The title bars show each window's own title: the program's name is
        // not set as Qt's display name, which would be appended to every title.
        QCOMPARE(frmMaim->windowTitle(), QStringLiteral("Stelvane For Pick 3/4"));
        // When no display name is set, Qt returns the application name as the display name, so
        // seeing the new name here proves none was set. The real name is then put back.
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("no display name"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("no display name"));
        QCoreApplication::setApplicationName(name);
        // An exception message takes the program name as its caption.
        MessageBox::showException(QStringLiteral("x"));
        QCOMPARE(MessageBox::shown().last().caption, QStringLiteral("Stelvane For Pick 3/4"));
        // Both mail commands must record the same mail target.
        frmMaim->action(QStringLiteral("ContactUs1"))->trigger();
        frmMaim->action(QStringLiteral("SubmitBug1"))->trigger();
        QCOMPARE(Shell::recorded().size(), 2);
        for (const Shell::Launch &launch : Shell::recorded())
            QCOMPARE(launch.target, QStringLiteral("mailto:support@stelvane.example"));
    }

    void progressBarEndsAtTheLastStep()
    {
        TprogresForm progress;
        progress.show();
        // After seven steps on a maximum of 7 the bar is full, and the label keeps its waiting
        // text.
        progress.ProgressBar->setMaximum(7);
        for (int i = 0; i < 7; ++i)
            progress.step();
        QCOMPARE(progress.ProgressBar->value(), 7);
        QCOMPARE(progress.Label->text(), QStringLiteral("Please wait ..."));
    }

    // However many steps a task has, its bar is painted a bounded number of
    // times: when a 200th of the range is done and 30 ms have passed since the
    // last paint, and once more when it is full.
    void progressBarIsPaintedABoundedNumberOfTimes()
    {
        // Each case sets a range, a number of steps, a pause before each step, and optionally the
        // exact values that must be painted.
        struct Case
        {
            const char *name;
            int maximum;
            int steps;
            int pauseUs; // before each step
            QList<int> painted; // the values painted in turn, when the pace fixes them
        };
        // In the first case a 200th of 1000 is 5, and with 35 ms between steps the paints come at
        // 1, 6 and 11. Step 12 is neither five past 11 nor the full 1000, so it is not painted. In
        // the second case a 200th of 3 is less than one step, so each slow step paints.
        const Case cases[] = {
            {"slow steps: every 200th of the range", 1000, 12, 35000, {0, 1, 6, 11}},
            {"slow steps, fewer than 200", 3, 3, 35000, {0, 1, 2, 3}},
            {"quick steps: every 30 ms", 2000, 2000, 100, {}},
            {"100,000 quick steps", 100000, 100000, 0, {}},
        };
        for (const Case &c : cases) {
            // The bar's value at each paint that shows a new one, and when.
            struct Paints : QObject
            {
                // Set before the filter is installed, and read on every paint the filter sees.
                TprogresForm *form = nullptr;
                QList<int> values;
                QList<qint64> times;
                QElapsedTimer clock;
                bool eventFilter(QObject *watched, QEvent *event) override
                {
                    // Only a paint reads the bar: the filter also sees the bar's own destruction.
                    if (event->type() != QEvent::Paint || watched != form->ProgressBar)
                        return false;
                    const int value = form->ProgressBar->value();
                    // Only changed values are kept, so repaints of the same value do not count
                    // toward the bound.
                    if (values.isEmpty() || values.last() != value) {
                        values.append(value);
                        times.append(clock.elapsed());
                    }
                    return false;
                }
            } paints;
            // paints is declared before progress and so outlives it; the filter is still installed
            // while the bar is destroyed, which is why the type test runs before form is used.
            TprogresForm progress;
            paints.form = &progress;
            paints.clock.start();
            // Installed before show() so that the first paint, of value 0 from paintNow, is seen.
            progress.ProgressBar->installEventFilter(&paints);
            progress.ProgressBar->setMaximum(c.maximum);
            progress.show();
            progress.paintNow();
            for (int i = 0; i < c.steps; ++i) {
                if (c.pauseUs)
                    QThread::usleep(c.pauseUs);
                progress.step();
            }
            // The bound allows MaxPaints plus two more paints, which leaves room for the paint of
            // 0 and the final full one.
            QVERIFY2(paints.values.size() <= TprogresForm::MaxPaints + 2, c.name);
            QCOMPARE(paints.values.first(), 0);
            // Only cases that step through the whole range must end on a full bar.
            if (c.steps == c.maximum)
                QCOMPARE(paints.values.last(), c.maximum);
            if (!c.painted.isEmpty())
                QCOMPARE(paints.values, c.painted);
            // Up to the full bar, no paint comes sooner than 30 ms after the one before.
            for (qsizetype i = 1; i + 1 < paints.times.size(); ++i)
                QVERIFY2(paints.times[i] - paints.times[i - 1] >= TprogresForm::PaintIntervalMs, c.name);
            // At 100 µs per step, 2000 steps take at least 200 ms, several 30 ms intervals, so at
            // least four distinct paints must appear.
            if (c.pauseUs == 100)
                QVERIFY2(paints.values.size() >= 4, c.name);
        }
    }

    // Start-up makes every window of the program, the main window first; the
    // ones no command uses stay hidden. Nothing of the frame is disabled.
    void startUpMakesEveryWindowAndEveryCommandIsThere()
    {
        start();
        QCOMPARE(QApplication::topLevelWidgets().contains(frmMaim), true);
        QVERIFY(DataMod);
        // These windows exist after start but stay hidden, because no command of the checks below
        // opens them.
        const QList<QWidget *> unused = {DrawingsForm, AddInsertForm, numPanelForm, checkForm, forexpForm, numstatForm};
        for (QWidget *window : unused) {
            QVERIFY(window);
            QVERIFY(!window->isVisible());
        }
        QVERIFY(filterrepForm);
        // There are six menus on the bar, and every visible entry that is not a separator must be
        // enabled; the same holds for the visible toolbar actions.
        QCOMPARE(frmMaim->MainMenu1->actions().size(), 6);
        for (QAction *menu : frmMaim->MainMenu1->actions()) {
            for (QAction *entry : menu->menu()->actions()) {
                if (!entry->isSeparator() && entry->isVisible())
                    QVERIFY2(entry->isEnabled(), qPrintable(entry->objectName()));
            }
        }
        for (QAction *button : frmMaim->TbrMain->actions())
            QVERIFY2(button->isSeparator() || !button->isVisible() || button->isEnabled(),
                     qPrintable(button->objectName()));
        // These buttons of the frame must be enabled as well; a failure names the button.
        for (QAbstractButton *button :
             {static_cast<QAbstractButton *>(frmMaim->gensteRzBitBtn),
              static_cast<QAbstractButton *>(frmMaim->RzBitBtn15), static_cast<QAbstractButton *>(frmMaim->RzBitBtn7),
              static_cast<QAbstractButton *>(frmMaim->RzBitBtn11), static_cast<QAbstractButton *>(frmMaim->RzBitBtn13),
              static_cast<QAbstractButton *>(frmMaim->RzBitBtn5), static_cast<QAbstractButton *>(frmMaim->BitBtnPrint)})
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        stop();
    }
};

// Runs the slots in the order they are declared, in one process, so program globals carry over
// from test to test unless a test clears them.
QTEST_MAIN(MainFrameTest)
#include "test_mainwindow.moc"
