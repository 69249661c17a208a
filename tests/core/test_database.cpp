/*
 * Checks the databases and settings of the build's pristine program folder, and the database
 * classes that read and write them. ProgramFolderTest copies the two databases into a fresh folder
 * and points ProgramFolder's override at it, so each TDataMod built inside a test opens the copy
 * and never the build's own files. The free-standing tests make their own folders and databases
 * through ensureTables and DataConnection. They check table creation, failed opens, the in-memory
 * page table and DataQuery's append and caller-row modes. statementRows and readSource let them
 * compare against raw SQL results and source-tree schema scripts.
 */
#include "Exception.h"
#include "IniFile.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "U_DataMod.h"
#include "U_DbSetup.h"
#include "U_PageTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <memory>

namespace {

// Ends in a slash so relative names such as "Data/..." append directly. The tests read the shipped
// ini files and the drawings list straight from here; the databases are copied away before
// anything opens them.
const QString BuiltFolder = QStringLiteral(STELVANE_PRISTINE_DIR "/");

// A copy of the databases of the build's pristine program folder.
class ProgramFolderTest : public testing::Test
{
protected:
    // Copies only the two databases, so tests needing the ini files or Drawings read BuiltFolder.
    // A failed ASSERT here stops the test before its body runs. The override is set last, once
    // both copies exist.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("Data"))));
        for (const char *name : {"Data/Quarvel_data.mdb", "Data/Filters_Data.mdb"})
            ASSERT_TRUE(QFile::copy(BuiltFolder + QLatin1String(name), folder.file(QLatin1String(name)))) << name;
        ProgramFolder::setOverride(folder.path());
    }
    // Clears the override so later tests, which set their own folder or none, do not inherit this
    // fixture's copy.
    void TearDown() override { ProgramFolder::setOverride(QString()); }

    // Replaces the query's SQL and reopens it, so whatever the test does next with the same query
    // sees this statement. Gives an empty list when no row matches.
    QStringList column(DataQuery *query, const QString &sql, const QString &field)
    {
        query->setSql(sql);
        query->open();
        QStringList values;
        for (int row = 0; row < query->recordCount(); ++row)
            values.append(query->text(row, field));
        return values;
    }

    // A member, so the folder outlives SetUp, the test body and TearDown, and is removed only with
    // the fixture.
    TempFolder folder;
};

TEST_F(ProgramFolderTest, FreshBuildOpensWithEveryTableInItsColumnOrder)
{
    // The data module opens its main connection while being constructed, from the folder SetUp
    // chose.
    TDataMod data;
    EXPECT_TRUE(data.daConnect->isOpen());
    // Whole lists are compared, so an extra, missing or reordered column fails, not just a missing
    // one. Names are spelled as the schema has them, "Bouns" included.
    const QList<QPair<QString, QStringList>> tables = {
        {QStringLiteral("lottery"),
         {QStringLiteral("Groups"), QStringLiteral("Country_State"), QStringLiteral("Lottery_Name"),
          QStringLiteral("From"), QStringLiteral("Match"), QStringLiteral("Bouns"), QStringLiteral("Lottery_File")}},
        {QStringLiteral("Tickets"), {QStringLiteral("ID"), QStringLiteral("Tickets"), QStringLiteral("Tag")}},
        {QStringLiteral("FilterReport"),
         {QStringLiteral("Report_No"), QStringLiteral("Report_Name"), QStringLiteral("Report_Count")}},
        {QStringLiteral("tmp"), {QStringLiteral("Value"), QStringLiteral("Count"), QStringLiteral("Share")}},
        {QStringLiteral("tmpDrawings"), {QStringLiteral("Date"), QStringLiteral("Numbers")}},
        {QStringLiteral("nsStat"),
         {QStringLiteral("RowNo"), QStringLiteral("Combination"), QStringLiteral("AppearCount"),
          QStringLiteral("AppearPercent")}},
    };
    for (const auto &[table, columns] : tables) {
        data.tmpQuery->setSql(QStringLiteral("select * from ") + table);
        data.tmpQuery->open();
        EXPECT_EQ(data.tmpQuery->fieldNames(), columns) << table.toStdString();
    }

    // Set copies move Filters rows by position: both files need one column order.
    data.QueFilters->open();
    // The eleventh Filters column is left unnamed; it is checked below only by requiring the
    // second file to have the same one.
    const QStringList filterColumns = data.QueFilters->fieldNames();
    EXPECT_EQ(filterColumns.size(), 11);
    EXPECT_EQ(
        filterColumns.mid(0, 10),
        (QStringList {QStringLiteral("ID"), QStringLiteral("Checked"), QStringLiteral("Condition_Caption"),
                      QStringLiteral("Condition_Name"), QStringLiteral("Condition_Type"),
                      QStringLiteral("Condition_Tag"), QStringLiteral("Condition"), QStringLiteral("Condition_Memo"),
                      QStringLiteral("IncludePos"), QStringLiteral("HoldRemove")}));
    // The Filters database is opened by an explicit call on its own connection and closed again at
    // the end, so QueFilters2 reads that file's table rather than the main one.
    data.daConnectFilters->open(TDataMod::filtersDatabaseFile());
    data.QueFilters2->open();
    EXPECT_EQ(data.QueFilters2->fieldNames(), filterColumns);
    data.daConnectFilters->close();
}

TEST_F(ProgramFolderTest, FiltersComeOnePerKindReadyToTickAndRun)
{
    TDataMod data;
    data.QueFilters->setSql(QStringLiteral("select * from Filters"));
    data.QueFilters->open();
    // An ASSERT, so the per-row checks below run only when exactly 44 rows came back.
    ASSERT_EQ(data.QueFilters->recordCount(), 44);

    const QMap<int, QString> complexCaptions = {
        {25, QStringLiteral("Range Filter")},
        {26, QStringLiteral("Number Groups Filter")},
        {27, QStringLiteral("Must Contain the Numbers")},
        {28, QStringLiteral("Locked Numbers")},
        {29, QStringLiteral("Divided by 3")},
        {36, QStringLiteral("Divided by 10")},
        {37, QStringLiteral("Multiple Filter")},
        {38, QStringLiteral("Delete History Drawings")},
        {39, QStringLiteral("Hot-Cold Filter")},
    };
    QSet<int> tags;
    QSet<int> ids;
    for (int row = 0; row < data.QueFilters->recordCount(); ++row) {
        const int tag = data.QueFilters->text(row, QStringLiteral("Condition_Tag")).toInt();
        const QString type = data.QueFilters->text(row, QStringLiteral("Condition_Type"));
        const QString caption = data.QueFilters->text(row, QStringLiteral("Condition_Caption"));
        tags.insert(tag);
        ids.insert(data.QueFilters->value(row, QStringLiteral("ID")).toInt());
        // Tags up to 21 and from 41 up are type "1", 22 to 24 type "2", the rest type "3". For
        // example, tag 23 gives "2" and tag 30 gives "3". Types are compared as text.
        const QString expectedType
            = tag <= 21 || tag >= 41 ? QStringLiteral("1") : (tag <= 24 ? QStringLiteral("2") : QStringLiteral("3"));
        EXPECT_EQ(type, expectedType) << tag;
        if (complexCaptions.contains(tag)) {
            EXPECT_EQ(caption, complexCaptions[tag]);
        }
        if (tag >= 29 && tag <= 36) {
            EXPECT_EQ(caption, QStringLiteral("Divided by %1").arg(tag - 26));
        }
        if (tag == 41) {
            EXPECT_TRUE(caption.endsWith(QStringLiteral(" - Thousand"))) << caption.toStdString();
        }
        if (tag == 44) {
            EXPECT_TRUE(caption.endsWith(QStringLiteral(" - Units"))) << caption.toStdString();
        }
        // Every row ships unticked, with HoldRemove set to "1".
        EXPECT_EQ(data.QueFilters->text(row, QStringLiteral("Checked")), QStringLiteral("0"));
        EXPECT_EQ(data.QueFilters->text(row, QStringLiteral("HoldRemove")), QStringLiteral("1"));
        // As delivered: the tests start from a fresh install, not from a
        // folder where the program once ran and filled in default conditions.
        EXPECT_EQ(data.QueFilters->text(row, QStringLiteral("Condition")), QString()) << tag;
        EXPECT_EQ(data.QueFilters->text(row, QStringLiteral("Condition_Memo")), QString()) << tag;
        EXPECT_FALSE(caption.isEmpty());
    }
    // Tag 40 is absent, yet 44 distinct tags exist; with distinct IDs, no row duplicates another.
    EXPECT_FALSE(tags.contains(40));
    EXPECT_EQ(tags.size(), 44);
    EXPECT_EQ(ids.size(), 44) << "every row has its own ID";

    // The page queries of the filter tabs compare the type as quoted text.
    EXPECT_EQ(column(data.QueFilters, QStringLiteral("Select * from Filters where Condition_Type = '1'"),
                     QStringLiteral("ID"))
                  .size(),
              26);
    // 26 rows of type "1" plus 18 of types "2" or "3" make all 44, so no row carries a type
    // outside "1", "2" and "3".
    EXPECT_EQ(column(data.QueFilters,
                     QStringLiteral("Select * from Filters where Condition_Type = '2' or Condition_Type = '3'"),
                     QStringLiteral("ID"))
                  .size(),
              18);
}

TEST_F(ProgramFolderTest, CatalogueHoldsTheDefaultLotteryAndTheShippedDrawings)
{
    TDataMod data;
    // Names compare without regard to case, and the value is bound, not pasted.
    data.QueLotteryEdit->setSql(QStringLiteral("select * from lottery where Lottery_Name=:name"));
    data.QueLotteryEdit->bindValue(QStringLiteral(":name"), QStringLiteral("delaware MIDDAY pick-4"));
    data.QueLotteryEdit->open();
    // Exactly one row, so a case-sensitive name match (no row) or a duplicated name stops the test
    // before the reads of row 0.
    ASSERT_EQ(data.QueLotteryEdit->recordCount(), 1);
    EXPECT_EQ(data.QueLotteryEdit->text(0, QStringLiteral("Lottery_Name")), QStringLiteral("Delaware Midday Pick-4"));
    EXPECT_EQ(data.QueLotteryEdit->value(0, QStringLiteral("From")).toInt(), 9);
    EXPECT_EQ(data.QueLotteryEdit->value(0, QStringLiteral("Match")).toInt(), 4);
    EXPECT_EQ(data.QueLotteryEdit->value(0, QStringLiteral("Bouns")).toInt(), 1);
    EXPECT_EQ(data.QueLotteryEdit->text(0, QStringLiteral("Lottery_File")),
              QStringLiteral("Delaware_Midday_Pick-4.dat"));

    // Every catalogue row's file name is listed; each of the four shipped drawings must be named
    // by some row. The catalogue may also name files that are not shipped.
    const QStringList files
        = column(data.QueLottery, QStringLiteral("select * from lottery"), QStringLiteral("Lottery_File"));
    const QStringList shipped = QDir(BuiltFolder + QStringLiteral("Drawings")).entryList({QStringLiteral("*.dat")});
    EXPECT_EQ(shipped.size(), 4);
    for (const QString &file : shipped)
        EXPECT_TRUE(files.contains(file)) << file.toStdString();
    // Grouping yields each group once. The three names allowed are the ones whose positions the
    // chooser's saved Group index refers to in the next test.
    const QStringList groups = column(data.QueLottery, QStringLiteral("select Groups from lottery group by Groups"),
                                      QStringLiteral("Groups"));
    for (const QString &group : groups)
        EXPECT_TRUE(group == QLatin1String("United States") || group == QLatin1String("Canada")
                    || group == QLatin1String("Other"))
            << group.toStdString();
}

TEST_F(ProgramFolderTest, ShippedSettingsOpenOnRealDrawings)
{
    TDataMod data;
    // Read from the build folder itself, since SetUp copies no ini files.
    IniFile ini(BuiltFolder + QStringLiteral("Lottery_Set.ini"));
    const QString name = ini.readString(QStringLiteral("PlayLottery"), QStringLiteral("LotteryName"), {});
    EXPECT_EQ(name, QStringLiteral("New York Midday Pick-4"));
    const QString file = ini.readString(QStringLiteral("PlayLottery"), QStringLiteral("LotteryFile"), {});
    EXPECT_TRUE(QFile::exists(BuiltFolder + QStringLiteral("Drawings/") + file));

    // The chooser's saved place (group, state, record) points at the same row.
    const QStringList groupItems = {QStringLiteral("United States"), QStringLiteral("Canada"), QStringLiteral("Other")};
    // An index into the three group names. QList::value gives an empty string for the default -1
    // or any index out of range, and an empty group then matches no rows.
    const QString group = groupItems.value(ini.readInteger(QStringLiteral("SelectForm"), QStringLiteral("Group"), -1));
    // Grouped, so the saved State index counts distinct states in the order this query returns
    // them.
    data.QueLottery->setSql(QStringLiteral("select Country_State from lottery where Groups=:g group by Country_State"));
    data.QueLottery->bindValue(QStringLiteral(":g"), group);
    data.QueLottery->open();
    const QString state = data.QueLottery->text(
        ini.readInteger(QStringLiteral("SelectForm"), QStringLiteral("State"), -1), QStringLiteral("Country_State"));
    data.QueLottery->setSql(QStringLiteral("select * from lottery where Groups=:g and Country_State=:s"));
    data.QueLottery->bindValue(QStringLiteral(":g"), group);
    data.QueLottery->bindValue(QStringLiteral(":s"), state);
    data.QueLottery->open();
    // RecNo counts from 1: a saved 1 becomes row 0, and the default 0 becomes row -1.
    const int row = ini.readInteger(QStringLiteral("SelectForm"), QStringLiteral("RecNo"), 0) - 1;
    EXPECT_EQ(data.QueLottery->text(row, QStringLiteral("Lottery_Name")), name);
    EXPECT_EQ(data.QueLottery->text(row, QStringLiteral("Lottery_File")), file);
    // The catalogue row's From, Match and Bouns must equal the keys of the same names in
    // PlayLottery.
    for (const char *key : {"From", "Match", "Bouns"})
        EXPECT_EQ(data.QueLottery->value(row, QLatin1String(key)).toInt(),
                  ini.readInteger(QStringLiteral("PlayLottery"), QLatin1String(key), -1))
            << key;

    IniFile current(BuiltFolder + QStringLiteral("Current_Set.ini"));
    EXPECT_EQ(current.readString(QStringLiteral("LotteryParam"), QStringLiteral("ProgramName"), {}),
              QStringLiteral("Stelvane For Pick 3/4"));
    // The shipped file must not carry the key "DraingsIndex" at all. The link keys below must each
    // be present with a non-empty value.
    EXPECT_FALSE(current.valueExists(QStringLiteral("LotteryParam"), QStringLiteral("DraingsIndex")));
    for (const char *key :
         {"Websiteurl", "Websitehelpurl", "WatchVideoTutorialurl", "Mailtourl", "Facebook", "Twritter"})
        EXPECT_FALSE(current.readString(QStringLiteral("LotteryParam"), QLatin1String(key), {}).isEmpty()) << key;
}

TEST(DataModule, MissingDatabaseFailsAndCreatesNothing)
{
    TempFolder folder;
    // An empty folder: no Data folder, no databases.
    ProgramFolder::setOverride(folder.path());
    try {
        TDataMod data;
        // Reached only when construction did not throw.
        ADD_FAILURE() << "opened a missing database";
    } catch (const Exception &error) {
        // The message must name the missing file, so a user can tell which one failed.
        EXPECT_TRUE(error.message().contains(QStringLiteral("Quarvel_data.mdb"))) << error.what();
    }
    // A file that exists but is plain text must also make open throw, not just a missing one.
    folder.write(QStringLiteral("not-a-db"), "plain text, not a database");
    DataConnection connection(QStringLiteral("probe"));
    EXPECT_THROW(connection.open(folder.file(QStringLiteral("not-a-db"))), Exception);
    // Cleared before the checks so a failed expectation below cannot leave the override set for
    // later tests. Opening must create neither the database nor its Data folder.
    ProgramFolder::setOverride(QString());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Data/Quarvel_data.mdb"))));
    EXPECT_FALSE(QDir(folder.file(QStringLiteral("Data"))).exists());
}

TEST(DatabaseSetup, AddsMissingTablesAndNeverRewritesExistingOnes)
{
    TempFolder folder;
    const QString db = folder.file(QStringLiteral("x.mdb"));
    const TableScript lottery {QStringLiteral("CREATE TABLE lottery (Lottery_Name TEXT, \"From\" INTEGER);"),
                               QStringLiteral("INSERT INTO lottery VALUES ('A; b', 9); -- a comment; with semicolons\n"
                                              "INSERT INTO lottery VALUES ('C', 9);")};
    const TableScript report {QStringLiteral("CREATE TABLE FilterReport (Report_No TEXT)"), QString()};

    // ensureTables returns the names of the tables it created, here the one new table.
    EXPECT_EQ(ensureTables(db, {lottery}), QStringList {QStringLiteral("lottery")});
    {
        // Its own scope, so this connection is closed before the next ensureTables opens the file.
        DataConnection connection(QStringLiteral("c"));
        connection.open(db);
        DataQuery query(QStringLiteral("q"), &connection, QStringLiteral("delete from lottery where Lottery_Name='C'"));
        query.execSql();
    }
    EXPECT_EQ(ensureTables(db, {lottery, report}), QStringList {QStringLiteral("FilterReport")});
    // Nothing is missing now, so the list is empty.
    EXPECT_TRUE(ensureTables(db, {lottery, report}).isEmpty());

    DataConnection connection(QStringLiteral("c"));
    connection.open(db);
    DataQuery query(QStringLiteral("q"), &connection, QStringLiteral("select * from lottery"));
    query.open();
    ASSERT_EQ(query.recordCount(), 1) << "the user's change survives";
    EXPECT_EQ(query.text(0, QStringLiteral("Lottery_Name")), QStringLiteral("A; b"));
}

TEST(DatabaseSetup, ABadScriptLeavesTheDatabaseAsItWas)
{
    TempFolder folder;
    const QString db = folder.file(QStringLiteral("y.mdb"));
    const TableScript good {QStringLiteral("CREATE TABLE a (x TEXT)"), QStringLiteral("INSERT INTO a VALUES ('1')")};
    const TableScript broken {QStringLiteral("CREATE TABLE b (x TEXT)"),
                              QStringLiteral("INSERT INTO nowhere VALUES (1)")};
    // The broken script inserts into a table that does not exist, so the call throws after a's
    // script has already run.
    EXPECT_THROW(ensureTables(db, {good, broken}), Exception);
    // a is reported as newly created, so the failed call undid a's creation along with b's.
    EXPECT_EQ(ensureTables(db, {good}), QStringList {QStringLiteral("a")}) << "the failed run created nothing";
}

// The rows a statement gives, each row's values joined by "|".
QStringList statementRows(const DataConnection &connection, const QString &sql)
{
    // Runs the SQL on the connection's QSqlDatabase directly, past DataQuery. A failed statement
    // is a non-fatal failure and gives an empty list. A row (1, 'x') becomes "1|x", and a NULL
    // shows as empty text.
    QSqlQuery query(connection.database());
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values.append(query.value(i).toString());
        rows.append(values.join(u'|'));
    }
    return rows;
}

QString readSource(const char *path)
{
    // A path relative to the source tree. An unreadable file records a failure and yields an empty
    // string.
    QFile file(QStringLiteral(STELVANE_SOURCE_DIR "/") + QLatin1String(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// The page table stands in for the file's table "Tickets" on its connection:
// same columns as the delivered schema, kept in memory, and the file's own
// journal and syncing left as they were.
TEST(PageTable, ShadowsTheFilesTableInMemoryAndLeavesTheFileSettingsAlone)
{
    TempFolder folder;
    const QString db = folder.file(QStringLiteral("Quarvel_data.mdb"));
    // The Tickets schema is taken from the source script, with no insert script, so the file's
    // table starts empty.
    ensureTables(db, {{readSource("data/tables/Tickets.sql"), QString()}});
    DataConnection plain(QStringLiteral("plain"));
    plain.open(db);
    DataConnection connection(QStringLiteral("page"));
    connection.open(db);
    preparePageTable(connection);

    const QStringList fileColumns = statementRows(connection, QStringLiteral("PRAGMA main.table_info(Tickets)"));
    EXPECT_EQ(fileColumns.size(), 3);
    // The temp table must match the file's table row for row: same names, types and order.
    EXPECT_EQ(statementRows(connection, QStringLiteral("PRAGMA temp.table_info(Tickets)")), fileColumns);
    // A temp_store of 2 keeps temporary tables in memory.
    EXPECT_EQ(statementRows(connection, QStringLiteral("PRAGMA temp_store")), QStringList {QStringLiteral("2")});
    // Preparing the page table must leave the file's journal mode and sync level as a plain
    // connection sees them.
    for (const char *setting : {"PRAGMA main.journal_mode", "PRAGMA main.synchronous"})
        EXPECT_EQ(statementRows(connection, QLatin1String(setting)), statementRows(plain, QLatin1String(setting)))
            << setting;

    // SQLite resolves an unqualified name to the temp schema first, so this insert lands in
    // temp.Tickets. The file's table, read through plain, stays at 0 rows.
    DataQuery query(QStringLiteral("QueTickets"), &connection,
                    QStringLiteral("insert into Tickets values (1, '1 2 3', ' ')"));
    query.execSql();
    EXPECT_EQ(statementRows(connection, QStringLiteral("select count(*) from temp.Tickets")),
              QStringList {QStringLiteral("1")});
    EXPECT_EQ(statementRows(plain, QStringLiteral("select count(*) from Tickets")), QStringList {QStringLiteral("0")});
}

// The statistics pages address their tables by column index and write texts;
// the names title the grids, and the Range page hides its count columns by
// the prefix "Tmp" until it titles them.
TEST_F(ProgramFolderTest, StatisticsPageTablesHoldTheirPagesColumnsAsText)
{
    // A table's name and its expected count of columns.
    struct Table
    {
        const char *name;
        int columns;
    };
    const Table tables[] = {
        {"ComprehensiveAnalyze", 23},
        {"DrawingsDistributing", 82},
        {"DrawingsNumber", 17},
        {"hotcold", 8},
        {"OddEven", 9},
        {"BigSmall", 9},
        {"BeJoined", 6},
        {"SumA", 9},
        {"Apart", 6},
        {"IntervalA", 6},
        {"ACA", 3},
        {"Residue", 13},
        {"Multiple", 8},
        {"AppearCount", 9},
        {"BeforeDrawings", 10},
    };
    DataConnection connection(QStringLiteral("statistics"));
    // Opens the copied main database directly, without the data module.
    connection.open(folder.file(QStringLiteral("Data/Quarvel_data.mdb")));
    // A letter, then letters, digits or underscores: names that SQL can use unquoted.
    const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    for (const Table &table : tables) {
        SCOPED_TRACE(table.name);
        // Each row: cid|name|type|notnull|default|pk.
        const QStringList info
            = statementRows(connection, QStringLiteral("PRAGMA main.table_info(%1)").arg(QLatin1String(table.name)));
        // An ASSERT inside the loop ends the whole test, so the tables listed after a mismatch go
        // unchecked.
        ASSERT_EQ(info.size(), table.columns);
        QStringList names;
        for (const QString &row : info) {
            // fields[1] is the column name and fields[2] its declared type. Every column must be
            // declared TEXT.
            const QStringList fields = row.split(u'|');
            names.append(fields[1]);
            EXPECT_EQ(fields[2], QStringLiteral("TEXT")) << fields[1].toStdString();
            EXPECT_TRUE(identifier.match(fields[1]).hasMatch()) << fields[1].toStdString();
        }
        // AppearCount starts with "No" instead of Date and Numbers. Its columns 6 to 8 are Tmp1 to
        // Tmp3, and it skips the prefix rule below.
        if (QLatin1String(table.name) == QLatin1String("AppearCount")) {
            EXPECT_EQ(names[0], QStringLiteral("No"));
            EXPECT_EQ(names.mid(6),
                      (QStringList {QStringLiteral("Tmp1"), QStringLiteral("Tmp2"), QStringLiteral("Tmp3")}));
            continue;
        }
        EXPECT_EQ(names.mid(0, 2), (QStringList {QStringLiteral("Date"), QStringLiteral("Numbers")}));
        // In IntervalA every column after the first two starts with "Tmp" (4 of its 6); in every
        // other table none does.
        const bool isRange = QLatin1String(table.name) == QLatin1String("IntervalA");
        for (const QString &name : names.mid(2))
            EXPECT_EQ(name.startsWith(QLatin1String("Tmp")), isRange) << name.toStdString();
    }
}

// Rows appended through a query reach the file and the query's views in one
// step, or not at all.
TEST(DataQueryAppend, AppendsAllRowsOrNone)
{
    TempFolder folder;
    const QString db = folder.file(QStringLiteral("Quarvel_data.mdb"));
    // A's NOT NULL is the rule the second append breaks.
    ensureTables(db, {{QStringLiteral("CREATE TABLE t (A TEXT NOT NULL, B TEXT)"), QString()}});
    DataConnection connection(QStringLiteral("append"));
    connection.open(db);
    DataQuery query(QStringLiteral("tmpQuery"), &connection, QStringLiteral("select * from t"));
    query.open();
    int resets = 0;
    QObject::connect(&query, &DataQuery::reset, [&resets] { ++resets; });

    query.appendRows({{QStringLiteral("1"), QStringLiteral("x")}, {QStringLiteral("2")}});
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(query.recordCount(), 2);
    EXPECT_EQ(query.text(1, QStringLiteral("A")), QStringLiteral("2"));
    EXPECT_TRUE(query.value(1, QStringLiteral("B")).isNull());
    // Writes B of row 1 through to the file. Joined in rowid order, "1" with "x" and "2" with "y",
    // the rows show that both reached the file.
    query.updateRow(1, {{QStringLiteral("B"), QStringLiteral("y")}});
    EXPECT_EQ(statementRows(connection, QStringLiteral("select A || B from t order by rowid")),
              (QStringList {QStringLiteral("1x"), QStringLiteral("2y")}));

    // The second row breaks the table's rule: the first is not kept either.
    EXPECT_TRUE(thrownMessage([&] { query.appendRows({{QStringLiteral("3")}, {QVariant()}}); }));
    // The failed append sent no reset and left both the query's rows and the file at two. A null
    // QVariant stands for the NULL that A refuses.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(query.recordCount(), 2);
    EXPECT_EQ(statementRows(connection, QStringLiteral("select count(*) from t")), QStringList {QStringLiteral("2")});

    // A query over column A alone must refuse appends too. thrownMessage catches only Exception,
    // so any other exception type would escape and fail the test differently.
    DataQuery readOnly(QStringLiteral("checkQuery"), &connection, QStringLiteral("select A from t"));
    readOnly.open();
    EXPECT_TRUE(thrownMessage([&] { readOnly.appendRows({{QStringLiteral("4")}}); }));
}

// A query can show rows that the caller keeps in place of reading them back;
// it reads them through them, and writes nothing back.
TEST(DataQueryOpenWith, ShowsTheCallersRows)
{
    TempFolder folder;
    const QString db = folder.file(QStringLiteral("Quarvel_data.mdb"));
    ensureTables(db, {{QStringLiteral("CREATE TABLE t (A TEXT, B TEXT)"), QString()}});
    DataConnection connection(QStringLiteral("written"));
    connection.open(db);
    // Three rows whose value is row * 10 + column: (2, 1) gives 21 and (1, 1) gives 11.
    struct Given : DataQuery::Rows
    {
        int count() const override { return 3; }
        QVariant value(int row, int column) const override { return row * 10 + column; }
    };
    DataQuery shown(QStringLiteral("tmpStatistic"), &connection, QStringLiteral("select * from t"));
    int resets = 0;
    QObject::connect(&shown, &DataQuery::reset, [&resets] { ++resets; });
    // Opens on the given names and rows without reading table t, and sends one reset.
    shown.openWith({QStringLiteral("A"), QStringLiteral("B")}, std::make_shared<Given>());
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(shown.isOpen());
    EXPECT_EQ(shown.currentRow(), 0);
    EXPECT_EQ(shown.recordCount(), 3);
    EXPECT_EQ(shown.value(2, 1).toInt(), 21);
    // "b" finds field "B", so field names are matched without regard to case.
    EXPECT_EQ(shown.value(1, QStringLiteral("b")).toInt(), 11);
    // Outside the rows and fields there is nothing.
    EXPECT_FALSE(shown.value(3, 0).isValid());
    EXPECT_FALSE(shown.value(0, 2).isValid());
    // last moves the current row to count - 1, which is 2.
    shown.last();
    EXPECT_EQ(shown.currentRow(), 2);
    // Caller rows cannot be edited: both update and append throw.
    EXPECT_FALSE(shown.isEditable());
    EXPECT_TRUE(thrownMessage([&] { shown.updateRow(0, {{QStringLiteral("A"), QStringLiteral("x")}}); }));
    EXPECT_TRUE(thrownMessage([&] { shown.appendRows({{QStringLiteral("x")}}); }));

    // Reading the table again drops them.
    shown.close();
    // Reopening reads t itself, which is empty, and the query is editable again.
    shown.open();
    EXPECT_EQ(shown.recordCount(), 0);
    EXPECT_TRUE(shown.isEditable());
}

} // namespace
