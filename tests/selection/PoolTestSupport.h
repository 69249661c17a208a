// Helpers of the pool tests: tickets as plain values, the bytes a pool of
// such tickets must have (written here by hand, apart from the program's
// writer), and reading a pool file back into tickets.
#pragma once

#include "Exception.h"
#include "U_PoolReader.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <ostream>
#include <vector>

struct Ticket
{
    std::vector<int> numbers;
    bool passed = true;
    bool operator==(const Ticket &) const = default;
};

inline void PrintTo(const Ticket &ticket, std::ostream *out)
{
    *out << '{';
    for (const int n : ticket.numbers)
        *out << n << ' ';
    *out << (ticket.passed ? "passed}" : "failed}");
}

// Ticket i (from 0) holds the digits of i, four places, and every third fails.
inline std::vector<Ticket> numberedTickets(int count)
{
    std::vector<Ticket> tickets;
    for (int i = 0; i < count; ++i)
        tickets.push_back({{i / 1000 % 10, i / 100 % 10, i / 10 % 10, i % 10}, i % 3 != 2});
    return tickets;
}

inline QByteArray poolBytes(const std::vector<Ticket> &tickets)
{
    QByteArray bytes;
    int onPage = 0;
    for (const Ticket &ticket : tickets) {
        for (const int n : ticket.numbers)
            bytes += QByteArray::number(n) + 'k';
        bytes += ticket.passed ? "tw" : "yw";
        if (++onPage == 100) {
            bytes += 'p';
            onPage = 0;
        }
    }
    if (onPage > 0)
        bytes += 'p';
    return bytes;
}

inline std::vector<Ticket> readTickets(const QString &fileName)
{
    std::vector<Ticket> tickets;
    FileMapping pool;
    if (mapTicketPool(pool, fileName, QStringLiteral("unreadable"))) {
        TicketPoolReader().read(pool.data(), pool.data() + pool.size(), [&](const std::vector<int> &n, bool passed) {
            tickets.push_back({n, passed});
            return true;
        });
    }
    return tickets;
}
