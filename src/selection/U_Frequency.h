// How often numbers occur: the record of a number with its count, the count
// of every number from 1 to 80 over the ticket pool, and the sort that orders
// such records by count, highest first.
#pragma once

#include <QString>

#include <array>

struct FrequencyPair
{
    int Count;
    int Number;
};

// Record i gets the number i + 1 and how often it occurs in the pool's
// tickets (without each ticket's last number when skipLastNumber is set);
// then the records are sorted by SortFrequencyDesc. A pool that cannot be
// read leaves every count 0 and reports nothing.
void CountNumbersFrequency(const QString &fileName, std::array<FrequencyPair, 80> &pairs, bool skipLastNumber);

// Orders the n records by Count, highest first; equal counts keep their order.
void SortFrequencyDesc(FrequencyPair *pairs, int n);
