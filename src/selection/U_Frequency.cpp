/*
 * Counts how often each number from 1 to 80 occurs in a mapped ticket pool file, reading the
 * tickets through TicketPoolReader. The records are then sorted by count with a stable sort.
 */
#include "U_Frequency.h"

#include "U_PoolReader.h"

#include <algorithm>

void CountNumbersFrequency(const QString &fileName, std::array<FrequencyPair, 80> &pairs, bool skipLastNumber)
{
    // The records are filled first, so a file that cannot be mapped leaves every count at 0 and
    // the records in number order, unsorted.
    for (int i = 0; i < int(pairs.size()); ++i)
        pairs[i] = {0, i + 1};
    FileMapping pool(fileName);
    if (!pool.isMapped())
        return;
    TicketPoolReader().read(pool.data(), pool.data() + pool.size(), [&](const std::vector<int> &numbers, bool) {
        // Skipping drops each ticket's last number, so {3, 17, 42} counts only 3 and 17. Numbers
        // outside 1 to 80 are ignored.
        const size_t counted = skipLastNumber && !numbers.empty() ? numbers.size() - 1 : numbers.size();
        for (size_t i = 0; i < counted; ++i) {
            const int number = numbers[i];
            if (number >= 1 && number <= int(pairs.size()))
                ++pairs[number - 1].Count;
        }
        return true;
    });
    pool.close();
    SortFrequencyDesc(pairs.data(), int(pairs.size()));
}

void SortFrequencyDesc(FrequencyPair *pairs, int n)
{
    // The sort is stable, so records with equal counts stay in number order.
    if (n > 1)
        std::stable_sort(pairs, pairs + n,
                         [](const FrequencyPair &a, const FrequencyPair &b) { return a.Count > b.Count; });
}
