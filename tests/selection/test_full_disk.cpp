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
    outside.write(QStringLiteral("lines.txt"), QByteArray("1 2 3 4\\r\\n").repeated(4000));

    const QString pool = disk.file(QStringLiteral("Tickets.Txt"));
    const QByteArray old = poolBytes(numberedTickets(6000));
    const std::pair<const char *, std::function<void()>> rewrites[] = {
        {"delete failed", [&] { DeleteXTagTickets(pool); }},
        {"delete passed", [&] { DeleteBlankTagTickets(pool); }},
        {"sort", [&] { SortTicketNumbers(pool, true); }},
        {"append",
         [&] {
             AppendTicket(pool, {1, 2, 3, 4});
         }},
        {"import", [&] { ImportTicketsFromText(outside.file(QStringLiteral("lines.txt")), pool); }},
        {"generate",
         [&] {
             BuildPositionTickets(4, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
                                  {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
                                  {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
                                  {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, pool);
         }},
        {"export", [&] { ExportTicketsToText(pool, disk.file(QStringLiteral("export.txt"))); }},
    };
    QFile(disk.file(QStringLiteral("filler"))).remove();
    {
        QFile file(pool);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    disk.fill(1024);
    for (const auto &[name, rewrite] : rewrites) {
        SCOPED_TRACE(name);
        const auto message = thrownMessage(rewrite);
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->contains(QStringLiteral("No space left on device"))) << message->toStdString();
        QFile file(pool);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("Tickets.Txt")});
    }
}

} // namespace
