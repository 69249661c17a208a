/*
 * Maps a whole file read-only. open first closes any earlier mapping, then records how it ended in
 * m_status, which close resets to Closed after unmapping.
 */
#include "FileMapping.h"

FileMapping::Status FileMapping::open(const QString &path)
{
    close();
    m_file.setFileName(path);
    if (!m_file.exists())
        return m_status = Status::Missing;
    if (!m_file.open(QIODevice::ReadOnly))
        return m_status = Status::OpenFailed;
    m_size = m_file.size();
    if (m_size == 0) {
        m_file.close();
        return m_status = Status::Empty;
    }
    m_data = m_file.map(0, m_size);
    if (!m_data) {
        // Size returns to zero so that a failed mapping never reports bytes behind a null pointer.
        m_size = 0;
        m_file.close();
        return m_status = Status::MapFailed;
    }
    return m_status = Status::Mapped;
}

void FileMapping::close()
{
    if (m_data)
        m_file.unmap(m_data);
    m_data = nullptr;
    m_size = 0;
    if (m_file.isOpen())
        m_file.close();
    m_status = Status::Closed;
}
