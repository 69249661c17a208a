// Reading the ticket pool file: TicketPoolReader walks the bytes of a mapped
// pool by the reading rules and hands every ticket to the caller, one at a
// time; mapTicketPool opens the file for one reading. Every routine that
// reads the pool, here and in the other subsystems, reads it through these.
#pragma once

#include "FileMapping.h"
#include "U_PoolFormat.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

// Maps the whole pool. Returns false for a missing file or one of zero bytes
// (an empty pool); throws Exception(failMessage) when an existing file
// cannot be opened or mapped.
bool mapTicketPool(FileMapping &mapping, const QString &fileName, const QString &failMessage);

// The value of a number text as the C conversion atol gives it: leading
// tabs, vertical tabs and form feeds skipped, an optional sign, then decimal
// digits up to the first other character; 0 without digits. Values beyond
// the int range stay at its nearest end.
class NumberText
{
public:
    void addDigit(unsigned digit)
    {
        if (m_phase == Phase::Done)
            return;
        m_phase = Phase::Digits;
        if (m_magnitude <= Overflow)
            m_magnitude = m_magnitude * 10 + digit;
    }

    void add(unsigned char c)
    {
        if (unsigned(c - '0') < 10u) {
            addDigit(c - '0');
            return;
        }
        if (m_phase == Phase::Leading) {
            if (c == '\t' || c == '\v' || c == '\f')
                return;
            if (c == '+' || c == '-') {
                m_negative = c == '-';
                m_phase = Phase::Digits;
                return;
            }
        }
        m_phase = Phase::Done;
    }

    bool isEmpty() const { return m_phase == Phase::Leading; }

    // The value of the text gathered so far; the text starts anew.
    int take()
    {
        const std::int64_t magnitude = m_magnitude;
        const bool negative = m_negative;
        *this = NumberText();
        if (negative)
            return magnitude > Overflow ? INT32_MIN : int(-magnitude);
        return magnitude >= Overflow ? INT32_MAX : int(magnitude);
    }

private:
    enum class Phase : std::uint8_t { Leading, Digits, Done };
    static constexpr std::int64_t Overflow = std::int64_t(1) << 31;

    std::int64_t m_magnitude = 0;
    Phase m_phase = Phase::Leading;
    bool m_negative = false;
};

// Bytes of the pool read into memory, which stays allocated from one block to
// the next.
class PoolBlock
{
public:
    char *data() { return m_data.get(); }
    const char *begin() const { return m_data.get(); }
    const char *end() const { return m_data.get() + m_size; }
    qint64 size() const { return m_size; }

private:
    friend class TicketPoolBlocks;
    std::unique_ptr<char[]> m_data;
    qint64 m_size = 0;
    qint64 m_capacity = 0;
};

// Reads a pool file in blocks of about blockBytes, for a reading that goes
// through the whole pool and handles blocks apart. Each block but the last
// ends just after a ticket end that follows a mark, and after the page mark
// that follows it if one does: there a reading holds no numbers and no mark.
// It may still hold the text of an unfinished number ("5tw" leaves "5"),
// which TicketPoolReader carries into the next ticket: readTicketPool reads
// every block with one reader. The last block holds the rest of the file.
class TicketPoolBlocks
{
public:
    // Opens the pool; a missing or empty file is a pool without blocks.
    // Throws Exception(failMessage) when an existing file cannot be opened.
    TicketPoolBlocks(const QString &fileName, const QString &failMessage, qint64 blockBytes);

    // Blocks that stay in the processor's cache between reading and use.
    static constexpr qint64 DefaultBlockBytes = qint64(1) << 18;

    // The size of the file, 0 for a missing one.
    qint64 size() const { return m_file.isOpen() ? m_file.size() : 0; }

    // Reads the next block into block; false after the last. Throws
    // Exception(failMessage) when the file cannot be read.
    bool next(PoolBlock &block);

private:
    void reserve(PoolBlock &block, qint64 size) const;

    QFile m_file;
    QString m_failMessage;
    qint64 m_blockBytes;
    std::vector<char> m_carry; // read after the last block's end
    bool m_atEnd = false;
};

// Reads a pool file front to back in pieces of about pieceBytes, each read
// after up to LookBack bytes of the one before: for a reading that passes
// over most of the file and, where it stops, looks a few bytes back. Reading
// costs less than mapping, whose every page costs a fault at its first touch.
class TicketPoolPieces
{
public:
    static constexpr qint64 LookBack = 64;
    static constexpr qint64 DefaultPieceBytes = qint64(1) << 17;

    // Opens the pool; a missing or empty file has no pieces. Throws
    // Exception(failMessage) when an existing file cannot be opened.
    TicketPoolPieces(const QString &fileName, const QString &failMessage, qint64 pieceBytes = DefaultPieceBytes);

    // Reads the next piece; false after the last. Throws
    // Exception(failMessage) when the file cannot be read.
    bool next();
    // Starts again at the file's first byte.
    void rewind();

    const char *begin() const { return m_data.data(); } // the bytes kept, then the piece
    const char *piece() const { return m_data.data() + m_kept; }
    const char *end() const { return m_data.data() + m_size; }
    // Whether begin() is the file's first byte.
    bool beginsFile() const { return m_offset == 0; }

private:
    QFile m_file;
    QString m_failMessage;
    qint64 m_pieceBytes;
    std::vector<char> m_data;
    qint64 m_size = 0;
    qint64 m_kept = 0;
    qint64 m_offset = 0; // of begin() in the file
};

namespace PoolReaderDetail {

enum ByteClass : std::uint8_t { Other, Digit, EndOfNumber, Passed, Failed, EndOfTicket, Page, Stop };

constexpr std::array<std::uint8_t, 256> byteClasses()
{
    std::array<std::uint8_t, 256> classes {};
    for (int c = '0'; c <= '9'; ++c)
        classes[c] = Digit;
    classes[std::uint8_t(TicketPool::NumberEnd)] = EndOfNumber;
    classes[' '] = EndOfNumber;
    classes['\r'] = EndOfNumber;
    classes[std::uint8_t(TicketPool::PassedMark)] = Passed;
    classes[std::uint8_t(TicketPool::FailedMark)] = Failed;
    classes[std::uint8_t(TicketPool::TicketEnd)] = EndOfTicket;
    classes[std::uint8_t(TicketPool::PageMark)] = Page;
    classes[0] = Stop;
    classes['\n'] = Stop;
    return classes;
}

inline constexpr std::array<std::uint8_t, 256> Classes = byteClasses();

} // namespace PoolReaderDetail

namespace TicketPool {

// A ticket of up to five numbers of one digit, each followed by "k", then one
// mark and the ticket end: nearly every ticket of a pick game's pool. Such a
// ticket is read from 16 bytes at once instead of byte by byte.
struct SmallTicket
{
    int count; // numbers
    std::uint32_t digits; // the numbers as the digits of one decimal number
    bool passed; // the mark
    int size; // bytes, the mark and the ticket end included

    int number(int i) const
    {
        std::uint32_t d = digits;
        for (int k = count - 1; k > i; --k)
            d /= 10;
        return int(d % 10);
    }

    // Every number, first to last.
    void numbers(int *out) const
    {
        const auto copy = [out](const auto &numbers) { std::copy(numbers.begin(), numbers.end(), out); };
        switch (count) {
        case 1:
            return copy(numbersOf<1>());
        case 2:
            return copy(numbersOf<2>());
        case 3:
            return copy(numbersOf<3>());
        case 4:
            return copy(numbersOf<4>());
        case 5:
            return copy(numbersOf<5>());
        default:
            return;
        }
    }

    // The numbers of a ticket of Count numbers. Each digit is divided out of
    // the whole on its own, not one after the other from the last: the
    // divisions by constants then run side by side.
    template<int Count> std::array<int, Count> numbersOf() const
    {
        constexpr std::array<std::uint32_t, 5> Powers = {1, 10, 100, 1000, 10000};
        std::array<int, Count> numbers;
        for (int i = 0; i < Count; ++i)
            numbers[std::size_t(i)] = int(digits / Powers[std::size_t(Count - 1 - i)] % 10);
        return numbers;
    }
};

namespace SmallTicketDetail {

// Eight bytes, XORed with "0k0k0k0k": a digit and its "k" become a 16-bit
// lane holding the digit's value, anything else a lane above 9. The lanes
// above 9 get their top bit.
inline std::uint64_t lanesAbove9(std::uint64_t lanes) noexcept
{
    constexpr std::uint64_t Tops = 0x8000800080008000ULL;
    return (((lanes & ~Tops) + 0x7FF67FF67FF67FF6ULL) | lanes) & Tops;
}

// The first count (1 to 4) lanes' digits as one decimal number: shifted so
// that the last of them is the top lane, one multiplication sums each digit
// times its power of ten into the top lane.
inline std::uint32_t decimalOf(std::uint64_t lanes, int count) noexcept
{
    const std::uint64_t digits = (lanes & 0x000F000F000F000FULL) << (16 * (4 - count));
    return std::uint32_t((digits * 0x03E80064000A0001ULL) >> 48);
}

} // namespace SmallTicketDetail

// Reads a small ticket from the 16 bytes at q; false when they do not begin
// with one.
inline bool readSmallTicket(const char *q, SmallTicket &ticket) noexcept
{
    if constexpr (std::endian::native == std::endian::little) {
        using namespace SmallTicketDetail;
        constexpr std::uint64_t Pattern = 0x6B306B306B306B30ULL;
        std::uint64_t x0;
        std::uint64_t x1;
        std::memcpy(&x0, q, sizeof x0);
        std::memcpy(&x1, q + 8, sizeof x1);
        const std::uint64_t above0 = lanesAbove9(x0 ^ Pattern);
        int count;
        std::uint32_t digits;
        if (above0) {
            count = std::countr_zero(above0) / 16;
            digits = count ? decimalOf(x0 ^ Pattern, count) : 0;
        } else {
            const std::uint64_t above1 = lanesAbove9(x1 ^ Pattern);
            count = 4 + (above1 ? std::countr_zero(above1) / 16 : 4);
            if (count > 5)
                return false;
            digits = decimalOf(x0 ^ Pattern, 4);
            if (count == 5)
                digits = digits * 10 + std::uint32_t((x1 ^ Pattern) & 0xF);
        }
        const unsigned end = unsigned((count < 4 ? x0 >> (16 * count) : x1 >> (16 * (count - 4))) & 0xFFFF);
        constexpr unsigned Passed = unsigned(PassedMark) | unsigned(TicketEnd) << 8;
        constexpr unsigned Failed = unsigned(FailedMark) | unsigned(TicketEnd) << 8;
        if (end != Passed && end != Failed)
            return false;
        ticket = {count, digits, end == Passed, 2 * count + 2};
        return true;
    } else {
        int count = 0;
        std::uint32_t digits = 0;
        while (count < 6 && unsigned(q[2 * count] - '0') < 10u && q[2 * count + 1] == NumberEnd)
            digits = digits * 10 + std::uint32_t(q[2 * count++] - '0');
        if (count > 5 || (q[2 * count] != PassedMark && q[2 * count] != FailedMark) || q[2 * count + 1] != TicketEnd)
            return false;
        ticket = {count, digits, q[2 * count] == PassedMark, 2 * count + 2};
        return true;
    }
}

} // namespace TicketPool

class TicketPoolReader
{
public:
    // What a mark ("t" or "y") does to the text of a number not yet ended:
    // the reading rules keep it for the next number end; the bonus rewrite
    // reads the pool by rules of its own, in which a mark empties it.
    enum class MarkText { Keep, Empty };
    explicit TicketPoolReader(MarkText markText = MarkText::Keep)
        : m_marksEmptyText(markText == MarkText::Empty)
    { }

    // Reads from begin until end, a NUL or LF byte, or a callback returning
    // false, and returns where it stopped. onTicket(const std::vector<int> &
    // numbers, bool passed) runs at every ticket end, onPage() at every page
    // mark. A ticket without a mark reads as passed.
    template<typename OnTicket, typename OnPage>
    const char *read(const char *begin, const char *end, OnTicket &&onTicket, OnPage &&onPage);

    // The same with page marks passed over.
    template<typename OnTicket> const char *read(const char *begin, const char *end, OnTicket &&onTicket)
    {
        return read(begin, end, onTicket, [] { return true; });
    }

    // The same with small tickets handed whole to onSmall(const
    // TicketPool::SmallTicket &), which returns whether to go on, and every
    // other ticket to onTicket: a caller that works on the small ticket's
    // digits is spared building the list of its numbers.
    template<typename OnSmall, typename OnTicket, typename OnPage>
    const char *readSmallApart(const char *begin, const char *end, OnSmall &&onSmall, OnTicket &&onTicket,
                               OnPage &&onPage);

    // Whether the reading stands inside a ticket: numbers, or the text of
    // one, read since the last ticket end.
    bool holdsTicket() const { return !m_numbers.empty() || !m_text.isEmpty(); }

private:
    NumberText m_text;
    std::vector<int> m_numbers;
    bool m_passed = true;
    bool m_marksEmptyText;
};

template<typename OnTicket, typename OnPage>
const char *TicketPoolReader::read(const char *begin, const char *end, OnTicket &&onTicket, OnPage &&onPage)
{
    const auto onSmall = [&](const TicketPool::SmallTicket &small) {
        m_numbers.resize(std::size_t(small.count));
        small.numbers(m_numbers.data());
        const bool goOn = onTicket(std::as_const(m_numbers), small.passed);
        m_numbers.clear();
        return goOn;
    };
    return readSmallApart(begin, end, onSmall, onTicket, onPage);
}

template<typename OnSmall, typename OnTicket, typename OnPage>
const char *TicketPoolReader::readSmallApart(const char *begin, const char *end, OnSmall &&onSmall, OnTicket &&onTicket,
                                             OnPage &&onPage)
{
    using namespace PoolReaderDetail;
    const auto classOf = [](const char *at) { return Classes[static_cast<unsigned char>(*at)]; };
    const auto endTicket = [&] {
        const bool goOn = onTicket(std::as_const(m_numbers), m_passed);
        m_numbers.clear();
        m_passed = true;
        return goOn;
    };
    for (const char *p = begin; p != end; ++p) {
        TicketPool::SmallTicket small;
        if (m_numbers.empty() && m_text.isEmpty() && end - p >= 16 && TicketPool::readSmallTicket(p, small)) {
            // A mark before the ticket's numbers is overridden by its own.
            m_passed = true;
            if (!onSmall(std::as_const(small)))
                return p + small.size;
            p += small.size - 1;
            continue;
        }
        if (classOf(p) == Digit && m_text.isEmpty()) {
            // Nearly every ticket is numbers of a few digits, each with its
            // end, then a mark and the ticket end: take such a run whole
            // instead of a byte at a time. Nine digits always fit an int.
            const char *q = p;
            while (q != end && classOf(q) == Digit) {
                const char *const number = q;
                int value = 0;
                while (q != end && q - number < 9 && classOf(q) == Digit)
                    value = value * 10 + (*q++ - '0');
                if (q == end || classOf(q) != EndOfNumber) {
                    q = number;
                    break;
                }
                m_numbers.push_back(value);
                ++q;
            }
            if (end - q >= 2 && (*q == TicketPool::PassedMark || *q == TicketPool::FailedMark)
                && q[1] == TicketPool::TicketEnd) {
                m_passed = *q == TicketPool::PassedMark;
                if (!endTicket())
                    return q + 2;
                q += 2;
            }
            if (q != p) {
                p = q - 1;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(*p);
        switch (Classes[c]) {
        case Digit:
            m_text.addDigit(c - '0');
            break;
        case Other:
            m_text.add(c);
            break;
        case EndOfNumber:
            m_numbers.push_back(m_text.take());
            break;
        case Passed:
        case Failed:
            m_passed = Classes[c] == Passed;
            if (m_marksEmptyText)
                m_text = NumberText();
            break;
        case EndOfTicket:
            // The text of an unfinished number carries over, as the rules say.
            if (!endTicket())
                return p + 1;
            break;
        case Page:
            if (!onPage())
                return p + 1;
            break;
        default:
            return p;
        }
    }
    return end;
}

// Reads the whole pool ticket by ticket, as TicketPoolReader reads it, from
// blocks read into memory that is used again and again: cheaper than mapping
// the file, whose every page costs a fault at its first touch. Throws
// Exception when the file cannot be read.
template<typename OnTicket> void readTicketPool(TicketPoolBlocks &blocks, OnTicket &&onTicket)
{
    TicketPoolReader reader;
    PoolBlock block;
    // A stop at a block's last ticket returns the block's end, as going on
    // does: the callback's answer tells them apart.
    bool goOn = true;
    const auto ticket = [&](const std::vector<int> &numbers, bool passed) { return goOn = onTicket(numbers, passed); };
    // One reader for every block: its reading goes on from block to block.
    while (goOn && blocks.next(block)) {
        if (reader.read(block.begin(), block.end(), ticket) != block.end())
            break;
    }
}

// The same with small tickets handed whole to onSmall, as
// TicketPoolReader::readSmallApart hands them, and marks treating an unended
// number's text as markText says.
template<typename OnSmall, typename OnTicket>
void readTicketPool(TicketPoolBlocks &blocks, OnSmall &&onSmall, OnTicket &&onTicket,
                    TicketPoolReader::MarkText markText = TicketPoolReader::MarkText::Keep)
{
    TicketPoolReader reader(markText);
    PoolBlock block;
    bool goOn = true;
    const auto small = [&](const TicketPool::SmallTicket &ticket) { return goOn = onSmall(ticket); };
    const auto ticket = [&](const std::vector<int> &numbers, bool passed) { return goOn = onTicket(numbers, passed); };
    while (goOn && blocks.next(block)) {
        if (reader.readSmallApart(block.begin(), block.end(), small, ticket, [] { return true; }) != block.end())
            break;
    }
}
