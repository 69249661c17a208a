// Filter sets and projects from the main window: saved, everything changed,
// and loaded back; the files they take; and what a failure leaves.

#include "FileDialog.h"
#include "MainWindowTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>

#include <functional>

// Each slot expects the state as delivered, e.g. 44 rows in table Filters and ComboRight at AND,
// so the window is started again before every test.
class ProjectFilesTest : public MainWindowTest
{
    Q_OBJECT

public:
    ProjectFilesTest()
        : MainWindowTest(Start::BeforeEachTest)
    { }

private:
    QString settingsFile() const { return folder().file(QStringLiteral("New York Midday Pick-4/Current_Set.ini")); }
    // The raw bytes of the working pool, compared byte for byte, so line endings and a missing
    // final newline count.
    QByteArray pool() const { return folder().read(QStringLiteral("Data/Tickets.Txt")); }

    // Every row of table Filters in table order, a NULL told from an empty text.
    static QList<QStringList> filterRows()
    {
        // The query object is DataMod's shared tmpQuery, which runSql reuses, so the rows are
        // copied out into strings before anything else runs on it.
        DataQuery *all = DataMod->tmpQuery;
        all->setSql(QStringLiteral("select * from Filters"));
        all->open();
        QList<QStringList> rows;
        for (int row = 0; row < all->recordCount(); ++row) {
            QStringList values;
            for (int column = 0; column < all->fieldNames().size(); ++column) {
                const QVariant value = all->value(row, column);
                // A NULL is written as "<NULL>", so a column that became NULL and one that became
                // '' make the rows differ.
                values.append(value.isNull() ? QStringLiteral("<NULL>") : value.toString());
            }
            rows.append(values);
        }
        return rows;
    }

    static void runSql(const QString &sql)
    {
        // The same shared tmpQuery as filterRows; execSql suits statements that return no rows.
        DataQuery *query = DataMod->tmpQuery;
        query->setSql(sql);
        query->execSql();
    }

    // Ticks a base and an advanced filter with conditions, so that a set differs from the delivered rows.
    static void setSomeConditions(const QString &condition)
    {
        // The condition is spliced into the SQL text as is; callers pass ranges such as "3-9" with
        // no quote in them.
        runSql(QStringLiteral("update Filters set Checked = '1', Condition = '") + condition
               + QStringLiteral("' where Condition_Tag in ('6', '25')"));
    }

    // Changes every row there is: conditions, ticks, and the advanced rows gone.
    static void changeAllFilters()
    {
        runSql(QStringLiteral("update Filters set Checked = '0', Condition = 'changed'"));
        // Rows whose Condition_Type is not '1' are the advanced rows the comment above speaks of.
        runSql(QStringLiteral("delete from Filters where Condition_Type <> '1'"));
        // The page control's change handler is run after the table was edited behind the grid's
        // back, before the tests look at what the grid shows.
        frmMaim->RzPageControl2Change();
    }

    static void trigger(const char *command, const QString &fileName)
    {
        // The name is queued for the next file dialog, so the action runs without a user; an empty
        // QString plays a cancelled dialog, as the cancel checks rely on.
        FileDialog::setNextFileName(fileName);
        frmMaim->action(QLatin1String(command))->trigger();
    }

    // The messages the command showed.
    static QStringList messages(const std::function<void()> &command)
    {
        // Cleared first, so only the messages of this command are returned. Callers needing a
        // caption or flags read MessageBox::shown() afterwards, which still holds them.
        MessageBox::clearShown();
        command();
        QStringList texts;
        for (const MessageBox::Shown &shown : MessageBox::shown())
            texts.append(shown.text);
        return texts;
    }

    static QStringList randomLines()
    {
        QStringList lines;
        // The lines as the random list box shows them, not as the file holds them.
        for (int i = 0; i < frmMaim->randomRzListBox->count(); ++i)
            lines.append(frmMaim->randomRzListBox->item(i)->text());
        return lines;
    }

private slots:
    void commandsAreOfferedWhereTheyBelong()
    {
        // Every file command of both kinds must be enabled in the started window; the action's
        // name is the failure text.
        for (const char *name : {"SaveFilters1", "LoadFilters1", "BtnSave", "SaveProject1", "BtnOpen", "LoadProject1"})
            QVERIFY2(frmMaim->action(QLatin1String(name))->isEnabled(), name);
    }

    // A set holds every row of table Filters, whichever tab is shown, and brings them back.
    void aFilterSetRoundTripsEveryRow()
    {
        setSomeConditions(QStringLiteral("3-9"));
        // Tab 1 is shown, yet all 44 rows of the table are expected in the set.
        frmMaim->RzPageControl2->setCurrentIndex(1);
        const QList<QStringList> saved = filterRows();
        QCOMPARE(saved.size(), 44);

        // Typed with or without the extension, the set takes the same marker and folder.
        for (const QString &typed : {QStringLiteral("week1"), QStringLiteral("week1.FLT")}) {
            // The second round saves the same set again with the extension typed; it must neither
            // add a second ".FLT" nor lose the folder beside the marker.
            trigger("SaveFilters1", folder().file(typed));
            QCOMPARE(frmMaim->expSaveDialog.filter(), QStringLiteral("Filters (*.FLT)|*.FLT"));
            // The marker file is empty; the rows live in the database inside the folder named
            // after the set.
            QCOMPARE(QFileInfo(folder().file(QStringLiteral("week1.FLT"))).size(), 0);
            QVERIFY(QFileInfo(folder().file(QStringLiteral("week1/Filters_Data.mdb"))).isFile());
            QVERIFY(!QFileInfo::exists(folder().file(QStringLiteral("week1.FLT.FLT"))));
        }
        // A folder with a "." in its name names nothing but the folder.
        QVERIFY(QDir().mkdir(folder().file(QStringLiteral("my.sets"))));
        // "week2" has no dot of its own, so ".FLT" is added even though its folder's name has one.
        trigger("SaveFilters1", folder().file(QStringLiteral("my.sets/week2")));
        QVERIFY(QFileInfo::exists(folder().file(QStringLiteral("my.sets/week2.FLT"))));
        QVERIFY(QFileInfo::exists(folder().file(QStringLiteral("my.sets/week2/Filters_Data.mdb"))));

        changeAllFilters();
        QVERIFY(filterRows() != saved);
        // A load that succeeds shows no message.
        QVERIFY(messages([&] { trigger("LoadFilters1", folder().file(QStringLiteral("week1.FLT"))); }).isEmpty());
        QCOMPARE(frmMaim->impOpenDialog.filter(), QStringLiteral("Filters (*.FLT)|*.FLT"));
        QCOMPARE(filterRows(), saved);
        // The grid shows the visible tab's rows of the set.
        QCOMPARE(DataMod->QueFilters->recordCount(), 18);

        changeAllFilters();
        trigger("LoadFilters1", folder().file(QStringLiteral("my.sets/week2.FLT")));
        QCOMPARE(filterRows(), saved);

        // Cancelled, nothing is written or changed.
        changeAllFilters();
        const QList<QStringList> changed = filterRows();
        // Empty names cancel both dialogs.
        trigger("SaveFilters1", QString());
        trigger("LoadFilters1", QString());
        QCOMPARE(filterRows(), changed);
    }

    void aFilterSetThatFailsLeavesWhatWasThere()
    {
        setSomeConditions(QStringLiteral("1-2"));
        const QList<QStringList> before = filterRows();

        // The folder cannot be made where a file stands: no marker is left without it.
        folder().write(QStringLiteral("week3"), "a file");
        QCOMPARE(messages([&] { trigger("SaveFilters1", folder().file(QStringLiteral("week3"))); }),
                 QStringList {QStringLiteral("Cannot create ") + folder().file(QStringLiteral("week3/."))});
        QVERIFY(!QFileInfo::exists(folder().file(QStringLiteral("week3.FLT"))));

        // A set without its database changes nothing.
        folder().write(QStringLiteral("lost.FLT"), "");
        // The marker exists but its folder and database do not. Note the two blanks after the
        // colon and the "." after the path.
        QCOMPARE(messages([&] { trigger("LoadFilters1", folder().file(QStringLiteral("lost.FLT"))); }),
                 QStringList {QStringLiteral("Cannot find file:  ")
                              + folder().file(QStringLiteral("lost/Filters_Data.mdb."))});
        QCOMPARE(filterRows(), before);

        // A set whose rows the main table refuses half-way leaves every old row, and the grid shows them.
        trigger("SaveFilters1", folder().file(QStringLiteral("week4")));
        QSqlQuery refuse(DataMod->daConnect->database());
        // An SQLite trigger on the main connection aborts the insert of the row with tag 30, so
        // the load fails after some rows are already in.
        QVERIFY(
            refuse.exec(QStringLiteral("create trigger refuse before insert on Filters when new.Condition_Tag = '30' "
                                       "begin select raise(abort, 'refused'); end")));
        changeAllFilters();
        const QList<QStringList> changed = filterRows();
        const int shown = DataMod->QueFilters->recordCount();
        const QStringList failure
            = messages([&] { trigger("LoadFilters1", folder().file(QStringLiteral("week4.FLT"))); });
        QCOMPARE(failure.size(), 1);
        QVERIFY2(failure[0].contains(QStringLiteral("refused")), qPrintable(failure[0]));
        // Neither the rows inserted before the failure nor the loss of the old rows may remain;
        // the table must be exactly as before the load.
        QCOMPARE(filterRows(), changed);
        QCOMPARE(DataMod->QueFilters->recordCount(), shown);
        // The set's database connection is closed after a failed load too.
        QVERIFY(!DataMod->daConnectFilters->isOpen());
    }

    // Saved, everything changed, opened: settings, pool, random lines and filters come back.
    void aProjectRoundTripsTheWorkingState()
    {
        // A full pool is generated, which later shows as 10000 tickets.
        generateAll();
        QTest::mouseClick(frmMaim->BitBtnNext, Qt::LeftButton);
        QCOMPARE(g_iCurrentPage, 2);
        QTest::mouseClick(frmMaim->RzButton83, Qt::LeftButton);
        // Values 1 and 3 at position 1 and 7 at position 2, later read back as g_vSelected[0] and
        // g_vSelected[1].
        for (int value : {1, 3})
            QTest::mouseClick(digit(1, value), Qt::LeftButton);
        QTest::mouseClick(digit(2, 7), Qt::LeftButton);
        frmMaim->ComboRight->setCurrentText(QStringLiteral("OR"));
        folder().write(QStringLiteral("randomlines.txt"), "1 2 3 4\r\n5 6 7 8\r\n");
        setSomeConditions(QStringLiteral("2-8"));
        const QByteArray savedPool = pool();
        const QList<QStringList> savedFilters = filterRows();

        const QString typed = folder().file(QStringLiteral("proj"));
        FileDialog::setNextFileName(typed);
        MessageBox::clearShown();
        // Typed without the extension; the confirmation names the path as typed, while the file is
        // written as proj.pr2.
        frmMaim->action(QStringLiteral("BtnSave"))->trigger();
        QCOMPARE(frmMaim->expSaveDialog.filter(), QStringLiteral("Project file(*.pr2)|*.pr2"));
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("Project has been saved to: ") + typed);
        QCOMPARE(MessageBox::shown()[0].caption, QStringLiteral("Tip!"));
        QCOMPARE(MessageBox::shown()[0].flags, unsigned(MessageBox::Ok | MessageBox::IconInformation));
        const QByteArray savedSettings = folder().read(QStringLiteral("proj.pr2"));
        // The project file is a byte copy of the lottery's Current_Set.ini, so the settings are
        // saved before being copied.
        QCOMPARE(savedSettings, folder().read(QStringLiteral("New York Midday Pick-4/Current_Set.ini")));
        QVERIFY(savedSettings.contains("RightCountValue=OR\r\n"));
        QVERIFY(savedSettings.contains("g_iCurrentPage=2\r\n"));
        QCOMPARE(folder().read(QStringLiteral("proj/Tickets.Txt")), savedPool);
        QCOMPARE(folder().read(QStringLiteral("proj/randomlines.txt")), QByteArray("1 2 3 4\r\n5 6 7 8\r\n"));

        // Everything changes.
        loadText("9 9 9 9\r\n");
        QTest::mouseClick(frmMaim->RzButton83, Qt::LeftButton);
        frmMaim->ComboRight->setCurrentText(QStringLiteral("AND"));
        // Saving and loading the current set re-reads randomlines.txt, so the list box shows the
        // changed lines before the project is opened.
        frmMaim->SaveCurrentSet();
        folder().write(QStringLiteral("randomlines.txt"), "0 0 0 0\r\n");
        frmMaim->LoadCurrentSet();
        QCOMPARE(randomLines(), QStringList {QStringLiteral("0 0 0 0")});
        changeAllFilters();

        FileDialog::setNextFileName(folder().file(QStringLiteral("proj.pr2")));
        MessageBox::clearShown();
        frmMaim->action(QStringLiteral("BtnOpen"))->trigger();
        QCOMPARE(frmMaim->impOpenDialog.filter(), QStringLiteral("Project file(*.pr2)|*.pr2"));
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text,
                 QStringLiteral("Project has been open from: ") + folder().file(QStringLiteral("proj.pr2")));
        QCOMPARE(MessageBox::shown()[0].caption, QStringLiteral("Tip!"));

        QCOMPARE(folder().read(QStringLiteral("New York Midday Pick-4/Current_Set.ini")), savedSettings);
        QCOMPARE(pool(), savedPool);
        QCOMPARE(filterRows(), savedFilters);
        QCOMPARE(folder().read(QStringLiteral("randomlines.txt")), QByteArray("1 2 3 4\r\n5 6 7 8\r\n"));
        QCOMPARE(randomLines(), (QStringList {QStringLiteral("1 2 3 4"), QStringLiteral("5 6 7 8")}));
        QCOMPARE(g_vSelected[0], (QStringList {QStringLiteral("1"), QStringLiteral("3")}));
        QCOMPARE(g_vSelected[1], QStringList {QStringLiteral("7")});
        QVERIFY(digit(1, 3)->isSelected());
        QCOMPARE(frmMaim->ComboRight->currentText(), QStringLiteral("OR"));
        // "Positon" is spelled as the program shows it.
        QCOMPARE(frmMaim->Label1->text(), QStringLiteral("Positon 1:"));
        // Page 1 of the project's pool, whatever page its settings remember.
        QCOMPARE(g_iCurrentPage, 1);
        QCOMPARE(frmMaim->DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 1"));
        QCOMPARE(DataMod->QueTickets->text(0, QStringLiteral("Tickets")), QStringLiteral("0 0 0 0"));
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: 10000 Tickets."));

        // A later start shows the same.
        stop();
        start();
        QCOMPARE(randomLines(), (QStringList {QStringLiteral("1 2 3 4"), QStringLiteral("5 6 7 8")}));
        QCOMPARE(g_iCurrentPage, 1);
        QCOMPARE(frmMaim->ComboRight->currentText(), QStringLiteral("OR"));
    }

    // The project names no lottery: it is opened into whichever is current.
    void aProjectOpensIntoTheCurrentLottery()
    {
        frmMaim->ComboRight->setCurrentText(QStringLiteral("OR"));
        // Saved while the New York lottery is current, with ComboRight at OR.
        trigger("SaveProject1", folder().file(QStringLiteral("other.PR2")));
        QVERIFY(QFileInfo::exists(folder().file(QStringLiteral("other.PR2"))));
        QVERIFY(QFileInfo::exists(folder().file(QStringLiteral("other/Filters_Data.mdb"))));
        stop();

        // Another lottery, of three positions, becomes current before the next start.
        playLottery(QStringLiteral("Georgia Midday Pick-3"), 3, QStringLiteral("Georgia_Midday_Pick-3.dat"));
        start();
        // The new lottery starts with its own default, AND.
        QCOMPARE(frmMaim->ComboRight->currentText(), QStringLiteral("AND"));
        trigger("LoadProject1", folder().file(QStringLiteral("other.PR2")));
        // The project's settings are copied into the current lottery's Current_Set.ini, not into a
        // New York file.
        QCOMPARE(folder().read(QStringLiteral("Georgia Midday Pick-3/Current_Set.ini")),
                 folder().read(QStringLiteral("other.PR2")));
        QCOMPARE(frmMaim->ComboRight->currentText(), QStringLiteral("OR"));
        // The three-position lottery has a Label3, which the opened settings fill.
        QCOMPARE(frmMaim->Label3->text(), QStringLiteral("Positon 3:"));
    }

    // Answering No writes no project, but the lottery's settings are saved all the same.
    void anExistingProjectIsOverwrittenOnlyOnYes()
    {
        folder().write(QStringLiteral("proj.pr2"), "old");
        frmMaim->ComboRight->setCurrentText(QStringLiteral("OR"));
        // The answer is queued for the overwrite question that the existing proj.pr2 raises.
        MessageBox::setNextAnswer(MessageBox::IdNo);
        const QStringList no = messages([&] { trigger("BtnSave", folder().file(QStringLiteral("proj"))); });
        // Typed without the extension, "proj" still meets proj.pr2. The question mark is the
        // full-width one the program shows.
        QCOMPARE(no, QStringList {QStringLiteral("File already exists, overwrite？")});
        QCOMPARE(MessageBox::shown()[0].caption, QStringLiteral("Tip!"));
        QCOMPARE(MessageBox::shown()[0].flags, unsigned(MessageBox::YesNo | MessageBox::IconExclamation));
        QCOMPARE(folder().read(QStringLiteral("proj.pr2")), QByteArray("old"));
        // On No, not even the project's folder is made.
        QVERIFY(!QFileInfo::exists(folder().file(QStringLiteral("proj"))));
        // The lottery's settings were written before the question, so OR is already on disk.
        QVERIFY(folder().read(QStringLiteral("New York Midday Pick-4/Current_Set.ini")).contains("RightCountValue=OR"));

        MessageBox::setNextAnswer(MessageBox::IdYes);
        // Typed with the extension this time; on Yes, the old content is replaced by the current
        // settings.
        trigger("BtnSave", folder().file(QStringLiteral("proj.pr2")));
        QCOMPARE(folder().read(QStringLiteral("proj.pr2")),
                 folder().read(QStringLiteral("New York Midday Pick-4/Current_Set.ini")));
    }

    void aProjectThatCannotBeSavedIsReported()
    {
        generateAll();
        struct Case
        {
            const char *name;
            std::function<void()> block; // makes one part of the project unwritable
            QString message; // the start of what is shown
        };
        // Each case blocks one target, a folder by a file or a file by a folder. The names p1 to
        // p4 in the lambdas follow the order of the list, which the counter below repeats.
        const QList<Case> cases = {
            {"folder", [this] { folder().write(QStringLiteral("p1"), "a file"); },
             QStringLiteral("Cannot create:") + folder().file(QStringLiteral("p1 directory."))},
            {"pool", [this] { QDir().mkpath(folder().file(QStringLiteral("p2/Tickets.Txt"))); },
             QStringLiteral("Cannot copy \"") + folder().file(QStringLiteral("Data/Tickets.Txt"))},
            {"random lines",
             [this] {
                 // The random lines must exist, or there would be no copy to fail.
                 folder().write(QStringLiteral("randomlines.txt"), "1 2 3 4\r\n");
                 QDir().mkpath(folder().file(QStringLiteral("p3/randomlines.txt")));
             },
             QStringLiteral("Cannot copy \"") + folder().file(QStringLiteral("randomlines.txt"))},
            {"database", [this] { QDir().mkpath(folder().file(QStringLiteral("p4/Filters_Data.mdb"))); },
             QStringLiteral("Cannot copy \"") + folder().file(QStringLiteral("Data/Filters_Data.mdb"))},
        };
        int n = 0;
        for (const Case &c : cases) {
            const QString name = QStringLiteral("p%1").arg(++n);
            c.block();
            const QStringList shown = messages([&] { trigger("BtnSave", folder().file(name)); });
            // startsWith, because the message goes on past the part that is checked.
            QVERIFY2(shown.size() == 1 && shown[0].startsWith(c.message),
                     qPrintable(QString::fromLatin1(c.name) + u' ' + shown.join(u'/')));
            // The file the user would open is never written beside a folder that failed.
            QVERIFY2(!QFileInfo::exists(folder().file(name + QStringLiteral(".pr2"))), c.name);
            // The filters database connection is closed after each failure.
            QVERIFY(!DataMod->daConnectFilters->isOpen());
        }
    }

    // A project without its database is refused before anything changes.
    void aProjectWithoutItsDatabaseChangesNothing()
    {
        generateAll();
        setSomeConditions(QStringLiteral("4-5"));
        folder().write(QStringLiteral("randomlines.txt"), "1 1 1 1\r\n");
        frmMaim->SaveCurrentSet();
        QVERIFY(QDir().mkdir(folder().file(QStringLiteral("broken"))));
        // The settings would turn ComboRight to OR, so AND at the end proves they were never
        // applied.
        folder().write(QStringLiteral("broken.pr2"), "[LotteryParam]\r\nRightCountValue=OR\r\n");
        // The pool and random lines in the folder look valid; only the database is missing.
        folder().write(QStringLiteral("broken/Tickets.Txt"), "1k2k3k4ktwp");
        folder().write(QStringLiteral("broken/randomlines.txt"), "2 2 2 2\r\n");
        const QByteArray settings = folder().read(QStringLiteral("New York Midday Pick-4/Current_Set.ini"));
        const QByteArray tickets = pool();
        const QList<QStringList> filters = filterRows();

        QCOMPARE(messages([&] { trigger("BtnOpen", folder().file(QStringLiteral("broken.pr2"))); }),
                 QStringList {QStringLiteral("Cannot find file:  ")
                              + folder().file(QStringLiteral("broken/Filters_Data.mdb."))});
        // A database that is no database is refused the same way.
        folder().write(QStringLiteral("broken/Filters_Data.mdb"), "not a database");
        // A file that is not a database gives one message; its wording is not checked.
        QCOMPARE(messages([&] { trigger("BtnOpen", folder().file(QStringLiteral("broken.pr2"))); }).size(), 1);
        // So is a project file that is not there.
        QCOMPARE(messages([&] { trigger("BtnOpen", folder().file(QStringLiteral("gone.pr2"))); }),
                 QStringList {QStringLiteral("Cannot find file:  ") + folder().file(QStringLiteral("gone.pr2."))});
        // Cancelled, nothing happens.
        QVERIFY(messages([&] { trigger("BtnOpen", QString()); }).isEmpty());

        QCOMPARE(folder().read(QStringLiteral("New York Midday Pick-4/Current_Set.ini")), settings);
        QCOMPARE(pool(), tickets);
        QCOMPARE(filterRows(), filters);
        QCOMPARE(folder().read(QStringLiteral("randomlines.txt")), QByteArray("1 1 1 1\r\n"));
        QCOMPARE(frmMaim->ComboRight->currentText(), QStringLiteral("AND"));
        // The pool made by generateAll is still counted.
        QCOMPARE(iz_Count, 10000);
        QVERIFY(!DataMod->daConnectFilters->isOpen());
    }

    // Without a pool or random lines in its folder, a project keeps the current ones.
    void aProjectWithoutPoolOrRandomLinesKeepsTheCurrentOnes()
    {
        // Right after the start no pool and no random lines exist, so the project's folder gets
        // neither.
        trigger("BtnSave", folder().file(QStringLiteral("bare")));
        QVERIFY(!QFileInfo::exists(folder().file(QStringLiteral("bare/Tickets.Txt"))));
        QVERIFY(!QFileInfo::exists(folder().file(QStringLiteral("bare/randomlines.txt"))));

        loadText("1 2 3 4\r\n");
        folder().write(QStringLiteral("randomlines.txt"), "5 5 5 5\r\n");
        const QByteArray tickets = pool();
        // One message, whose text is not checked; the pool and count below show the current pool
        // was kept.
        QCOMPARE(messages([&] { trigger("BtnOpen", folder().file(QStringLiteral("bare.pr2"))); }).size(), 1);
        QCOMPARE(pool(), tickets);
        // The single ticket loaded at 588.
        QCOMPARE(iz_Count, 1);
        QCOMPARE(randomLines(), QStringList {QStringLiteral("5 5 5 5")});

        // A pool saved over a project that had none leaves no stale copy to open.
        MessageBox::setNextAnswer(MessageBox::IdYes);
        trigger("BtnSave", folder().file(QStringLiteral("bare.pr2")));
        QVERIFY(QFileInfo::exists(folder().file(QStringLiteral("bare/Tickets.Txt"))));
        // With the pool gone, the next save must remove the copy that the previous one left in the
        // folder.
        QFile::remove(folder().file(QStringLiteral("Data/Tickets.Txt")));
        MessageBox::setNextAnswer(MessageBox::IdYes);
        trigger("BtnSave", folder().file(QStringLiteral("bare.pr2")));
        QVERIFY(!QFileInfo::exists(folder().file(QStringLiteral("bare/Tickets.Txt"))));
    }

    // A project whose files are not what a save writes is refused, naming the
    // file and what is wrong, before any of the user's is replaced.
    void aProjectThatIsNoProjectIsRefusedAndChangesNothing()
    {
        generateAll();
        setSomeConditions(QStringLiteral("4-5"));
        folder().write(QStringLiteral("randomlines.txt"), "1 1 1 1\r\n");
        // Loading and then saving the current set makes the state on disk match the window before
        // "good" is saved.
        frmMaim->LoadCurrentSet();
        frmMaim->SaveCurrentSet();
        trigger("BtnSave", folder().file(QStringLiteral("good")));
        const QByteArray settings = folder().read(QStringLiteral("New York Midday Pick-4/Current_Set.ini"));
        const QByteArray tickets = pool();
        const QList<QStringList> filters = filterRows();
        // The same bytes are written over each file in turn.
        const QByteArray garbage = "\x8f\x03zq\x7f!\x01\xe4*^\x10";
        const QString project = folder().file(QStringLiteral("good.pr2"));
        const QString projectPool = folder().file(QStringLiteral("good/Tickets.Txt"));
        const QString projectRows = folder().file(QStringLiteral("good/Filters_Data.mdb"));
        struct Case
        {
            const char *name;
            QString file; // spoiled with the garbage
            QString message;
        };
        const QList<Case> cases = {
            {"project file", project,
             QStringLiteral("The project is not opened. ") + project
                 + QStringLiteral(": it is no saved lottery state: the key SelectedNumbers_1 of section "
                                  "[LotteryParam] is missing.")},
            {"pool", projectPool,
             QStringLiteral("The project is not opened. ") + projectPool
                 + QStringLiteral(": the file ends inside a ticket.")},
            {"rows", projectRows, QStringLiteral("The project is not opened. Cannot open database '") + projectRows},
        };
        for (const Case &c : cases) {
            // The good file is kept aside and put back after each case, so each case spoils
            // exactly one file.
            const QString saved = c.file + QStringLiteral(".saved");
            QVERIFY(QFile::copy(c.file, saved));
            QVERIFY(QFile::remove(c.file));
            // folder().write takes a path relative to the folder, so the folder's own path is cut
            // off the front.
            folder().write(QFileInfo(c.file).absoluteFilePath().mid(folder().path().size()), garbage);
            const QStringList shown = messages([&] { trigger("BtnOpen", project); });
            QVERIFY2(shown.size() == 1 && shown[0].startsWith(c.message), qPrintable(shown.join(u'/')));
            QVERIFY(QFile::remove(c.file));
            QVERIFY(QFile::rename(saved, c.file));

            QCOMPARE(folder().read(QStringLiteral("New York Midday Pick-4/Current_Set.ini")), settings);
            QCOMPARE(pool(), tickets);
            QCOMPARE(filterRows(), filters);
            QCOMPARE(folder().read(QStringLiteral("randomlines.txt")), QByteArray("1 1 1 1\r\n"));
            QCOMPARE(randomLines(), QStringList {QStringLiteral("1 1 1 1")});
            QCOMPARE(iz_Count, 10000);
            // No staging file with "~" in its name is left in Data after a refused open.
            QCOMPARE(QDir(folder().file(QStringLiteral("Data"))).entryList({QStringLiteral("*~*")}, QDir::Files),
                     QStringList());
        }
        // Whole again, the project opens.
        QCOMPARE(messages([&] { trigger("BtnOpen", project); }),
                 QStringList {QStringLiteral("Project has been open from: ") + project});
    }

    // A pool that the program took in as it is ("Load Tickets File") and
    // reads as tickets, though no writer of it writes so, is saved in a
    // project that opens again with it.
    void aPoolTakenInAsItIsIsSavedAndOpensAgain()
    {
        // Each pool is taken in unchanged, as the check after the load shows.
        const QList<QByteArray> pools = {"2k7tkywp", "1k2k3kw", "1k2k3k4ktwp\n"};
        for (const QByteArray &bytes : pools) {
            folder().write(QStringLiteral("taken.Tck"), bytes);
            trigger("LoadTicketsFile1", folder().file(QStringLiteral("taken.Tck")));
            QCOMPARE(pool(), bytes);
            // From the second round on, taken.pr2 exists, so the overwrite question must be
            // answered.
            if (QFileInfo::exists(folder().file(QStringLiteral("taken.pr2"))))
                MessageBox::setNextAnswer(MessageBox::IdYes);
            trigger("BtnSave", folder().file(QStringLiteral("taken")));
            // A fresh pool replaces the one taken in, so only the open can bring its bytes back.
            generateAll();
            QCOMPARE(messages([&] { trigger("BtnOpen", folder().file(QStringLiteral("taken.pr2"))); }),
                     QStringList {QStringLiteral("Project has been open from: ")
                                  + folder().file(QStringLiteral("taken.pr2"))});
            QCOMPARE(pool(), bytes);
        }
    }

    // A project open that a kill cut short is completed by the next start-up.
    void startUpCompletesAProjectOpenCutShort()
    {
        // Stopped first, so that the next start-up finds the journal.
        stop();
        const QString random = folder().file(QStringLiteral("randomlines.txt"));
        folder().write(QStringLiteral("randomlines.txt"), "1 1 1 1\r\n");
        folder().write(QStringLiteral("randomlines.txt~new"), "7 7 7 7\r\n");
        // A committed journal with one step: move the staged randomlines.txt~new onto
        // randomlines.txt, which existed before.
        folder().write(QStringLiteral("Data/Replacing.journal"),
                       "{\"state\": \"committed\", \"steps\": [{\"kind\": \"move\", \"staged\": \""
                           + (random + QStringLiteral("~new")).toUtf8() + "\", \"target\": \"" + random.toUtf8()
                           + "\", \"targetExisted\": true}]}");
        start();
        // Completing the open shows no message.
        QVERIFY(MessageBox::shown().isEmpty());
        QCOMPARE(randomLines(), QStringList {QStringLiteral("7 7 7 7")});
        // The journal, the staged file and any backup with "~old" are all gone afterwards.
        QVERIFY(!QFile::exists(folder().file(QStringLiteral("Data/Replacing.journal"))));
        QVERIFY(!QFile::exists(random + QStringLiteral("~new")));
        QVERIFY(!QFile::exists(random + QStringLiteral("~old")));
    }
};

// QTEST_MAIN gives a full application, which the main window needs.
QTEST_MAIN(ProjectFilesTest)
#include "test_project_files.moc"
