// A project opened or saved as one set: every file of it checked before any
// of the user's is touched; the files and the filter rows replaced whole or
// not at all, whatever fails; and a process killed at any moment of an open
// or a save leaves, once start-up's recovery has run, the old set or the new
// one, whole, with nothing beside it.

#include "DataQuery.h"
#include "FileUtil.h"
#include "IniFile.h"
#include "TestSupport.h"
#include "U_DbSetup.h"
#include "U_ProgramFiles.h"
#include "U_ProjectFiles.h"
#include "U_SetReplacement.h"
#include "U_Settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace {

QString filtersTable()
{
    QFile script(QStringLiteral(STELVANE_SOURCE_DIR "/data/tables/Filters.sql"));
    return script.open(QIODevice::ReadOnly) ? QString::fromUtf8(script.readAll()) : QString();
}

// A database of table Filters holding `count` rows whose condition is the text given.
void makeFiltersDatabase(const QString &file, int count, const QString &condition)
{
    QFile::remove(file);
    ensureTables(file, {{filtersTable(), QString()}});
    DataConnection connection(QStringLiteral("make"));
    connection.open(file);
    connection.inTransaction([&] {
        QSqlQuery insert(connection.database());
        for (int id = 1; id <= count; ++id) {
            insert.prepare(QStringLiteral("insert into Filters values (?, '1', ?, ?, '1', ?, ?, '', '', '1', '')"));
            for (const QVariant &value :
                 {QVariant(id), QVariant(QStringLiteral("F%1").arg(id)), QVariant(QStringLiteral("F%1").arg(id)),
                  QVariant(QString::number(id)), QVariant(condition)})
                insert.addBindValue(value);
            insert.exec();
        }
    });
}

// The rows of table Filters, one text each; empty when the file is no database.
QStringList filterRows(const QString &file)
{
    QStringList rows;
    try {
        DataConnection connection(QStringLiteral("read"));
        connection.open(file);
        QSqlQuery select(connection.database());
        select.exec(QStringLiteral("select * from Filters order by rowid"));
        while (select.next()) {
            QStringList values;
            for (int i = 0; i < select.record().count(); ++i)
                values.append(select.value(i).toString());
            rows.append(values.join(u'|'));
        }
    } catch (const Exception &) { }
    return rows;
}

// The text of a lottery's state as a save writes it.
QByteArray savedSettings(const QString &rule)
{
    QByteArray text = "[LotteryParam]\r\nProgramName=Stelvane\r\n";
    for (const char *key : {"SelectedNumbers_1", "SelectedNumbers_2", "SelectedNumbers_3", "SelectedNumbers_4"})
        text += QByteArray(key) + "=1 2\r\n";
    text += "DraingsIndex=-1\r\nRightCountValue=" + rule.toUtf8()
        + "\r\ni_TotalPage=1\r\ng_iCurrentPage=1\r\niz_Count=1\r\nWidth=800\r\nHeight=600\r\n"
          "[GenActivePageIndex]\r\nPageIndex=0\r\n[randomComboBox]\r\nranComboBox=0\r\n";
    return text;
}

// A pool of `tickets` tickets of four digits, pages marked.
QByteArray poolOf(int tickets, char digit)
{
    QByteArray pool;
    for (int i = 1; i <= tickets; ++i) {
        pool += (QByteArray(1, digit) + 'k').repeated(4) + "tw";
        if (i % 100 == 0 || i == tickets)
            pool += 'p';
    }
    return pool;
}

// A program folder and a project beside it, each with its own set: the
// program's is the "old" one for an open and the "new" one for a save.
class ProjectSets : public testing::Test
{
public:
    struct Set
    {
        QByteArray settings, pool, randomLines;
        QStringList rows;
        bool operator==(const Set &) const = default;
    };

protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("program/Data"))));
        ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("program/Lotto"))));
        ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("proj"))));
        makeFiltersDatabase(staging(), 0, QString());
        writeProgram(programSet);
        writeProject(projectSet);
    }

    QString program(const QString &name) const { return folder.file(QStringLiteral("program/") + name); }
    QString mainDatabase() const { return program(QStringLiteral("Data/Quarvel_data.mdb")); }
    QString staging() const { return program(QStringLiteral("Data/Filters_Data.mdb")); }
    QString journal() const { return ProgramFiles::replacementJournal(program(QString())); }
    QString project() const { return folder.file(QStringLiteral("proj.pr2")); }
    ProjectTargets targets() const
    {
        return {program(QStringLiteral("Lotto/Current_Set.ini")), program(QStringLiteral("Data/Tickets.Txt")),
                program(QStringLiteral("randomlines.txt"))};
    }

    void writeFile(const QString &file, const QByteArray &bytes) const
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }

    void writeProgram(const Set &set) const
    {
        writeFile(targets().settingsFile, set.settings);
        writeFile(targets().ticketsFile, set.pool);
        writeFile(targets().randomLinesFile, set.randomLines);
        makeFiltersDatabase(mainDatabase(), set.rows.size(), set.rows.value(0));
    }

    void writeProject(const Set &set) const
    {
        writeFile(project(), set.settings);
        writeFile(folder.file(QStringLiteral("proj/Tickets.Txt")), set.pool);
        writeFile(folder.file(QStringLiteral("proj/randomlines.txt")), set.randomLines);
        makeFiltersDatabase(folder.file(QStringLiteral("proj/Filters_Data.mdb")), set.rows.size(), set.rows.value(0));
    }

    Set programNow() const
    {
        return {FileState::of(targets().settingsFile).bytes, FileState::of(targets().ticketsFile).bytes,
                FileState::of(targets().randomLinesFile).bytes, filterRows(mainDatabase())};
    }

    Set projectNow() const
    {
        return {FileState::of(project()).bytes, FileState::of(folder.file(QStringLiteral("proj/Tickets.Txt"))).bytes,
                FileState::of(folder.file(QStringLiteral("proj/randomlines.txt"))).bytes,
                filterRows(folder.file(QStringLiteral("proj/Filters_Data.mdb")))};
    }

    // Every file of the folders but the ones of the sets: what a replacement left.
    QStringList leftOver() const
    {
        QStringList left;
        for (const char *sub : {"program", "program/Data", "program/Lotto", "proj"}) {
            for (const QString &name :
                 QDir(folder.file(QLatin1String(sub))).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                static const QStringList known = {QStringLiteral("randomlines.txt"), QStringLiteral("Quarvel_data.mdb"),
                                                  QStringLiteral("Filters_Data.mdb"), QStringLiteral("Tickets.Txt"),
                                                  QStringLiteral("Current_Set.ini")};
                if (!known.contains(name))
                    left.append(QLatin1String(sub) + u'/' + name);
            }
        }
        return left;
    }

    void open() const
    {
        DataConnection main(QStringLiteral("main"));
        main.open(mainDatabase());
        OpenProjectFiles(project(), targets(), main, journal(), [](const QString &) { return QString(); });
    }

    void save() const
    {
        DataConnection main(QStringLiteral("main"));
        main.open(mainDatabase());
        DataConnection stagingConnection(QStringLiteral("staging"));
        DataQuery mainRows(QStringLiteral("mainRows"), &main);
        DataQuery stagingRows(QStringLiteral("stagingRows"), &stagingConnection);
        SaveProjectFiles(project(), FileState::of(targets().settingsFile).bytes, targets(), mainRows, stagingRows,
                         staging(), journal());
    }

    // What start-up runs.
    void recover() const { SetReplacement::recover(journal(), mainDatabase()); }

    TempFolder folder;
    const Set programSet {savedSettings(QStringLiteral("AND")), poolOf(150000, '1'), "1 1 1 1\r\n",
                          QStringList(44, QStringLiteral("program"))};
    const Set projectSet {savedSettings(QStringLiteral("OR")), poolOf(120000, '2'), "2 2 2 2\r\n",
                          QStringList(30, QStringLiteral("project"))};
};

// The rows as filterRows() reads them from a set's database.
ProjectSets::Set withRowsRead(ProjectSets::Set set, const QString &database)
{
    set.rows = filterRows(database);
    return set;
}

TEST_F(ProjectSets, AnOpenedProjectReplacesTheWholeSetAndLeavesNothingBeside)
{
    const Set project = withRowsRead(projectSet, folder.file(QStringLiteral("proj/Filters_Data.mdb")));
    open();
    EXPECT_TRUE(programNow() == project);
    EXPECT_EQ(leftOver(), QStringList());

    // A project without a pool or random lines leaves the program's as they are.
    writeProgram(programSet);
    QFile::remove(folder.file(QStringLiteral("proj/Tickets.Txt")));
    QFile::remove(folder.file(QStringLiteral("proj/randomlines.txt")));
    open();
    EXPECT_EQ(programNow().pool, programSet.pool);
    EXPECT_EQ(programNow().randomLines, programSet.randomLines);
    EXPECT_EQ(programNow().settings, projectSet.settings);
    EXPECT_EQ(programNow().rows, project.rows);
}

TEST_F(ProjectSets, AProjectThatFailsACheckIsRefusedNamingTheFileAndChangesNothing)
{
    const Set before = programNow();
    const QString pool = folder.file(QStringLiteral("proj/Tickets.Txt"));
    const QString rows = folder.file(QStringLiteral("proj/Filters_Data.mdb"));
    struct Case
    {
        const char *name;
        std::function<void()> spoil;
        QString message;
    };
    const Case cases[] = {
        {"random bytes as the project file", [&] { writeFile(project(), "\x8f\x03zq\x7f!\x01\xe4*^\x10"); },
         QStringLiteral("The project is not opened. ") + project()
             + QStringLiteral(": it is no saved lottery state: the key SelectedNumbers_1 of section [LotteryParam] "
                              "is missing")},
        {"a NUL byte in the project file", [&] { writeFile(project(), projectSet.settings + '\0'); },
         QStringLiteral("The project is not opened. ") + project()
             + QStringLiteral(": it is no settings text: it holds a NUL byte")},
        {"a pool that is no pool", [&] { writeFile(pool, "\x8f\x03zq\x7f!\x01\xe4*^\x10"); },
         QStringLiteral("The project is not opened. ") + pool + QStringLiteral(": no pool")},
        {"a database that is none", [&] { writeFile(rows, "SQLite format 2\nrows"); },
         QStringLiteral("The project is not opened. Cannot open database '") + rows + QStringLiteral("'")},
        {"a table of too few columns",
         [&] {
             QFile::remove(rows);
             ensureTables(rows, {{QStringLiteral("CREATE TABLE Filters (ID INTEGER, Checked TEXT)"), QString()}});
         },
         QStringLiteral("The project is not opened. The table Filters of ") + rows
             + QStringLiteral(" has 2 columns instead of 11.")},
        {"no database", [&] { QFile::remove(rows); }, QStringLiteral("Cannot find file:  ") + rows},
    };
    for (const Case &c : cases) {
        writeProject(projectSet);
        c.spoil();
        DataConnection main(QStringLiteral("main"));
        main.open(mainDatabase());
        const std::optional<QString> message = thrownMessage([&] {
            OpenProjectFiles(project(), targets(), main, journal(), [](const QString &file) {
                return FileState::of(file).bytes.startsWith("\x8f") ? QStringLiteral("no pool") : QString();
            });
        });
        ASSERT_TRUE(message) << c.name;
        EXPECT_TRUE(message->startsWith(c.message)) << c.name << ": " << message->toStdString();
        EXPECT_TRUE(programNow() == before) << c.name;
        EXPECT_EQ(leftOver(), QStringList()) << c.name;
    }
}

// What goes in is the copy that was checked, whatever becomes of the
// project's file once it was copied.
TEST_F(ProjectSets, WhatGoesInIsTheCopyThatWasChecked)
{
    const QString projectPool = folder.file(QStringLiteral("proj/Tickets.Txt"));
    QByteArray checked;
    DataConnection main(QStringLiteral("main"));
    main.open(mainDatabase());
    OpenProjectFiles(project(), targets(), main, journal(), [&](const QString &file) {
        checked = FileState::of(file).bytes;
        writeFile(projectPool, "\x8f\x03zq\x7f!\x01\xe4*^\x10");
        return checked.startsWith("\x8f") ? QStringLiteral("no pool") : QString();
    });
    EXPECT_EQ(checked, projectSet.pool);
    EXPECT_EQ(programNow().pool, projectSet.pool);
    EXPECT_EQ(leftOver(), QStringList());
}

// A step that fails after others were taken puts the old set back whole.
TEST_F(ProjectSets, AFailureWhileTheSetIsReplacedPutsTheOldSetBack)
{
    const Set before = programNow();
    {
        // The main table refuses the project's rows half-way, after every file was moved in.
        DataConnection main(QStringLiteral("main"));
        main.open(mainDatabase());
        QSqlQuery refuse(main.database());
        ASSERT_TRUE(refuse.exec(QStringLiteral("create trigger refuse before insert on Filters when new.ID = 20 "
                                               "begin select raise(abort, 'refused'); end")));
        const std::optional<QString> message = thrownMessage([&] {
            OpenProjectFiles(project(), targets(), main, journal(), [](const QString &) { return QString(); });
        });
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->contains(QStringLiteral("refused"))) << message->toStdString();
        refuse.exec(QStringLiteral("drop trigger refuse"));
    }
    EXPECT_TRUE(programNow() == before);
    EXPECT_EQ(leftOver(), QStringList());
}

// Start-up completes a committed journal and undoes an unfinished one.
TEST_F(ProjectSets, RecoveryCompletesACommittedReplacementAndUndoesAnUnfinishedOne)
{
    const QString random = targets().randomLinesFile;
    const QString pool = targets().ticketsFile;
    const auto journalOf = [&](const char *state) {
        return QByteArray("{\"state\": \"") + state + "\", \"steps\": [{\"kind\": \"move\", \"staged\": \""
            + (random + QStringLiteral("~new")).toUtf8() + "\", \"target\": \"" + random.toUtf8()
            + "\", \"targetExisted\": true}, {\"kind\": \"remove\", \"target\": \"" + pool.toUtf8()
            + "\", \"targetExisted\": true}]}";
    };

    // Killed while staging: the staged file goes, the set stays.
    writeFile(random + QStringLiteral("~new"), "9 9 9 9\r\n");
    writeFile(journal(), journalOf("staging"));
    recover();
    EXPECT_EQ(FileState::of(random).bytes, programSet.randomLines);
    EXPECT_EQ(FileState::of(pool).bytes, programSet.pool);
    EXPECT_EQ(leftOver(), QStringList());

    // Killed after the first step of a committed one: the rest is taken.
    writeFile(random + QStringLiteral("~old"), programSet.randomLines);
    writeFile(random, "9 9 9 9\r\n");
    writeFile(journal(), journalOf("committed"));
    recover();
    EXPECT_EQ(FileState::of(random).bytes, QByteArray("9 9 9 9\r\n"));
    EXPECT_FALSE(QFile::exists(pool));
    EXPECT_EQ(leftOver(), QStringList());

    // Killed while a failed one was putting the old files back: the rest is put back.
    writeFile(random + QStringLiteral("~old"), programSet.randomLines);
    writeFile(random, "9 9 9 9\r\n");
    writeFile(pool + QStringLiteral("~old"), programSet.pool);
    writeFile(journal(), journalOf("undoing"));
    recover();
    EXPECT_EQ(FileState::of(random).bytes, programSet.randomLines);
    EXPECT_EQ(FileState::of(pool).bytes, programSet.pool);
    EXPECT_EQ(leftOver(), QStringList());
}

// A committed open killed after its first step: recovery takes the rest,
// the rows included, or, when a step cannot be taken, puts the old set back
// and says why, so that start-up never runs on new files with old rows and
// the next open is not stopped by the journal.
TEST_F(ProjectSets, RecoveryTakesTheRowsOfACommittedOpenOrPutsTheOldSetBack)
{
    const QString random = targets().randomLinesFile;
    const QString pool = targets().ticketsFile;
    const QString rowsCopy = program(QStringLiteral("Data/Replacing_Filters.mdb"));
    const QString projectRows = folder.file(QStringLiteral("proj/Filters_Data.mdb"));
    const Set programRead = withRowsRead(programSet, mainDatabase());
    const Set projectRead = withRowsRead(projectSet, projectRows);
    const auto step = [](const char *kind, const QString &staged, const QString &target) {
        return QJsonObject {{QStringLiteral("kind"), QLatin1String(kind)},
                            {QStringLiteral("staged"), staged},
                            {QStringLiteral("target"), target},
                            {QStringLiteral("targetExisted"), !target.isEmpty()}};
    };
    const QJsonObject committed {
        {QStringLiteral("state"), QStringLiteral("committed")},
        {QStringLiteral("steps"),
         QJsonArray {step("move", pool + QStringLiteral("~new"), pool), step("filterRows", rowsCopy, QString()),
                     step("move", random + QStringLiteral("~new"), random)}}};
    struct Case
    {
        const char *name;
        QByteArray rowsCopy; // empty: a copy of the project's database
        bool completed;
    };
    const Case cases[] = {
        {"the rows copy of the project's database", {}, true},
        {"a rows copy that is no database", "SQLite format 2\nrows", false},
    };
    for (const Case &c : cases) {
        writeProgram(programSet);
        // The pool is in, the old one aside; the rows and the random lines wait.
        writeFile(pool + QStringLiteral("~old"), programSet.pool);
        writeFile(pool, projectSet.pool);
        writeFile(random + QStringLiteral("~new"), projectSet.randomLines);
        if (c.rowsCopy.isEmpty()) {
            QFile::remove(rowsCopy);
            ASSERT_TRUE(QFile::copy(projectRows, rowsCopy));
        } else {
            writeFile(rowsCopy, c.rowsCopy);
        }
        writeFile(journal(), QJsonDocument(committed).toJson());

        const std::optional<QString> message = thrownMessage([&] { recover(); });
        EXPECT_EQ(message.has_value(), !c.completed) << c.name;
        // The journal holds no step for the settings: they stay the program's.
        const Set expected = c.completed
            ? Set {programSet.settings, projectSet.pool, projectSet.randomLines, projectRead.rows}
            : programRead;
        EXPECT_TRUE(programNow() == expected) << c.name;
        EXPECT_EQ(leftOver(), QStringList()) << c.name;
        open();
        EXPECT_TRUE(programNow() == projectRead) << c.name;
    }
}

// A file of a target's set-aside name, which an earlier replacement could
// not remove or the user made, is never taken for the old file: a failed
// open puts back the user's pool, and one that cannot remove it changes nothing.
TEST_F(ProjectSets, AFileOfTheSetAsideNameIsNeverTakenForTheOldOne)
{
    const Set before = programNow();
    const QString aside = targets().ticketsFile + QStringLiteral("~old");
    struct Case
    {
        const char *name;
        bool asFolder;
        const char *message;
    };
    const Case cases[] = {
        {"a stale file", false, "refused"},
        {"a folder", true, "which is in the way"},
    };
    for (const Case &c : cases) {
        writeProgram(programSet);
        if (c.asFolder)
            ASSERT_TRUE(QDir().mkpath(aside + QStringLiteral("/inside")));
        else
            writeFile(aside, "1k2k3k4ktwp");
        DataConnection main(QStringLiteral("main"));
        main.open(mainDatabase());
        // The main table refuses the project's rows once the files are in.
        QSqlQuery refuse(main.database());
        ASSERT_TRUE(refuse.exec(QStringLiteral("create trigger refuse before insert on Filters "
                                               "begin select raise(abort, 'refused'); end")));
        const std::optional<QString> message = thrownMessage([&] {
            OpenProjectFiles(project(), targets(), main, journal(), [](const QString &) { return QString(); });
        });
        refuse.exec(QStringLiteral("drop trigger refuse"));
        ASSERT_TRUE(message) << c.name;
        EXPECT_TRUE(message->contains(QLatin1String(c.message))) << c.name << ": " << message->toStdString();
        EXPECT_TRUE(programNow() == before) << c.name;
        EXPECT_FALSE(QFile::exists(journal())) << c.name;
        if (c.asFolder)
            QDir(aside).removeRecursively();
        EXPECT_EQ(leftOver(), QStringList()) << c.name;
    }
}

TEST_F(ProjectSets, ASavedProjectTakesTheWholeSetAndAMissingFileRemovesTheProjects)
{
    const Set program = programNow();
    save();
    EXPECT_TRUE(projectNow() == program);
    EXPECT_EQ(leftOver(), QStringList());

    QFile::remove(targets().randomLinesFile);
    save();
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("proj/randomlines.txt"))));
    EXPECT_EQ(projectNow().pool, program.pool);
    EXPECT_EQ(leftOver(), QStringList());
}

// A project saved over an old one on a full disk, or one that fills up during
// the save, leaves the old project whole and says why.
TEST_F(ProjectSets, ASaveOnAFullDiskLeavesTheOldProjectAndSaysWhy)
{
    SmallFileSystem disk(4 * 1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    ASSERT_TRUE(QDir().mkdir(disk.file(QStringLiteral("proj"))));
    const auto moveProject = [&](const QString &from, const QString &to) {
        for (const char *name : {".pr2", "/Tickets.Txt", "/randomlines.txt", "/Filters_Data.mdb"})
            ASSERT_TRUE(QFile::copy(from + QLatin1String(name), to + QLatin1String(name)));
    };
    moveProject(folder.file(QStringLiteral("proj")), disk.file(QStringLiteral("proj")));
    const QString onDisk = disk.file(QStringLiteral("proj.pr2"));
    const QStringList rowsBefore = filterRows(disk.file(QStringLiteral("proj/Filters_Data.mdb")));
    const QByteArray poolBefore = disk.read(QStringLiteral("proj/Tickets.Txt"));
    for (const qint64 free : SmallFileSystem::LeftFree) {
        disk.fill(free);
        DataConnection main(QStringLiteral("main"));
        main.open(mainDatabase());
        DataConnection stagingConnection(QStringLiteral("staging"));
        DataQuery mainRows(QStringLiteral("mainRows"), &main);
        DataQuery stagingRows(QStringLiteral("stagingRows"), &stagingConnection);
        EXPECT_TRUE(SmallFileSystem::failsForWantOfSpace([&] {
            SaveProjectFiles(onDisk, programSet.settings, targets(), mainRows, stagingRows, staging(), journal());
        })) << free;
        EXPECT_EQ(disk.read(QStringLiteral("proj.pr2")), projectSet.settings);
        EXPECT_EQ(disk.read(QStringLiteral("proj/Tickets.Txt")), poolBefore);
        EXPECT_EQ(filterRows(disk.file(QStringLiteral("proj/Filters_Data.mdb"))), rowsBefore);
        EXPECT_EQ(QDir(disk.file(QStringLiteral("proj"))).entryList(QDir::Files | QDir::Hidden).size(), 3);
        EXPECT_FALSE(QFile::exists(journal()));
    }
}

// Killed at any moment of an open or a save, and recovered as start-up does:
// the old set or the new one, whole, and nothing beside them. Some kills
// fall anywhere in the run; the others are aimed at the commit, which takes
// a small part of it: they wait until the journal says committed, and go on
// until enough fell inside it.
class ProjectKill : public ProjectSets, public testing::WithParamInterface<bool>
{
protected:
    // Whether the journal says the steps are being taken (or undone).
    bool journalCommitted() const
    {
        QFile file(journal());
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = file.readAll();
        return text.contains("\"committed\"") || text.contains("\"undoing\"");
    }

    // Whether the child has ended, leaving it to be waited for.
    static bool ended(pid_t child)
    {
        siginfo_t info {};
        return waitid(P_PID, id_t(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child;
    }

    // Polls the journal until it says committed: true then, false when the child ended first.
    bool awaitCommit(pid_t child) const
    {
        while (!journalCommitted()) {
            if (ended(child))
                return false;
        }
        return true;
    }
};

TEST_P(ProjectKill, LeavesTheOldSetOrTheNewWhole)
{
    const bool opening = GetParam();
    const Set programRead = withRowsRead(programSet, mainDatabase());
    const Set projectRead = withRowsRead(projectSet, folder.file(QStringLiteral("proj/Filters_Data.mdb")));
    const auto reset = [&] {
        writeProgram(programSet);
        writeProject(projectSet);
    };
    const auto run = [&] { opening ? open() : save(); };
    const auto now = [&] { return opening ? programNow() : projectNow(); };
    const Set &before = opening ? programRead : projectRead;
    const Set &after = opening ? projectRead : programRead;
    const auto start = [&] {
        const pid_t child = fork();
        if (child == 0) {
            try {
                run();
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        return child;
    };

    // The new set, how long it takes in a process of its own, from the fork
    // to its end, and how long the journal says committed. A run whose
    // commit the polling missed (the machine busy) is timed again.
    qint64 duration = 0;
    qint64 commitDuration = 0;
    for (int attempt = 0; attempt < 5 && commitDuration == 0; ++attempt) {
        reset();
        QElapsedTimer clock;
        clock.start();
        const pid_t timed = start();
        ASSERT_GE(timed, 0);
        const bool seen = awaitCommit(timed);
        const qint64 committedAt = clock.nsecsElapsed();
        while (seen && journalCommitted() && !ended(timed)) { }
        const qint64 finishedAt = clock.nsecsElapsed();
        int status = 0;
        waitpid(timed, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        duration = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);
        if (seen)
            commitDuration = std::max<qint64>((finishedAt - committedAt) / 1000, 1);
        ASSERT_TRUE(now() == after);
    }
    ASSERT_GT(commitDuration, 0) << "the journal was never seen committed";

    std::mt19937 random(2037 + int(opening));
    int oldSeen = 0;
    int newSeen = 0;
    int killedCommitted = 0;
    // How far into the commit an aimed kill may fall. A kill that comes after
    // the commit's end although the commit was seen halves it: the timed run
    // met a busier or a quieter machine than the kills do.
    qint64 aimWindow = commitDuration;
    const auto killOnce = [&](int trial, bool aim) {
        reset();
        const pid_t child = start();
        ASSERT_GE(child, 0);
        bool commitSeen = false;
        if (aim) {
            // Anywhere in the commit, timed by spinning: a sleep this short
            // may wake long after. A commit the polling missed gives a kill
            // after the end.
            commitSeen = awaitCommit(child);
            const auto delay = std::uniform_int_distribution<qint64>(0, aimWindow)(random);
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(delay);
            while (std::chrono::steady_clock::now() < until) { }
        } else {
            // Anywhere from before the replacement begins to just after it ends.
            const auto delay = std::uniform_int_distribution<qint64>(0, duration * 11 / 10)(random);
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "trial " << trial << ": the run failed";
        if (WIFSIGNALED(status) && journalCommitted())
            ++killedCommitted;
        else if (aim && commitSeen)
            aimWindow /= 2;

        recover();
        const Set seen = now();
        ASSERT_TRUE(seen == before || seen == after)
            << "trial " << trial << ": neither the old set nor the new; settings "
            << (seen.settings == before.settings      ? "old"
                    : seen.settings == after.settings ? "new"
                                                      : "torn")
            << ", pool "
            << (seen.pool == before.pool      ? "old"
                    : seen.pool == after.pool ? "new"
                                              : "torn")
            << ", rows "
            << (seen.rows == before.rows      ? "old"
                    : seen.rows == after.rows ? "new"
                                              : "torn");
        (seen == before ? oldSeen : newSeen) += 1;
        // The staging database and SQLite's own journals are no part of the set.
        QStringList left = leftOver();
        left.removeIf([](const QString &name) { return name.endsWith(QLatin1String("-journal")); });
        EXPECT_EQ(left, QStringList()) << "trial " << trial;
    };
    constexpr int Spread = 15;
    for (int trial = 0; trial < Spread; ++trial) {
        killOnce(trial, false);
        if (HasFatalFailure())
            return;
    }
    // Aimed kills until enough fell inside the commit; a busy machine pushes
    // some past its end, and then takes more.
    constexpr int WantedInCommit = 10;
    int aimed = 0;
    for (; aimed < 6 * WantedInCommit && killedCommitted < WantedInCommit; ++aimed) {
        killOnce(Spread + aimed, true);
        if (HasFatalFailure())
            return;
    }
    RecordProperty("old", oldSeen);
    RecordProperty("new", newSeen);
    RecordProperty("commitMicroseconds", int(commitDuration));
    RecordProperty("aimed", aimed);
    EXPECT_GE(killedCommitted, WantedInCommit) << aimed << " kills aimed at the commit";
}

INSTANTIATE_TEST_SUITE_P(OpenAndSave, ProjectKill, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Open" : "Save"; });

} // namespace
