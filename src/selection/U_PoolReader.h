// Reading the ticket pool file: TicketPoolReader walks the bytes of a mapped
// pool by the reading rules and hands every ticket to the caller, one at a
// time; mapTicketPool opens the file for one reading. Every routine that
// reads the pool, here and in the other subsystems, reads it through these.
#pragma once

#include "FileMapping.h"
#include "U_PoolFormat.h"

#include <QString>

#include <array>
#include <cstdint>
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

class TicketPoolReader
{
public:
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

private:
    NumberText m_text;
    std::vector<int> m_numbers;
    bool m_passed = true;
};

template<typename OnTicket, typename OnPage>
const char *TicketPoolReader::read(const char *begin, const char *end, OnTicket &&onTicket, OnPage &&onPage)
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
            m_passed = true;
            break;
        case Failed:
            m_passed = false;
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
