// Filter sets and projects on disk: the names their files take, the copy of
// table Filters from one database to another, and the staging copy.

#include "DataQuery.h"
#include "TestSupport.h"
#include "U_DbSetup.h"
#include "U_ProjectFiles.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

namespace {

// For filter sets only ".FLT", ".flt" and ".Flt" count as the marker suffix, and for projects only
// ".pr2" and ".PR2"; any other spelling, such as ".fLT" or ".Pr2", is kept and the proper suffix
// appended. The folder is the file name with that one suffix taken off.
TEST(ProjectFileNames, MarkerProjectAndFolderFollowTheChosenName)
{
    struct Case
    {
        const char *chosen;
        bool project;
        const char *file; // the marker or the project file
        const char *folder;
    };
    const Case cases[] = {
        {"/sets/week1", false, "/sets/week1.FLT", "/sets/week1"},
        {"/sets/week1.FLT", false, "/sets/week1.FLT", "/sets/week1"},
        {"/sets/week1.flt", false, "/sets/week1.flt", "/sets/week1"},
        {"/sets/week1.Flt", false, "/sets/week1.Flt", "/sets/week1"},
        {"/sets/week1.fLT", false, "/sets/week1.fLT.FLT", "/sets/week1.fLT"},
        {"/sets/week1.txt", false, "/sets/week1.txt.FLT", "/sets/week1.txt"},
        {"/sets/week1.pr2", false, "/sets/week1.pr2.FLT", "/sets/week1.pr2"},
        {"/my.sets/week1", false, "/my.sets/week1.FLT", "/my.sets/week1"},
        {"/my.sets/week.1.FLT", false, "/my.sets/week.1.FLT", "/my.sets/week.1"},
        {"/sets/.FLT", false, "/sets/.FLT.FLT", "/sets/.FLT"},
        {"/projects/proj", true, "/projects/proj.pr2", "/projects/proj"},
        {"/projects/proj.pr2", true, "/projects/proj.pr2", "/projects/proj"},
        {"/projects/proj.PR2", true, "/projects/proj.PR2", "/projects/proj"},
        {"/projects/proj.Pr2", true, "/projects/proj.Pr2.pr2", "/projects/proj.Pr2"},
        {"/projects/proj.FLT", true, "/projects/proj.FLT.pr2", "/projects/proj.FLT"},
        {"/my.projects/proj", true, "/my.projects/proj.pr2", "/my.projects/proj"},
    };
    // Each case checks the name built from the chosen path and then the folder derived back from
    // that name.
    for (const Case &c : cases) {
        const QString chosen = QString::fromUtf8(c.chosen);
        const QString file = c.project ? ProjectFiles::projectFile(chosen) : ProjectFiles::filterSetMarker(chosen);
        EXPECT_EQ(file, QString::fromUtf8(c.file)) << c.chosen;
        EXPECT_EQ(ProjectFiles::folderOf(file), QString::fromUtf8(c.folder)) << c.chosen;
    }
    // Loading reads the folder of whatever file was picked.
    EXPECT_EQ(ProjectFiles::databaseIn(ProjectFiles::folderOf(QStringLiteral("/sets/week1.FLT"))),
              QStringLiteral("/sets/week1/Filters_Data.mdb"));
    // A picked name without a suffix is its own folder, so both spellings lead to the same
    // database path.
    EXPECT_EQ(ProjectFiles::databaseIn(ProjectFiles::folderOf(QStringLiteral("/sets/week1"))),
              QStringLiteral("/sets/week1/Filters_Data.mdb"));
}

using Row = QVariantList;

// Builds small SQLite databases in a temporary folder; every connection and query is parented to
// owner.
class FilterRowsTest : public testing::Test
{
protected:
    // Gives an empty string when the script cannot be opened.
    static QString filtersTable()
    {
        QFile script(QStringLiteral(STELVANE_SOURCE_DIR "/data/tables/Filters.sql"));
        return script.open(QIODevice::ReadOnly) ? QString::fromUtf8(script.readAll()) : QString();
    }

    // A database of the table and the rows, connected through a query of its own.
    DataQuery *database(const QString &name, const QList<Row> &rows, const QString &createSql = filtersTable())
    {
        // Creates the table, opens a connection of this name and inserts each row with as many
        // placeholders as it has values, so a row must match the table's column count or the
        // insert fails the test.
        const QString file = folder.file(name);
        ensureTables(file, {{createSql, QString()}});
        auto *connection = new DataConnection(name, &owner);
        connection->open(file);
        QSqlQuery insert(connection->database());
        for (const Row &row : rows) {
            QStringList marks(row.size(), QStringLiteral("?"));
            EXPECT_TRUE(insert.prepare(QStringLiteral("insert into Filters values (") + marks.join(u',') + u')'));
            for (const QVariant &value : row)
                insert.addBindValue(value);
            EXPECT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
        // The query shares the connection just opened and starts with no SQL of its own.
        return new DataQuery(name, connection, {}, &owner);
    }

    // Every row in table order, each value with its SQLite type.
    static QStringList contents(DataQuery *query)
    {
        // Reads through the connection rather than the query, so the result does not depend on
        // what the query last ran.
        QSqlQuery select(query->connection()->database());
        select.exec(QStringLiteral("select * from Filters order by rowid"));
        QStringList rows;
        while (select.next()) {
            QStringList values;
            for (int i = 0; i < select.record().count(); ++i) {
                const QVariant v = select.value(i);
                // Integers show as qlonglong and text as QString, so the comparison also catches a
                // value that changed its type.
                values.append(v.isNull() ? QStringLiteral("NULL")
                                         : QString::fromUtf8(v.metaType().name()) + u':' + v.toString());
            }
            rows.append(values.join(u'|'));
        }
        return rows;
    }

    // Eleven values, one per column of Filters; the id and the condition may be passed as a null
    // QVariant.
    static Row row(const QVariant &id, const QString &caption, const QVariant &condition = QStringLiteral("1-3"))
    {
        return {id,
                QStringLiteral("1"),
                caption,
                caption,
                QStringLiteral("1"),
                QStringLiteral("6"),
                condition,
                QStringLiteral("memo"),
                QStringLiteral("1 2"),
                QStringLiteral("1"),
                QStringLiteral("")};
    }

    // Members are destroyed in reverse order, so owner and the objects parented to it go before
    // the temporary folder is removed.
    TempFolder folder;
    QObject owner;
};

// The source holds a null condition and a null ID; the expected rows show the null condition
// arriving as empty text while the null ID stays NULL, and the target's old row is gone.
TEST_F(FilterRowsTest, RowsArriveInTheirOrderColumnByColumnAndReplaceTheOldOnes)
{
    // Columns count by position: the source's may carry other names.
    const QString otherNames = QStringLiteral("CREATE TABLE Filters (a INTEGER, b TEXT, c TEXT, d TEXT, e TEXT, "
                                              "f TEXT, g TEXT, h TEXT, i TEXT, j TEXT, k TEXT)");
    DataQuery *source = database(QStringLiteral("source.mdb"),
                                 {row(7, QStringLiteral("Seven")), row(3, QStringLiteral("Three"), QVariant()),
                                  row(QVariant(), QStringLiteral("No ID")), row(12, QStringLiteral("Twelve"))},
                                 otherNames);
    DataQuery *target = database(QStringLiteral("target.mdb"), {row(1, QStringLiteral("Old"))});

    // The source's rows are opened first; without that, ReplaceFilterRows is refused, as a later
    // test shows.
    OpenFilterRows(*source);
    ReplaceFilterRows(*source, *target);

    const QString tail = QStringLiteral("|QString:memo|QString:1 2|QString:1|QString:");
    EXPECT_EQ(
        contents(target),
        (QStringList {
            QStringLiteral("qlonglong:7|QString:1|QString:Seven|QString:Seven|QString:1|QString:6|QString:1-3") + tail,
            QStringLiteral("qlonglong:3|QString:1|QString:Three|QString:Three|QString:1|QString:6|QString:") + tail,
            QStringLiteral("NULL|QString:1|QString:No ID|QString:No ID|QString:1|QString:6|QString:1-3") + tail,
            QStringLiteral("qlonglong:12|QString:1|QString:Twelve|QString:Twelve|QString:1|QString:6|QString:1-3")
                + tail,
        }));
    // The target is left ready to read all its rows.
    EXPECT_EQ(target->sql(), QStringLiteral("select * from Filters"));
}

// The CHECK is spliced in after "Remark TEXT", so this relies on the creation script containing
// exactly that text.
TEST_F(FilterRowsTest, AFailedCopyLeavesEveryOldRow)
{
    // The target refuses the second row half-way through the copy.
    const QString picky = filtersTable().replace(QStringLiteral("Remark TEXT"),
                                                 QStringLiteral("Remark TEXT, CHECK (Condition_Caption <> 'Bad')"));
    DataQuery *target = database(QStringLiteral("target.mdb"),
                                 {row(1, QStringLiteral("Old")), row(2, QStringLiteral("Older"))}, picky);
    const QStringList before = contents(target);

    DataQuery *refused
        = database(QStringLiteral("refused.mdb"),
                   {row(5, QStringLiteral("Good")), row(6, QStringLiteral("Bad")), row(7, QStringLiteral("Good too"))});
    OpenFilterRows(*refused);
    // The row "Bad" is the second of three, so the failure comes after one row would already have
    // been inserted.
    EXPECT_TRUE(thrownMessage([&] { ReplaceFilterRows(*refused, *target); }));
    EXPECT_EQ(contents(target), before);

    // A source that lacks a column, or was never read, is refused before the target is touched.
    DataQuery *narrow
        = database(QStringLiteral("narrow.mdb"), {}, QStringLiteral("CREATE TABLE Filters (ID INTEGER, Checked TEXT)"));
    // The message names the file and both column counts.
    const std::optional<QString> message = thrownMessage([&] { OpenFilterRows(*narrow); });
    ASSERT_TRUE(message);
    EXPECT_EQ(*message,
              QStringLiteral("The table Filters of ") + folder.file(QStringLiteral("narrow.mdb"))
                  + QStringLiteral(" has 2 columns instead of 11."));
    EXPECT_TRUE(thrownMessage([&] { ReplaceFilterRows(*narrow, *target); }));
    DataQuery *unread = database(QStringLiteral("unread.mdb"), {});
    EXPECT_TRUE(thrownMessage([&] { ReplaceFilterRows(*unread, *target); }));
    EXPECT_EQ(contents(target), before);
}

// The staging connection is closed before staging; afterwards it must still be closed, and the
// set's folder must hold only the copied database, with no side files.
TEST_F(FilterRowsTest, StagingCopiesTheCommittedFileAndLetsGoOfIt)
{
    DataQuery *main
        = database(QStringLiteral("main.mdb"), {row(4, QStringLiteral("Four")), row(9, QStringLiteral("Nine"))});
    DataQuery *staging = database(QStringLiteral("staging.mdb"), {row(1, QStringLiteral("Last save"))});
    const QString stagingFile = staging->connection()->fileName();
    staging->connection()->close();
    ASSERT_TRUE(QDir().mkdir(folder.file(QStringLiteral("set"))));
    const QString target = folder.file(QStringLiteral("set/Filters_Data.mdb"));

    StageFilterRows(*main, *staging, stagingFile, target);
    EXPECT_FALSE(staging->connection()->isOpen());
    EXPECT_EQ(QDir(folder.file(QStringLiteral("set"))).entryList(QDir::Files | QDir::Hidden),
              QStringList {QStringLiteral("Filters_Data.mdb")});
    // The only companion expected beside the staging file is staging.mdb itself.
    EXPECT_EQ(FileState::of(stagingFile).companions, QStringList {QStringLiteral("staging.mdb")});
    DataQuery *copy = database(QStringLiteral("set/Filters_Data.mdb"), {});
    EXPECT_EQ(contents(copy), contents(main));
    copy->connection()->close();
    // The staging database keeps the rows of the last save.
    staging->connection()->open(stagingFile);
    EXPECT_EQ(contents(staging), contents(main));
    staging->connection()->close();

    // A copy that cannot be written is said so, and the connection is let go all the same.
    const QString blocked = folder.file(QStringLiteral("blocked"));
    // A folder made at the destination path keeps the copy from writing there.
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/Filters_Data.mdb")));
    const std::optional<QString> message = thrownMessage(
        [&] { StageFilterRows(*main, *staging, stagingFile, blocked + QStringLiteral("/Filters_Data.mdb")); });
    ASSERT_TRUE(message);
    EXPECT_TRUE(
        message->startsWith(QStringLiteral("Cannot copy \"") + stagingFile + QStringLiteral("\" to \"") + blocked))
        << message->toStdString();
    // Even after the failed copy, the staging connection must be left closed.
    EXPECT_FALSE(staging->connection()->isOpen());

    // Without a staging database nothing is written.
    const QByteArray saved = FileState::of(target).bytes;
    // With a staging path that does not exist, the call must throw and the earlier copy must keep
    // its bytes.
    EXPECT_TRUE(
        thrownMessage([&] { StageFilterRows(*main, *staging, folder.file(QStringLiteral("missing.mdb")), target); }));
    EXPECT_EQ(FileState::of(target).bytes, saved);
}

} // namespace
