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
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    disk.fill(512);

    IniFile ini(settings);
    try {
        ini.writeString(QStringLiteral("Select"), QStringLiteral("SelectNumbers"), QString(8000, u'7'));
        ADD_FAILURE() << "a settings file was written on a full disk";
    } catch (const Exception &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("No space left on device")))
            << error.message().toStdString();
    }
    QString reason;
    EXPECT_FALSE(FileUtil::saveLines(settings, QStringList(2000, QStringLiteral("1 2 3 4")), &reason));
    EXPECT_EQ(reason, QStringLiteral("No space left on device"));
    EXPECT_FALSE(FileUtil::copyFileAtomically(QStringLiteral(STELVANE_SOURCE_DIR "/README.md"), settings, &reason));
    EXPECT_EQ(reason, QStringLiteral("No space left on device"));

    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("Current_Set.ini")});
}

} // namespace
