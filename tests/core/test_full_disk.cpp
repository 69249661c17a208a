// A result grid saved on a full disk: the old file stays whole and the error
// says why, in each of the three kinds.

#include "TestSupport.h"
#include "U_GridExport.h"

#include <gtest/gtest.h>

namespace {

TEST(FullDisk, AGridExportLeavesTheOldFileAndSaysWhy)
{
    SmallFileSystem disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString target = disk.file(QStringLiteral("report.html"));
    GridContent grid {{QStringLiteral("No")}, {{QStringLiteral("1")}}};
    GridExport::write(target, grid, GridExport::Html);
    const QByteArray old = disk.read(QStringLiteral("report.html"));
    disk.fill(512);
    for (int row = 0; row < 4000; ++row)
        grid.rows.push_back({QString::number(row)});
    for (const int kind : {GridExport::Text, GridExport::Excel, GridExport::Html})
        EXPECT_TRUE(SmallFileSystem::failsForWantOfSpace([&] { GridExport::write(target, grid, kind); })) << kind;
    EXPECT_EQ(disk.read(QStringLiteral("report.html")), old);
    EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("report.html")});
}

} // namespace
