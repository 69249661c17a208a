// Test helpers: a fresh folder for one test, removed afterwards, readable
// printing of Qt strings in test failures, the state of a file as writes
// change it, and a stand-in for a full disk.
#pragma once

#include "Exception.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <ostream>

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// The message of the Exception that the call raises, if any.
template<typename Call> std::optional<QString> thrownMessage(Call &&call)
{
    try {
        call();
    } catch (const Exception &error) {
        return error.message();
    }
    return std::nullopt;
}

class TempFolder
{
public:
    QString path() const { return m_dir.path() + u'/'; }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(file(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }

    QByteArray read(const QString &name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Puts the pristine main database alone into this folder's Data/.
    bool copyMainDatabase() const
    {
        return QDir().mkpath(file(QStringLiteral("Data")))
            && QFile::copy(QStringLiteral(STELVANE_PRISTINE_DIR "/Data/Quarvel_data.mdb"),
                           file(QStringLiteral("Data/Quarvel_data.mdb")));
    }

    // Makes this folder a program folder as a fresh install has it, from the
    // build's pristine copy (never the folder the user runs): both databases,
    // the drawings and the settings templates.
    bool copyProgramFolder() const
    {
        const QDir built(QStringLiteral(STELVANE_PRISTINE_DIR));
        for (const char *sub : {"Data", "Drawings"}) {
            const QDir from(built.filePath(QLatin1String(sub)));
            if (!QDir().mkpath(file(QLatin1String(sub))))
                return false;
            for (const QString &name : from.entryList(QDir::Files)) {
                if (!QFile::copy(from.filePath(name), file(QLatin1String(sub) + u'/' + name)))
                    return false;
            }
        }
        for (const char *name : {"Lottery_Set.ini", "Current_Set.ini"}) {
            if (!QFile::copy(built.filePath(QLatin1String(name)), file(QLatin1String(name))))
                return false;
        }
        return true;
    }

private:
    QTemporaryDir m_dir;
};

// What any write to a file shows: its bytes, its modification time to the
// nanosecond, and the names beside it that begin with its name (a database's
// journal, write-ahead log and shared memory).
struct FileState
{
    QByteArray bytes;
    qint64 modifiedNs = -1;
    QStringList companions;

    static FileState of(const QString &path)
    {
        FileState state;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            state.bytes = file.readAll();
        struct stat status
        {
        };
        if (::stat(QFile::encodeName(path).constData(), &status) == 0)
            state.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
        const QFileInfo info(path);
        state.companions = info.dir().entryList({info.fileName() + u'*'}, QDir::Files | QDir::Hidden, QDir::Name);
        return state;
    }
};

// While it lives, writes past the given file size fail, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

// A small file system of its own for one test, mounted on a fresh folder
// where the machine allows it (as root): what a full disk does to the
// program's writes.
class SmallFileSystem : public TempFolder
{
public:
    explicit SmallFileSystem(qint64 bytes)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (::mount("tmpfs", mountPoint().constData(), "tmpfs", 0, options.constData()) == 0)
            m_mounted = true;
        else
            m_whyNot = QStringLiteral("no file system can be mounted here: ") + QString::fromLocal8Bit(strerror(errno));
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(mountPoint().constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const { return m_mounted; }
    const QString &whyNot() const { return m_whyNot; }

    // How much a full-disk test leaves free: nothing, so that a write fails
    // at once, and 64 KiB, so that it fails half-way through a write.
    static constexpr qint64 LeftFree[] = {0, 64 * 1024};

    // Takes up all but about the given number of bytes with a file of its
    // own, in place of what an earlier call took up.
    void fill(qint64 leaveFree) const
    {
        QFile::remove(file(QStringLiteral("filler")));
        struct statvfs stats
        {
        };
        if (::statvfs(mountPoint().constData(), &stats) != 0)
            return;
        const qint64 free = qint64(stats.f_bavail) * qint64(stats.f_frsize);
        if (free > leaveFree)
            write(QStringLiteral("filler"), QByteArray(free - leaveFree, 'f'));
    }

    // The names in the file system but the filler's: what a failed write left.
    QStringList entries() const
    {
        QStringList names = QDir(path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

    // Whether the call fails for want of space, naming the cause.
    template<typename Call> static bool failsForWantOfSpace(Call &&call)
    {
        const std::optional<QString> message = thrownMessage(call);
        return message && message->contains(QStringLiteral("No space left on device"));
    }

private:
    QByteArray mountPoint() const { return QFile::encodeName(path()); }

    bool m_mounted = false;
    QString m_whyNot;
};
