// What every fuzz target shares: a property check that stops the run with a
// message (libFuzzer then saves the input), one scratch folder per process
// for the readers that only take a file name, and readable dumps of bytes,
// texts and number lists for those messages.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>
#include <typeinfo>
#include <vector>

[[noreturn]] inline void fuzzFail(const char *file, int line, const char *condition, const QString &detail)
{
    std::fprintf(stderr, "\n==== PROPERTY FAILED at %s:%d: %s\n%s\n", file, line, condition,
                 detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

// The detail is built only when the check fails.
#define FUZZ_CHECK(condition, detail)                                                                                  \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            fuzzFail(__FILE__, __LINE__, #condition, (detail));                                                        \
    } while (0)

// An exception of a kind the reader must never let out.
[[noreturn]] inline void fuzzUnexpected(const char *file, int line, const char *call)
{
    QString what;
    try {
        throw;
    } catch (const std::exception &e) {
        what = QStringLiteral("%1: %2").arg(QString::fromLatin1(typeid(e).name()), QString::fromUtf8(e.what()));
    } catch (...) {
        what = QStringLiteral("an exception that is no std::exception");
    }
    fuzzFail(file, line, call, QStringLiteral("unexpected exception: ") + what);
}

#define FUZZ_UNEXPECTED(call) fuzzUnexpected(__FILE__, __LINE__, call)

// One folder per process, removed when the process ends normally; the file
// names inside are reused from one input to the next.
inline QString scratchFile(const QString &name)
{
    static QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no scratch folder: %s\n", folder.errorString().toUtf8().constData());
        std::abort();
    }
    return folder.filePath(name);
}

inline void writeScratch(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes.data(), bytes.size()) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", path.toUtf8().constData());
        std::abort();
    }
}

inline QByteArray readScratch(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", path.toUtf8().constData());
        std::abort();
    }
    return file.readAll();
}

// Bytes with everything unprintable escaped, cut after a few hundred. A "%"
// is escaped too: the dumps go through QString::arg.
inline QString dump(QByteArrayView bytes)
{
    QString text = QStringLiteral("\"");
    const qsizetype shown = std::min<qsizetype>(bytes.size(), 400);
    for (qsizetype i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 32 && c < 127 && c != '"' && c != '\\' && c != '%')
            text += QChar(c);
        else
            text += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    text += u'"';
    if (shown < bytes.size())
        text += QStringLiteral("... (%1 bytes)").arg(bytes.size());
    return text;
}

inline QString dump(const QByteArray &bytes)
{
    return dump(QByteArrayView(bytes));
}

inline QString dump(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text.left(400)) {
        if (c.unicode() >= 32 && c.unicode() < 127 && c != u'"' && c != u'\\' && c != u'%')
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    out += u'"';
    if (text.size() > 400)
        out += QStringLiteral("... (%1 characters)").arg(text.size());
    return out;
}

inline QString dump(const QStringList &lines)
{
    QStringList shown;
    for (const QString &line : lines.mid(0, 20))
        shown.append(dump(line));
    return u'[' + shown.join(QStringLiteral(", "))
        + (lines.size() > 20 ? QStringLiteral(", ...]") : QStringLiteral("]"));
}

inline QString dump(std::span<const int> numbers)
{
    QStringList shown;
    for (std::size_t i = 0; i < numbers.size() && i < 40; ++i)
        shown.append(QString::number(numbers[i]));
    return u'{' + shown.join(u' ') + (numbers.size() > 40 ? QStringLiteral(" ...}") : QStringLiteral("}"));
}

inline QString dump(const std::vector<std::vector<int>> &lists)
{
    QStringList shown;
    for (const std::vector<int> &list : lists)
        shown.append(dump(std::span<const int>(list)));
    return u'[' + shown.join(QStringLiteral(", ")) + u']';
}

// The list as the program writes a number list: decimals joined by blanks.
inline QString joinNumbers(std::span<const int> numbers)
{
    QString text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += u' ';
        text += QString::number(numbers[i]);
    }
    return text;
}

// The program's trimming of numbers texts (the class library's Trim): codes
// up to 32 go from both ends.
inline QString trimControls(QString text)
{
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text.remove(0, 1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text;
}

// A text that survives UTF-8 both ways: no lone surrogate.
inline bool isWellFormed(const QString &text)
{
    return QString::fromUtf8(text.toUtf8()) == text;
}

// The lines of bytes the way the program's line readers promise them: a line
// ends at CR LF, LF or CR, and a line end at the very end adds no empty line.
inline std::vector<QByteArray> splitLines(QByteArrayView bytes)
{
    std::vector<QByteArray> lines;
    QByteArray current;
    bool pending = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            pending = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        current += c;
        pending = true;
    }
    if (pending)
        lines.push_back(current);
    return lines;
}
