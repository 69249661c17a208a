/*
 * Checks every ticket of the pool against a drawing and records in table CheckWinning the tickets
 * whose match count passes the chosen comparison. CheckWinningTickets maps the pool, then, inside
 * one transaction, clears the table and inserts one row per kept ticket. The match count comes
 * from CountMatches, the bonus count from CountBonusMatches, and the comparison from
 * PassesComparison.
 */
#include "U_WinningCheck.h"

#include "DataQuery.h"
#include "Exception.h"
#include "FileMapping.h"
#include "U_PoolReader.h"

#include <QSqlQuery>

#include <algorithm>
#include <charconv>

namespace {

// Messages of the check, as the user sees them.
const QString FileError = QStringLiteral("File error!");

// The numbers, each in decimal and followed by one blank.
QString ticketText(const std::vector<int> &numbers)
{
    // Twelve bytes hold any int in decimal, at most eleven characters with the sign, plus the
    // following blank.
    constexpr std::size_t MaxNumberBytes = 12;
    std::vector<char> text(numbers.size() * MaxNumberBytes + 1);
    char *at = text.data();
    for (const int number : numbers) {
        at = std::to_chars(at, at + MaxNumberBytes, number).ptr;
        *at++ = ' ';
    }
    return QString::fromLatin1(text.data(), at - text.data());
}

} // namespace

int CountMatches(std::span<const int> drawing, std::span<const int> ticket)
{
    int count = 0;
    // Each drawing number found anywhere in the ticket counts once, so a number repeated in the
    // drawing counts again each time.
    for (const int number : drawing) {
        if (std::find(ticket.begin(), ticket.end(), number) != ticket.end())
            ++count;
    }
    return count;
}

int CountBonusMatches(std::span<const int> drawing, std::span<const int> ticket, int positions)
{
    const auto past = [positions](std::span<const int> numbers) {
        // A negative position, or one at or past the end, leaves nothing to compare, giving 0
        // bonus matches.
        return positions >= 0 && std::size_t(positions) < numbers.size() ? numbers.subspan(std::size_t(positions))
                                                                         : std::span<const int>();
    };
    return CountMatches(past(drawing), past(ticket));
}

bool PassesComparison(int comparison, int count, int n)
{
    // Codes 0 to 4 mean more than, less than, equal to, at least and at most n; any other code
    // keeps no ticket.
    switch (comparison) {
    case 0:
        return count > n;
    case 1:
        return count < n;
    case 2:
        return count == n;
    case 3:
        return count >= n;
    case 4:
        return count <= n;
    default:
        return false;
    }
}

std::optional<int> CheckWinningTickets(DataConnection &connection, const QString &poolFile, const WinningCheck &check,
                                       const std::function<void()> &onStart, const std::function<void(int)> &onTicket)
{
    FileMapping mapping;
    // When mapTicketPool reports failure the result is nullopt; onStart is not called and the
    // table keeps its rows.
    if (!mapTicketPool(mapping, poolFile, FileError))
        return std::nullopt;
    if (onStart)
        onStart();
    int kept = 0;
    connection.inTransaction([&] {
        QSqlQuery query(connection.database());
        if (!query.exec(QStringLiteral("delete from CheckWinning")))
            connection.throwError(query.lastError());
        // The table's columns are taken by position.
        if (!query.prepare(QStringLiteral("insert into CheckWinning values (?, ?, ?, ?)")))
            connection.throwError(query.lastError());
        int tickets = 0;
        TicketPoolReader reader;
        reader.read(mapping.data(), mapping.data() + mapping.size(), [&](const std::vector<int> &numbers, bool) {
            // tickets is the ticket's place in the pool, counting failed tickets too, while kept
            // numbers only the stored rows.
            ++tickets;
            if (onTicket)
                onTicket(tickets);
            const int matches = CountMatches(check.drawing, numbers);
            if (!PassesComparison(check.comparison, matches, check.matches))
                return true;
            ++kept;
            QString matched = QString::number(matches);
            // With bonus numbers the text becomes e.g. "3 + 1": main matches, then matches past
            // the positions.
            if (check.bonusCount > 0)
                matched += QStringLiteral(" + ")
                    + QString::number(CountBonusMatches(check.drawing, numbers, check.positions));
            query.bindValue(0, QString::number(kept));
            query.bindValue(1, QString::number(tickets));
            query.bindValue(2, ticketText(numbers));
            query.bindValue(3, matched);
            if (!query.exec())
                connection.throwError(query.lastError());
            return true;
        });
    });
    return kept;
}
