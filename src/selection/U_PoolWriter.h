// Writing the ticket pool file: TicketPoolWriter writes tickets in the pool's
// byte format, puts a page mark after every 100th ticket and after a shorter
// last page, and replaces the pool whole when committed. Every routine that
// writes the pool writes it through this.
#pragma once

#include "U_OutputFile.h"
#include "U_PoolFormat.h"

#include <QByteArrayView>
#include <QString>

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

    // A byte of a ticket's numbers as it stands in the pool being rewritten,
    // number ends included: a rewrite that keeps every number's text as it was.
    void copyNumberByte(char c) { m_out.put(c); }

    // Ends the ticket whose numbers were written.
    void endTicket(bool passed)
    {
        m_out.put(passed ? TicketPool::PassedMark : TicketPool::FailedMark);
        m_out.put(TicketPool::TicketEnd);
        if (++m_onPage == TicketPool::TicketsPerPage) {
            m_out.put(TicketPool::PageMark);
            m_onPage = 0;
        }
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
        *at++ = passed ? TicketPool::PassedMark : TicketPool::FailedMark;
        *at++ = TicketPool::TicketEnd;
        if (++m_onPage == TicketPool::TicketsPerPage) {
            *at++ = TicketPool::PageMark;
            m_onPage = 0;
        }
        m_out.release(at);
    }

    // Closes the last page and replaces the pool; a pool without tickets is a
    // file of zero bytes. Throws Exception on failure, leaving the old pool.
    void commit();

private:
    OutputFile m_out;
    int m_onPage = 0;
};
