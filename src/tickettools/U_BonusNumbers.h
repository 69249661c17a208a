// Bonus numbers appended to every ticket of the pool: the combinations of a
// list of candidates, and the rewrites of the pool that end every ticket with
// candidates drawn at random or with each combination in turn. A rewrite
// reads the pool once and replaces it whole; a refused request or a pool that
// cannot be read leaves it as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The most combinations one request may append: each of them turns every
// ticket of the pool into one more ticket, and all of them are held at once.
inline constexpr qint64 MaxBonusCombinations = 1000000;

// A number as a rewrite writes it: 0 to 9 as "00" to "09", any other in its
// plain decimal digits.
QByteArray BonusNumberText(int value);

// Every choice of `count` of the candidates, by their places in the list,
// ascending, the first place turning slowest; each combination holds the
// candidates in list order, duplicates included. Empty when count is below 1
// or above the number of candidates.
std::vector<std::vector<int>> BonusCombinations(const std::vector<int> &candidates, int count);

// n! / (k! (n - k)!), or some value above cap once it passes cap.
qint64 CombinationCount(qint64 n, int k, qint64 cap);

// Throws Exception, saying why, when every combination of `count` of
// `candidates` candidates appended to every ticket of the pool would be more
// than can be written: more than MaxBonusCombinations combinations, or more
// tickets than a ticket count holds. Looks at nothing but the pool's ticket
// ends; a missing or empty pool has no tickets.
void RequireBonusCombinationsFit(const QString &poolFile, qsizetype candidates, int count);

// Rewrites the pool so that every ticket becomes one passed ticket: its own
// numbers, then `count` candidates of different values drawn one by one as
// RandomBelow draws, from the program's one sequence (a value already drawn
// for the ticket is drawn again), written in ascending order of their texts. Throws Exception before anything is read
// when the candidates hold fewer than `count` different values, and
// "Read File Error: " with the pool's path when the pool is missing, empty or
// cannot be read.
void AddRandomBonusNumbers(const QString &poolFile, const std::vector<int> &candidates, int count);

// Rewrites the pool so that every ticket becomes one passed ticket per
// combination, in list order: its own numbers, then the combination's. Fails
// on the pool as AddRandomBonusNumbers does.
void AddBonusCombinations(const QString &poolFile, const std::vector<std::vector<int>> &combinations);
