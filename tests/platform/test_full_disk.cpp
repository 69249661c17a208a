// Settings and whole-file writes on a full disk: the old file stays whole,
// nothing is left beside it, and the error names the cause, whether the disk
// is full before the write or fills up during it.

#include "Exception.h"
#include "FileUtil.h"
#include "IniFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(FullDisk, SettingsAndWholeFileWritesLeaveTheOldFileAndSayWhy)
{
    SmallFileSystem disk(512 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    TempFolder outside;
    outside.write(QStringLiteral("big.txt"), QByteArray(200 * 1024, 'b'));
    const QString settings = disk.file(QStringLiteral("Current_Set.ini"));
    const QByteArray old = "[LotteryParam]\r\nProgramName=Mine\r\n";
    disk.write(QStringLiteral("Current_Set.ini"), old);
    for (const qint64 free : SmallFileSystem::LeftFree) {
        disk.fill(free);
        EXPECT_TRUE(SmallFileSystem::failsForWantOfSpace([&] {
            IniFile(settings).writeString(QStringLiteral("Select"), QStringLiteral("SelectNumbers"),
                                          QString(100000, u'7'));
        })) << free;
        QString reason;
        EXPECT_FALSE(FileUtil::saveLines(settings, QStringList(20000, QStringLiteral("1 2 3 4")), &reason));
        EXPECT_EQ(reason, QStringLiteral("No space left on device")) << free;
        EXPECT_FALSE(FileUtil::copyFileAtomically(outside.file(QStringLiteral("big.txt")), settings, &reason));
        EXPECT_EQ(reason, QStringLiteral("No space left on device")) << free;
        EXPECT_EQ(disk.read(QStringLiteral("Current_Set.ini")), old) << free;
        EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("Current_Set.ini")}) << free;
    }
}

} // namespace
