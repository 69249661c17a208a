#include "U_OutputFile.h"

#include "Exception.h"
#include "FileUtil.h"

OutputFile::OutputFile(const QString &fileName)
    : m_fileName(fileName)
    , m_file(fileName)
    , m_data(new char[Capacity])
{
    // Unbuffered: a write that fails inside QSaveFile's own buffer would only
    // show when commit flushes it, and commit does not look at that failure.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail();
}

void OutputFile::put(QByteArrayView bytes)
{
    // A big piece goes to the file as it is, after what the buffer holds:
    // copying it into the buffer first would only cost time.
    const bool direct = bytes.size() >= Capacity / 4;
    if (direct || Capacity - m_used < bytes.size())
        flush();
    if (direct) {
        if (!FileUtil::writeAll(m_file, bytes.data(), bytes.size()))
            fail();
        return;
    }
    std::copy(bytes.begin(), bytes.end(), m_data.get() + m_used);
    m_used += bytes.size();
}

void OutputFile::commit()
{
    flush();
    if (!m_file.commit())
        fail();
}

void OutputFile::flush()
{
    // Stopping at the first failed write keeps a full disk from being filled further.
    if (m_used > 0 && !FileUtil::writeAll(m_file, m_data.get(), m_used))
        fail();
    m_used = 0;
}

void OutputFile::fail()
{
    const QString reason = m_file.errorString();
    m_file.cancelWriting();
    throw Exception(QStringLiteral("Cannot create ") + m_fileName
                    + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
}
