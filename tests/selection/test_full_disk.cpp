// The pool's rewrites on a full disk: the old pool stays whole, nothing is
// left beside it, and the error names the cause, whether the disk is full
// before the rewrite or fills up during it.

#include "PoolTestSupport.h"
#include "TestSupport.h"
#include "U_PoolOps.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(FullDisk, PoolRewritesLeaveTheOldPoolAndSayWhy)
{
    SmallFileSystem disk(1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    TempFolder outside;
    outside.write(QStringLiteral("lines.txt"), QByteArray("1 2 3 4\r\n").repeated(20000));
    const QString pool = disk.file(QStringLiteral("Tickets.Txt"));
    const QStringList digits = QStringLiteral("0 1 2 3 4 5 6 7 8 9").split(u' ');
    const std::pair<const char *, std::function<void()>> rewrites[] = {
        {"delete failed", [&] { DeleteXTagTickets(pool); }},
        {"delete passed", [&] { DeleteBlankTagTickets(pool); }},
        {"sort", [&] { SortTicketNumbers(pool, true); }},
        {"append",
         [&] {
             AppendTicket(pool, {1, 2, 3, 4});
         }},
        {"import", [&] { ImportTicketsFromText(outside.file(QStringLiteral("lines.txt")), pool); }},
        {"generate", [&] { BuildPositionTickets(4, digits, digits, digits, digits, pool); }},
        {"export", [&] { ExportTicketsToText(pool, disk.file(QStringLiteral("export.txt"))); }},
    };
    const QByteArray old = poolBytes(numberedTickets(30000));
    disk.write(QStringLiteral("Tickets.Txt"), old);
    for (const qint64 free : SmallFileSystem::LeftFree) {
        disk.fill(free);
        for (const auto &[name, rewrite] : rewrites) {
            EXPECT_TRUE(SmallFileSystem::failsForWantOfSpace(rewrite)) << name << ", " << free << " bytes free";
            EXPECT_EQ(disk.read(QStringLiteral("Tickets.Txt")), old) << name;
            EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("Tickets.Txt")}) << name;
        }
    }
}

} // namespace
