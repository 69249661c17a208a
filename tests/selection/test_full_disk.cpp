// The pool's rewrites on a full disk: the old pool stays whole, nothing is
// left beside it, and the error names the cause.

#include "PoolTestSupport.h"
#include "TestSupport.h"
#include "U_PoolOps.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(FullDisk, PoolRewritesLeaveTheOldPoolAndSayWhy)
{
    SmallFileSystem disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    TempFolder outside;
    outside.write(QStringLiteral("lines.txt"), QByteArray("1 2 3 4\r\n").repeated(4000));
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
    const QByteArray old = poolBytes(numberedTickets(6000));
    disk.write(QStringLiteral("Tickets.Txt"), old);
    disk.fill(1024);
    for (const auto &[name, rewrite] : rewrites) {
        EXPECT_TRUE(SmallFileSystem::failsForWantOfSpace(rewrite)) << name;
        EXPECT_EQ(disk.read(QStringLiteral("Tickets.Txt")), old) << name;
        EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("Tickets.Txt")}) << name;
    }
}

} // namespace
