// The filtering run on a full disk keeps the old pool and says why.

#include "Exception.h"
#include "TestSupport.h"
#include "U_ThreadFiltering.h"

#include <gtest/gtest.h>

namespace {

TEST(FullDisk, AFilteringRunLeavesTheOldPoolAndSaysWhy)
{
    SmallFileSystem disk(128 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString pool = disk.file(QStringLiteral("Tickets.Txt"));
    QByteArray old;
    for (int ticket = 1; ticket <= 4000; ++ticket)
        old += QByteArray("1k2k3k4ktw") + (ticket % 100 == 0 ? "p" : "");
    {
        QFile file(pool);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    disk.fill(1024);
    std::vector<TFilters_Structure> filters;
    const std::atomic<bool> abort {false};
    try {
        FilterTicketPool(pool, {MatchAll}, filters, LotteryParameters {}, abort);
        ADD_FAILURE() << "a pool was rewritten on a full disk";
    } catch (const Exception &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("No space left on device")))
            << error.message().toStdString();
    }
    QFile file(pool);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("Tickets.Txt")});
}

} // namespace
