// A result grid saved on a full disk: the old file stays whole and the error
// says why.

#include "Exception.h"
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
    const QByteArray before = [&] {
        QFile file(target);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    disk.fill(512);
    for (int row = 0; row < 4000; ++row)
        grid.rows.push_back({QString::number(row)});
    for (const int kind : {GridExport::Text, GridExport::Excel, GridExport::Html}) {
        try {
            GridExport::write(target, grid, kind);
            ADD_FAILURE() << "a grid was saved on a full disk: kind " << kind;
        } catch (const Exception &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("No space left on device")))
                << error.message().toStdString();
        }
    }
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("report.html")});
}

} // namespace
