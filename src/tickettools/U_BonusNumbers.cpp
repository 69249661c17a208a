#include "U_BonusNumbers.h"

#include "Exception.h"
#include "FileMapping.h"
#include "U_PoolReader.h"
#include "U_PoolScan.h"
#include "U_PoolWriter.h"
#include "U_RandomSource.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstring>
#include <numeric>

namespace {

// Messages of the rewrites, as the user sees them.
const QString ReadFileError = QStringLiteral("Read File Error: ");

QString tooFewDifferentValues(int count, qsizetype different)
{
    return QStringLiteral("%1 bonus numbers of different values cannot be drawn from candidates that hold only %2 "
                          "different values. The tickets are left as they are.")
        .arg(count)
        .arg(different);
}

QString tooManyCombinations(qsizetype candidates, int count)
{
    return QStringLiteral("%1 candidates taken %2 at a time give more than %3 combinations, too many to add to "
                          "every ticket. The tickets are left as they are.")
        .arg(candidates)
        .arg(count)
        .arg(MaxBonusCombinations);
}

QString tooManyTickets(qint64 tickets, qint64 combinations)
{
    return QStringLiteral("%1 tickets with %2 combinations of bonus numbers each would make %3 tickets, more than "
                          "the %4 a ticket file can count. The tickets are left as they are.")
        .arg(tickets)
        .arg(combinations)
        .arg(tickets * combinations)
        .arg(INT_MAX);
}

// The longest number text with its "k".
constexpr qsizetype MaxNumberBytes = 12;

// Short texts are copied as whole blocks of this size, for which every text
// and every place written has room: a copy of a fixed size is a move or two,
// one of a size known only when running is a call.
constexpr qsizetype Block = 16;

char *putText(char *at, const char *text, qsizetype size)
{
    if (size <= Block)
        std::memcpy(at, text, std::size_t(Block));
    else if (size > 0)
        std::memcpy(at, text, std::size_t(size));
    return at + size;
}

char *putNumber(char *at, int value)
{
    if (unsigned(value) < 10u) {
        at[0] = '0';
        at[1] = char('0' + value);
        at += 2;
    } else {
        at = std::to_chars(at, at + MaxNumberBytes, value).ptr;
    }
    *at++ = TicketPool::NumberEnd;
    return at;
}

// Number texts with their "k", one block each.
class NumberTexts
{
public:
    void append(int value)
    {
        m_bytes.resize(m_bytes.size() + std::size_t(Block));
        char *const start = m_bytes.data() + m_bytes.size() - Block;
        m_sizes.push_back(putNumber(start, value) - start);
    }
    const char *text(int i) const { return m_bytes.data() + qsizetype(i) * Block; }
    qsizetype size(int i) const { return m_sizes[std::size_t(i)]; }
    const char *texts() const { return m_bytes.data(); }
    const qsizetype *sizes() const { return m_sizes.data(); }

private:
    std::vector<char> m_bytes;
    std::vector<qsizetype> m_sizes;
};

// The texts of the tickets of one to four numbers of one digit, by their
// digits read as one decimal number: nearly every ticket of a pick game's
// pool is one of these, and looking its text up costs less than writing it.
class SmallTicketTexts
{
public:
    static constexpr int MaxCount = 4;

    SmallTicketTexts()
    {
        int entries = 1;
        for (int count = 1; count <= MaxCount; ++count) {
            entries *= 10;
            std::vector<char> &texts = m_texts[std::size_t(count)];
            texts.resize(std::size_t(entries) * std::size_t(Block));
            for (int digits = 0; digits < entries; ++digits) {
                char *at = texts.data() + qsizetype(digits) * Block + 3 * count;
                for (int d = digits, i = 0; i < count; ++i, d /= 10) {
                    at -= 3;
                    at[0] = '0';
                    at[1] = char('0' + d % 10);
                    at[2] = TicketPool::NumberEnd;
                }
            }
        }
    }

    // count from 1 to MaxCount.
    const char *text(int count, std::uint32_t digits) const
    {
        return m_texts[std::size_t(count)].data() + qsizetype(digits) * Block;
    }

private:
    std::array<std::vector<char>, MaxCount + 1> m_texts;
};

// x % divisor for every 32-bit x, by two multiplications in place of a
// division, which would cost more than the rest of a ticket's draw (Lemire,
// Kaser and Kurz, "Faster remainder by direct computation", 2019).
class Remainder
{
public:
    explicit Remainder(std::uint32_t divisor)
        : m_factor(~std::uint64_t(0) / divisor + 1)
        , m_divisor(divisor)
    { }

    std::uint32_t of(std::uint32_t x) const
    {
        const std::uint64_t fraction = m_factor * x;
        return std::uint32_t((static_cast<unsigned __int128>(fraction) * m_divisor) >> 64);
    }

private:
    std::uint64_t m_factor;
    std::uint32_t m_divisor;
};

// New tickets formatted in memory and handed to the pool's writer in large
// pieces: a rewrite writes many tickets per old one, and the writer's calls
// per number would cost more than the formatting.
class TicketChunk
{
public:
    explicit TicketChunk(TicketPoolWriter &writer)
        : m_writer(writer)
        , m_onPage(writer.ticketsOnPage())
        , m_data(std::size_t(Capacity))
    { }

    // Room for the bytes of one ticket before its end, and a block more.
    char *claim(qsizetype size)
    {
        const qsizetype needed = size + TicketPoolWriter::MaxTicketEndSize + Block;
        if (qsizetype(m_data.size()) - m_used < needed) {
            flush();
            if (qsizetype(m_data.size()) < needed)
                m_data.resize(std::size_t(needed));
        }
        return m_data.data() + m_used;
    }

    // Ends the ticket whose bytes end at `at` as a passed one.
    void endTicket(char *at) { m_used = TicketPoolWriter::putTicketEnd(at, true, m_onPage) - m_data.data(); }

    void flush()
    {
        m_writer.writeFormattedTickets(QByteArrayView(m_data.data(), m_used), m_onPage);
        m_used = 0;
    }

private:
    static constexpr qsizetype Capacity = qsizetype(1) << 18;

    TicketPoolWriter &m_writer;
    int m_onPage;
    std::vector<char> m_data;
    qsizetype m_used = 0;
};

// Reads every ticket of the pool and has writeTickets(chunk, own, ownSize)
// write the new tickets for it, `own` being the ticket's numbers as the
// rewrite writes them, with room to read a block; then replaces the pool. The
// pool itself is read, in one pass, and no copy of it is made: a copy left
// behind by a failure would be taken for the pool by the next run.
template<typename WriteTickets> void rewriteWithBonus(const QString &poolFile, WriteTickets &&writeTickets)
{
    const QString failMessage = ReadFileError + poolFile;
    TicketPoolBlocks blocks(poolFile, failMessage, TicketPoolBlocks::DefaultBlockBytes);
    if (blocks.size() == 0)
        throw Exception(failMessage);
    TicketPoolWriter writer(poolFile);
    TicketChunk out(writer);
    const SmallTicketTexts smallTexts;
    std::vector<char> own;
    const auto writeOwn = [&](const auto &numbers, qsizetype count) {
        own.resize(std::size_t(count * MaxNumberBytes + Block));
        char *at = own.data();
        for (qsizetype i = 0; i < count; ++i)
            at = putNumber(at, numbers[std::size_t(i)]);
        writeTickets(out, own.data(), qsizetype(at - own.data()));
    };
    readTicketPool(
        blocks,
        [&](const TicketPool::SmallTicket &ticket) {
            if (ticket.count >= 1 && ticket.count <= SmallTicketTexts::MaxCount) {
                writeTickets(out, smallTexts.text(ticket.count, ticket.digits), qsizetype(3 * ticket.count));
            } else {
                std::array<int, 8> numbers;
                ticket.numbers(numbers.data());
                writeOwn(numbers, ticket.count);
            }
            return true;
        },
        [&](const std::vector<int> &numbers, bool) {
            writeOwn(numbers, qsizetype(numbers.size()));
            return true;
        },
        // A mark empties the text of a number not yet ended: "5k12tw" is the ticket 5 alone.
        TicketPoolReader::MarkText::Empty);
    out.flush();
    writer.commit();
}

} // namespace

QByteArray BonusNumberText(int value)
{
    char text[MaxNumberBytes];
    return QByteArray(text, putNumber(text, value) - text - 1);
}

std::vector<std::vector<int>> BonusCombinations(const std::vector<int> &candidates, int count)
{
    std::vector<std::vector<int>> combinations;
    const int n = int(candidates.size());
    if (count < 1 || count > n)
        return combinations;
    combinations.reserve(std::size_t(CombinationCount(n, count, MaxBonusCombinations)));
    // The places of the current choice; place j runs up to n - count + j.
    std::vector<int> at(static_cast<std::size_t>(count));
    std::iota(at.begin(), at.end(), 0);
    for (;;) {
        std::vector<int> &combination = combinations.emplace_back(std::size_t(count));
        for (int j = 0; j < count; ++j)
            combination[std::size_t(j)] = candidates[std::size_t(at[std::size_t(j)])];
        int j = count - 1;
        while (j >= 0 && at[std::size_t(j)] == n - count + j)
            --j;
        if (j < 0)
            break;
        ++at[std::size_t(j)];
        for (int next = j + 1; next < count; ++next)
            at[std::size_t(next)] = at[std::size_t(next - 1)] + 1;
    }
    return combinations;
}

qint64 CombinationCount(qint64 n, int k, qint64 cap)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    const qint64 smaller = std::min<qint64>(k, n - k);
    // Each step is C(n - smaller + i, i), a whole number, and stays small
    // enough for 128 bits while it is at most cap.
    using Wide = unsigned __int128;
    Wide count = 1;
    for (qint64 i = 1; i <= smaller; ++i) {
        count = count * Wide(n - smaller + i) / Wide(i);
        if (count > Wide(cap))
            return cap + 1;
    }
    return qint64(count);
}

void RequireBonusCombinationsFit(const QString &poolFile, qsizetype candidates, int count)
{
    const qint64 combinations = CombinationCount(candidates, count, MaxBonusCombinations);
    if (combinations > MaxBonusCombinations)
        throw Exception(tooManyCombinations(candidates, count));
    FileMapping mapping;
    if (!mapTicketPool(mapping, poolFile, ReadFileError + poolFile))
        return;
    // A reading ends at the first NUL or LF: what follows is not rewritten.
    const char *const begin = mapping.data();
    const char *end = begin + mapping.size();
    for (const char stop : {'\0', '\n'}) {
        if (const void *found = std::memchr(begin, stop, std::size_t(end - begin)))
            end = static_cast<const char *>(found);
    }
    const qint64 tickets = countTicketEnds(begin, end - begin);
    if (tickets * combinations > INT_MAX)
        throw Exception(tooManyTickets(tickets, combinations));
}

void AddRandomBonusNumbers(const QString &poolFile, const std::vector<int> &candidates, int count)
{
    count = std::max(count, 0);
    std::vector<int> sorted = candidates;
    std::sort(sorted.begin(), sorted.end());
    const qsizetype different = std::unique(sorted.begin(), sorted.end()) - sorted.begin();
    // Every ticket needs `count` different values: with fewer, the draws would never end.
    if (different < count)
        throw Exception(tooFewDifferentValues(count, different));

    const int n = int(candidates.size());
    NumberTexts texts;
    for (const int candidate : candidates)
        texts.append(candidate);
    // Draws are written in the byte order of their texts ("100" before "11"):
    // a candidate's rank in that order sorts them.
    std::vector<int> byText(static_cast<std::size_t>(n));
    std::iota(byText.begin(), byText.end(), 0);
    std::stable_sort(byText.begin(), byText.end(), [&](int a, int b) {
        return QByteArrayView(texts.text(a), texts.size(a)) < QByteArrayView(texts.text(b), texts.size(b));
    });
    std::vector<int> rank(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r)
        rank[std::size_t(byText[std::size_t(r)])] = r;

    // RandomBelow's draw from the program's one sequence: the next value
    // modulo the number of candidates.
    RandomSource &random = RandomSource::global();
    const Remainder below(std::uint32_t(std::max(n, 1)));
    if (count == 1) {
        // One bonus number, as for every lottery of one bonus position: no
        // value can be taken twice, and one text needs no sorting.
        rewriteWithBonus(poolFile, [&, below](TicketChunk &out, const char *own, qsizetype ownSize) {
            const int place = int(below.of(std::uint32_t(random.next())));
            const qsizetype size = texts.size(place);
            char *const at = putText(out.claim(ownSize + size), own, ownSize);
            out.endTicket(putText(at, texts.text(place), size));
        });
        return;
    }
    std::vector<int> drawn(static_cast<std::size_t>(count) * 2); // places in the candidates, as drawn and in order
    const int *const values = candidates.data();
    const int *const ranks = rank.data();
    int *const picked = drawn.data();
    int *const ordered = picked + count;
    const char *const numberTexts = texts.texts();
    const qsizetype *const sizes = texts.sizes();
    // Everything a ticket's draws read is held by value: a byte written to
    // the new ticket could otherwise be what any of it points at, and be read
    // again after every byte.
    const auto drawForTicket = [&random, below, count, values, ranks, picked, ordered, numberTexts,
                                sizes](TicketChunk &out, const char *own, qsizetype ownSize) {
        qsizetype size = ownSize;
        for (int j = 0; j < count; ++j) {
            int place;
            // Values are compared, not places: a candidate listed twice is still drawn once.
            for (;;) {
                place = int(below.of(std::uint32_t(random.next())));
                int taken = 0;
                while (taken < j && values[picked[taken]] != values[place])
                    ++taken;
                if (taken == j)
                    break;
            }
            picked[j] = place;
            size += sizes[place];
        }
        // Each draw's place in text order is the number of draws whose text
        // comes first: counted, not found by comparing and moving, as the
        // comparisons of random draws go either way.
        for (int j = 0; j < count; ++j) {
            int before = 0;
            for (int m = 0; m < count; ++m)
                before += int(ranks[picked[m]] < ranks[picked[j]]);
            ordered[before] = picked[j];
        }
        const int drawn = count;
        const char *const texts = numberTexts;
        const qsizetype *const lengths = sizes;
        const int *const inOrder = ordered;
        char *at = putText(out.claim(size), own, ownSize);
        for (int j = 0; j < drawn; ++j)
            at = putText(at, texts + qsizetype(inOrder[j]) * Block, lengths[inOrder[j]]);
        out.endTicket(at);
    };
    rewriteWithBonus(poolFile, drawForTicket);
}

void AddBonusCombinations(const QString &poolFile, const std::vector<std::vector<int>> &combinations)
{
    // Every combination's texts once, one after the other, and a block more
    // to read past the last.
    std::vector<char> texts;
    std::vector<qsizetype> ends;
    ends.reserve(combinations.size());
    for (const std::vector<int> &combination : combinations) {
        const qsizetype start = qsizetype(texts.size());
        texts.resize(texts.size() + combination.size() * std::size_t(MaxNumberBytes));
        char *at = texts.data() + start;
        for (const int number : combination)
            at = putNumber(at, number);
        texts.resize(std::size_t(at - texts.data()));
        ends.push_back(qsizetype(texts.size()));
    }
    texts.resize(texts.size() + std::size_t(Block));
    rewriteWithBonus(poolFile, [&](TicketChunk &out, const char *own, qsizetype ownSize) {
        qsizetype start = 0;
        for (const qsizetype end : ends) {
            char *at = putText(out.claim(ownSize + end - start), own, ownSize);
            out.endTicket(putText(at, texts.data() + start, end - start));
            start = end;
        }
    });
}
