/*
 * Reads and edits INI settings by loading the whole file as a list of lines, each kept with its
 * original bytes and a decoded text. Look-ups scan the decoded text: findSection finds the first
 * matching header, sectionEnd stops at the next header, and entryOf splits a line at its first
 * equals sign, with names compared without regard to case. Every write reloads the file, edits the
 * line list and writes the bytes of all lines back atomically. Nothing is cached between calls, so
 * each read and each write sees the file as it is on disk.
 */
#include "IniFile.h"

#include "Convert.h"
#include "Exception.h"
#include "FileUtil.h"

#include <QFile>
#include <QStringDecoder>

#include <optional>

namespace {

// The name of a section header line, or nothing for any other line.
std::optional<QStringView> sectionName(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    // A header without a closing bracket still counts: "[Main" and "[ Main ] x" both name the
    // section Main.
    return (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
}

struct Entry
{
    QStringView key;
    QStringView value;
};

std::optional<Entry> entryOf(QStringView line)
{
    // Splits at the first equals sign, so "a=b=c" has the key a and the value "b=c"; a line
    // without one is no entry.
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    QStringView value = line.mid(eq + 1).trimmed();
    // A value wrapped in matching quotes reads without them.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return Entry {line.left(eq).trimmed(), value};
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

using Lines = QList<IniFile::Line>;

// Index of the first header of the section, or -1.
qsizetype findSection(const Lines &lines, QStringView section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i].text);
        // Only the first header counts, so the later copies of a duplicated section are never read
        // or written.
        if (name && sameName(*name, section))
            return i;
    }
    return -1;
}

// One past the last line of the section whose header is at the index.
qsizetype sectionEnd(const Lines &lines, qsizetype header)
{
    qsizetype i = header + 1;
    // Any header line ends the section, so keys are searched only up to the next bracketed line or
    // the end of the file.
    while (i < lines.size() && !sectionName(lines[i].text))
        ++i;
    return i;
}

std::optional<QString> lookUp(const Lines &lines, QStringView section, QStringView key)
{
    const qsizetype header = findSection(lines, section);
    if (header < 0)
        return std::nullopt;
    const qsizetype end = sectionEnd(lines, header);
    // The first matching key in the section wins; later duplicates are ignored.
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto entry = entryOf(lines[i].text);
        if (entry && sameName(entry->key, key))
            return entry->value.toString();
    }
    return std::nullopt;
}

IniFile::Line lineOf(QByteArray bytes)
{
    // Each line is decoded alone; invalid UTF-8 anywhere in it makes the whole line fall back to
    // Latin-1, which accepts every byte.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return {std::move(bytes), std::move(text)};
}

IniFile::Line lineOf(const QString &text)
{
    // New or changed lines are always stored as UTF-8.
    return {text.toUtf8(), text};
}

} // namespace

QList<IniFile::Line> IniFile::readLines() const
{
    // An empty name or a missing file reads as no lines, so every look-up returns its default.
    if (m_fileName.isEmpty() || !QFile::exists(m_fileName))
        return {};
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot read the settings file ") + m_fileName + QStringLiteral(": ")
                        + file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("Cannot read the settings file ") + m_fileName + QStringLiteral(": ")
                        + file.errorString());
    // Lines end with CR LF, LF or CR; a line end at the very end adds no empty line.
    QList<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        // For "a\r\nb\rc" this yields "a", "b" and "c"; the increment below takes a CR LF pair as
        // one break.
        lines.append(lineOf(bytes.sliced(start, i - start)));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break becomes the final line; a trailing break leaves start at the end
    // and adds nothing.
    if (start < bytes.size())
        lines.append(lineOf(bytes.sliced(start)));
    return lines;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return lookUp(readLines(), section, key).value_or(defaultValue);
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const auto text = lookUp(readLines(), section, key);
    // A key that is present still goes through StrToIntDef with the same default.
    return text ? StrToIntDef(*text, defaultValue) : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // Any non-zero integer reads as true, so "2" is true; the caller's default passes through as 1
    // or 0.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(readLines(), section) >= 0;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return lookUp(readLines(), section, key).has_value();
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    QList<Line> lines = readLines();
    const qsizetype header = findSection(lines, section);
    if (header < 0) {
        // A blank line separates the new section from a non-blank last line.
        if (!lines.isEmpty() && !lines.last().text.trimmed().isEmpty())
            lines.append(lineOf(QString()));
        lines.append(lineOf(u'[' + section + u']'));
        lines.append(lineOf(key + u'=' + value));
    } else {
        const qsizetype end = sectionEnd(lines, header);
        // insertAt follows the last non-blank line of the section, so a new key goes after the
        // existing entries but before blank lines that lead to the next header.
        qsizetype insertAt = header + 1;
        bool replaced = false;
        for (qsizetype i = header + 1; i < end; ++i) {
            const auto entry = entryOf(lines[i].text);
            if (entry && sameName(entry->key, key)) {
                // The key keeps its spelling and letter case as written; the value is replaced and
                // the spaces around the equals sign are dropped.
                lines[i] = lineOf(entry->key.toString() + u'=' + value);
                replaced = true;
                break;
            }
            if (!lines[i].text.trimmed().isEmpty())
                insertAt = i + 1;
        }
        if (!replaced)
            lines.insert(insertAt, lineOf(key + u'=' + value));
    }

    QByteArray bytes;
    // Unchanged lines are written from their original bytes, so Latin-1 lines keep their encoding;
    // every line, the last included, ends in CR LF.
    for (const Line &line : std::as_const(lines)) {
        bytes += line.bytes;
        bytes += "\r\n";
    }
    QString reason;
    // An empty file name counts as a write failure, and the message then has no reason after the
    // name.
    if (m_fileName.isEmpty() || !FileUtil::writeFileAtomically(m_fileName, bytes, &reason))
        throw Exception(QStringLiteral("Unable to write to ") + m_fileName
                        + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
