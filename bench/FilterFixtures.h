// Filter rows of every kind, compiled as a run would compile them, and
// tickets of four digits and one bonus number, for the filtering benchmarks.
#pragma once

#include "U_FilterCompile.h"

#include <QStringList>

#include <random>
#include <vector>

namespace bench {

// Hands compileFilterRow seven texts: the type, the tag as a number, the caption, the condition
// and the memo, then the same two trailing texts for every row. It returns only the compiled
// record and drops the rest of the CompiledRow.
inline TFilters_Structure compiled(const char *type, int tag, const QString &caption, const QString &condition,
                                   const QString &memo = {})
{
    const CompiledRow row = compileFilterRow({QString::fromLatin1(type), QString::number(tag), caption, condition, memo,
                                              QStringLiteral("1 2 3 4"), QStringLiteral("1")});
    return row.record;
}

// The 26 base filters with conditions like the default ones.
inline std::vector<TFilters_Structure> baseFilters()
{
    std::vector<TFilters_Structure> filters;
    // The 21 ranges are indexed by tag - 1, so tags 1 to 21 get them in order. With tag 45 and
    // tags 41 to 44, that makes the 26 filters.
    const char *ranges[] = {"1-3", "1-3", "1-3", "1-3", "0-2", "10-26", "2-6", "10-26", "2-4", "0-2", "0-1",
                            "0-2", "0-2", "0-4", "5-9", "3-9", "2-7",   "0-3", "1-3",   "2-6", "0-2"};
    for (int tag = 1; tag <= 21; ++tag)
        filters.push_back(compiled("1", tag, QStringLiteral("Base"), QString::fromLatin1(ranges[tag - 1])));
    // Tag 45 goes in before tags 41 to 44, so the vector is not in tag order.
    filters.push_back(compiled("1", 45, QStringLiteral("Different"), QStringLiteral("2-4")));
    for (int tag = 41; tag <= 44; ++tag)
        filters.push_back(compiled("1", tag, QStringLiteral("Place"), QStringLiteral("0 1 2 3 5 7 9")));
    return filters;
}

// The 18 complex filters, 5 to 10 entries each, the history listing 5,000 drawings.
inline std::vector<TFilters_Structure> complexFilters()
{
    std::vector<TFilters_Structure> filters;
    // Builds three type-2 rows with tags 22, 23 and 24. Each memo has the five heads of its kind,
    // each followed by "[1 2 3 4 ][0-20]|", and ends in "$13-5".
    const char *subKinds[3][5]
        = {{"Odd", "Even", "High", "Low", "Prime"},
           {"Number Sum", "High Numbers Sum", "Low Numbers Sum", "Odd Numbers Sum", "Prime Sum"},
           {"Successive", "Successive Groups", "Odd Successive", "Even Successive", "Successive 2"}};
    for (int kind = 0; kind < 3; ++kind) {
        QString memo;
        for (const char *head : subKinds[kind])
            memo += QLatin1String(head) + QStringLiteral("[1 2 3 4 ][0-20]|");
        filters.push_back(
            compiled("2", 22 + kind, QStringLiteral("Adv"), QStringLiteral("......"), memo + QStringLiteral("$13-5")));
    }
    // Repeats numbers with "[1 2 3 4 ][0-2]|" the given number of times and ends with "$1OR". For
    // example, groups(2, "01 05 07") gives "01 05 07[1 2 3 4 ][0-2]|01 05 07[1 2 3 4 ][0-2]|$1OR".
    auto groups = [](int entries, const char *numbers) {
        QString memo;
        for (int i = 0; i < entries; ++i)
            memo += QLatin1String(numbers) + QStringLiteral("[1 2 3 4 ][0-2]|");
        return memo + QStringLiteral("$1OR");
    };
    filters.push_back(compiled("3", 25, QStringLiteral("Range Filter"), QStringLiteral("......"), groups(5, "0-4")));
    filters.push_back(
        compiled("3", 26, QStringLiteral("Number Groups Filter"), QStringLiteral("......"), groups(8, "1 3 5")));
    QString contain;
    // Six entries, "0[1 2 3 4 ]|" through "5[1 2 3 4 ]|".
    for (int i = 0; i < 6; ++i)
        contain += QStringLiteral("%1[1 2 3 4 ]|").arg(i);
    filters.push_back(compiled("3", 27, QStringLiteral("Must Contain the Numbers"), QStringLiteral("......"),
                               contain + QStringLiteral("$1OR")));
    QString locked;
    // Ten entries, "00[1 2 3][1 2 3 4 ][0-1]|" through "09[1 2 3][1 2 3 4 ][0-1]|", joined under
    // "$1AND" instead of "$1OR".
    for (int i = 0; i < 10; ++i)
        locked += QStringLiteral("0%1[1 2 3][1 2 3 4 ][0-1]|").arg(i);
    filters.push_back(compiled("3", 28, QStringLiteral("Locked Numbers"), QStringLiteral("......"),
                               locked + QStringLiteral("$1AND")));
    // Eight rows with tags 29 to 36, captioned "Divided by 3" through "Divided by 10".
    for (int tag = 29; tag <= 36; ++tag)
        filters.push_back(compiled("3", tag, QStringLiteral("Divided by %1").arg(tag - 26), QStringLiteral("......"),
                                   groups(6, "0 3 6 9")));
    filters.push_back(
        compiled("3", 37, QStringLiteral("Multiple Filter"), QStringLiteral("......"), groups(7, "2 4 6 8")));
    filters.push_back(
        compiled("3", 39, QStringLiteral("Hot-Cold Filter"), QStringLiteral("......"), groups(2, "01 05 07")));
    // The fixed seed makes the 5,000 history entries the same on every run. Each entry is four
    // digits from 0 to 9 closed by '|', and the memo ends with "1 2 3 4" and no bar. Tag 38 goes
    // in last, after 39, which gives 18 rows in all.
    std::mt19937 random(38);
    QString history;
    for (int i = 0; i < 5000; ++i)
        history += QStringLiteral("%1 %2 %3 %4|")
                       .arg(random() % 10)
                       .arg(random() % 10)
                       .arg(random() % 10)
                       .arg(random() % 10);
    filters.push_back(compiled("3", 38, QStringLiteral("Delete History Drawings"), QStringLiteral("......"),
                               history + QStringLiteral("1 2 3 4")));
    return filters;
}

// Tickets of four digits and one bonus number, or of as many digits as asked.
inline std::vector<std::vector<int>> tickets(int count, int numbers = 5)
{
    // The fixed seed means equal arguments always give the same tickets. Every value, the fifth
    // one too, is random() % 10, so it lies from 0 to 9.
    std::mt19937 random(2026);
    std::vector<std::vector<int>> all(std::size_t(count), std::vector<int>(std::size_t(numbers), 0));
    for (auto &ticket : all) {
        for (int &n : ticket)
            n = int(random() % 10);
    }
    return all;
}

// The same tickets as a pool file's bytes, every ticket passed, with its page marks.
inline QByteArray poolBytes(const std::vector<std::vector<int>> &tickets)
{
    QByteArray bytes;
    // Thirteen bytes cover a five-number ticket: five digits with their 'k' make 10, then "tw" and
    // at most one 'p'.
    bytes.reserve(qsizetype(tickets.size()) * 13);
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        for (const int n : tickets[i]) {
            bytes += char('0' + n);
            bytes += 'k';
        }
        bytes += "tw";
        // A 'p' follows every hundredth ticket and the last one. For 250 tickets that means after
        // the 100th, the 200th and the 250th. No tickets give an empty array.
        if ((i + 1) % 100 == 0 || i + 1 == tickets.size())
            bytes += 'p';
    }
    return bytes;
}

} // namespace bench
