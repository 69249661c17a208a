// Test helpers: a fresh folder for one test, removed afterwards, readable
// printing of Qt strings in test failures, and a stand-in for a full disk.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>
#include <ostream>

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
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

    // Makes this folder a program folder like a fresh install of the build's:
    // both databases, the drawings and the settings templates.
    bool copyProgramFolder() const
    {
        const QDir built(QStringLiteral(STELVANE_PROGRAM_DIR));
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
