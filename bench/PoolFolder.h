// Where the benchmarks put pool files: on tmpfs where the machine has one,
// so that a rewrite and the copy it is set against each write to memory and
// neither waits for a disk to sync. And the plainest code that does a pool
// operation's bytes' work, for the baselines: a copy and a count through
// read() and write().
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace bench {

inline QString poolFolder()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

// As much as the filtering run reads at once.
inline constexpr std::size_t PlainBufferBytes = std::size_t(1) << 18;

inline char *plainBuffer()
{
    static const auto buffer = std::make_unique<char[]>(PlainBufferBytes);
    return buffer.get();
}

// Copies the file over the target in place with read() and write(); false
// on any failure.
inline bool copyPlainly(const QString &source, const QString &target)
{
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    const int out = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = out >= 0;
    char *const buffer = plainBuffer();
    while (ok) {
        const ssize_t got = ::read(in, buffer, PlainBufferBytes);
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = ::write(out, buffer, std::size_t(got)) == got;
    }
    ::close(in);
    if (out >= 0)
        ok = ::close(out) == 0 && ok;
    return ok;
}

// The bytes c in the file, read with read() and counted with memchr; -1
// when the file cannot be read.
inline long countByReading(const QString &fileName, char c)
{
    const int in = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return -1;
    long count = 0;
    char *const buffer = plainBuffer();
    for (;;) {
        const ssize_t got = ::read(in, buffer, PlainBufferBytes);
        if (got <= 0) {
            if (got < 0)
                count = -1;
            break;
        }
        const char *p = buffer;
        const char *const end = buffer + got;
        while ((p = static_cast<const char *>(std::memchr(p, c, std::size_t(end - p))))) {
            ++count;
            ++p;
        }
    }
    ::close(in);
    return count;
}

} // namespace bench
