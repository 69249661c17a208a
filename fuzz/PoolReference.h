// The reading rules of the ticket pool (U_PoolFormat.h, U_PoolReader.h),
// followed one byte at a time with nothing clever, for the fuzz targets to
// hold the program's readers against.
#pragma once

#include "FuzzSupport.h"

#include <QByteArrayView>

#include <cstdint>
#include <string>
#include <vector>

struct PoolTicket
{
    std::vector<int> numbers;
    bool passed = true;
    bool operator==(const PoolTicket &) const = default;
};

// A ticket end or a page mark, in the order read.
struct PoolEvent
{
    bool page = false;
    PoolTicket ticket;
    bool operator==(const PoolEvent &) const = default;
};

inline QString dump(const PoolTicket &ticket)
{
    return dump(std::span<const int>(ticket.numbers)) + (ticket.passed ? u't' : u'y');
}

inline QString dump(const std::vector<PoolEvent> &events)
{
    QStringList shown;
    for (std::size_t i = 0; i < events.size() && i < 30; ++i)
        shown.append(events[i].page ? QStringLiteral("p") : dump(events[i].ticket));
    return u'[' + shown.join(u' ') + (events.size() > 30 ? QStringLiteral(" ...]") : QStringLiteral("]"));
}

// atol on the bytes of one number text: leading tabs, vertical tabs and form
// feeds skipped, a sign, digits up to the first other byte, 0 without
// digits, values beyond the int range held at its nearest end.
inline int atolValue(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == '\t' || text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min<std::int64_t>(magnitude * 10 + (text[i] - '0'), std::int64_t(1) << 40);
    if (negative)
        return int(-std::min<std::int64_t>(magnitude, std::int64_t(1) << 31));
    return int(std::min<std::int64_t>(magnitude, INT32_MAX));
}

class ReferencePoolReader
{
public:
    // Reads like TicketPoolReader::read: stop(event) returning true ends the
    // reading just after that event. Returns the offset where it stopped.
    template<typename Stop> qsizetype read(QByteArrayView bytes, std::vector<PoolEvent> &events, Stop stop)
    {
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            switch (c) {
            case '\0':
            case '\n':
                return i;
            case 'k':
            case ' ':
            case '\r':
                m_numbers.push_back(atolValue(m_text));
                m_text.clear();
                break;
            case 't':
                m_passed = true;
                break;
            case 'y':
                m_passed = false;
                break;
            case 'w':
                // The number text goes on into the next ticket.
                events.push_back({false, {m_numbers, m_passed}});
                m_numbers.clear();
                m_passed = true;
                if (stop(events.back()))
                    return i + 1;
                break;
            case 'p':
                events.push_back({true, {}});
                if (stop(events.back()))
                    return i + 1;
                break;
            default:
                m_text += c;
                break;
            }
        }
        return bytes.size();
    }

    qsizetype read(QByteArrayView bytes, std::vector<PoolEvent> &events)
    {
        return read(bytes, events, [](const PoolEvent &) { return false; });
    }

    // Numbers, or the text of one, read since the last ticket end: the
    // blanks that atol skips before a number make no text yet.
    bool holdsTicket() const { return !m_numbers.empty() || m_text.find_first_not_of("\t\v\f") != std::string::npos; }

private:
    std::string m_text;
    std::vector<int> m_numbers;
    bool m_passed = true;
};

// The tickets of a whole reading.
inline std::vector<PoolTicket> referenceTickets(QByteArrayView bytes)
{
    std::vector<PoolEvent> events;
    ReferencePoolReader().read(bytes, events);
    std::vector<PoolTicket> tickets;
    for (const PoolEvent &event : events) {
        if (!event.page)
            tickets.push_back(event.ticket);
    }
    return tickets;
}
