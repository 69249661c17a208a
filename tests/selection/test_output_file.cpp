// The output file's buffer: big chunks go to the file straight, after what
// the buffer holds, and small ones through it; in whatever mix, the file
// holds the bytes in the order they were put, and a failed write is reported
// with the old target left as it was.

#include "TestSupport.h"
#include "U_OutputFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Bytes that differ from chunk to chunk, so that chunks out of order or
// written twice show.
QByteArray randomBytes(std::mt19937 &random, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random());
    return bytes;
}

void expectSameFile(const QByteArray &written, const QByteArray &expected)
{
    ASSERT_EQ(written.size(), expected.size());
    const auto mismatch = std::mismatch(written.begin(), written.end(), expected.begin());
    EXPECT_TRUE(mismatch.first == written.end()) << "first wrong byte at " << (mismatch.first - written.begin());
}

TEST(OutputFile, ChunksOfEverySizeAmongSingleBytesAndNumbersKeepTheirOrder)
{
    TempFolder folder;
    // Around a quarter of the buffer (where chunks start to go straight to
    // the file), a whole buffer, more than that, and small chunks, single
    // bytes and numbers that leave it filled to any point.
    const std::vector<qsizetype> sizes
        = {0, 1, 2, 7, 1000, 65535, 65536, 65537, 70000, 99999, 262143, 262144, 262145, 600000};
    const std::vector<int> numbers = {0, 9, 10, -1, 12345, INT32_MAX, INT32_MIN};
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        enum class Kind { Byte, Number, Chunk };
        struct Put
        {
            Kind kind;
            QByteArray bytes;
            int number = 0;
        };
        std::vector<Put> puts;
        QByteArray expected;
        while (expected.size() < 6'000'000) {
            const int smalls = int(random() % 4);
            for (int i = 0; i < smalls; ++i) {
                if (random() % 2) {
                    puts.push_back({Kind::Byte, randomBytes(random, 1)});
                } else {
                    const int n = numbers[random() % numbers.size()];
                    puts.push_back({Kind::Number, QByteArray::number(n), n});
                }
                expected += puts.back().bytes;
            }
            puts.push_back({Kind::Chunk, randomBytes(random, sizes[random() % sizes.size()])});
            expected += puts.back().bytes;
        }

        const QString mixed = folder.file(QStringLiteral("mixed"));
        OutputFile out(mixed);
        for (const Put &p : puts) {
            switch (p.kind) {
            case Kind::Byte:
                out.put(p.bytes[0]);
                break;
            case Kind::Number:
                out.putNumber(p.number);
                break;
            case Kind::Chunk:
                out.put(QByteArrayView(p.bytes));
                break;
            }
        }
        out.commit();

        const QString byteByByte = folder.file(QStringLiteral("bytes"));
        OutputFile bytes(byteByByte);
        for (const char c : expected)
            bytes.put(c);
        bytes.commit();

        expectSameFile(folder.read(QStringLiteral("bytes")), expected);
        expectSameFile(folder.read(QStringLiteral("mixed")), expected);
    }
}

TEST(OutputFile, AFolderThatDoesNotExistIsReported)
{
    TempFolder folder;
    const QString nowhere = folder.file(QStringLiteral("missing/out.txt"));
    const std::optional<QString> message = thrownMessage([&] { OutputFile out(nowhere); });
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->startsWith(QStringLiteral("Cannot create ") + nowhere)) << message->toStdString();
}

// A write past the limit fails wherever it happens: a big chunk at once, the
// buffer when it fills, or what is left in it at the commit. The failure
// shows at the write that failed, so that a full disk is not filled
// further, and the old file stays whole with nothing left beside it.
TEST(OutputFile, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    struct Case
    {
        const char *name;
        std::function<void(OutputFile &)> write;
        bool failsBeforeCommit;
    };
    const QByteArray big(100000, 'b');
    const QByteArray small(1000, 's');
    const std::vector<Case> cases = {
        {"a big chunk", [&](OutputFile &out) { out.put(QByteArrayView(big)); }, true},
        {"a big chunk after buffered bytes",
         [&](OutputFile &out) {
             out.put(QByteArrayView(small));
             out.put(QByteArrayView(big));
         },
         true},
        {"small chunks past the buffer",
         [&](OutputFile &out) {
             for (int i = 0; i < 300; ++i)
                 out.put(QByteArrayView(small));
         },
         true},
        {"single bytes past the buffer",
         [&](OutputFile &out) {
             for (int i = 0; i < 300000; ++i)
                 out.put('x');
         },
         true},
        {"numbers past the buffer",
         [&](OutputFile &out) {
             for (int i = 0; i < 30000; ++i)
                 out.putNumber(1234567890);
         },
         true},
        {"what the buffer holds at the commit",
         [&](OutputFile &out) {
             for (int i = 0; i < 10; ++i)
                 out.put(QByteArrayView(small));
         },
         false},
    };
    TempFolder folder;
    const QString target = folder.file(QStringLiteral("out.txt"));
    folder.write(QStringLiteral("out.txt"), "old");
    FileSizeLimit limit(4096);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool committing = false;
        const std::optional<QString> message = thrownMessage([&] {
            OutputFile out(target);
            c.write(out);
            committing = true;
            out.commit();
        });
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->startsWith(QStringLiteral("Cannot create ") + target)) << message->toStdString();
        EXPECT_EQ(committing, !c.failsBeforeCommit);
        EXPECT_EQ(folder.read(QStringLiteral("out.txt")), QByteArray("old"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("out.txt")});
    }
}

} // namespace
