/*
 * Opens and reads the ticket pool file for the readers declared beside it. mapTicketPool maps the
 * file whole. TicketPoolBlocks cuts it into blocks that end after a finished ticket and carries
 * the rest into the next block. TicketPoolPieces slides a fixed window over it, keeping a short
 * tail of the window before. Read failures raise Exception with the message given at construction.
 */
#include "U_PoolReader.h"

#include "Exception.h"

#include <algorithm>

bool mapTicketPool(FileMapping &mapping, const QString &fileName, const QString &failMessage)
{
    // Missing and empty files are both an empty pool, not an error; any other status closes the
    // mapping before throwing.
    switch (mapping.open(fileName)) {
    case FileMapping::Status::Mapped:
        return true;
    case FileMapping::Status::Missing:
    case FileMapping::Status::Empty:
        return false;
    default:
        mapping.close();
        throw Exception(failMessage);
    }
}

TicketPoolBlocks::TicketPoolBlocks(const QString &fileName, const QString &failMessage, qint64 blockBytes)
    : m_file(fileName)
    , m_failMessage(failMessage)
    , m_blockBytes(std::max<qint64>(blockBytes, 16))
{
    // A missing file sets the end at once, so next returns false without reading.
    if (!m_file.exists()) {
        m_atEnd = true;
        return;
    }
    // Unbuffered: the blocks are read whole, and a buffer of QFile's own
    // would only copy them once more.
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw Exception(failMessage);
}

void TicketPoolBlocks::reserve(PoolBlock &block, qint64 size) const
{
    if (block.m_capacity >= size)
        return;
    // Doubling keeps reallocations few as a block grows by repeated reads; the bytes held so far
    // are copied over.
    const qint64 capacity = std::max(size, block.m_capacity * 2);
    auto data = std::make_unique_for_overwrite<char[]>(std::size_t(capacity));
    std::copy(block.begin(), block.end(), data.get());
    block.m_data = std::move(data);
    block.m_capacity = capacity;
}

bool TicketPoolBlocks::next(PoolBlock &block)
{
    block.m_size = 0;
    if (m_atEnd)
        return false;
    // The bytes cut off after the previous block's last ticket come first, so no ticket is split
    // between blocks.
    reserve(block, qint64(m_carry.size()) + m_blockBytes);
    std::copy(m_carry.begin(), m_carry.end(), block.m_data.get());
    block.m_size = qint64(m_carry.size());
    m_carry.clear();
    qint64 searched = 0; // every cut up to here was looked at
    for (;;) {
        reserve(block, block.m_size + m_blockBytes);
        const qint64 got = m_file.read(block.m_data.get() + block.m_size, m_blockBytes);
        if (got < 0)
            throw Exception(m_failMessage);
        if (got == 0) {
            m_atEnd = true;
            return block.m_size > 0;
        }
        block.m_size += got;
        // The last ticket end after a mark in what was read, with the page
        // mark after it if there is one, and the byte after them read too;
        // else the block grows by another read.
        const char *const begin = block.begin();
        const auto isMark = [](char c) { return c == TicketPool::PassedMark || c == TicketPool::FailedMark; };
        // cut is the first byte left for the next block and must not be a page mark, so "twp"
        // stays together: in "1k2ktwp3k" the cut falls on "3". Cuts up to searched were already
        // tried.
        for (qint64 cut = block.m_size - 1; cut >= std::max<qint64>(searched + 1, 2); --cut) {
            if (begin[cut] == TicketPool::PageMark)
                continue;
            const qint64 ticketEnd = begin[cut - 1] == TicketPool::PageMark ? cut - 1 : cut;
            if (ticketEnd >= 2 && begin[ticketEnd - 1] == TicketPool::TicketEnd && isMark(begin[ticketEnd - 2])) {
                m_carry.assign(begin + cut, block.end());
                block.m_size = cut;
                return true;
            }
        }
        // No cut was found; the next pass looks only at cuts among the newly read bytes.
        searched = block.m_size - 1;
    }
}

TicketPoolPieces::TicketPoolPieces(const QString &fileName, const QString &failMessage, qint64 pieceBytes)
    : m_file(fileName)
    , m_failMessage(failMessage)
    , m_pieceBytes(std::max<qint64>(pieceBytes, 1))
{
    if (!m_file.exists())
        return;
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw Exception(failMessage);
    m_data.resize(std::size_t(LookBack + m_pieceBytes));
}

bool TicketPoolPieces::next()
{
    if (!m_file.isOpen())
        return false;
    // The last LookBack bytes move to the front and the offset grows by the bytes dropped: after a
    // first piece of 131072 bytes, 64 stay and the offset grows by 131008.
    const qint64 kept = std::min(m_size, LookBack);
    std::copy(end() - kept, end(), m_data.data());
    m_offset += m_size - kept;
    const qint64 got = m_file.read(m_data.data() + kept, m_pieceBytes);
    if (got < 0)
        throw Exception(m_failMessage);
    m_kept = kept;
    m_size = kept + got;
    // At the file's end the kept bytes remain in begin() to end(), but false is returned.
    return got > 0;
}

void TicketPoolPieces::rewind()
{
    if (!m_file.isOpen())
        return;
    if (!m_file.seek(0))
        throw Exception(m_failMessage);
    // A zero size means the next call keeps nothing from before the seek, and offset 0 makes
    // beginsFile true again.
    m_size = 0;
    m_kept = 0;
    m_offset = 0;
}
