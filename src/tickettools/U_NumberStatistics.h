// The ticket number statistics: for every key of one, two or three digits,
// how many tickets of the pool hold the key's digits as adjacent numbers in
// that order, and each key's share of all hits, kept in table nsStat.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class DataConnection;

struct NumberKeyCounts
{
    int keyLength = 0; // digits per key, 1 to 3; 0 for no keys
    // By key: the key's digits read as a keyLength-digit decimal number.
    std::vector<int> counts;
    qint64 total = 0; // the sum of the counts: every (ticket, key) hit
};

// Counts the keys of the length (1 to 3; any other length gives no keys) in
// one reading of the pool: a ticket adds at most 1 to a key, however
// often it holds it; a number above 9 matches no digit. Every ticket counts,
// passed or failed. A missing or empty pool holds no ticket. Throws Exception
// when an existing pool cannot be read.
NumberKeyCounts countNumberKeys(const QString &poolFile, int keyLength);

// The key's digits separated by single blanks ("0 4 7").
QString numberKeyText(int key, int keyLength);

// The count's share of the total in percent, two decimals and "%", computed
// in single precision as the figures have always been; "0.00%" for a total of 0.
QString appearPercent(int count, qint64 total);

// Replaces the rows of table nsStat with one row per key in key order
// (RowNo from 1, Combination, AppearCount, AppearPercent), all in one
// transaction: on failure the table keeps its old rows. onRowWritten runs
// after each row. Throws Exception.
void writeNumberStatistics(DataConnection &connection, const NumberKeyCounts &counts,
                           const std::function<void()> &onRowWritten = {});
