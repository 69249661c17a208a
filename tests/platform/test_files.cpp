/*
 * Tests the file helpers, each test in its own TempFolder. FileMapping should give a whole-file
 * view and tell an empty file from a missing one. FileUtil's atomic writes and copies must replace
 * the target whole or keep the old content on failure, leaving no extra files. Lines are saved
 * with CR-LF and loaded from any ending. Temporary files must be unique and beside their file,
 * stray temporaries are cleaned up, and ProgramFolder's path is checked with and without an
 * override.
 */
#include "FileMapping.h"
#include "FileUtil.h"
#include "ProgramFolder.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

namespace {

TEST(FileMapping, MapsWholeFilesAndTellsEmptyFromMissing)
{
    TempFolder dir;
    dir.write(QStringLiteral("pool.Txt"), "3k7k1ktwp");
    dir.write(QStringLiteral("empty.Txt"), "");

    FileMapping mapping(dir.file(QStringLiteral("pool.Txt")));
    ASSERT_TRUE(mapping.isMapped());
    // data() and size() span the whole file, so the bytes compare equal to what was written.
    EXPECT_EQ(QByteArray(mapping.data(), mapping.size()), QByteArray("3k7k1ktwp"));

    // The same FileMapping is reopened. An empty file reports Empty with a null pointer and zero
    // size, which is distinct from Missing for a file that does not exist.
    EXPECT_EQ(mapping.open(dir.file(QStringLiteral("empty.Txt"))), FileMapping::Status::Empty);
    EXPECT_EQ(mapping.data(), nullptr);
    EXPECT_EQ(mapping.size(), 0);
    EXPECT_EQ(mapping.open(dir.file(QStringLiteral("none.Txt"))), FileMapping::Status::Missing);
}

TEST(FileUtil, AtomicWritesReplaceWholeAndFailuresLeaveTheTarget)
{
    TempFolder dir;
    const QString target = dir.file(QStringLiteral("Tickets.Txt"));
    dir.write(QStringLiteral("Tickets.Txt"), "old");

    // A copy from a missing source fails and leaves the target with its old content.
    EXPECT_FALSE(FileUtil::copyFileAtomically(dir.file(QStringLiteral("missing.Tck")), target));
    EXPECT_EQ(dir.read(QStringLiteral("Tickets.Txt")), QByteArray("old"));

    dir.write(QStringLiteral("saved.Tck"), "1k2k3ktwp");
    EXPECT_TRUE(FileUtil::copyFileAtomically(dir.file(QStringLiteral("saved.Tck")), target));
    EXPECT_EQ(dir.read(QStringLiteral("Tickets.Txt")), QByteArray("1k2k3ktwp"));

    EXPECT_TRUE(FileUtil::writeFileAtomically(target, "new"));
    EXPECT_EQ(dir.read(QStringLiteral("Tickets.Txt")), QByteArray("new"));
    // A target inside a folder that does not exist makes the write return false.
    EXPECT_FALSE(FileUtil::writeFileAtomically(dir.file(QStringLiteral("no/such/folder/x")), "x"));
    // Nothing is left behind beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// A write that fails on a full disk, even a small one that Qt would have
// buffered, reports failure and keeps the old file.
TEST(FileUtil, AFullDiskLeavesTheTargetWhole)
{
    TempFolder dir;
    const QString target = dir.file(QStringLiteral("Tickets.Txt"));
    dir.write(QStringLiteral("Tickets.Txt"), "old");
    dir.write(QStringLiteral("saved.Tck"), QByteArray(10000, 'k'));
    // The writes of 10000 and 3000000 bytes and the 10000-byte copy are all larger than the 4096
    // given to FileSizeLimit. Each must fail and keep "old" in the target.
    FileSizeLimit limit(4096);
    for (const qsizetype size : {10000, 3000000}) {
        EXPECT_FALSE(FileUtil::writeFileAtomically(target, QByteArray(size, 'n'))) << size;
        EXPECT_EQ(dir.read(QStringLiteral("Tickets.Txt")), QByteArray("old")) << size;
    }
    EXPECT_FALSE(FileUtil::copyFileAtomically(dir.file(QStringLiteral("saved.Tck")), target));
    EXPECT_EQ(dir.read(QStringLiteral("Tickets.Txt")), QByteArray("old"));
    // Two files remain, the target and saved.Tck, so no temporary survived any of the failures.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(FileUtil, LinesAreWrittenWithCrLfAndReadFromAnyEnding)
{
    TempFolder dir;
    ASSERT_TRUE(FileUtil::saveLines(dir.file(QStringLiteral("a.Num")),
                                    {QStringLiteral("1 2"), QString(), QStringLiteral("3")}));
    // Every line gets CR-LF, the last one included, and the empty line becomes a bare CR-LF.
    EXPECT_EQ(dir.read(QStringLiteral("a.Num")), QByteArray("1 2\r\n\r\n3\r\n"));

    // CR-LF, LF and a lone CR all split lines, and a last line with no ending is still returned.
    dir.write(QStringLiteral("mixed.txt"), "a\r\nb\nc\rd");
    bool ok = false;
    EXPECT_EQ(FileUtil::loadLines(dir.file(QStringLiteral("mixed.txt")), &ok),
              (QStringList {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    EXPECT_TRUE(ok);
    // A missing file gives an empty list and sets ok to false, which is how a caller tells it from
    // an empty file.
    EXPECT_TRUE(FileUtil::loadLines(dir.file(QStringLiteral("none.txt")), &ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST(FileUtil, TemporaryFilesAreUniqueAndBesideTheirFile)
{
    TempFolder dir;
    auto first = FileUtil::createTempFileIn(dir.path(), QStringLiteral("tmp"));
    auto second = FileUtil::createTempFileIn(dir.path(), QStringLiteral("tmp"));
    ASSERT_TRUE(first && second);
    // Two calls with the same folder and prefix return distinct names.
    EXPECT_NE(first->fileName(), second->fileName());
    EXPECT_EQ(QFileInfo(first->fileName()).absolutePath(), QDir(dir.path()).absolutePath());
    const QString name = first->fileName();
    // Releasing the returned object removes its file.
    first.reset();
    EXPECT_FALSE(QFile::exists(name));
}

TEST(ProgramFolder, IsTheExecutablesFolderUnlessOverridden)
{
    // The path ends in a slash. Setting an empty override brings back the executable's folder.
    EXPECT_EQ(ProgramFolder::path(), QCoreApplication::applicationDirPath() + u'/');
    TempFolder dir;
    ProgramFolder::setOverride(dir.path());
    // An override is returned in absolute form.
    EXPECT_EQ(ProgramFolder::path(), QDir(dir.path()).absolutePath() + u'/');
    ProgramFolder::setOverride(QString());
    EXPECT_EQ(ProgramFolder::path(), QCoreApplication::applicationDirPath() + u'/');
}

} // namespace

namespace {

// Only the target's name plus a dot and six letters or digits counts as a temporary. Five or seven
// characters, a hyphen, ".bak" or another file's name are all kept. Both matches are removed,
// including the empty one, and the return value is their count of 2.
TEST(FileUtil, StrayTemporariesBesideAFileAreRemovedAndNothingElse)
{
    TempFolder folder;
    const QStringList kept = {QStringLiteral("Tickets.Txt"),        QStringLiteral("Tickets.Txt.bak"),
                              QStringLiteral("Tickets.Txt.abc12"),  QStringLiteral("Tickets.Txt.abc1234"),
                              QStringLiteral("Tickets.Txt.ab-123"), QStringLiteral("Other.Txt.aB3dE9")};
    for (const QString &name : kept)
        folder.write(name, "keep");
    folder.write(QStringLiteral("Tickets.Txt.aB3dE9"), "1k2ktw");
    folder.write(QStringLiteral("Tickets.Txt.000000"), "");
    EXPECT_EQ(FileUtil::removeStrayTemporaries(folder.file(QStringLiteral("Tickets.Txt"))), 2);
    QStringList left = QDir(folder.path()).entryList(QDir::Files);
    QStringList expected = kept;
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

} // namespace
