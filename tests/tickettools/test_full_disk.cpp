// The ticket tools' writers on a full disk: the print layout, the formatted
// export and the bonus rewrite keep the old file and name the cause, whether
// the disk is full before the write or fills up during it.

#include "TestSupport.h"
#include "U_BonusNumbers.h"
#include "U_FormatExport.h"
#include "U_PrintLayout.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(FullDisk, TicketToolWritersLeaveTheOldFileAndSayWhy)
{
    // The test runs on a 1 MiB file system and is skipped, with the reason given, where one cannot
    // be mounted.
    SmallFileSystem disk(1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    TempFolder outside;
    QByteArray pool;
    // 20000 tickets of 10 bytes each plus 200 marks make a pool of 200,200 bytes.
    for (int ticket = 1; ticket <= 20000; ++ticket)
        pool += QByteArray("1k2k3k4ktw") + (ticket % 100 == 0 ? "p" : "");
    outside.write(QStringLiteral("Tickets.Txt"), pool);
    const QByteArray old = "old";
    for (const char *name : {"Tickets.Txt", "Tickets_Print.Txt", "export.txt"})
        disk.write(QLatin1String(name), name == QByteArrayView("Tickets.Txt") ? pool : old);
    // The print layout and the export read the pool from outside the small disk and write onto it.
    // The bonus rewrite changes the pool on the disk itself.
    const std::pair<const char *, std::function<void()>> writes[] = {
        {"print layout",
         [&] {
             PrintLayoutTickets(outside.file(QStringLiteral("Tickets.Txt")), disk.file(QStringLiteral("Tickets_Print.Txt")))
                 .write({});
         }},
        {"formatted export",
         [&] {
             FormatExportTickets(outside.file(QStringLiteral("Tickets.Txt")), ExportLayout::NumberedDashes,
                                 disk.file(QStringLiteral("export.txt")));
         }},
        {"bonus rewrite",
         [&] {
             AddBonusCombinations(disk.file(QStringLiteral("Tickets.Txt")), {{5}, {6}});
         }},
    };
    // For each amount of space left free, every writer must fail for want of space. Afterwards all
    // three files keep their old contents and no other entry remains on the disk.
    for (const qint64 free : SmallFileSystem::LeftFree) {
        disk.fill(free);
        for (const auto &[name, write] : writes)
            EXPECT_TRUE(SmallFileSystem::failsForWantOfSpace(write)) << name << ", " << free << " bytes free";
        EXPECT_EQ(disk.read(QStringLiteral("Tickets.Txt")), pool);
        EXPECT_EQ(disk.read(QStringLiteral("Tickets_Print.Txt")), old);
        EXPECT_EQ(disk.read(QStringLiteral("export.txt")), old);
        QStringList left = disk.entries();
        left.sort();
        EXPECT_EQ(left,
                  (QStringList {QStringLiteral("Tickets.Txt"), QStringLiteral("Tickets_Print.Txt"),
                                QStringLiteral("export.txt")}));
    }
}

} // namespace
