// Condition-list files on a full disk: the old file stays whole and the
// error says why.

#include "Exception.h"
#include "TestSupport.h"
#include "U_ConditionText.h"

#include <gtest/gtest.h>

namespace {

TEST(FullDisk, AConditionListLeavesTheOldFileAndSaysWhy)
{
    SmallFileSystem disk(64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString list = disk.file(QStringLiteral("odd.Ffl"));
    const ConditionText::FflFile old {
        QStringLiteral("1 2"), true, true, QStringLiteral("AND"), {QStringLiteral("Odd[1 2 ][1]")}};
    ConditionText::writeFfl(list, old);
    const QByteArray before = [&] {
        QFile file(list);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    disk.fill(512);
    ConditionText::FflFile large = old;
    large.lines = QStringList(2000, QStringLiteral("Odd[1 2 3 4 ][1-2]"));
    try {
        ConditionText::writeFfl(list, large);
        ADD_FAILURE() << "a condition list was written on a full disk";
    } catch (const Exception &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("No space left on device")))
            << error.message().toStdString();
    }
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(disk.entries(), QStringList {QStringLiteral("odd.Ffl")});
}

} // namespace
