// The ticket number statistics: which keys a ticket adds to, the share of a
// key, and the rows of table nsStat, written whole or not at all.

#include "DataQuery.h"
#include "TestSupport.h"
#include "U_DbSetup.h"
#include "U_NumberStatistics.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <map>

namespace {

class NumberStatisticsTest : public testing::Test
{
protected:
    // The keys with a count above 0, and the total.
    std::pair<std::map<int, int>, qint64> counted(const QByteArray &pool, int keyLength)
    {
        folder.write(QStringLiteral("Tickets.Txt"), pool);
        const NumberKeyCounts counts = countNumberKeys(poolFile(), keyLength);
        EXPECT_EQ(counts.keyLength, keyLength);
        EXPECT_EQ(counts.counts.size(), keyLength == 1 ? 10u : keyLength == 2 ? 100u : 1000u);
        std::map<int, int> found;
        for (std::size_t key = 0; key < counts.counts.size(); ++key) {
            if (counts.counts[key] > 0)
                found[int(key)] = counts.counts[key];
        }
        return {found, counts.total};
    }

    QString poolFile() const { return folder.file(QStringLiteral("Tickets.Txt")); }

    TempFolder folder;
};

// A key is keyLength adjacent numbers of one ticket, each a single digit, read as one number. A
// ticket adds at most 1 to each key. In the three-digit case, 1 2 3 4 gives 123 and 234, and 2 3 4
// 1 gives 234 and 341, so 234 counts 2.
TEST_F(NumberStatisticsTest, ATicketAddsOnceToEveryKeyItHoldsInOrder)
{
    const struct
    {
        const char *name;
        QByteArray pool;
        int keyLength;
        std::map<int, int> counts;
    } cases[] = {
        {"adjacent and in order only", "1k2k3ktwp", 2, {{12, 1}, {23, 1}}},
        {"a repeated key counts once", "5k5k5ktwp", 2, {{55, 1}}},
        {"a repeated digit counts once", "5k5k5ktwp", 1, {{5, 1}}},
        {"stored with two digits", "05k12ktwp", 1, {{5, 1}}},
        {"a number above 9 matches no key", "05k12ktwp", 2, {}},
        {"three digits", "1k2k3k4ktw2k3k4k1kywp", 3, {{123, 1}, {234, 2}, {341, 1}}},
        {"failed tickets count, numbers after the last ticket do not", "7k0kyw7k0ktwp7k0k", 2, {{70, 2}}},
        {"tickets shorter than the keys", "1k2ktw3ktwp", 3, {}},
        {"long tickets", "1k2k1k2k1k2k1k2k9ktwp", 2, {{12, 1}, {21, 1}, {29, 1}}},
    };
    for (const auto &c : cases) {
        const auto [counts, total] = counted(c.pool, c.keyLength);
        EXPECT_EQ(counts, c.counts) << c.name;
        qint64 sum = 0;
        for (const auto &[key, count] : c.counts)
            sum += count;
        // The total is the sum of the key counts, not the number of tickets. "1k2k3ktwp" with
        // two-digit keys has a total of 2.
        EXPECT_EQ(total, sum) << c.name;
    }
}

// An empty pool and a missing pool both give all-zero counts. A key length of 0 gives no counts at
// all.
TEST_F(NumberStatisticsTest, AMissingOrEmptyPoolHoldsNoTicket)
{
    EXPECT_EQ(counted(QByteArray(), 3), (std::pair<std::map<int, int>, qint64> {{}, 0}));
    QFile::remove(poolFile());
    const NumberKeyCounts counts = countNumberKeys(poolFile(), 1);
    EXPECT_EQ(counts.counts, std::vector<int>(10, 0));
    EXPECT_EQ(counts.total, 0);

    // No length chosen: no keys at all.
    EXPECT_TRUE(countNumberKeys(poolFile(), 0).counts.empty());
}

TEST_F(NumberStatisticsTest, KeysAndSharesAsTheTableShowsThem)
{
    // A key is shown padded to its length, with one digit per place and spaces between them.
    EXPECT_EQ(numberKeyText(7, 1), QStringLiteral("7"));
    EXPECT_EQ(numberKeyText(5, 2), QStringLiteral("0 5"));
    EXPECT_EQ(numberKeyText(0, 3), QStringLiteral("0 0 0"));
    EXPECT_EQ(numberKeyText(907, 3), QStringLiteral("9 0 7"));

    const struct
    {
        int count;
        qint64 total;
        const char *percent;
    } shares[] = {
        {1, 2, "50.00%"},  {1, 8, "12.50%"}, {1, 3, "33.33%"}, {2, 3, "66.67%"},  {0, 5, "0.00%"},
        {7, 7, "100.00%"}, {0, 0, "0.00%"},  {1, 32, "3.13%"}, {1, 160, "0.63%"},
    };
    // Shares have two decimals, so 1/32 = 3.125 shows as 3.13% and 1/160 = 0.625 as 0.63%. A total
    // of 0 shows 0.00% instead of dividing by zero.
    for (const auto &s : shares)
        EXPECT_EQ(appearPercent(s.count, s.total), QLatin1String(s.percent)) << s.count << '/' << s.total;
}

class NumberStatTableTest : public NumberStatisticsTest
{
protected:
    // Each test creates table nsStat in a new data.mdb from the script in the source tree, then
    // opens the connection to it.
    void SetUp() override
    {
        QFile script(QStringLiteral(STELVANE_SOURCE_DIR "/data/tables/nsStat.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        ensureTables(database(), {{QString::fromUtf8(script.readAll()), QString()}});
        connection.open(database());
    }

    QString database() const { return folder.file(QStringLiteral("data.mdb")); }

    // Each row is returned as its first four columns joined with '|'.
    QStringList rows(const QString &sql = QStringLiteral("select * from nsStat"))
    {
        DataQuery query(QStringLiteral("nsADOQuery"), &connection, sql);
        query.open();
        QStringList texts;
        for (int row = 0; row < query.recordCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column)
                cells.append(query.value(row, column).toString());
            texts.append(cells.join(u'|'));
        }
        return texts;
    }

    DataConnection connection {QStringLiteral("statistics")};
};

// Row numbers are key + 1, and the callback runs once per row. "1k2k3k" with two-digit keys has a
// total of 2, so keys 12 and 23 each get 50.00%. With three digits its only key, 123, gets
// 100.00%.
TEST_F(NumberStatTableTest, EveryKeyGetsARowInKeyOrder)
{
    folder.write(QStringLiteral("Tickets.Txt"), "1k2k3ktwp");
    int written = 0;
    writeNumberStatistics(connection, countNumberKeys(poolFile(), 2), [&] { ++written; });
    EXPECT_EQ(written, 100);
    const QStringList all = rows();
    ASSERT_EQ(all.size(), 100);
    EXPECT_EQ(all[0], QStringLiteral("1|0 0|0|0.00%"));
    EXPECT_EQ(all[12], QStringLiteral("13|1 2|1|50.00%"));
    EXPECT_EQ(all[23], QStringLiteral("24|2 3|1|50.00%"));
    EXPECT_EQ(all[99], QStringLiteral("100|9 9|0|0.00%"));
    EXPECT_EQ(rows(QStringLiteral("select * from nsStat where AppearCount > 0")),
              (QStringList {QStringLiteral("13|1 2|1|50.00%"), QStringLiteral("24|2 3|1|50.00%")}));

    // A new run replaces the rows; three digits give 1000 of them.
    writeNumberStatistics(connection, countNumberKeys(poolFile(), 3));
    const QStringList three = rows();
    ASSERT_EQ(three.size(), 1000);
    EXPECT_EQ(three[0], QStringLiteral("1|0 0 0|0|0.00%"));
    EXPECT_EQ(three[123], QStringLiteral("124|1 2 3|1|100.00%"));
    EXPECT_EQ(three[999], QStringLiteral("1000|9 9 9|0|0.00%"));

    // No keys: the table is emptied.
    writeNumberStatistics(connection, countNumberKeys(poolFile(), 0));
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(NumberStatTableTest, AFailedWriteKeepsTheRowsOfTheLastRun)
{
    folder.write(QStringLiteral("Tickets.Txt"), "4ktwp");
    writeNumberStatistics(connection, countNumberKeys(poolFile(), 1));
    const QStringList before = rows();
    ASSERT_EQ(before.size(), 10);

    QSqlQuery trigger(connection.database());
    // The trigger aborts the insert of row 50 with a disk-full error. The new run must then fail
    // and leave all ten rows of the previous run in place, not a mix of old and new rows.
    ASSERT_TRUE(trigger.exec(QStringLiteral("create trigger full before insert on nsStat when NEW.RowNo = 50 "
                                            "begin select raise(abort, 'database or disk is full'); end")));
    EXPECT_TRUE(thrownMessage([&] { writeNumberStatistics(connection, countNumberKeys(poolFile(), 2)); }));
    EXPECT_EQ(rows(), before);
}

} // namespace
