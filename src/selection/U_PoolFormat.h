// The bytes of the ticket pool file. A number is its text followed by "k"; a
// ticket is its numbers, one mark ("t" passed, "y" failed) and "w"; a "p"
// follows every 100th ticket and a shorter last page. A NUL or LF ends what a
// reader takes from the file; a blank or CR ends a number as "k" does.
#pragma once

#include <QByteArrayView>

namespace TicketPool {

inline constexpr char NumberEnd = 'k';
inline constexpr char PassedMark = 't';
inline constexpr char FailedMark = 'y';
inline constexpr char TicketEnd = 'w';
inline constexpr char PageMark = 'p';
inline constexpr int TicketsPerPage = 100;

// A byte a number text must not hold: written into the pool it would read
// back as structure (a number end, a mark, a ticket or page end, or the end
// of the readable file) instead of as part of the number.
constexpr bool isReservedByte(char c)
{
    switch (c) {
    case NumberEnd:
    case PassedMark:
    case FailedMark:
    case TicketEnd:
    case PageMark:
    case '\0':
    case '\n':
    case '\r':
    case ' ':
        return true;
    default:
        return false;
    }
}

// The place of the first reserved byte of the text, or -1.
constexpr qsizetype findReservedByte(QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isReservedByte(text[i]))
            return i;
    }
    return -1;
}

} // namespace TicketPool
