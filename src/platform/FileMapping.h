// A read-only mapping of a whole file. An empty file is not mapped: it opens
// with the status Empty and no data.
#pragma once

#include <QFile>
#include <QString>

class FileMapping
{
public:
    enum class Status { Closed, Mapped, Empty, Missing, OpenFailed, MapFailed };

    FileMapping() = default;
    explicit FileMapping(const QString &path) { open(path); }
    ~FileMapping() { close(); }
    FileMapping(const FileMapping &) = delete;
    FileMapping &operator=(const FileMapping &) = delete;

    Status open(const QString &path);
    void close();

    Status status() const { return m_status; }
    bool isMapped() const { return m_status == Status::Mapped; }
    const char *data() const { return reinterpret_cast<const char *>(m_data); }
    qint64 size() const { return m_size; }
    QString errorString() const { return m_file.errorString(); }

private:
    QFile m_file;
    uchar *m_data = nullptr;
    qint64 m_size = 0;
    Status m_status = Status::Closed;
};
