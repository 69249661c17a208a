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

// The bytes put at `at`; nothing for none, from wherever they would come.
char *putBytes(char *at, const char *bytes, qsizetype size)
{
    if (size > 0)
        std::memcpy(at, bytes, std::size_t(size));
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

    // Room for the bytes of one ticket before its end.
    char *claim(qsizetype size)
    {
        const qsizetype needed = size + TicketPoolWriter::MaxTicketEndSize;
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
    static constexpr qsizetype Capacity = qsizetype(1) << 16;

    TicketPoolWriter &m_writer;
    int m_onPage;
    std::vector<char> m_data;
    qsizetype m_used = 0;
};

// Reads every ticket of the pool and has writeTickets(chunk, own, ownSize)
// write the new tickets for it, `own` being the ticket's numbers as the
// rewrite writes them; then replaces the pool. The pool is mapped, not
// copied: a copy left behind by a failure would be read as the pool by the
// next run.
template<typename WriteTickets> void rewriteWithBonus(const QString &poolFile, WriteTickets &&writeTickets)
{
    const QString failMessage = ReadFileError + poolFile;
    FileMapping mapping;
    if (!mapTicketPool(mapping, poolFile, failMessage))
        throw Exception(failMessage);
    TicketPoolWriter writer(poolFile);
    TicketChunk out(writer);
    std::vector<char> own;
    TicketPoolReader reader;
    reader.readSmallApart(
        mapping.data(), mapping.data() + mapping.size(),
        [&](const TicketPool::SmallTicket &ticket) {
            std::array<int, 8> numbers;
            ticket.numbers(numbers.data());
            std::array<char, 24> text;
            for (int i = 0; i < ticket.count; ++i) {
                text[std::size_t(3 * i)] = '0';
                text[std::size_t(3 * i + 1)] = char('0' + numbers[std::size_t(i)]);
                text[std::size_t(3 * i + 2)] = TicketPool::NumberEnd;
            }
            writeTickets(out, text.data(), qsizetype(3 * ticket.count));
            return true;
        },
        [&](const std::vector<int> &numbers, bool) {
            own.resize(numbers.size() * std::size_t(MaxNumberBytes) + 1);
            char *at = own.data();
            for (const int number : numbers)
                at = putNumber(at, number);
            writeTickets(out, own.data(), qsizetype(at - own.data()));
            return true;
        },
        [] { return true; });
    out.flush();
    mapping.close();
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
    std::vector<int> values = candidates;
    std::sort(values.begin(), values.end());
    const qsizetype different = std::unique(values.begin(), values.end()) - values.begin();
    // Every ticket needs `count` different values: with fewer, the draws would never end.
    if (different < count)
        throw Exception(tooFewDifferentValues(count, different));

    const int n = int(candidates.size());
    std::vector<QByteArray> texts(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        texts[std::size_t(i)] = BonusNumberText(candidates[std::size_t(i)]) + TicketPool::NumberEnd;
    // Draws are written in the byte order of their texts ("100" before "11"):
    // a candidate's rank in that order sorts them.
    std::vector<int> byText(static_cast<std::size_t>(n));
    std::iota(byText.begin(), byText.end(), 0);
    std::stable_sort(byText.begin(), byText.end(),
                     [&](int a, int b) { return texts[std::size_t(a)] < texts[std::size_t(b)]; });
    std::vector<int> rank(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r)
        rank[std::size_t(byText[std::size_t(r)])] = r;

    std::vector<int> drawn(static_cast<std::size_t>(count)); // places in the candidates
    rewriteWithBonus(poolFile, [&](TicketChunk &out, const char *own, qsizetype ownSize) {
        qsizetype size = ownSize;
        for (int j = 0; j < count; ++j) {
            int place;
            // Values are compared, not places: a candidate listed twice is still drawn once.
            do
                place = RandomBelow(n);
            while (std::any_of(drawn.begin(), drawn.begin() + j, [&](int taken) {
                return candidates[std::size_t(taken)] == candidates[std::size_t(place)];
            }));
            // Kept in text order as they come.
            int i = j;
            for (; i > 0 && rank[std::size_t(drawn[std::size_t(i - 1)])] > rank[std::size_t(place)]; --i)
                drawn[std::size_t(i)] = drawn[std::size_t(i - 1)];
            drawn[std::size_t(i)] = place;
            size += texts[std::size_t(place)].size();
        }
        char *at = putBytes(out.claim(size), own, ownSize);
        for (const int place : drawn) {
            const QByteArray &text = texts[std::size_t(place)];
            at = putBytes(at, text.constData(), text.size());
        }
        out.endTicket(at);
    });
}

void AddBonusCombinations(const QString &poolFile, const std::vector<std::vector<int>> &combinations)
{
    // Every combination's texts once, one after the other.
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
    rewriteWithBonus(poolFile, [&](TicketChunk &out, const char *own, qsizetype ownSize) {
        qsizetype start = 0;
        for (const qsizetype end : ends) {
            char *at = putBytes(out.claim(ownSize + end - start), own, ownSize);
            out.endTicket(putBytes(at, texts.data() + start, end - start));
            start = end;
        }
    });
}
