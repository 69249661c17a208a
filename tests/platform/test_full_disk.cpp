// Settings and whole-file writes on a full disk: the old file stays whole,
// nothing is left beside it, and the error names the cause.

#include "Exception.h"
#include "FileUtil.h"
#include "IniFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(FullDisk, SettingsAndWholeFileWritesLeaveTheOldFileAndSayWhy)
{
    SmallFileSystem disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString settings = disk.file(QStringLiteral("Current_Set.ini"));
    const QByteArray old = "[LotteryParam]\r\nProgramName=Mine\r\n";
    disk.write(QStringLiteral("Current_Set.ini"), old);
    disk.fill(512);

    EXPECT_TRUE(SmallFileSystem::failsForWantOfSpace([&] {
        IniFile(settings).writeString(QStringLiteral("Select"), QStringLiteral("SelectNumbers"), QString(8000, u'7'));
    }));
    QString reason;
    EXPECT_FALSE(FileUtil::saveLines(settings, QStringList(2000, QStringLiteral("1 2 3 4")), &reason));
    EXPECT_EQ(reason, QStringLiteral("No space left on device"));
    EXPECT_FALSE(FileUtil::copyFileAtomically(QStringLiteral(STELVANE_SOURCE_DIR "/README.md"), settings, &reason));
    EXPECT_EQ(reason, QStringLiteral("No space left on device"));
    EXPECT_EQ(disk.read(QStringLiteral("Current_Set.ini")), old);
    EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("Current_Set.ini")});
}

} // namespace
