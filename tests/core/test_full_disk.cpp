// A result grid saved on a full disk: the old file stays whole and the error
// says why, in each of the three kinds, whether the disk is full before the
// write or fills up during it.

#include "TestSupport.h"
#include "U_DrawingsFile.h"
#include "U_GridExport.h"

#include <gtest/gtest.h>

namespace {

TEST(FullDisk, AGridExportLeavesTheOldFileAndSaysWhy)
{
    SmallFileSystem disk(512 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString target = disk.file(QStringLiteral("report.html"));
    GridContent grid {{QStringLiteral("No")}, {{QStringLiteral("1")}}};
    GridExport::write(target, grid, GridExport::Html);
    const QByteArray old = disk.read(QStringLiteral("report.html"));
    for (int row = 0; row < 20000; ++row)
        grid.rows.push_back({QString::number(row)});
    for (const qint64 free : SmallFileSystem::LeftFree) {
        disk.fill(free);
        for (const int kind : {GridExport::Text, GridExport::Excel, GridExport::Html}) {
            EXPECT_TRUE(SmallFileSystem::failsForWantOfSpace([&] { GridExport::write(target, grid, kind); }))
                << kind << ", " << free << " bytes free";
        }
        EXPECT_EQ(disk.read(QStringLiteral("report.html")), old);
        EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("report.html")});
    }
}

// The drawings file, as the editor and the download write it.
TEST(FullDisk, ADrawingsFileLeavesTheOldFileAndSaysWhy)
{
    SmallFileSystem disk(512 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString target = disk.file(QStringLiteral("d.dat"));
    const QByteArray old = "3/7/2011 1 0 7\r\n";
    disk.write(QStringLiteral("d.dat"), old);
    const QStringList lines(10000, QStringLiteral("3/7/2011 1 0 7"));
    for (const qint64 free : SmallFileSystem::LeftFree) {
        disk.fill(free);
        EXPECT_TRUE(SmallFileSystem::failsForWantOfSpace([&] { DrawingsFile::write(target, lines); })) << free;
        EXPECT_TRUE(SmallFileSystem::failsForWantOfSpace([&] {
            DrawingsFile::writeBytes(target, QByteArray("3/7/2011 1 0 7\r\n").repeated(10000));
        })) << free;
        EXPECT_EQ(disk.read(QStringLiteral("d.dat")), old);
        EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("d.dat")});
    }
}

} // namespace
