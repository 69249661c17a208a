// Bonus numbers appended to the pool: the combinations of the candidates, the
// rewrite at random and with every combination, its page marks, its draws
// from the program's one random sequence, and the requests and pools it
// refuses without touching the pool.

#include "TestSupport.h"
#include "U_BonusNumbers.h"
#include "U_RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using Combinations = std::vector<std::vector<int>>;

class BonusRewrite : public ::testing::Test
{
protected:
    // Resetting the shared sequence before each test makes the random cases independent of test
    // order. The draw test also compares this sequence with a newly constructed RandomSource,
    // which only works if both start from the same place.
    void SetUp() override { RandomSource::global().reset(); }

    QString pool() const { return folder.file(QStringLiteral("Tickets.Txt")); }
    QByteArray poolBytes() const { return folder.read(QStringLiteral("Tickets.Txt")); }
    void writePool(const QByteArray &bytes) const { folder.write(QStringLiteral("Tickets.Txt"), bytes); }

    // Random mode draws count numbers for each ticket from the candidates. The other mode first
    // expands the candidates into every combination, so each old ticket becomes one new ticket per
    // combination.
    void rewrite(bool random, const std::vector<int> &candidates, int count) const
    {
        if (random)
            AddRandomBonusNumbers(pool(), candidates, count);
        else
            AddBonusCombinations(pool(), BonusCombinations(candidates, count));
    }

    // The names in the folder: a rewrite leaves nothing of its own behind.
    QStringList names() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    TempFolder folder;
};

// Tickets of the bytes given, each followed by its page mark when due.
QByteArray pages(const QByteArray &ticket, int tickets)
{
    QByteArray bytes;
    for (int i = 1; i <= tickets; ++i) {
        bytes += ticket;
        // A mark follows every hundredth ticket and also the last one. So 250 tickets get marks
        // after tickets 100, 200 and 250, while exactly 100 tickets get a single mark.
        if (i % 100 == 0 || i == tickets)
            bytes += 'p';
    }
    return bytes;
}

// Inside a combination the numbers keep the order in which the candidates were written, and the
// combinations are listed by ascending positions, not by value. So {3, 1, 2} taken two at a time
// starts with {3, 1}.
TEST(BonusCombinations, KeepTheOrderWrittenAndEveryDuplicate)
{
    struct Case
    {
        const char *name;
        std::vector<int> candidates;
        int count;
        Combinations expected;
    };
    const std::vector<Case> cases = {
        {"order written, places ascending", {3, 1, 2}, 2, {{3, 1}, {3, 2}, {1, 2}}},
        {"a duplicate is a candidate of its own", {1, 1, 2}, 2, {{1, 1}, {1, 2}, {1, 2}}},
        {"the example of the dialog",
         {1, 2, 10, 11, 12},
         4,
         {{1, 2, 10, 11}, {1, 2, 10, 12}, {1, 2, 11, 12}, {1, 10, 11, 12}, {2, 10, 11, 12}}},
        {"as many as the candidates: all of them once", {5, 6}, 2, {{5, 6}}},
        {"one each", {7, 3, 7}, 1, {{7}, {3}, {7}}},
        {"more than the candidates: none", {5, 6}, 3, {}},
        {"no candidates", {}, 1, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BonusCombinations(c.candidates, c.count), c.expected) << c.name;

    // Twenty ascending candidates taken ten at a time give 184756 combinations. Because listing
    // goes by position and the positions are already in value order, the whole list comes out
    // lexicographically sorted.
    const Combinations large = BonusCombinations(
        [] {
            std::vector<int> candidates(20);
            std::iota(candidates.begin(), candidates.end(), 1);
            return candidates;
        }(),
        10);
    ASSERT_EQ(large.size(), 184756u);
    EXPECT_EQ(large.front(), (std::vector<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(large.back(), (std::vector<int> {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_TRUE(std::is_sorted(large.begin(), large.end()));
}

TEST(BonusCombinations, AreCountedWithoutOverflowUpToTheCap)
{
    const qint64 cap = MaxBonusCombinations;
    EXPECT_EQ(CombinationCount(5, 2, cap), 10);
    EXPECT_EQ(CombinationCount(20, 10, cap), 184756);
    EXPECT_EQ(CombinationCount(7, 0, cap), 1);
    EXPECT_EQ(CombinationCount(7, 7, cap), 1);
    EXPECT_EQ(CombinationCount(3, 4, cap), 0);
    // C(1415, 2) is 1415 * 1414 / 2 = 1,000,405, yet the expected count is cap + 1. A count that
    // passes the cap is therefore only reported as passing it. The two huge inputs below, one with
    // n = 2^62, only need to compare above the cap.
    EXPECT_EQ(CombinationCount(1415, 2, cap), cap + 1); // 1,000,405
    EXPECT_EQ(CombinationCount(1414, 2, cap), 998991);
    EXPECT_GT(CombinationCount(1000000, 10, cap), cap);
    EXPECT_GT(CombinationCount(qint64(1) << 62, 10, cap), cap);
}

TEST(BonusCombinations, NumberTextsHaveTwoDigitsAtLeast)
{
    // Numbers are zero-padded to two digits. Longer numbers are written whole, and a negative
    // number keeps its sign without padding.
    EXPECT_EQ(BonusNumberText(0), QByteArray("00"));
    EXPECT_EQ(BonusNumberText(7), QByteArray("07"));
    EXPECT_EQ(BonusNumberText(10), QByteArray("10"));
    EXPECT_EQ(BonusNumberText(100), QByteArray("100"));
    EXPECT_EQ(BonusNumberText(-5), QByteArray("-5"));
}

// In the pool bytes a number ends with k, a ticket ends with tw or yw, and p is a page mark. After
// a rewrite every ticket ends in tw, its old numbers are padded to two digits, and the bonus texts
// follow them in byte order.
TEST_F(BonusRewrite, TurnsEveryTicketIntoPassedTicketsWithTheirBonusNumbers)
{
    struct Case
    {
        const char *name;
        QByteArray before;
        bool random;
        std::vector<int> candidates;
        int count;
        QByteArray after;
    };
    // In "2k7tkywp" the t drops the pending 7. The next k then ends an empty number, which is
    // written as 00, so the ticket becomes 02k00k01ktw.
    const std::vector<Case> cases = {
        {"every combination, one new ticket each; marks become passed",
         "1k2k3ktw4k5k6kywp",
         false,
         {10, 11},
         1,
         "01k02k03k10ktw01k02k03k11ktw04k05k06k10ktw04k05k06k11ktwp"},
        {"two candidates drawn two at a time: both, in order, whatever the draws",
         "3k4ktw9k9k1kywp",
         true,
         {12, 5},
         2,
         "03k04k05k12ktw09k09k01k05k12ktwp"},
        {"texts in byte order: 100 before 11", "9ktwp", true, {100, 11}, 2, "09k100k11ktwp"},
        {"a value listed twice is drawn once", "1ktwp", true, {6, 6, 5}, 2, "01k05k06ktwp"},
        {"a rewritten pool reads 07 as 7 and writes it again; long numbers whole",
         "07k123k05ktw",
         false,
         {3},
         1,
         "07k123k05k03ktwp"},
        {"each number of its own digits, a short ticket after a long one",
         "12k34ktw5k6ktwp",
         false,
         {8},
         1,
         "12k34k08ktw05k06k08ktwp"},
        {"a NUL ends the reading",
         QByteArray("1ktw2ktw\0"
                    "3ktwp",
                    14),
         false,
         {4},
         1,
         "01k04ktw02k04ktwp"},
        {"a line feed ends it too", "1ktw\n2ktwp", false, {4}, 1, "01k04ktwp"},
        {"a ticket cut off before its end is dropped", "1ktw2k3k", false, {4}, 1, "01k04ktwp"},
        {"a ticket without numbers gets its bonus numbers", "tw", false, {4, 5}, 2, "04k05ktwp"},
        {"a mark empties the text of a number not yet ended", "2k7tkywp", false, {1}, 1, "02k00k01ktwp"},
        {"so it never joins the next ticket's first number", "5k12tw3k4ktwp", false, {1}, 1, "05k01ktw03k04k01ktwp"},
        {"the same in random mode", "5k12yw3k4ktwp", true, {1}, 1, "05k01ktw03k04k01ktwp"},
    };
    // After each rewrite in place, the folder must hold only the pool. Any file the rewrite used
    // on the way must be gone by then.
    for (const Case &c : cases) {
        writePool(c.before);
        rewrite(c.random, c.candidates, c.count);
        EXPECT_EQ(poolBytes(), c.after) << c.name;
        EXPECT_EQ(names(), QStringList {QStringLiteral("Tickets.Txt")}) << c.name;
    }
}

// Old marks, here one after every ticket, are discarded. New marks are laid by the number of
// tickets written, so 50 tickets with 5 combinations each give 250 tickets, marked after 100, 200
// and 250.
TEST_F(BonusRewrite, LaysThePageMarksAnew)
{
    struct Case
    {
        const char *name;
        int tickets;
        bool random;
        std::vector<int> candidates;
        int written;
    };
    const std::vector<Case> cases = {
        {"exactly 100: one mark, after the last", 100, true, {7}, 100},
        {"250: after 100, 200 and 250", 250, true, {7}, 250},
        {"50 tickets, 5 combinations each", 50, false, {1, 2, 3, 4, 5}, 250},
    };
    for (const Case &c : cases) {
        // Old marks in odd places are dropped.
        writePool(QByteArray("1k2ktwp").repeated(c.tickets));
        rewrite(c.random, c.candidates, 1);
        const QByteArray after = poolBytes();
        EXPECT_EQ(after.count('w'), c.written) << c.name;
        // Counting tw endings as they pass gives the number of tickets written before each p.
        QList<int> marksAfter; // tickets written before each mark
        int tickets = 0;
        for (const char byte : after) {
            if (byte == 'w')
                ++tickets;
            else if (byte == 'p')
                marksAfter.append(tickets);
        }
        QList<int> expected;
        for (int n = 100; n < c.written; n += 100)
            expected.append(n);
        expected.append(c.written);
        EXPECT_EQ(marksAfter, expected) << c.name;
        // The last ticket is always followed by a mark, even when its count is a multiple of 100.
        EXPECT_TRUE(after.endsWith("tw" + QByteArray(1, 'p'))) << c.name;
    }
}

// The draws go on with the sequence the program already drew from, one
// value per draw modulo the number of candidates, a value already taken by
// the ticket drawn again.
TEST_F(BonusRewrite, DrawsContinueTheProgramsOneSequence)
{
    std::vector<int> oneToThirtySeven(37);
    std::iota(oneToThirtySeven.begin(), oneToThirtySeven.end(), 1);
    struct Case
    {
        std::vector<int> candidates;
        int count;
    };
    const std::vector<Case> cases = {
        {{4, 4, 9, 1, 22, 13}, 3},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1},
        {oneToThirtySeven, 6},
    };
    constexpr int Tickets = 300;
    // The two program draws advance the shared sequence. The reference skips two values to stand
    // at the same place, on the assumption that each RandomBelow uses exactly one value.
    RandomBelow(7);
    RandomBelow(1000);
    RandomSource reference;
    reference.next();
    reference.next();
    // The reference is not reset between cases, so each case continues the draws of the one
    // before, just as the global sequence does across the rewrites.
    for (const Case &c : cases) {
        writePool(pages("5k6ktw", Tickets));
        AddRandomBonusNumbers(pool(), c.candidates, c.count);

        QByteArray expected;
        for (int t = 1; t <= Tickets; ++t) {
            std::vector<QByteArray> texts;
            std::vector<int> values;
            while (int(values.size()) < c.count) {
                // A position whose value the ticket already holds still uses up a draw. In {4, 4,
                // 9, 1, 22, 13} two positions both give 4.
                const int value = c.candidates[std::size_t(reference.next() % int(c.candidates.size()))];
                if (std::find(values.begin(), values.end(), value) != values.end())
                    continue;
                values.push_back(value);
                texts.push_back(BonusNumberText(value));
            }
            std::sort(texts.begin(), texts.end());
            expected += "05k06k";
            for (const QByteArray &text : texts)
                expected += text + 'k';
            expected += "tw";
            // With 300 tickets the mark after the hundredth ticket also covers the last ticket, so
            // no extra mark is added.
            if (t % 100 == 0)
                expected += 'p';
        }
        EXPECT_EQ(poolBytes(), expected) << c.count << " of " << c.candidates.size();
    }
    // The next draw of the program follows the last of the rewrites.
    EXPECT_EQ(RandomSource::global().next(), reference.next());
}

// A missing pool and an empty pool both throw "Read File Error: " followed by the path. The
// missing pool is not created, the empty one stays empty, and a directory at the pool path stays a
// directory.
TEST_F(BonusRewrite, APoolThatCannotBeReadIsSaidSoAndLeftAsItIs)
{
    const QString message = QStringLiteral("Read File Error: ") + pool();
    for (const bool random : {true, false}) {
        QFile::remove(pool());
        EXPECT_EQ(thrownMessage([&] { rewrite(random, {1, 2}, 1); }), message);
        EXPECT_TRUE(names().isEmpty());

        writePool(QByteArray());
        EXPECT_EQ(thrownMessage([&] { rewrite(random, {1, 2}, 1); }), message);
        EXPECT_EQ(names(), QStringList {QStringLiteral("Tickets.Txt")});
        EXPECT_EQ(poolBytes(), QByteArray());
    }
    QFile::remove(pool());
    ASSERT_TRUE(QDir().mkdir(pool()));
    EXPECT_EQ(thrownMessage([&] { rewrite(true, {1, 2}, 1); }), message);
    EXPECT_TRUE(QFileInfo(pool()).isDir());
}

// The rewrite runs under a file size limit no larger than the old pool. The failure must name the
// pool in a "Cannot create" message and leave the old bytes in place with nothing else beside
// them.
TEST_F(BonusRewrite, AWriteThatFailsLeavesTheOldPool)
{
    const QByteArray before = pages("1k2k3k4ktw", 5000);
    writePool(before);
    {
        // Room for about half the new pool.
        const FileSizeLimit limit(qint64(before.size()));
        const std::optional<QString> message = thrownMessage([&] { rewrite(false, {10, 11}, 1); });
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->startsWith(QStringLiteral("Cannot create ") + pool())) << message->toStdString();
    }
    EXPECT_EQ(poolBytes(), before);
    EXPECT_EQ(names(), QStringList {QStringLiteral("Tickets.Txt")});
}

TEST_F(BonusRewrite, RefusesWhatCouldNeverBeWrittenBeforeTouchingThePool)
{
    const QByteArray before = pages("1k2ktw", 5000);
    writePool(before);

    // Two different values cannot give three per ticket: the draws would never end.
    EXPECT_EQ(thrownMessage([&] {
                  // {5, 5, 6} holds only two distinct values, so three distinct values per ticket
                  // could never be drawn. The request is refused before any draw is made.
                  AddRandomBonusNumbers(pool(), {5, 5, 6}, 3);
              }),
              QStringLiteral("3 bonus numbers of different values cannot be drawn from candidates that hold only 2 "
                             "different values. The tickets are left as they are."));

    // 30 candidates ten at a time are 30,045,015 combinations.
    EXPECT_EQ(thrownMessage([&] { RequireBonusCombinationsFit(pool(), 30, 10); }),
              QStringLiteral("30 candidates taken 10 at a time give more than 1000000 combinations, too many to add "
                             "to every ticket. The tickets are left as they are."));
    // 5000 tickets with 499,500 combinations each would pass the ticket count.
    EXPECT_EQ(thrownMessage([&] { RequireBonusCombinationsFit(pool(), 1000, 2); }),
              QStringLiteral("5000 tickets with 499500 combinations of bonus numbers each would make 2497500000 "
                             "tickets, more than the 2147483647 a ticket file can count. The tickets are left as they "
                             "are."));
    EXPECT_EQ(poolBytes(), before);

    // What fits passes: 4000 tickets, or tickets that a NUL keeps from being read.
    EXPECT_EQ(thrownMessage([&] { RequireBonusCombinationsFit(pool(), 20, 10); }), std::nullopt);
    writePool(pages("1k2ktw", 4000));
    // 4000 tickets times 499500 is 1,998,000,000, which fits. With a NUL after 3000 tickets only
    // those are counted, giving 1,498,500,000. A missing pool counts no tickets, so every request
    // passes.
    EXPECT_EQ(thrownMessage([&] { RequireBonusCombinationsFit(pool(), 1000, 2); }), std::nullopt);
    writePool(pages("1k2ktw", 3000) + QByteArray(1, '\0') + pages("1k2ktw", 3000));
    EXPECT_EQ(thrownMessage([&] { RequireBonusCombinationsFit(pool(), 1000, 2); }), std::nullopt);
    QFile::remove(pool());
    EXPECT_EQ(thrownMessage([&] { RequireBonusCombinationsFit(pool(), 1000, 2); }), std::nullopt);
}

} // namespace
