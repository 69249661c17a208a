// The operations on the ticket pool file: the generator of every combination
// of the digits chosen per position, the import and export of tickets as text
// lines, and the rewrites (append a ticket, delete one, sort each ticket's
// numbers, keep only the passed or only the failed tickets). Each reads the
// pool once, ticket by ticket, and replaces it whole: a failure leaves the
// old pool as it was and is raised as Exception.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Writes the pool anew with every combination of one text of each list,
// list 1 outermost, for 3 or 4 positions; any other count gives an empty pool.
void BuildPositionTickets(int positions, const QStringList &list1, const QStringList &list2, const QStringList &list3,
                          const QStringList &list4, const QString &fileName);

// Writes the pool anew with one passed ticket per line of the source, every
// character of the line but blanks becoming one number. The source is read
// whole first; when it cannot be read, or a line holds a character that the
// pool's format reserves, the pool stays as it was.
void ImportTicketsFromText(const QString &sourceFile, const QString &fileName);

// The same from lines held in memory, each one line of the source.
void ImportTicketsFromLines(const QStringList &lines, const QString &fileName);

// Writes every ticket of the pool as one line of its numbers, each followed
// by a blank, ended by CR LF.
void ExportTicketsToText(const QString &fileName, const QString &targetFile);

// Adds one passed ticket at the end of the pool; a missing or empty pool is
// refused as one that cannot be read.
void AppendTicket(const QString &fileName, const std::vector<int> &numbers);

// Removes the ticket at that place of the pool, counted from 1; any other
// number removes nothing.
void DeleteTicket(const QString &fileName, int ticketNumber);

// Puts every ticket's numbers in ascending order; without allNumbers the
// last number of each ticket stays last.
void SortTicketNumbers(const QString &fileName, bool allNumbers);

// Keeps only the passed tickets.
void DeleteXTagTickets(const QString &fileName);

// Keeps only the failed tickets, which become passed.
void DeleteBlankTagTickets(const QString &fileName);

// The text without its blanks; tabs and every other character stay.
QString RemoveSpaces(const QString &text);
