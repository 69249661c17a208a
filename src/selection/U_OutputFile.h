// A file written whole: bytes go through a buffer into a new, uniquely named
// file beside the target, which replaces the target only when committed.
// Until then, and after any failure, the old file stays as it was.
#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

#include <charconv>
#include <memory>

class OutputFile
{
public:
    // Throws Exception ("Cannot create " and the path) when the new file
    // cannot be made.
    explicit OutputFile(const QString &fileName);
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    void put(char c)
    {
        if (m_used == Capacity)
            flush();
        m_data[m_used++] = c;
    }

    void put(QByteArrayView bytes);

    // The number in decimal.
    void putNumber(int value)
    {
        char *at = claim(MaxNumberSize);
        release(putNumberAt(at, value));
    }

    // Room for up to size bytes, to be written from the pointer returned and
    // handed back with release(end of what was written); size stays small
    // against the buffer.
    char *claim(qsizetype size)
    {
        if (Capacity - m_used < size)
            flush();
        return m_data.get() + m_used;
    }
    void release(char *end) { m_used = end - m_data.get(); }

    static constexpr qsizetype MaxNumberSize = 11;
    static char *putNumberAt(char *at, int value)
    {
        if (unsigned(value) < 10u) {
            *at = char('0' + value);
            return at + 1;
        }
        return std::to_chars(at, at + MaxNumberSize, value).ptr;
    }

    // Replaces the target with what was written; throws Exception on failure.
    void commit();

private:
    static constexpr qsizetype Capacity = 1 << 18;

    void flush();
    [[noreturn]] void fail();

    QString m_fileName;
    QSaveFile m_file;
    std::unique_ptr<char[]> m_data;
    qsizetype m_used = 0;
};
