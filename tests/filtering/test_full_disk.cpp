// The filtering run on a full disk keeps the old pool and says why, whether
// the disk is full before the run or fills up during it.

#include "TestSupport.h"
#include "U_ThreadFiltering.h"

#include <gtest/gtest.h>

namespace {

TEST(FullDisk, AFilteringRunLeavesTheOldPoolAndSaysWhy)
{
    SmallFileSystem disk(512 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    QByteArray old;
    for (int ticket = 1; ticket <= 20000; ++ticket)
        old += QByteArray("1k2k3k4ktw") + (ticket % 100 == 0 ? "p" : "");
    disk.write(QStringLiteral("Tickets.Txt"), old);
    std::vector<TFilters_Structure> filters;
    const std::atomic<bool> abort {false};
    for (const qint64 free : SmallFileSystem::LeftFree) {
        disk.fill(free);
        EXPECT_TRUE(SmallFileSystem::failsForWantOfSpace([&] {
            FilterTicketPool(disk.file(QStringLiteral("Tickets.Txt")), {MatchAll}, filters, LotteryParameters {},
                             abort);
        })) << free;
        EXPECT_EQ(disk.read(QStringLiteral("Tickets.Txt")), old);
        EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("Tickets.Txt")});
    }
}

} // namespace
