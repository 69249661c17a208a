// The winning check: every ticket of the pool, passed and failed alike, is
// compared with the numbers of a drawing, and the tickets whose count of
// matches passes the chosen comparison become the rows of table CheckWinning.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class DataConnection;

struct WinningCheck
{
    std::vector<int> drawing; // the numbers checked against, as written, duplicates kept
    int comparison = 2; // index of ">", "<", "=", ">=", "<="
    int matches = 0; // what the count of matches is compared with
    int positions = 4; // numbers per drawing of the lottery
    int bonusCount = 0; // its extra positions; above 0 the result column adds the bonus figure
};

// One for every number of the drawing, in turn, that the ticket holds: a
// number the drawing lists twice counts twice, one the ticket holds twice
// counts once.
int CountMatches(std::span<const int> drawing, std::span<const int> ticket);

// The same over the numbers past the lottery's positions, of the drawing and
// of the ticket: the bonus numbers each holds.
int CountBonusMatches(std::span<const int> drawing, std::span<const int> ticket, int positions);

// Whether the count passes the comparison (index as in WinningCheck) with n;
// an unknown index passes nothing.
bool PassesComparison(int comparison, int count, int n);

// Checks the pool: replaces the rows of CheckWinning, in one transaction, with
// one row per kept ticket in pool order (the row's running number, the
// ticket's place in the pool, its numbers each followed by a blank, and its
// count of matches, with " + " and the bonus figure when the lottery has
// bonus positions). Returns the rows written, or nothing, having changed
// nothing, for a missing or empty pool. Throws Exception ("File error!") when
// the pool cannot be read, and Exception for a database failure, the table
// then left as it was. onStart runs once the pool is open, before the table
// changes; onTicket(tickets read so far) after every ticket.
std::optional<int> CheckWinningTickets(DataConnection &connection, const QString &poolFile, const WinningCheck &check,
                                       const std::function<void()> &onStart = {},
                                       const std::function<void(int)> &onTicket = {});
