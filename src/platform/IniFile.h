// Settings files in the INI format as the program has always written them:
// sections and keys stay as written and in their order, look-ups ignore letter
// case, values are taken as they stand (no escaping), a missing or
// non-numeric entry reads as the caller's default, booleans are "1" and "0".
// A line is read as UTF-8 where it is valid UTF-8 and as 8-bit text where it
// is not. Every write rewrites the whole file atomically, with CR LF line
// ends, and keeps the bytes of every line it does not change.
#pragma once

#include <QString>
#include <QStringList>

class IniFile
{
public:
    IniFile() = default;
    explicit IniFile(QString fileName)
        : m_fileName(std::move(fileName))
    { }

    // Callers point the component at a file before each use.
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    const QString &fileName() const { return m_fileName; }

    // A missing file reads as empty; one that exists but cannot be read
    // throws Exception, and is never written over.
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;

    // Creates the file, the section or the key as needed. Throws Exception
    // ("Unable to write to " + file) when the file cannot be written.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    struct Line
    {
        QByteArray bytes; // as in the file, without its line end
        QString text; // the bytes read as UTF-8, or as 8-bit text where they are not UTF-8
    };

private:
    QList<Line> readLines() const;

    QString m_fileName;
};
