// Writing the ticket pool file: TicketPoolWriter writes tickets in the pool's
// byte format, puts a page mark after every 100th ticket and after a shorter
// last page, and replaces the pool whole when committed. Every routine that
// writes the pool writes it through this.
#pragma once

#include "U_OutputFile.h"
#include "U_PoolFormat.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <span>

class TicketPoolWriter
{
public:
    // Throws Exception when the new file cannot be made.
    explicit TicketPoolWriter(const QString &fileName);

    // A number of a ticket, in decimal without leading zeros.
    void writeNumber(int value)
    {
        m_out.putNumber(value);
        m_out.put(TicketPool::NumberEnd);
    }

    // A number written as the text given. Throws Exception when the text holds
    // a byte that would read back as structure instead of as the number.
    void writeNumberText(QByteArrayView text);

    // Ends the ticket whose numbers were written.
    void endTicket(bool passed) { m_out.release(putTicketEnd(m_out.claim(MaxTicketEndSize), passed, m_onPage)); }

    // A ticket's end put at `at` in memory: its mark, the ticket end and,
    // after a page's last ticket, the page mark. onPage counts the tickets of
    // the page before it and is moved on. Returns the end of what it put.
    static constexpr int MaxTicketEndSize = 3;
    static char *putTicketEnd(char *at, bool passed, int &onPage) noexcept
    {
        *at++ = passed ? TicketPool::PassedMark : TicketPool::FailedMark;
        *at++ = TicketPool::TicketEnd;
        if (++onPage == TicketPool::TicketsPerPage) {
            *at++ = TicketPool::PageMark;
            onPage = 0;
        }
        return at;
    }

    // How many tickets of the current page were written.
    int ticketsOnPage() const { return m_onPage; }

    // Whole tickets formatted in memory, their ends put with putTicketEnd
    // from ticketsOnPage(), which is then onPageAfter.
    void writeFormattedTickets(QByteArrayView bytes, int onPageAfter)
    {
        m_out.put(bytes);
        m_onPage = onPageAfter;
    }

    // A ticket of numbers 0 to 9, of a size known when compiled.
    template<std::size_t Count> void writeDigits(const std::array<int, Count> &digits, bool passed)
    {
        char *at = m_out.claim(2 * Count + MaxTicketEndSize);
        for (std::size_t i = 0; i < Count; ++i) {
            at[2 * i] = char('0' + digits[i]);
            at[2 * i + 1] = TicketPool::NumberEnd;
        }
        m_out.release(putTicketEnd(at + 2 * Count, passed, m_onPage));
    }

    void writeTicket(std::span<const int> numbers, bool passed)
    {
        // One claim for the whole ticket, as long as it is not a giant one.
        if (numbers.size() > 1000) {
            for (const int number : numbers)
                writeNumber(number);
            endTicket(passed);
            return;
        }
        char *at = m_out.claim(qsizetype(numbers.size()) * (OutputFile::MaxNumberSize + 1) + 3);
        for (const int number : numbers) {
            at = OutputFile::putNumberAt(at, number);
            *at++ = TicketPool::NumberEnd;
        }
        m_out.release(putTicketEnd(at, passed, m_onPage));
    }

    // Closes the last page and replaces the pool; a pool without tickets is a
    // file of zero bytes. Throws Exception on failure, leaving the old pool.
    void commit();

private:
    OutputFile m_out;
    int m_onPage = 0;
};
