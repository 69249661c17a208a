// Default conditions of the base filters from the last drawings, through the
// main window's command and through the first load of a lottery.

#include "FileUtil.h"
#include "IniFile.h"
#include "MainWindowTest.h"
#include "U_Globals.h"
#include "U_ProgressForm.h"

#include <QDir>
#include <QSet>
#include <QTest>

#include <memory>

// Checks the default conditions the program computes for its base filters from recent drawings,
// both when a lottery is loaded for the first time and when the main window's Default1 command
// runs. Each test writes a drawings file, starts the program and reads a filter column as a map
// from Condition_Tag to text. The expected values follow from the drawings written, for example
// sum ranges and per-position sets. Other tests cover what a drawing the code cannot read does to
// a first load and to the command, and that the progress window is painted while the command
// works.
class DefaultConditionsTest : public MainWindowTest
{
    Q_OBJECT

private:
    // Maps each filter's tag to that field's text, so the tests compare by tag instead of by grid
    // row.
    static QMap<int, QString> column(const QString &field) { return filterColumn(field); }

    void writeDrawings(const QStringList &lines) const
    {
        // Every drawing written here goes to this one file name, also for the three-position
        // lottery below.
        MainWindowTest::writeDrawings(QStringLiteral("New_York_Midday_Pick-4.dat"), lines);
    }

private slots:
    void firstLoadOfALotteryFillsTheBaseFilters()
    {
        start();
        const QMap<int, QString> conditions = column(QStringLiteral("Condition"));
        const QMap<int, QString> positions = column(QStringLiteral("IncludePos"));
        // Each of these tags gets a condition, and its positions cover all four places.
        for (int tag : {1, 6, 20, 41, 44}) {
            QVERIFY2(!conditions.value(tag).isEmpty(), qPrintable(QString::number(tag)));
            QCOMPARE(positions.value(tag), QStringLiteral("1 2 3 4"));
        }
        // A range such as "10-11".
        QVERIFY(conditions.value(6).contains(u'-'));
        QCOMPARE(conditions.value(25), QString()); // the complex kinds are left alone
        QCOMPARE(conditions.value(45), QString());
    }

    void onlyTheLastTwentyDrawingsCount()
    {
        start();
        QStringList lines;
        // Five old 9 9 9 9 drawings come first. Had they counted, the sum range would reach 36
        // instead of ending at 11.
        for (int i = 0; i < 5; ++i)
            lines.append(QStringLiteral("1/%1/2020 9 9 9 9").arg(i + 1));
        for (int i = 0; i < 20; ++i)
            lines.append(i % 2 ? QStringLiteral("2/%1/2020 1 2 3 4").arg(i + 1)
                               : QStringLiteral("2/%1/2020 2 2 0 7").arg(i + 1));
        writeDrawings(lines);
        DataQuery *all = DataMod->tmpQuery;
        all->setSql(QStringLiteral("select * from Filters"));
        all->open();
        // Every filter is marked checked so the loop below can show that the command leaves the
        // marks as they were.
        for (int row = 0; row < all->recordCount(); ++row)
            all->updateRow(row, {{QStringLiteral("Checked"), QStringLiteral("1")}});
        // Starts on the second page so the comparison below shows that the command switches to
        // TabSheet4.
        frmMaim->RzPageControl2->setCurrentIndex(1);

        frmMaim->action(QStringLiteral("Default1"))->trigger();
        QCOMPARE(frmMaim->RzPageControl2->currentWidget(), frmMaim->TabSheet4);
        const QMap<int, QString> conditions = column(QStringLiteral("Condition"));
        QCOMPARE(conditions.value(1), QStringLiteral("1-2")); // odd counts
        QCOMPARE(conditions.value(6), QStringLiteral("10-11")); // sums, as numbers
        // Tags 41 to 44 hold the numbers seen at positions 1 to 4: {1, 2}, {2}, {0, 3} and {4, 7}.
        QCOMPARE(conditions.value(41), QStringLiteral("1 2"));
        QCOMPARE(conditions.value(42), QStringLiteral("2"));
        QCOMPARE(conditions.value(43), QStringLiteral("0 3"));
        QCOMPARE(conditions.value(44), QStringLiteral("4 7"));
        QCOMPARE(conditions.value(21), QStringLiteral("1-2")); // each 2 of a drawing counts
        for (const QString &checked : column(QStringLiteral("Checked")))
            QCOMPARE(checked, QStringLiteral("1"));
        // The progress window is gone once the command returns.
        QVERIFY(!progresForm);
    }

    void fewDrawingsAndThreePositions()
    {
        // Switches to a three-number lottery that still reads the same drawings file name.
        playLottery(QStringLiteral("Georgia Midday Pick-3"), 3, QStringLiteral("New_York_Midday_Pick-4.dat"));
        writeDrawings(
            {QStringLiteral("1/1/2020 9 9 9"), QStringLiteral("1/2/2020 1 0 1"), QStringLiteral("1/3/2020 3 3 1")});
        start();
        const QMap<int, QString> conditions = column(QStringLiteral("Condition"));
        // The three sums are 27, 2 and 7, so the range is 2-27.
        QCOMPARE(conditions.value(6), QStringLiteral("2-27"));
        QCOMPARE(conditions.value(41), QString());
        QCOMPARE(nullInFilterColumn(QStringLiteral("Condition")), QList<int>()); // the empty text, not NULL
        QCOMPARE(column(QStringLiteral("IncludePos")).value(41), QStringLiteral("1 2 3"));
        // 1, 3 and 9 are the first numbers of the three drawings, sorted.
        QCOMPARE(conditions.value(42), QStringLiteral("1 3 9"));

        // A single drawing 2 4 6 has no odd numbers and a sum of 12, hence "0-0" and "12-12".
        writeDrawings({QStringLiteral("1/1/2020 2 4 6")});
        frmMaim->Default1Click();
        const QMap<int, QString> one = column(QStringLiteral("Condition"));
        QCOMPARE(one.value(1), QStringLiteral("0-0"));
        QCOMPARE(one.value(6), QStringLiteral("12-12"));
        QCOMPARE(one.value(21), conditions.value(21)); // no pair of drawings: unchanged
    }

    // The progress window is painted while the command works: empty when it
    // comes up, after each pause, and full at the end.
    void theProgressWindowIsPaintedWhileTheCommandWorks()
    {
        start();
        // The values the bar shows when it is painted.
        struct BarPaints : QObject
        {
            QSet<int> values;
            // As an application-wide filter it sees every object's events. It records the bar's
            // value at each of its paints and returns false so the paint still happens.
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Paint && progresForm && watched == progresForm->ProgressBar)
                    values.insert(progresForm->ProgressBar->value());
                return false;
            }
        } paints;
        // Installed only while the command runs and removed before paints leaves scope.
        qApp->installEventFilter(&paints);
        frmMaim->Default1Click();
        qApp->removeEventFilter(&paints);
        QVERIFY(paints.values.contains(0));
        QVERIFY(paints.values.contains(23));
        // The steps after the two pauses are far enough from the last paint to be shown.
        QVERIFY2(paints.values.size() >= 4, qPrintable(QString::number(paints.values.size())));
    }

    // A first load that cannot build the defaults leaves no folder and saves
    // nothing; once the drawing is mended, the next load completes the lottery.
    void aFirstLoadThatFailsLeavesNothingAndIsCompletedOnceMended_data()
    {
        // Each row gives a bad newest drawing and the tail of the message it must produce.
        QTest::addColumn<QString>("badDrawing");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not a number") << QStringLiteral("4/18/2026 1 x 3 4")
                                      << QStringLiteral("'x' is not a valid integer value.");
        QTest::newRow("too few numbers") << QStringLiteral("4/18/2026 1 2 3")
                                         << QStringLiteral("a drawing holds 4 numbers, not 3.");
    }
    void aFirstLoadThatFailsLeavesNothingAndIsCompletedOnceMended()
    {
        QFETCH(QString, badDrawing);
        QFETCH(QString, problem);
        const QString drawings = folder().file(QStringLiteral("Drawings/New_York_Midday_Pick-4.dat"));
        QStringList lines = FileUtil::loadLines(drawings);
        // The good newest line is kept so the second half can restore it.
        const QString newest = lines.last();
        lines.last() = badDrawing;
        writeDrawings(lines);
        const QString lotteryFolder = folder().file(QStringLiteral("New York Midday Pick-4"));

        start();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text, drawings + QStringLiteral(": line %1: ").arg(lines.size()) + problem);
        // The failed first load creates no lottery folder.
        QVERIFY(!QDir(lotteryFolder).exists());
        for (const QString &condition : column(QStringLiteral("Condition")))
            QCOMPARE(condition, QString());
        // The rest of the load went on.
        QCOMPARE(frmMaim->LabelLotteryName->text(), QStringLiteral("Lottery  Name: New York Midday Pick-4"));
        QCOMPARE(frmMaim->Label1->text(), QStringLiteral("Positon 1:"));
        QCOMPARE(frmMaim->ComboDrawndata->count(), lines.size());
        // Stopping the program neither creates the folder nor shows another message.
        stop();
        QVERIFY(!QDir(lotteryFolder).exists());
        QCOMPARE(MessageBox::shown().size(), 1);

        lines.last() = newest;
        writeDrawings(lines);
        start();
        QCOMPARE(MessageBox::shown().size(), 1);
        // With the drawing mended, the load writes Current_Set.ini into the new lottery folder.
        QCOMPARE(IniFile(lotteryFolder + QStringLiteral("/Current_Set.ini"))
                     .readString(QStringLiteral("LotteryParam"), QStringLiteral("ProgramName"), {}),
                 QStringLiteral("Stelvane For Pick 3/4"));
        QVERIFY(column(QStringLiteral("Condition")).value(6).contains(u'-'));
        QCOMPARE(frmMaim->windowTitle(), QStringLiteral("Stelvane For Pick 3/4"));
    }

    void unreadableDrawingLeavesNoWindowAndTheGridsUsable()
    {
        start();
        // Written after start(), so only the command reads the unreadable second line.
        writeDrawings({QStringLiteral("1/1/2020 1 2 3 4"), QStringLiteral("1/2/2020 x y")});
        MessageBox::clearShown();
        frmMaim->action(QStringLiteral("Default1"))->trigger();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text,
                 g_sDrawingsFile + QStringLiteral(": line 2: 'x' is not a valid integer value."));
        QVERIFY(!progresForm);
        // After the failure the base grid still repaints.
        QVERIFY(frmMaim->DBGridEhFBase->updatesEnabled());
    }
};

// Creates the QApplication and runs the private slots in order.
QTEST_MAIN(DefaultConditionsTest)
#include "test_default_conditions.moc"
