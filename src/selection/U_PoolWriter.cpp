/*
 * Rejects number text holding a reserved byte before writing any of it; commit closes a partly
 * filled last page, then has OutputFile replace the pool.
 */
#include "U_PoolWriter.h"

#include "Exception.h"

TicketPoolWriter::TicketPoolWriter(const QString &fileName)
    : m_out(fileName)
{ }

void TicketPoolWriter::writeNumberText(QByteArrayView text)
{
    const qsizetype reserved = TicketPool::findReservedByte(text);
    if (reserved >= 0)
        throw Exception(QStringLiteral("A ticket number cannot hold the character code %1.")
                            .arg(int(static_cast<unsigned char>(text[reserved]))));
    m_out.put(text);
    m_out.put(TicketPool::NumberEnd);
}

void TicketPoolWriter::commit()
{
    // Zero means putTicketEnd already marked a full page or no ticket was written, so no extra
    // mark is added.
    if (m_onPage > 0)
        m_out.put(TicketPool::PageMark);
    m_onPage = 0;
    m_out.commit();
}
