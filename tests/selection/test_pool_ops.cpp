/*
 * Checks the routines that rewrite a ticket pool file, using a temporary folder as the fixture. In
 * the expected bytes, each number is followed by "k", each ticket ends with "t" (passed) or "y"
 * (failed) and then "w", and a "p" closes each run of up to 100 tickets. Each test feeds the
 * routines text, lists or stored bytes and compares the whole pool afterwards. It also checks the
 * thrown message and whether the old pool and the folder's file list survive a refused or failed
 * call.
 */
#include "PoolTestSupport.h"
#include "TestSupport.h"
#include "U_PoolOps.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>

namespace {

class PoolOpsTest : public testing::Test
{
protected:
    // These helpers go through the fixture's temporary folder, so every test starts with no pool
    // and sees only its own files.
    QByteArray poolContent() const { return folder.read(QStringLiteral("Tickets.Txt")); }
    void setPool(const QByteArray &bytes) const { folder.write(QStringLiteral("Tickets.Txt"), bytes); }
    // Lists hidden files too, so a temporary file a rewrite leaves behind would show up in the
    // checks.
    QStringList filesLeft() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    TempFolder folder;
    // Declared after folder so that the folder exists when this path is built from it.
    QString pool = folder.file(QStringLiteral("Tickets.Txt"));
};

// Splits on single blanks and drops empty parts, so "1 2" gives the two digit strings.
QStringList digits(const char *text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

TEST_F(PoolOpsTest, GeneratorWritesEveryCombinationPositionOneOutermost)
{
    // The generator uses only as many lists as positions, so with three positions the fourth list
    // (7 8) adds nothing. That gives 2 x 3 x 1 = 6 tickets, all passed, with the first list
    // changing slowest.
    BuildPositionTickets(3, digits("1 2"), digits("3 4 5"), digits("6"), digits("7 8"), pool);
    EXPECT_EQ(poolContent(), QByteArray("1k3k6ktw1k4k6ktw1k5k6ktw2k3k6ktw2k4k6ktw2k5k6ktwp"));

    const QStringList fiveDigits = digits("0 1 2 3 4");
    BuildPositionTickets(3, fiveDigits, fiveDigits, fiveDigits, {}, pool);
    std::vector<Ticket> expected;
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            for (int c = 0; c < 5; ++c)
                expected.push_back({{a, b, c}, true});
    EXPECT_EQ(poolContent(), poolBytes(expected));
    // 125 tickets make one full page of 100 and one of 25, hence two marks.
    EXPECT_EQ(poolContent().count('p'), 2);

    const QStringList tenDigits = digits("0 1 2 3 4 5 6 7 8 9");
    BuildPositionTickets(4, tenDigits, tenDigits, tenDigits, tenDigits, pool);
    // The 10000 tickets of four digits come out in the same order as numberedTickets, with every
    // failed mark turned into a passed one.
    EXPECT_EQ(poolContent(), poolBytes(numberedTickets(10000)).replace('y', 't'));
    EXPECT_EQ(poolContent().count('p'), 100);
    EXPECT_TRUE(poolContent().endsWith("9k9k9k9ktwp"));

    // A position count outside what the lists can fill still leaves the pool existing, but with
    // zero bytes.
    for (const int positions : {0, 2, 5}) {
        BuildPositionTickets(positions, tenDigits, tenDigits, tenDigits, tenDigits, pool);
        EXPECT_TRUE(QFile::exists(pool));
        EXPECT_TRUE(poolContent().isEmpty()) << positions;
    }
    // One empty list gives no combinations, so the pool is empty, and no other file is left in the
    // folder.
    BuildPositionTickets(4, tenDigits, {}, tenDigits, tenDigits, pool);
    EXPECT_TRUE(poolContent().isEmpty());
    EXPECT_EQ(filesLeft(), QStringList {QStringLiteral("Tickets.Txt")});
}

TEST_F(PoolOpsTest, ImportMakesOnePassedTicketOfEveryLine)
{
    // Each line becomes one ticket. Every character left after trimming and dropping blanks
    // becomes its own number, so "10 2" gives 1, 0 and 2. A blank line gives a ticket with no
    // numbers. CR, LF and CRLF each end a line. An empty source writes zero bytes, without even a
    // page mark.
    const QList<QPair<QByteArray, QByteArray>> cases = {
        {"3 7 1\r\n\r\n0 5 5\r\n", "3k7k1ktwtw0k5k5ktwp"},
        {"371", "3k7k1ktwp"},
        {"10 2", "1k0k2ktwp"},
        {"1\r2\n3\r\n", "1ktw2ktw3ktwp"},
        {"\t 3 7 \t\r\n", "3k7ktwp"},
        // Characters the format does not reserve stay; they read back as 0.
        {"3\t7 A-", "3k\tk7kAk-ktwp"},
        {"\n", "twp"},
        {"", ""},
    };
    for (const auto &[source, expected] : cases) {
        folder.write(QStringLiteral("lines.Txt"), source);
        ImportTicketsFromText(folder.file(QStringLiteral("lines.Txt")), pool);
        EXPECT_EQ(poolContent(), expected) << source.toStdString();
    }

    // 250 lines must split into pages of 100, 100 and 50.
    QByteArray lines;
    for (int i = 0; i < 250; ++i)
        lines += QByteArray::number(i % 10) + " 1 2\r\n";
    folder.write(QStringLiteral("lines.Txt"), lines);
    ImportTicketsFromText(folder.file(QStringLiteral("lines.Txt")), pool);
    std::vector<Ticket> expected;
    for (int i = 0; i < 250; ++i)
        expected.push_back({{i % 10, 1, 2}, true});
    EXPECT_EQ(poolContent(), poolBytes(expected));
}

// Lines held in memory become tickets as the lines of a file do.
TEST_F(PoolOpsTest, ImportFromLinesInMemoryFollowsTheSameRules)
{
    const QList<QPair<QStringList, QByteArray>> cases = {
        {{QStringLiteral("3 7 1"), QString(), QStringLiteral("0 5 5")}, "3k7k1ktwtw0k5k5ktwp"},
        {{QStringLiteral("\t 3 7 \t")}, "3k7ktwp"},
        {{}, ""},
    };
    for (const auto &[lines, expected] : cases) {
        ImportTicketsFromLines(lines, pool);
        EXPECT_EQ(poolContent(), expected) << lines.join(u'|').toStdString();
    }

    // A refused line aborts the whole import, and the line number in the message counts from 1.
    setPool("1k2k3ktwp");
    EXPECT_EQ(thrownMessage([&] {
                  ImportTicketsFromLines({QStringLiteral("3 7 1"), QStringLiteral("4 w 5")}, pool);
              }),
              QStringLiteral("Line 2 cannot become a ticket: it holds \"w\", which the ticket file reserves."));
    EXPECT_EQ(poolContent(), QByteArray("1k2k3ktwp"));
}

TEST_F(PoolOpsTest, ImportRefusesALineWithAFormatLetterAndKeepsThePool)
{
    setPool("1k2k3ktwp");
    // Every format letter and NUL is refused. NUL is named by its code, since it has no printable
    // form.
    const QList<QPair<char, QString>> letters = {
        {'k', QStringLiteral("\"k\"")}, {'t', QStringLiteral("\"t\"")}, {'y', QStringLiteral("\"y\"")},
        {'w', QStringLiteral("\"w\"")}, {'p', QStringLiteral("\"p\"")}, {'\0', QStringLiteral("the character code 0")},
    };
    for (const auto &[letter, named] : letters) {
        folder.write(QStringLiteral("lines.Txt"), QByteArray("3 7 1\r\n4 ") + letter + " 5\r\n6\r\n");
        EXPECT_EQ(
            thrownMessage([&] { ImportTicketsFromText(folder.file(QStringLiteral("lines.Txt")), pool); }),
            QStringLiteral("Line 2 cannot become a ticket: it holds %1, which the ticket file reserves.").arg(named));
        EXPECT_EQ(poolContent(), QByteArray("1k2k3ktwp"));
    }

    // A source that cannot be opened is reported with its path, and the pool and folder stay as
    // they were.
    const QString missing = folder.file(QStringLiteral("missing.Txt"));
    EXPECT_EQ(thrownMessage([&] { ImportTicketsFromText(missing, pool); }),
              QStringLiteral("Cannot open file ") + missing);
    EXPECT_EQ(poolContent(), QByteArray("1k2k3ktwp"));
    EXPECT_EQ(filesLeft(), (QStringList {QStringLiteral("Tickets.Txt"), QStringLiteral("lines.Txt")}));
}

TEST_F(PoolOpsTest, ExportWritesEveryTicketAsALineOfDecimals)
{
    const QString target = folder.file(QStringLiteral("out.Txt"));
    // Shows how export writes: each number followed by a blank, each line ending in CRLF, the
    // leading zero of "05" dropped and the failed mark not written. The ticket with no numbers
    // becomes an empty line.
    setPool("3k7k1ktw05k5k5kywtw12k-3ktwp");
    ExportTicketsToText(pool, target);
    EXPECT_EQ(folder.read(QStringLiteral("out.Txt")), QByteArray("3 7 1 \r\n5 5 5 \r\n\r\n12 -3 \r\n"));

    // Text lines of one-digit numbers come back as the same tickets, all passed.
    std::vector<Ticket> tickets = numberedTickets(250);
    setPool(poolBytes(tickets));
    // Export then import must give back the same numbers. Only the marks change, since import
    // makes every ticket passed.
    ExportTicketsToText(pool, target);
    ImportTicketsFromText(target, pool);
    for (Ticket &ticket : tickets)
        ticket.passed = true;
    EXPECT_EQ(readTickets(pool), tickets);
}

TEST_F(PoolOpsTest, ExportOfNothingOrOntoThePoolChangesNoFile)
{
    const QString target = folder.file(QStringLiteral("out.Txt"));
    folder.write(QStringLiteral("out.Txt"), "kept");
    // No pool has been written yet at this point, so export meets a missing pool. Like the empty
    // pool after it, this throws and leaves the target's old bytes alone.
    EXPECT_EQ(thrownMessage([&] { ExportTicketsToText(pool, target); }), QStringLiteral("Read File Error!"));
    setPool("");
    EXPECT_EQ(thrownMessage([&] { ExportTicketsToText(pool, target); }), QStringLiteral("Read File Error!"));
    EXPECT_EQ(folder.read(QStringLiteral("out.Txt")), QByteArray("kept"));

    setPool("1k2ktwp");
    // Only an exception is required here, whatever its message; the pool bytes must stay the same.
    EXPECT_TRUE(thrownMessage([&] { ExportTicketsToText(pool, folder.path() + QStringLiteral("./Tickets.Txt")); }));
    EXPECT_EQ(poolContent(), QByteArray("1k2ktwp"));
}

TEST_F(PoolOpsTest, AppendAddsAPassedTicketOnTheRightPage)
{
    const std::vector<int> added = {7, 3, 9};
    // 300 tickets fill three pages, so the appended ticket starts a fourth. 299 leaves room on the
    // third page, and 1 adds to the first.
    for (const int count : {300, 299, 1}) {
        std::vector<Ticket> tickets = numberedTickets(count);
        setPool(poolBytes(tickets));
        AppendTicket(pool, added);
        tickets.push_back({added, true});
        EXPECT_EQ(poolContent(), poolBytes(tickets)) << count;
    }

    // What a ticket holds reads back the same, whatever the numbers.
    setPool("7k3k9ktwp");
    // Extreme and negative values, and then a ticket with no numbers, must round-trip exactly.
    const std::vector<int> odd = {0, 123456, -5, INT_MAX, INT_MIN};
    AppendTicket(pool, odd);
    AppendTicket(pool, {});
    EXPECT_EQ(readTickets(pool), (std::vector<Ticket> {{added, true}, {odd, true}, {{}, true}}));
    EXPECT_EQ(filesLeft(), QStringList {QStringLiteral("Tickets.Txt")});

    // An empty or missing pool is refused and stays as it was.
    setPool("");
    // An empty pool is refused without being written.
    EXPECT_EQ(thrownMessage([&] { AppendTicket(pool, added); }), QStringLiteral("Read File Error!"));
    EXPECT_TRUE(poolContent().isEmpty());
    // A missing pool is refused without a file being created.
    QFile::remove(pool);
    EXPECT_EQ(thrownMessage([&] { AppendTicket(pool, added); }), QStringLiteral("Read File Error!"));
    EXPECT_TRUE(filesLeft().isEmpty());
}

TEST_F(PoolOpsTest, DeleteRemovesOnlyTheTicketAtThatPlace)
{
    const std::vector<Ticket> tickets = numberedTickets(201);
    setPool(poolBytes(tickets));
    // Places count from 1, so place 100 removes the vector element at index 99.
    DeleteTicket(pool, 100);
    std::vector<Ticket> expected = tickets;
    expected.erase(expected.begin() + 99);
    EXPECT_EQ(poolContent(), poolBytes(expected));
    EXPECT_EQ(readTickets(pool)[99], tickets[100]);

    // After the deletion 200 tickets remain, so 201 lies past the end. None of these places may
    // change a byte.
    for (const int outside : {0, -1, 201, INT_MAX}) {
        DeleteTicket(pool, outside);
        EXPECT_EQ(poolContent(), poolBytes(expected)) << outside;
    }
}

TEST_F(PoolOpsTest, SortOrdersEachTicketAndKeepsItsMark)
{
    struct Case
    {
        std::vector<int> numbers;
        std::vector<int> allSorted;
        std::vector<int> lastKept;
    };
    // allSorted sorts every number. lastKept sorts all but the last number, which stays in place:
    // for 7 3 9 5, the first three become 3 7 9 and 5 stays.
    const std::vector<Case> cases = {
        {{7, 3, 9, 5}, {3, 5, 7, 9}, {3, 7, 9, 5}},
        {{12, 3, 3, 1}, {1, 3, 3, 12}, {3, 3, 12, 1}},
        {{INT_MAX, INT_MIN, -1, 0}, {INT_MIN, -1, 0, INT_MAX}, {INT_MIN, -1, INT_MAX, 0}},
        {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}, {2, 3, 4, 5, 1}},
        {{2, 1, 0}, {0, 1, 2}, {1, 2, 0}},
        {{9, 0, 9, 0}, {0, 0, 9, 9}, {0, 9, 9, 0}},
        {{1, 0}, {0, 1}, {1, 0}},
        {{4}, {4}, {4}},
        {{}, {}, {}},
    };
    for (const bool allNumbers : {true, false}) {
        std::vector<Ticket> before;
        std::vector<Ticket> after;
        for (const Case &c : cases) {
            // Each case is stored both passed and failed, to show that the sort never touches the
            // mark.
            for (const bool passed : {true, false}) {
                before.push_back({c.numbers, passed});
                after.push_back({allNumbers ? c.allSorted : c.lastKept, passed});
            }
        }
        setPool(poolBytes(before));
        SortTicketNumbers(pool, allNumbers);
        EXPECT_EQ(poolContent(), poolBytes(after)) << allNumbers;
    }
}

// Every ticket of three and of four digits, which the sort takes apart from
// the others, against a plain sort.
TEST_F(PoolOpsTest, SortOrdersEveryTicketOfDigits)
{
    for (const bool allNumbers : {true, false}) {
        std::vector<Ticket> before;
        std::vector<Ticket> after;
        for (const int count : {3, 4}) {
            const int end = count == 3 ? 1000 : 10000;
            for (int value = 0; value < end; ++value) {
                std::vector<int> numbers;
                // Builds the digits with the most significant first, so value 307 gives 3 0 7.
                for (int v = value, i = 0; i < count; ++i, v /= 10)
                    numbers.insert(numbers.begin(), v % 10);
                std::vector<int> sorted = numbers;
                // Every ticket here has at least three numbers, so excluding the last still leaves
                // two or more to sort.
                std::sort(sorted.begin(), allNumbers ? sorted.end() : sorted.end() - 1);
                // value % 3 mixes passed and failed tickets through the whole run.
                before.push_back({numbers, value % 3 != 0});
                after.push_back({sorted, value % 3 != 0});
            }
        }
        setPool(poolBytes(before));
        SortTicketNumbers(pool, allNumbers);
        EXPECT_EQ(poolContent(), poolBytes(after)) << allNumbers;
    }
}

TEST_F(PoolOpsTest, TagDeletesKeepOneKindOfTicketAsPassed)
{
    const std::vector<Ticket> tickets = numberedTickets(250);
    std::vector<Ticket> passed;
    std::vector<Ticket> failed;
    for (const Ticket &ticket : tickets)
        (ticket.passed ? passed : failed).push_back({ticket.numbers, true});

    setPool(poolBytes(tickets));
    // The x-tag delete keeps the passed tickets, and the blank-tag delete keeps the failed ones.
    DeleteXTagTickets(pool);
    EXPECT_EQ(poolContent(), poolBytes(passed));
    setPool(poolBytes(tickets));
    DeleteBlankTagTickets(pool);
    EXPECT_EQ(poolContent(), poolBytes(failed));

    // Keeping the passed ones when none passed leaves zero bytes.
    setPool(poolBytes(failed).replace('t', 'y'));
    DeleteXTagTickets(pool);
    EXPECT_TRUE(QFile::exists(pool));
    EXPECT_TRUE(poolContent().isEmpty());
}

TEST_F(PoolOpsTest, RewritesWriteDecimalNumbersAndPageMarksAnew)
{
    // Stored with leading zeros and with one mark for 300 tickets.
    QByteArray stored;
    std::vector<Ticket> tickets;
    for (int i = 0; i < 300; ++i) {
        stored += "0" + QByteArray::number(i % 10) + "k1ktw";
        tickets.push_back({{i % 10, 1}, true});
    }
    // Leading zeros and a single page mark after all 300 tickets are not how the routines write.
    setPool(stored + 'p');
    // Place 0 removes nothing, yet the pool is written again: numbers without leading zeros and a
    // mark per 100 tickets. In the earlier delete test the bytes stayed the same only because they
    // were already in that form.
    DeleteTicket(pool, 0);
    EXPECT_EQ(poolContent(), poolBytes(tickets));
}

TEST_F(PoolOpsTest, RewritesOfAMissingOrUnreadablePoolRaiseAndWriteNothing)
{
    const QList<QPair<std::function<void()>, QString>> rewrites = {
        {[&] { AppendTicket(pool, {1}); }, QStringLiteral("Read File Error!")},
        {[&] { DeleteTicket(pool, 1); }, QStringLiteral("Read File Error!")},
        {[&] { SortTicketNumbers(pool, true); }, QStringLiteral("Read File Error!")},
        {[&] { DeleteXTagTickets(pool); }, QStringLiteral("Read File Error!")},
        {[&] { DeleteBlankTagTickets(pool); }, QStringLiteral("Read FileError!")},
    };
    // No pool exists yet, so each rewrite must throw its own message and create no file.
    for (const auto &[rewrite, message] : rewrites) {
        EXPECT_EQ(thrownMessage(rewrite), message);
        EXPECT_TRUE(filesLeft().isEmpty());
    }
    // A folder at the pool's path cannot be read as a file. The same messages must follow, and the
    // file list still shows nothing, because folders are not listed.
    ASSERT_TRUE(QDir().mkpath(pool));
    for (const auto &[rewrite, message] : rewrites)
        EXPECT_EQ(thrownMessage(rewrite), message);
    EXPECT_TRUE(filesLeft().isEmpty());
}

TEST_F(PoolOpsTest, AFailedWriteLeavesTheOldPoolWhole)
{
    const QByteArray old = poolBytes(numberedTickets(2000));
    setPool(old);
    // One line of 40000 digits, so the import must write a ticket of 40000 numbers.
    folder.write(QStringLiteral("lines.Txt"), QByteArray(40000, '5'));
    const QString lines = folder.file(QStringLiteral("lines.Txt"));
    const std::vector<std::function<void()>> rewrites = {
        [&] { AppendTicket(pool, {1}); },
        [&] { DeleteTicket(pool, 1); },
        [&] { SortTicketNumbers(pool, false); },
        [&] { DeleteXTagTickets(pool); },
        [&] { DeleteBlankTagTickets(pool); },
        [&] { ImportTicketsFromText(lines, pool); },
        [&] {
            BuildPositionTickets(3, digits("0 1 2 3 4 5 6 7 8 9"), digits("0 1 2 3 4 5 6 7 8 9"),
                                 digits("0 1 2 3 4 5 6 7 8 9"), {}, pool);
        },
    };
    // Made only after the setup writes, so those writes are not under the limit. It stays in force
    // through the whole loop.
    FileSizeLimit limit(4096);
    for (size_t i = 0; i < rewrites.size(); ++i) {
        const std::optional<QString> message = thrownMessage(rewrites[i]);
        ASSERT_TRUE(message) << i;
        // Every rewrite must fail at creating the new pool, keep the old bytes whole and leave no
        // temporary file next to it.
        EXPECT_TRUE(message->startsWith(QStringLiteral("Cannot create ") + pool)) << message->toStdString();
        EXPECT_EQ(poolContent(), old) << i;
        EXPECT_EQ(filesLeft(), (QStringList {QStringLiteral("Tickets.Txt"), QStringLiteral("lines.Txt")})) << i;
    }
}

TEST(RemoveSpaces, DropsBlanksOnly)
{
    // Only blanks go: the tab stays, and a null string gives a null string.
    EXPECT_EQ(RemoveSpaces(QStringLiteral(" 1 2\t3  ")), QStringLiteral("12\t3"));
    EXPECT_EQ(RemoveSpaces(QString()), QString());
}

} // namespace
