// Condition-list files on a full disk: the old file stays whole and the
// error says why, whether the disk is full before the write or fills up
// during it.

#include "TestSupport.h"
#include "U_ConditionText.h"

#include <gtest/gtest.h>

namespace {

TEST(FullDisk, AConditionListLeavesTheOldFileAndSaysWhy)
{
    SmallFileSystem disk(256 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString list = disk.file(QStringLiteral("odd.Ffl"));
    ConditionText::FflFile content {
        QStringLiteral("1 2"), true, true, QStringLiteral("AND"), {QStringLiteral("Odd[1 2 ][1]")}};
    ConditionText::writeFfl(list, content);
    const QByteArray old = disk.read(QStringLiteral("odd.Ffl"));
    content.lines = QStringList(8000, QStringLiteral("Odd[1 2 3 4 ][1-2]"));
    for (const qint64 free : SmallFileSystem::LeftFree) {
        disk.fill(free);
        EXPECT_TRUE(SmallFileSystem::failsForWantOfSpace([&] { ConditionText::writeFfl(list, content); })) << free;
        EXPECT_EQ(disk.read(QStringLiteral("odd.Ffl")), old);
        EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("odd.Ffl")});
    }
}

} // namespace
