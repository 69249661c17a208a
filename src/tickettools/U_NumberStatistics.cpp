/*
 * Counts, in one pass over the pool, how often each key of one to three digits appears as adjacent
 * numbers in the tickets, then writes one row per key into table nsStat. countNumberKeys sizes the
 * count vector for the key length and hands each ticket, small or general, to KeyCounter as a span
 * of numbers. numberKeyText and appearPercent turn each key and its count into row text inside
 * writeNumberStatistics' single transaction.
 */
#include "U_NumberStatistics.h"

#include "Convert.h"
#include "DataQuery.h"
#include "U_PoolReader.h"

#include <QSqlQuery>

#include <array>
#include <span>

namespace {

// Counts the keys that one ticket after the other holds, each key at most
// once per ticket.
class KeyCounter
{
public:
    explicit KeyCounter(NumberKeyCounts &counts)
        : m_counts(counts)
        , m_length(counts.keyLength)
        , m_lastTicket(counts.counts.size(), -1)
    { }

    void ticket(std::span<const int> numbers)
    {
        ++m_ticket;
        // With no keys (length 0) the counts vector is empty, so nothing may be indexed; the
        // ticket is still numbered so the per-ticket marks stay consistent.
        if (m_length == 0)
            return;
        // Every window of keyLength adjacent numbers is a candidate key, e.g. numbers 0 4 7 with
        // length 2 give windows 0 4 (key 4) and 4 7 (key 47).
        for (std::size_t start = 0; start + std::size_t(m_length) <= numbers.size(); ++start) {
            int key = 0;
            bool digits = true;
            for (int i = 0; i < m_length && digits; ++i) {
                const int number = numbers[start + std::size_t(i)];
                // The unsigned cast also rejects negative numbers; a window with any non-digit is
                // skipped whole, so its partly built key is never used.
                digits = unsigned(number) <= 9u;
                key = key * 10 + number;
            }
            // m_lastTicket starts at -1 and m_ticket is 1 or more here, so a key is counted at
            // most once per ticket without clearing any marks between tickets.
            if (!digits || m_lastTicket[std::size_t(key)] == m_ticket)
                continue;
            m_lastTicket[std::size_t(key)] = m_ticket;
            ++m_counts.counts[std::size_t(key)];
            ++m_counts.total;
        }
    }

private:
    NumberKeyCounts &m_counts;
    int m_length;
    // The last ticket that added to each key.
    std::vector<qint64> m_lastTicket;
    qint64 m_ticket = 0;
};

} // namespace

NumberKeyCounts countNumberKeys(const QString &poolFile, int keyLength)
{
    NumberKeyCounts counts;
    if (keyLength >= 1 && keyLength <= 3) {
        counts.keyLength = keyLength;
        // One counter per possible key, 10 to the power of keyLength.
        counts.counts.assign(keyLength == 1 ? 10 : keyLength == 2 ? 100 : 1000, 0);
    }
    KeyCounter counter(counts);
    TicketPoolBlocks blocks(poolFile, QStringLiteral("Cannot read the ticket file ") + poolFile,
                            TicketPoolBlocks::DefaultBlockBytes);
    readTicketPool(
        blocks,
        [&](const TicketPool::SmallTicket &ticket) {
            std::array<int, 8> numbers;
            ticket.numbers(numbers.data());
            // Only the first ticket.count entries of the fixed array are the ticket's numbers.
            counter.ticket(std::span<const int>(numbers.data(), std::size_t(ticket.count)));
            return true;
        },
        [&](const std::vector<int> &numbers, bool) {
            counter.ticket(numbers);
            return true;
        });
    return counts;
}

QString numberKeyText(int key, int keyLength)
{
    QString text;
    for (int i = keyLength - 1; i >= 0; --i) {
        int divisor = 1;
        for (int k = 0; k < i; ++k)
            divisor *= 10;
        if (!text.isEmpty())
            text += u' ';
        // Digits come from the most significant down, zeros kept: key 47 with length 3 gives "0 4
        // 7".
        text += QChar(u'0' + key / divisor % 10);
    }
    return text;
}

QString appearPercent(int count, qint64 total)
{
    // A share of nothing would print as "nan".
    if (total == 0)
        return QStringLiteral("0.00%");
    // Rounding through float first keeps the printed figures as single precision gives them.
    const float share = float(double(count) / double(total));
    return formatFixed(double(share) * 100.0, 2) + u'%';
}

void writeNumberStatistics(DataConnection &connection, const NumberKeyCounts &counts,
                           const std::function<void()> &onRowWritten)
{
    connection.inTransaction([&] {
        QSqlQuery query(connection.database());
        if (!query.exec(QStringLiteral("delete from nsStat")))
            connection.throwError(query.lastError());
        if (!query.prepare(QStringLiteral(
                "insert into nsStat (RowNo, Combination, AppearCount, AppearPercent) values (?, ?, ?, ?)")))
            connection.throwError(query.lastError());
        for (std::size_t key = 0; key < counts.counts.size(); ++key) {
            const int count = counts.counts[key];
            // Rows are numbered from 1 in key order, so key 0 is RowNo 1.
            query.bindValue(0, int(key) + 1);
            query.bindValue(1, numberKeyText(int(key), counts.keyLength));
            query.bindValue(2, count);
            query.bindValue(3, appearPercent(count, counts.total));
            if (!query.exec())
                connection.throwError(query.lastError());
            if (onRowWritten)
                onRowWritten();
        }
    });
}
