/*
 * Replaces user files whole through QSaveFile, which writes a new file beside the target and
 * renames it into place only on commit. writeAll loops until every byte is stored, so a failing
 * write surfaces as an error instead of a silently short file. Text lines are written as UTF-8
 * with CR LF and read back through forEachLine. The last two functions clear leftover save
 * temporaries and create new named temporaries.
 */
#include "FileUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace FileUtil {

namespace {

// Unbuffered: commit() does not check the flush of QSaveFile's own buffer, so
// a small write that fails there (a full disk) would replace the target with
// a cut file and report success.
constexpr QIODevice::OpenMode SaveMode = QIODevice::WriteOnly | QIODevice::Unbuffered;

} // namespace

bool writeAll(QFileDevice &file, const char *data, qint64 size)
{
    // Qt reports a short write as a success without a reason; only a write
    // that stores nothing at all sets the system's error.
    while (size > 0) {
        const qint64 written = file.write(data, size);
        // Zero counts as failure too, or the loop would spin forever on a device that accepts
        // nothing.
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // Short-circuit order matters: commit is reached only after every byte is written, and a
    // QSaveFile left uncommitted discards its new file, so the target stays as it was.
    if (file.open(SaveMode) && writeAll(file, bytes.constData(), bytes.size()) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool copyFileAtomically(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    // The source is opened before the target, so an unreadable source returns before any new file
    // exists.
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    QSaveFile out(target);
    if (!out.open(SaveMode)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    QByteArray buffer;
    while (!in.atEnd()) {
        // One mebibyte (1 << 20 bytes) at a time keeps memory flat however large the file is.
        buffer = in.read(1 << 20);
        if (buffer.isEmpty() && in.error() != QFile::NoError) {
            if (error)
                *error = in.errorString();
            // Cancelling makes sure the later commit, and so the rename, cannot happen for a
            // half-copied file.
            out.cancelWriting();
            return false;
        }
        if (!writeAll(out, buffer.constData(), buffer.size())) {
            if (error)
                *error = out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

QString withExtension(const QString &chosen, const QString &extension)
{
    // Letter case matters here: "a.tck" with ".Tck" becomes "a.tck.Tck".
    return chosen.endsWith(extension, Qt::CaseSensitive) ? chosen : chosen + extension;
}

bool saveLines(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        // Every line, the last included, ends in CR LF, and splitLines adds no line for a final
        // break, so loadLines reads the same list back.
        bytes += "\r\n";
    }
    return writeFileAtomically(path, bytes, error);
}

QStringList loadLines(const QString &path, bool *ok)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    const QByteArray bytes = file.readAll();
    // ok reflects errors during readAll as well; the lines returned are whatever bytes were read.
    if (ok)
        *ok = file.error() == QFile::NoError;
    return splitLines(bytes);
}

QStringList splitLines(const QByteArray &bytes)
{
    QStringList lines;
    forEachLine(bytes, [&](QByteArrayView line) {
        lines.append(QString::fromUtf8(line));
        return true;
    });
    return lines;
}

int removeStrayTemporaries(const QString &path)
{
    const QFileInfo target(path);
    // For "data.Tck" the pattern matches "data.Tck.a1B2c3" but neither "data.Tck" itself nor
    // "data.Tck.bak"; escaping makes the dots in the name literal.
    const QRegularExpression stray(QRegularExpression::anchoredPattern(QRegularExpression::escape(target.fileName())
                                                                       + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QDir folder = target.dir();
    int removed = 0;
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (stray.match(name).hasMatch() && folder.remove(name))
            ++removed;
    }
    return removed;
}

std::unique_ptr<QTemporaryFile> createTempFileIn(const QString &folder, const QString &stem)
{
    // QTemporaryFile replaces the XXXXXX with unique characters when it opens; a failed open
    // returns null rather than an unopened file.
    auto file = std::make_unique<QTemporaryFile>(QDir(folder).filePath(stem + QStringLiteral(".XXXXXX")));
    if (!file->open())
        return nullptr;
    return file;
}

} // namespace FileUtil
