// The winning check: counting a ticket's matches with a drawing, the five
// comparisons, and the rows that a check of a small pool leaves in table
// CheckWinning, also when the pool or the database fails.

#include "DataQuery.h"
#include "TestSupport.h"
#include "U_DbSetup.h"
#include "U_WinningCheck.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using Rows = QList<QStringList>;

TEST(WinningCheck, CountsOneMatchPerDrawingNumberTheTicketHolds)
{
    struct Case
    {
        const char *name;
        std::vector<int> drawing;
        std::vector<int> ticket;
        int matches;
    };
    // For each drawing number, CountMatches checks whether the ticket holds it anywhere. So a
    // number drawn twice counts twice, but a number held twice counts once.
    const std::vector<Case> cases = {
        {"order plays no part", {1, 2, 3, 4}, {4, 3, 2, 1}, 4},
        {"one number missing", {1, 2, 3, 4}, {1, 2, 3, 5}, 3},
        {"a number drawn twice counts twice", {1, 1, 2, 3}, {1, 5, 6, 7}, 2},
        {"a number held twice counts once", {1, 2, 3, 4}, {1, 1, 5, 6}, 1},
        {"no drawing numbers", {}, {1, 2, 3, 4}, 0},
        {"no ticket numbers", {1, 2}, {}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CountMatches(c.drawing, c.ticket), c.matches) << c.name;

    // Past the lottery's positions: the bonus numbers of each.
    EXPECT_EQ(CountBonusMatches(std::vector<int> {1, 2, 3, 4, 7}, std::vector<int> {9, 9, 9, 9, 7}, 4), 1);
    // Only numbers past the first four positions count as bonus. A 7 held in the first position
    // matches no bonus, and a drawing without a fifth number gives 0.
    EXPECT_EQ(CountBonusMatches(std::vector<int> {1, 2, 3, 4, 7}, std::vector<int> {7, 1, 2, 3, 4}, 4), 0);
    EXPECT_EQ(CountBonusMatches(std::vector<int> {1, 2, 3, 4}, std::vector<int> {1, 2, 3, 4, 5}, 4), 0);
}

TEST(WinningCheck, ComparesByTheOperatorsIndex)
{
    // Indexes 0 to 4: ">", "<", "=", ">=", "<=", each with the count below, at and above 2.
    const std::vector<std::array<bool, 3>> expected
        = {{false, false, true}, {true, false, false}, {false, true, false}, {false, true, true}, {true, true, false}};
    // Counts 1, 2 and 3 against 2 give the three entries of each row of expected. For example,
    // index 3 (">=") passes counts 2 and 3.
    for (int comparison = 0; comparison < 5; ++comparison) {
        for (int count = 1; count <= 3; ++count)
            EXPECT_EQ(PassesComparison(comparison, count, 2), expected[std::size_t(comparison)][std::size_t(count - 1)])
                << "operator " << comparison << ", count " << count;
    }
    // An index past the five operators passes nothing.
    EXPECT_FALSE(PassesComparison(5, 2, 2));
}

class WinningCheckTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets a new database file in its own temporary folder, with tables made from
        // the CheckWinning.sql script of the source tree. If the script cannot be read, SetUp
        // stops the test.
        const QString database = folder.file(QStringLiteral("check.mdb"));
        QFile script(QStringLiteral(STELVANE_SOURCE_DIR "/data/tables/CheckWinning.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        ensureTables(database, {{QString::fromUtf8(script.readAll()), QString()}});
        connection.open(database);
    }

    QString pool() const { return folder.file(QStringLiteral("Tickets.Txt")); }
    void writePool(const QByteArray &bytes) const { folder.write(QStringLiteral("Tickets.Txt"), bytes); }

    // Reads the first four columns of every row as text: the row number, the ticket's place in the
    // pool, the ticket's numbers each followed by a blank, and the match figure.
    Rows rows() const
    {
        QSqlQuery query(connection.database());
        query.exec(QStringLiteral("select * from CheckWinning"));
        Rows rows;
        while (query.next())
            rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toString()});
        return rows;
    }

    std::optional<int> check(const std::vector<int> &drawing, int comparison, int matches, int bonusCount = 0)
    {
        // The fourth field is 4 for every check, the same figure given to CountBonusMatches above.
        return CheckWinningTickets(connection, pool(), {drawing, comparison, matches, 4, bonusCount});
    }

    TempFolder folder;
    DataConnection connection {QStringLiteral("check")};
};

// Two passed tickets, a failed one and one of the numbers 12 and 3.
const QByteArray SmallPool = "1k2k3k4ktw4k3k2k1kyw1k2k3k5ktw12k3ktwp";

TEST_F(WinningCheckTable, KeepsTheTicketsWhoseMatchesPassInPoolOrder)
{
    writePool(SmallPool);
    struct Case
    {
        const char *name;
        std::vector<int> drawing;
        int comparison;
        int matches;
        Rows rows;
    };
    // Comparison 2 is "=", 3 is ">=", 0 is ">" and 1 is "<". The failed second ticket is checked
    // like the passed ones. With ">= 3", ticket 3 (1 2 3 5) joins: the row numbers run 1 to 3
    // while the second column keeps the pool place. Only ticket 4 has a single match, so it alone
    // passes "> 0" and "< 2".
    const std::vector<Case> cases = {
        {"all four, in any order, the failed ticket too",
         {1, 2, 3, 4},
         2,
         4,
         {{"1", "1", "1 2 3 4 ", "4"}, {"2", "2", "4 3 2 1 ", "4"}}},
        {"at least three: the row numbers run on, the ticket numbers keep their places",
         {1, 2, 3, 4},
         3,
         3,
         {{"1", "1", "1 2 3 4 ", "4"}, {"2", "2", "4 3 2 1 ", "4"}, {"3", "3", "1 2 3 5 ", "3"}}},
        {"12 is not 1 and 2", {12}, 0, 0, {{"1", "4", "12 3 ", "1"}}},
        {"fewer than two", {1, 2, 3, 4}, 1, 2, {{"1", "4", "12 3 ", "1"}}},
        {"no drawing numbers, = 0: every ticket",
         {},
         2,
         0,
         {{"1", "1", "1 2 3 4 ", "0"},
          {"2", "2", "4 3 2 1 ", "0"},
          {"3", "3", "1 2 3 5 ", "0"},
          {"4", "4", "12 3 ", "0"}}},
        {"no drawing numbers, >= 1: none", {}, 3, 1, {}},
    };
    for (const Case &c : cases) {
        // Each check replaces the rows of the one before.
        EXPECT_EQ(check(c.drawing, c.comparison, c.matches), int(c.rows.size())) << c.name;
        EXPECT_EQ(rows(), c.rows) << c.name;
    }
}

TEST_F(WinningCheckTable, AddsTheBonusFigureForALotteryWithBonusPositions)
{
    writePool("1k2k3k4k7ktw1k2k3k4k8ktw7k2k3k4ktwp");
    // Ticket 1 matches all five drawing numbers, the 7 included, plus the bonus in the fifth
    // position, giving "5 + 1". Ticket 3 holds its 7 first, so the 7 counts among its four matches
    // but gives no bonus.
    EXPECT_EQ(check({1, 2, 3, 4, 7}, 3, 3, 1), 3);
    EXPECT_EQ(
        rows(),
        (Rows {{"1", "1", "1 2 3 4 7 ", "5 + 1"}, {"2", "2", "1 2 3 4 8 ", "4 + 0"}, {"3", "3", "7 2 3 4 ", "4 + 0"}}));
}

TEST_F(WinningCheckTable, StopsWhereTheReadingStops)
{
    // A NUL ends the reading; the numbers after the last ticket end are no ticket.
    writePool(QByteArray("1k2ktw1k9ktw\0"
                         "1ktwp",
                         17));
    // The 17 bytes include the NUL. Only the two tickets before it are checked, and both hold 1.
    EXPECT_EQ(check({1}, 2, 1), 2);
    writePool("1k2ktw1k");
    // The trailing "1k" has no ticket end after it and there is no closing 'p', so only the first
    // ticket is checked. Its row replaces the earlier ones.
    EXPECT_EQ(check({1}, 2, 1), 1);
    EXPECT_EQ(rows(), (Rows {{"1", "1", "1 2 ", "1"}}));
}

TEST_F(WinningCheckTable, LeavesTheLastRowsWhenThereIsNothingToCheckOrTheCheckFails)
{
    writePool(SmallPool);
    ASSERT_EQ(check({1, 2, 3, 4}, 2, 4), 2);
    const Rows last = rows();

    int started = 0;
    const auto checkCounting = [&] {
        // Comparison 3 with 0 (">= 0") passes every ticket. started counts the calls of the
        // callback given as the last argument.
        return CheckWinningTickets(connection, pool(), {{1, 2, 3, 4}, 3, 0, 4, 0}, [&] { ++started; });
    };
    // A missing or empty pool: nothing happens.
    QFile::remove(pool());
    EXPECT_EQ(checkCounting(), std::nullopt);
    writePool(QByteArray());
    EXPECT_EQ(checkCounting(), std::nullopt);
    // Neither a missing nor an empty pool calls that callback or touches the table.
    EXPECT_EQ(started, 0);
    EXPECT_EQ(rows(), last);

    // A pool that cannot be read.
    QFile::remove(pool());
    // A folder in the pool's place exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkdir(pool()));
    EXPECT_EQ(thrownMessage(checkCounting), QStringLiteral("File error!"));
    EXPECT_EQ(started, 0);
    EXPECT_EQ(rows(), last);
    QDir().rmdir(pool());

    // A database that refuses a row halfway: the emptying goes back too.
    writePool(SmallPool);
    // This SQLite trigger aborts the insert of the third row, after the first two rows of the new
    // check have gone in.
    QSqlQuery(connection.database())
        .exec(QStringLiteral("create trigger refuse before insert on CheckWinning when new.RowNo = '3' "
                             "begin select raise(abort, 'disk full'); end"));
    const std::optional<QString> message = thrownMessage(checkCounting);
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->contains(QStringLiteral("disk full"))) << message->toStdString();
    // The callback ran once for this check, yet the table shows the first check's rows again, so
    // the emptying was undone together with the two inserted rows.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(rows(), last);
}

TEST_F(WinningCheckTable, ReportsEveryTicketReadPassedAndFailed)
{
    // 150 pairs of a passed "1 2 3" and a failed "4 5 6". The drawing matches only the failed
    // tickets, three times each.
    writePool(QByteArray("1k2k3ktw4k5k6kyw").repeated(150) + 'p');
    QList<int> seen;
    EXPECT_EQ(CheckWinningTickets(connection, pool(), {{4, 5, 6}, 2, 3, 4, 0}, {},
                                  [&](int tickets) { seen.append(tickets); }),
              150);
    // The callback passed as the fifth argument gets the running count of tickets read, passed or
    // failed, from 1 to 300.
    ASSERT_EQ(seen.size(), 300);
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen.back(), 300);
    // The last failed ticket is the 300th in the pool and makes the 150th row.
    EXPECT_EQ(rows().last(), (QStringList {"150", "300", "4 5 6 ", "3"}));
}

} // namespace
