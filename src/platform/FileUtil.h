// File helpers for the user's data: whole-file replacement that never leaves
// half a file (a new file beside the target, renamed into place), unique
// temporary files beside the file they stand for, and text lines with CR LF.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include <memory>

namespace FileUtil {

// Writes every byte to the open file. A write that stops short (the disk
// filled up during it) is tried again for the rest, so that the file's error
// says why, "No space left on device", instead of nothing. False on failure.
bool writeAll(QFileDevice &file, const char *data, qint64 size);

// Replaces the file's content with the bytes; the old file stays whole on failure.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Copies the source over the target the same way; a missing or unreadable
// source leaves the target untouched.
bool copyFileAtomically(const QString &source, const QString &target, QString *error = nullptr);

// The name a file is saved under: the extension (".Tck") is appended unless
// the name already ends in exactly it, capitals as they are.
QString withExtension(const QString &chosen, const QString &extension);

// Every line followed by CR LF, UTF-8, written atomically.
bool saveLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// The lines of a text file (CR LF, LF or CR); ok is false when it cannot be read.
QStringList loadLines(const QString &path, bool *ok = nullptr);

// The lines of UTF-8 text the same way; a break at the very end adds no line.
QStringList splitLines(const QByteArray &bytes);

// The bytes of each line as splitLines splits them, handed to onLine(
// QByteArrayView) one at a time, first to last, until it returns false.
template<typename OnLine> void forEachLine(QByteArrayView bytes, OnLine &&onLine)
{
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (!onLine(bytes.sliced(start, end - start)))
            return;
        start = end < size && bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n' ? end + 2 : end + 1;
    }
}

// Removes what an interrupted atomic write of the file may have left beside
// it: files named after it with a dot and six letters or digits. Run it only
// while no write of that file can be under way. Returns how many it removed.
int removeStrayTemporaries(const QString &path);

// An open, unique temporary file in the folder, named after the stem
// ("tmp" gives tmp.XXXXXX); removed when destroyed unless told otherwise.
std::unique_ptr<QTemporaryFile> createTempFileIn(const QString &folder, const QString &stem);

} // namespace FileUtil
