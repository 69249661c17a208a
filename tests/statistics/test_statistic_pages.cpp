// The range of drawings a statistics page shows.

#include "DataQuery.h"
#include "Exception.h"
#include "TestSupport.h"
#include "U_StatisticPages.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// "d1" ... "dN", each with its numbers.
QStringList lines(int count)
{
    // Line i is "di", then i mod 10 and (i + 1) mod 10, so d2 reads "d2 2 3" and d12 reads "d12 2
    // 3".
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("d%1 %2 %3").arg(i).arg(i % 10).arg((i + 1) % 10));
    return lines;
}

QStringList labels(const StatisticRows &rows)
{
    QStringList labels;
    for (const StatisticRow &row : rows)
        labels.append(row.label.toString());
    return labels;
}

QStringList range(int first, int last)
{
    QStringList labels;
    for (int i = first; i <= last; ++i)
        labels.append(QStringLiteral("d%1").arg(i));
    return labels;
}

TEST(StatisticPages, TheRangeRunsFromTheFromLineToTheToLine)
{
    struct Case
    {
        const char *name;
        QStringList lines;
        QString from, to;
        QStringList expected;
    };
    // Index 8 is d9's line. Relabelled d3, it falls inside d3 to d11 and is listed in place
    // without ending or restarting the range.
    QStringList doubled = lines(12);
    doubled[8] = QStringLiteral("d3 9 9");
    // A To equal to From, or before it, lets the range run to the last line. A From that no line
    // carries gives no rows, and no line of lines(12) has an empty label.
    const std::vector<Case> cases = {
        {"the last 20 of 25", lines(25), QStringLiteral("d6"), QStringLiteral("d25"), range(6, 25)},
        {"a range inside", lines(12), QStringLiteral("d3"), QStringLiteral("d5"), range(3, 5)},
        {"From = To runs to the end", lines(12), QStringLiteral("d4"), QStringLiteral("d4"), range(4, 12)},
        {"To before From runs to the end", lines(12), QStringLiteral("d9"), QStringLiteral("d2"), range(9, 12)},
        {"every From line is taken", doubled, QStringLiteral("d3"), QStringLiteral("d11"),
         QStringList {QStringLiteral("d3"), QStringLiteral("d4"), QStringLiteral("d5"), QStringLiteral("d6"),
                      QStringLiteral("d7"), QStringLiteral("d8"), QStringLiteral("d3"), QStringLiteral("d10"),
                      QStringLiteral("d11")}},
        {"an unknown From gives nothing", lines(12), QStringLiteral("x"), QStringLiteral("d12"), {}},
        {"an empty From gives nothing", lines(12), QString(), QStringLiteral("d12"), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(labels(drawingsInRange(c.lines, c.from, c.to)), c.expected) << c.name;
}

TEST(StatisticPages, ARowHoldsTheLabelAndTheUntrimmedRest)
{
    const QStringList file
        = {QStringLiteral("1/1/2026 1 2 3 "), QStringLiteral("nolabel"), QStringLiteral("1/3/2026  4 5")};
    using Parts = std::vector<std::pair<QString, QString>>;
    // Pairs each row's label and numbers text so both parts are compared at once.
    const auto parts = [](const StatisticRows &rows) {
        Parts parts;
        for (const StatisticRow &row : rows)
            parts.emplace_back(row.label.toString(), row.numbers.toString());
        return parts;
    };
    // A line without a blank has the empty label, which an empty From matches.
    EXPECT_EQ(parts(drawingsInRange(file, QString(), QStringLiteral("1/3/2026"))),
              (Parts {{QString(), QStringLiteral("nolabel")}, {QStringLiteral("1/3/2026"), QStringLiteral(" 4 5")}}));
    // A line splits at its first blank only. So "1/1/2026 1 2 3 " keeps its trailing blank, and
    // "1/3/2026  4 5" above keeps the second blank as " 4 5".
    EXPECT_EQ(parts(drawingsInRange(file, QStringLiteral("1/1/2026"), QStringLiteral("1/1/2026"))).front(),
              (std::pair(QStringLiteral("1/1/2026"), QStringLiteral("1 2 3 "))));
}

TEST(StatisticPages, TheRowsKeepTheirTextWhenTheLinesGo)
{
    StatisticRows rows;
    {
        // file[1] is d2's line. Changing it and then clearing the list both happen before the rows
        // are read, yet rows[0] must still give "2 3".
        QStringList file = lines(4);
        rows = drawingsInRange(file, QStringLiteral("d2"), QStringLiteral("d3"));
        file[1] = QStringLiteral("d9 9 9");
        file.clear();
    }
    EXPECT_EQ(labels(rows), range(2, 3));
    EXPECT_EQ(rows[0].numbers.toString(), QStringLiteral("2 3"));
    // A copy views the same text, which stays while either holds it.
    const StatisticRows copy = rows;
    rows = {};
    EXPECT_EQ(copy[1].numbers.toString(), QStringLiteral("3 4"));
}

// A page's table is written whole in one go; only the pages' tables are written.
TEST(StatisticPages, TheTableIsWrittenWholeAndOnlyAPagesTable)
{
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("stats.mdb"));
    {
        // The table is made under a separate connection name, which is closed and removed before
        // DataConnection opens the same file.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("create table SumA (Date TEXT, Numbers TEXT, Sum TEXT, Tmp TEXT)"));
        QSqlQuery(db).exec(QStringLiteral("create table Other (Date TEXT)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    DataConnection connection(QStringLiteral("stats"));
    connection.open(file);

    StatisticTable figures;
    // The second row has no Sum cell, so it reads back NULL, which turns into an empty string. No
    // row fills Tmp, so "Tmp is null" gives "1" in both rows.
    figures.rows = {{QStringLiteral("1/1/2026"), QStringLiteral(" 1 2 3"), QStringLiteral("6")},
                    {QStringLiteral("1/2/2026"), QStringLiteral("4 5 6")}};
    writeStatisticTable(connection, QStringLiteral("SumA"), figures);
    QSqlQuery read(connection.database());
    ASSERT_TRUE(read.exec(QStringLiteral("select Date, Numbers, Sum, Tmp is null from SumA order by rowid")));
    QStringList cells;
    while (read.next())
        cells << read.value(0).toString() << read.value(1).toString() << read.value(2).toString()
              << read.value(3).toString();
    EXPECT_EQ(
        cells,
        (QStringList {QStringLiteral("1/1/2026"), QStringLiteral(" 1 2 3"), QStringLiteral("6"), QStringLiteral("1"),
                      QStringLiteral("1/2/2026"), QStringLiteral("4 5 6"), QString(), QStringLiteral("1")}));

    // Other belongs to no page, and the second name carries a further statement after a semicolon;
    // both writes must throw.
    EXPECT_THROW(writeStatisticTable(connection, QStringLiteral("Other"), figures), Exception);
    EXPECT_THROW(writeStatisticTable(connection, QStringLiteral("SumA; drop table Other"), figures), Exception);
    // This select runs only while Other still exists, so the drop inside the rejected name had no
    // effect.
    ASSERT_TRUE(read.exec(QStringLiteral("select count(*) from Other")));
}

// What a refresh shows in place of reading the table back is what reading it
// back gives: texts, empty texts, and NULL for a null text, a missing cell
// and a column no row fills.
TEST(StatisticPages, TheWrittenRowsReadAsTheTableGivesThemBack)
{
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("stats.mdb"));
    // Opening the path for writing leaves an empty file, which SQLite opens as a new database.
    QFile(file).open(QIODevice::WriteOnly);
    DataConnection connection(QStringLiteral("stats"));
    connection.open(file);
    QSqlQuery(connection.database())
        .exec(QStringLiteral("create table Residue (Date TEXT, Numbers TEXT, A TEXT, B TEXT, C TEXT)"));

    StatisticTable figures;
    // Row d1 has a null A and no C. Row d2 has an empty but non-null Numbers and null B and C. Row
    // d3 has only its date.
    figures.rows = {{QStringLiteral("d1"), QStringLiteral("1 2"), QString(), QStringLiteral("3")},
                    {QStringLiteral("d2"), QString(QLatin1String("")), QStringLiteral("0"), QString(), QString()},
                    {QStringLiteral("d3")}};
    // The returned column names, in table order, also give the loop below its column count.
    const QStringList fields = writeStatisticTable(connection, QStringLiteral("Residue"), figures);
    EXPECT_EQ(fields,
              (QStringList {QStringLiteral("Date"), QStringLiteral("Numbers"), QStringLiteral("A"), QStringLiteral("B"),
                            QStringLiteral("C")}));
    DataQuery readBack(QStringLiteral("tmpQuery"), &connection, QStringLiteral("select * from Residue"));
    readBack.open();
    const WrittenStatisticRows written(figures.rows);
    // WrittenStatisticRows answers from figures.rows what the query answers from the table. Row
    // count, type, nullness and text must all match cell by cell.
    ASSERT_EQ(written.count(), readBack.recordCount());
    for (int row = 0; row < written.count(); ++row) {
        for (int column = 0; column < int(fields.size()); ++column) {
            const QVariant shown = written.value(row, column);
            const QVariant read = readBack.value(row, column);
            EXPECT_EQ(shown.metaType(), read.metaType()) << row << ' ' << column;
            EXPECT_EQ(shown.isNull(), read.isNull()) << row << ' ' << column;
            EXPECT_EQ(shown.toString(), read.toString()) << row << ' ' << column;
        }
    }
    // An empty text and a null one must stay apart: d2's Numbers is empty but not null, while d1's
    // A is null.
    EXPECT_TRUE(written.value(1, 1).toString().isEmpty());
    EXPECT_FALSE(written.value(1, 1).isNull());
    EXPECT_TRUE(written.value(0, 2).isNull());
}

} // namespace
