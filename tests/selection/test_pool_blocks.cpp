// Reading the pool in blocks: the blocks put together are the file, each but
// the last ends after a mark, its ticket end and any page mark after them,
// and a reading of the blocks one after another gives what a reading of the
// whole file gives.

#include "PoolTestSupport.h"
#include "TestSupport.h"
#include "U_PoolReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

const QString FailMessage = QStringLiteral("Cannot read the pool");

std::string shown(const QByteArray &bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F) {
            text += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            text += hex;
        }
    }
    return text;
}

std::vector<QByteArray> readBlocks(const QString &fileName, qint64 blockBytes)
{
    TicketPoolBlocks blocks(fileName, FailMessage, blockBytes);
    std::vector<QByteArray> result;
    PoolBlock block;
    while (blocks.next(block))
        result.emplace_back(block.begin(), block.size());
    EXPECT_FALSE(blocks.next(block)) << "blocks after the last";
    return result;
}

bool isMark(char c)
{
    return c == TicketPool::PassedMark || c == TicketPool::FailedMark;
}

// Whether the bytes end with a mark and the ticket end, or with those and a
// page mark.
bool endsAtTicketEnd(QByteArrayView bytes)
{
    if (bytes.endsWith(TicketPool::PageMark))
        bytes.chop(1);
    return bytes.size() >= 2 && bytes.back() == TicketPool::TicketEnd && isMark(bytes[bytes.size() - 2]);
}

// Whether a block may end at `at` of the bytes by any reading of the rules: a
// ticket end after a mark before it, and a byte after it that is no page mark.
bool isSureCut(QByteArrayView bytes, qsizetype at)
{
    return at < bytes.size() && bytes[at] != TicketPool::PageMark && endsAtTicketEnd(bytes.first(at));
}

// The first such place from `from` on, or -1.
qsizetype firstSureCut(QByteArrayView bytes, qsizetype from)
{
    for (qsizetype at = from + 2; at < bytes.size(); ++at) {
        if (isSureCut(bytes.sliced(from), at - from))
            return at;
    }
    return -1;
}

// The blocks of the file must be its bytes, cut only after a mark and its
// ticket end (with the page mark after them, if any), and not grow past about two reads beyond where they
// could first have ended.
void expectBlocksOf(const QByteArray &file, const std::vector<QByteArray> &blocks, qint64 blockBytes)
{
    QByteArray joined;
    for (const QByteArray &block : blocks)
        joined += block;
    ASSERT_TRUE(joined == file) << "the blocks are not the file: " << joined.size() << " bytes for " << file.size();
    qsizetype start = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE("block " + std::to_string(i) + " at " + std::to_string(start) + ", "
                     + std::to_string(blocks[i].size()) + " bytes");
        const QByteArray &block = blocks[i];
        ASSERT_FALSE(block.isEmpty());
        const qsizetype end = start + block.size();
        if (i + 1 < blocks.size()) {
            EXPECT_TRUE(endsAtTicketEnd(block)) << "ends with " << shown(block.right(8));
            if (block.endsWith(TicketPool::TicketEnd)) {
                EXPECT_NE(file[end], TicketPool::PageMark) << "a ticket end cut from its page mark";
            }
            const qsizetype first = firstSureCut(file, start);
            ASSERT_GE(first, 0);
            EXPECT_LE(end, first + 2 * blockBytes + 32) << "grown past its first cut at " << first;
        } else {
            EXPECT_EQ(firstSureCut(block, 0), -1) << "the last block could have been cut";
        }
        start = end;
    }
}

std::vector<Ticket> readInBlocks(const QString &fileName, qint64 blockBytes)
{
    std::vector<Ticket> tickets;
    TicketPoolBlocks blocks(fileName, FailMessage, blockBytes);
    readTicketPool(blocks, [&](const std::vector<int> &numbers, bool passed) {
        tickets.push_back({numbers, passed});
        return true;
    });
    return tickets;
}

// A pool by the format with every oddity the reading rules allow: numbers of
// several digits, texts atol reads, blanks and CRs ending numbers, missing
// and doubled marks, stray page marks and ticket ends, bytes with the top
// bit, and the number text carried over a ticket end.
QByteArray oddPool(unsigned seed, qsizetype size)
{
    std::mt19937 random(seed);
    const auto chance = [&](int percent) { return int(random() % 100) < percent; };
    const std::vector<QByteArray> texts
        = {"12", "007", "+7", "-3", "\t9", "a5", "5a", "", "99999999999", "\xB3", "\x80\xFF"};
    QByteArray pool;
    int onPage = 0;
    while (pool.size() < size) {
        const int numbers = chance(1) ? int(random() % 40) : int(random() % 6);
        for (int i = 0; i < numbers; ++i) {
            if (chance(5))
                pool += texts[random() % texts.size()];
            else
                pool += char('0' + random() % 10);
            pool += chance(3) ? (chance(50) ? ' ' : '\r') : 'k';
        }
        if (chance(3))
            pool += char('0' + random() % 10); // an unfinished number, carried over
        if (!chance(3))
            pool += chance(70) ? 't' : 'y';
        if (chance(3))
            pool += chance(50) ? 't' : 'y';
        pool += 'w';
        if (++onPage == 100 || chance(2)) {
            pool += chance(10) ? "pp" : "p";
            onPage = 0;
        }
        if (chance(1))
            pool += chance(50) ? "w" : "ww";
    }
    return pool;
}

class PoolBlocksTest : public testing::Test
{
protected:
    void setPool(const QByteArray &bytes) const { folder.write(QStringLiteral("Tickets.Txt"), bytes); }

    TempFolder folder;
    QString pool = folder.file(QStringLiteral("Tickets.Txt"));
};

TEST_F(PoolBlocksTest, BlocksEndAfterTheLastTicketEndWhoseNextByteWasRead)
{
    struct Case
    {
        const char *name;
        QByteArray file;
        std::vector<QByteArray> blocks;
    };
    const QByteArray sevenZeros = "0k0k0k0k0k0k0k";
    const std::vector<Case> cases = {
        // The ticket end that closes the first read is followed by a page
        // mark in the next one: the cut goes before the ticket.
        {"page mark just past the first read",
         "1k2k3ktw4k5k6kywp7k8ktw9ktwp",
         {"1k2k3ktw", "4k5k6kywp7k8ktw", "9ktwp"}},
        {"a ticket end at every other byte",
         QByteArray("tw").repeated(16),
         {QByteArray("tw").repeated(7), QByteArray("tw").repeated(8), "tw"}},
        // The byte after the ticket end is unknown until the second read.
        {"ticket end closing the first read, then a page mark", sevenZeros + "twp", {sevenZeros + "twp"}},
        {"ticket end closing the first read, then a page and a ticket",
         sevenZeros + "twp1ktwp",
         {sevenZeros + "twp", "1ktwp"}},
        {"ticket end closing the first read, then a ticket", sevenZeros + "tw1ktwp", {sevenZeros + "tw", "1ktwp"}},
        {"no mark anywhere", QByteArray("1k2k3kwp").repeated(20), {QByteArray("1k2k3kwp").repeated(20)}},
        {"marks without ticket ends", QByteArray("1k2ktyp").repeated(20), {QByteArray("1k2ktyp").repeated(20)}},
        {"a ticket end without its mark",
         QByteArray("1k2kw").repeated(4) + "3ktw4kyw",
         {QByteArray("1k2kw").repeated(4) + "3ktw", "4kyw"}},
        {"a ticket end after a page mark", QByteArray("tpw5ktw").repeated(3), {"tpw5ktwtpw5ktw", "tpw5ktw"}},
        {"one ticket", "5ktwp", {"5ktwp"}},
        {"one byte", "t", {"t"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setPool(c.file);
        const std::vector<QByteArray> blocks = readBlocks(pool, 16);
        EXPECT_EQ(blocks, c.blocks);
        expectBlocksOf(c.file, blocks, 16);
    }
}

// A ticket far longer than a read has no place to cut inside it: its block
// grows by read after read until the ticket end is in.
TEST_F(PoolBlocksTest, BlockGrowsOverATicketLongerThanAReading)
{
    const QByteArray giant = QByteArray("1k").repeated(5000) + "yw";
    const QByteArray before = poolBytes(numberedTickets(30)).chopped(1);
    const QByteArray file = before + giant + "p" + poolBytes(numberedTickets(150));
    setPool(file);
    for (const qint64 blockBytes : {16, 100, 4096}) {
        SCOPED_TRACE(blockBytes);
        const std::vector<QByteArray> blocks = readBlocks(pool, blockBytes);
        expectBlocksOf(file, blocks, blockBytes);
        const auto holdsGiant = [&](const QByteArray &block) { return block.contains(giant + "p"); };
        EXPECT_EQ(std::count_if(blocks.begin(), blocks.end(), holdsGiant), 1);
    }
}

TEST_F(PoolBlocksTest, BlocksOfEverySizePutTogetherAreTheFile)
{
    const QByteArray giant = QByteArray("3k").repeated(3000) + "tw";
    const std::vector<std::pair<const char *, QByteArray>> files = {
        {"a plain pool", poolBytes(numberedTickets(3000))},
        {"an odd pool", oddPool(7, 60000)},
        {"an odd pool with a giant ticket", oddPool(8, 20000) + giant + oddPool(9, 20000)},
        {"junk without marks", QByteArray("12k wp\r\x90").repeated(5000)},
        {"ticket ends without marks", QByteArray("w").repeated(40000) + "tw"},
        {"page marks only", QByteArray(30000, 'p')},
    };
    for (const auto &[name, file] : files) {
        setPool(file);
        for (const qint64 blockBytes : {qint64(1), qint64(2), qint64(3), qint64(16), qint64(17), qint64(1000),
                                        qint64(1) << 20, TicketPoolBlocks::DefaultBlockBytes}) {
            SCOPED_TRACE(std::string(name) + ", blocks of " + std::to_string(blockBytes));
            EXPECT_EQ(TicketPoolBlocks(pool, FailMessage, blockBytes).size(), file.size());
            expectBlocksOf(file, readBlocks(pool, blockBytes), blockBytes);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST_F(PoolBlocksTest, MissingAndEmptyPoolsHaveNoBlocks)
{
    PoolBlock block;
    setPool(poolBytes(numberedTickets(5)));
    TicketPoolBlocks(pool, FailMessage, 16).next(block);
    ASSERT_GT(block.size(), 0);

    QFile::remove(pool);
    TicketPoolBlocks missing(pool, FailMessage, 16);
    EXPECT_EQ(missing.size(), 0);
    EXPECT_FALSE(missing.next(block));
    EXPECT_EQ(block.size(), 0);
    EXPECT_TRUE(readInBlocks(pool, 16).empty());

    setPool(QByteArray());
    TicketPoolBlocks empty(pool, FailMessage, 16);
    EXPECT_EQ(empty.size(), 0);
    EXPECT_FALSE(empty.next(block));
    EXPECT_EQ(block.size(), 0);
    EXPECT_TRUE(readInBlocks(pool, 16).empty());
}

TEST_F(PoolBlocksTest, APoolThatCannotBeOpenedOrReadThrowsTheMessage)
{
    ASSERT_TRUE(QDir().mkpath(pool));
    EXPECT_EQ(thrownMessage([&] { TicketPoolBlocks(pool, FailMessage, 16); }), FailMessage);

    // The kernel's view of this process's memory opens, but reading its
    // first page, which is never mapped, fails.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    QFile probe(unreadable);
    if (!probe.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no file here opens but cannot be read";
    probe.close();
    TicketPoolBlocks blocks(unreadable, FailMessage, 16);
    PoolBlock block;
    EXPECT_EQ(thrownMessage([&] { blocks.next(block); }), FailMessage);
}

// One reading goes on from block to block: whatever the blocks, it gives the
// tickets a reading of the whole mapped file gives, up to a NUL or LF.
TEST_F(PoolBlocksTest, ReadingInBlocksGivesWhatAReadingOfTheWholeFileGives)
{
    const QByteArray odd = oddPool(11, 80000);
    const std::vector<std::pair<const char *, QByteArray>> files = {
        {"an odd pool", odd},
        {"a NUL in the middle", odd.left(41234) + '\0' + odd.mid(41234)},
        {"an LF in the middle", odd.left(50001) + '\n' + odd.mid(50001)},
        {"an LF right after a ticket end", odd.left(odd.indexOf("tw", 30000) + 2) + '\n' + odd},
        {"an LF at the end", odd + '\n'},
        {"an unfinished ticket at the end", odd + "3k4k5"},
        {"a giant ticket", odd.left(30000) + QByteArray("9k").repeated(4000) + "tw" + odd.mid(30000)},
    };
    for (const auto &[name, file] : files) {
        setPool(file);
        const std::vector<Ticket> whole = readTickets(pool);
        ASSERT_GT(whole.size(), 1000u) << name;
        for (const qint64 blockBytes : {qint64(1), qint64(3), qint64(16), qint64(17), qint64(333), qint64(4096),
                                        TicketPoolBlocks::DefaultBlockBytes}) {
            SCOPED_TRACE(std::string(name) + ", blocks of " + std::to_string(blockBytes));
            EXPECT_EQ(readInBlocks(pool, blockBytes), whole);
        }
    }
}

// Whichever ticket the caller stops at, wherever it stands in its block, no
// ticket after it is handed over, with small tickets handed apart or not.
TEST_F(PoolBlocksTest, ReadingInBlocksStopsWhenTheCallerSaysSo)
{
    setPool(oddPool(12, 3000));
    const std::vector<Ticket> whole = readTickets(pool);
    for (const bool smallApart : {false, true}) {
        for (const qint64 blockBytes : {qint64(16), qint64(100), qint64(1000)}) {
            for (std::size_t wanted = 1; wanted <= whole.size(); ++wanted) {
                SCOPED_TRACE(std::to_string(wanted) + " tickets, blocks of " + std::to_string(blockBytes)
                             + (smallApart ? ", small tickets apart" : ""));
                TicketPoolBlocks blocks(pool, FailMessage, blockBytes);
                std::vector<Ticket> tickets;
                const auto onTicket = [&](const std::vector<int> &numbers, bool passed) {
                    tickets.push_back({numbers, passed});
                    return tickets.size() < wanted;
                };
                if (smallApart) {
                    const auto onSmall = [&](const TicketPool::SmallTicket &small) {
                        std::vector<int> numbers(std::size_t(small.count));
                        small.numbers(numbers.data());
                        return onTicket(numbers, small.passed);
                    };
                    readTicketPool(blocks, onSmall, onTicket);
                } else {
                    readTicketPool(blocks, onTicket);
                }
                EXPECT_EQ(tickets, std::vector<Ticket>(whole.begin(), whole.begin() + qsizetype(wanted)));
                if (HasFailure())
                    return;
            }
        }
    }
}

} // namespace
