// The filtering run over the pool: the pool is read in blocks that each
// begin at a ticket start, the blocks are judged on one thread or side by
// side on several, and the judged blocks are written in order.

#include "U_ThreadFiltering.h"

#include "Exception.h"
#include "U_PoolReader.h"
#include "U_PoolScan.h"
#include "U_PoolWriter.h"
#include "U_VerdictCache.h"
#include "generalunit.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

namespace {

constexpr int MaxThreads = 8;

// The rewritten bytes of one block, as they are made.
class BlockOutput
{
public:
    // Room for size more bytes, to be handed back with release().
    char *claim(std::size_t size)
    {
        if (m_capacity - m_used < size)
            grow(size);
        return m_data.get() + m_used;
    }
    void release(char *end) { m_used = std::size_t(end - m_data.get()); }
    void put(char c) { *claim(1) = c, ++m_used; }

    QByteArrayView bytes() const { return QByteArrayView(m_data.get(), qsizetype(m_used)); }
    void clear() { m_used = 0; }

private:
    void grow(std::size_t size)
    {
        const std::size_t capacity = std::max(m_capacity * 2, m_used + size + (std::size_t(1) << 16));
        auto data = std::make_unique_for_overwrite<char[]>(capacity);
        std::copy(m_data.get(), m_data.get() + m_used, data.get());
        m_data = std::move(data);
        m_capacity = capacity;
    }

    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity = 0;
    std::size_t m_used = 0;
};

// What a thread gathers over the blocks it judges, added up at the end. Kept
// from run to run with its counts at zero: a run clears only the values it
// met.
struct Tally
{
    // By count of numbers and then by digits, the verdict the thread had from
    // the cache (0 before it asked, else Passed or Failed) and, above it, how
    // often it judged that value: one small place to look at per ticket, so
    // that the counts of a pick game stay in the processor's nearest cache.
    // Made for the counts of numbers met, with the cache's table for them.
    using Seen = std::uint16_t;
    static constexpr Seen Passed = 1;
    static constexpr Seen Failed = 2;
    static constexpr Seen Verdict = 3;
    static constexpr Seen Once = 4;
    std::array<std::unique_ptr<Seen[]>, VerdictCache::MaxNumbers + 1> seen;
    // This run's: the counts and the table of a count of numbers met, else null.
    std::array<Seen *, VerdictCache::MaxNumbers + 1> counts {};
    std::array<VerdictCache::Table *, VerdictCache::MaxNumbers + 1> tables {};
    // What the counts above cannot hold (a value judged 16,384 times).
    struct Overflow
    {
        int count;
        std::uint32_t digits;
        qint64 times;
    };
    std::vector<Overflow> overflow;
    // The hits of the tickets judged directly, by filter.
    std::vector<qint64> directHits;
    std::vector<std::uint64_t> hits; // a direct ticket's bits

    void begin(int filters)
    {
        counts.fill(nullptr);
        tables.fill(nullptr);
        overflow.clear();
        directHits.assign(std::size_t(filters), 0);
        hits.assign(std::size_t(filters) / 64 + 1, 0);
    }

    Seen *countsOf(int count, VerdictCache &cache)
    {
        std::unique_ptr<Seen[]> &all = seen[std::size_t(count)];
        if (!all)
            all = std::make_unique<Seen[]>(VerdictCache::valuesOf(count));
        tables[std::size_t(count)] = &cache.table(count);
        return counts[std::size_t(count)] = all.get();
    }

    // How often the value was judged, set back to none for the next run.
    qint64 take(int count, std::uint32_t digits)
    {
        Seen *const c = counts[std::size_t(count)];
        if (!c)
            return 0;
        const qint64 times = c[digits] / Once;
        c[digits] = 0;
        return times;
    }
};

struct BlockResult
{
    qint64 tickets = 0;
    qint64 failed = 0;
    bool aborted = false;
    bool reachedStop = false; // a NUL or LF ended the reading
    QByteArrayView bytes; // the rewritten stretch
};

// One stretch of the pool, from a ticket start: judges its tickets and
// rewrites them with their new marks. The reading follows the run's rules:
// the bytes of numbers and number ends are kept as they stand, a "t" or "y"
// empties the number text before it, "p" is dropped (the page marks are put
// anew), the text of a number left unfinished carries over a ticket end, and
// a NUL or LF ends the pool.
class BlockJudge
{
public:
    BlockJudge(const FilterProgram &program, VerdictCache &cache, Tally &tally, const std::atomic<bool> &abort)
        : m_program(program)
        , m_cache(cache)
        , m_tally(tally)
        , m_abort(abort)
    { }

    // Judges [begin, end), a stretch in memory that it may change. onPage
    // counts the tickets on the page before it.
    BlockResult judge(char *begin, char *end, int onPage, BlockOutput &out)
    {
        m_result = BlockResult();
        m_onPage = onPage;
        // A pool as the writer makes it is rewritten where it stands: only
        // the marks change. That holds as long as every ticket is ordinary
        // and every page mark stands where the new pool needs one.
        char *p = begin;
        for (;;) {
            p = judgeSmallInPlace(p, end);
            std::size_t count = 0;
            char *const mark = p == end ? nullptr : ordinaryTicket(p, end, count);
            if (!mark)
                break;
            char *const after = mark + 2;
            const bool pageEnds = m_onPage + 1 == TicketPool::TicketsPerPage;
            if (pageEnds != (after != end && *after == TicketPool::PageMark))
                break;
            const std::span<const int> ticket(m_numbers.data(), count);
            const bool passed = verdict(ticket, *mark == TicketPool::PassedMark);
            *mark = passed ? TicketPool::PassedMark : TicketPool::FailedMark;
            m_onPage = pageEnds ? 0 : m_onPage + 1;
            p = after + (pageEnds ? 1 : 0);
        }
        if (p == end) {
            m_result.bytes = QByteArrayView(begin, end);
            return m_result;
        }
        // From the first ticket that is not so on, the stretch is written anew.
        out.clear();
        const std::size_t kept = std::size_t(p - begin);
        char *at = out.claim(kept);
        std::copy(begin, p, at);
        out.release(at + kept);
        rewrite(p, end, out);
        m_result.bytes = out.bytes();
        return m_result;
    }

private:
    static bool isDigit(char c) { return unsigned(c - '0') < 10u; }
    static bool isNumberEnd(char c) { return c == TicketPool::NumberEnd || c == ' ' || c == '\r'; }

    // The small tickets from p on, their marks changed where they stand, as
    // long as each page mark stands where the new pool needs it; returns
    // where they end.
    char *judgeSmallInPlace(char *p, const char *end)
    {
        TicketPool::SmallTicket ticket;
        // Sixteen bytes hold a small ticket and the byte after it.
        while (end - p >= 16 && TicketPool::readSmallTicket(p, ticket)) {
            char *const after = p + ticket.size;
            const bool pageEnds = m_onPage + 1 == TicketPool::TicketsPerPage;
            if (pageEnds != (*after == TicketPool::PageMark))
                break;
            after[-2] = verdict(ticket) ? TicketPool::PassedMark : TicketPool::FailedMark;
            m_onPage = pageEnds ? 0 : m_onPage + 1;
            p = after + (pageEnds ? 1 : 0);
        }
        return p;
    }

    // Writes the tickets from p, a ticket start, to out.
    void rewrite(const char *p, const char *end, BlockOutput &out)
    {
        NumberText number;
        std::vector<int> &ticket = m_ticket;
        ticket.clear();
        bool passedBefore = true; // the mark the ticket had before the run
        while (p != end) {
            if (ticket.empty() && passedBefore && number.isEmpty()) {
                std::size_t count = 0;
                if (const char *mark = ordinaryTicket(p, end, count)) {
                    // The numbers' bytes as they stand; a short ticket in one move of 16.
                    const std::size_t size = std::size_t(mark - p);
                    constexpr std::size_t Move = 16;
                    char *at = out.claim(std::max(size, Move) + TicketPoolWriter::MaxTicketEndSize);
                    if (size <= Move && end - p >= std::ptrdiff_t(Move))
                        std::memcpy(at, p, Move);
                    else
                        std::copy(p, mark, at);
                    const bool passed
                        = verdict(std::span<const int>(m_numbers.data(), count), *mark == TicketPool::PassedMark);
                    out.release(TicketPoolWriter::putTicketEnd(at + size, passed, m_onPage));
                    p = mark + 2;
                    continue;
                }
            }
            const char c = *p++;
            switch (c) {
            case '\0':
            case '\n':
                m_result.reachedStop = true;
                return;
            case TicketPool::NumberEnd:
            case ' ':
            case '\r':
                out.put(c);
                ticket.push_back(number.take());
                continue;
            case TicketPool::PassedMark:
            case TicketPool::FailedMark:
                number.take();
                passedBefore = c == TicketPool::PassedMark;
                continue;
            case TicketPool::PageMark:
                continue;
            case TicketPool::TicketEnd: {
                const bool passed = verdict(ticket, passedBefore);
                out.release(
                    TicketPoolWriter::putTicketEnd(out.claim(TicketPoolWriter::MaxTicketEndSize), passed, m_onPage));
                passedBefore = true;
                ticket.clear();
                continue;
            }
            default:
                out.put(c);
                number.add(static_cast<unsigned char>(c));
                continue;
            }
        }
    }

    // Nearly every ticket is numbers of a few digits, each with its end, one
    // mark and the ticket end. For such a ticket at p, its numbers go to
    // m_numbers and the place of its mark is returned; nullptr for any other.
    template<typename Char> Char *ordinaryTicket(Char *p, const char *end, std::size_t &count)
    {
        Char *q = p;
        count = 0;
        while (q != end && isDigit(*q)) {
            // Nine digits always fit an int.
            Char *const start = q;
            int value = 0;
            do
                value = value * 10 + (*q++ - '0');
            while (q != end && q - start < 9 && isDigit(*q));
            if (q == end || !isNumberEnd(*q) || count == m_numbers.size())
                return nullptr;
            ++q;
            m_numbers[count++] = value;
        }
        if (end - q < 2 || (q[0] != TicketPool::PassedMark && q[0] != TicketPool::FailedMark)
            || q[1] != TicketPool::TicketEnd)
            return nullptr;
        return q;
    }

    // Whether the ticket passes; after a stop, the mark it had.
    bool verdict(std::span<const int> ticket, bool passedBefore)
    {
        if (std::uint32_t digits = 0; VerdictCache::digitsOf(ticket, digits))
            return cachedVerdict(int(ticket.size()), digits, passedBefore, [&] { return ticket; });
        bool passed = passedBefore;
        if (counted()) {
            passed = m_program.judge(ticket, m_tally.hits.data());
            for (std::size_t f = 0; f < m_tally.directHits.size(); ++f)
                m_tally.directHits[f] += (m_tally.hits[f / 64] >> (f % 64)) & 1U;
        }
        m_result.failed += passed ? 0 : 1;
        return passed;
    }

    bool verdict(const TicketPool::SmallTicket &small)
    {
        return cachedVerdict(small.count, small.digits, small.passed, [&] {
            small.numbers(m_numbers.data());
            return std::span<const int>(m_numbers.data(), std::size_t(small.count));
        });
    }

    // Counts the ticket; false once the run is stopped, after which the
    // tickets keep the marks they had.
    bool counted()
    {
        ++m_result.tickets;
        if (!m_result.aborted && m_abort.load(std::memory_order_relaxed))
            m_result.aborted = true;
        return !m_result.aborted;
    }

    template<typename Numbers> bool cachedVerdict(int count, std::uint32_t digits, bool passedBefore, Numbers &&numbers)
    {
        bool passed = passedBefore;
        if (counted()) {
            Tally::Seen *counts = m_tally.counts[std::size_t(count)];
            if (!counts)
                counts = m_tally.countsOf(count, m_cache);
            Tally::Seen seen = counts[digits];
            if (!(seen & Tally::Verdict))
                seen |= m_tally.tables[std::size_t(count)]->passes(digits, numbers()) ? Tally::Passed : Tally::Failed;
            seen = Tally::Seen(seen + Tally::Once);
            if (seen < Tally::Once)
                m_tally.overflow.push_back({count, digits, qint64(1) << 14});
            counts[digits] = seen;
            passed = (seen & Tally::Verdict) == Tally::Passed;
        }
        m_result.failed += passed ? 0 : 1;
        return passed;
    }

    const FilterProgram &m_program;
    VerdictCache &m_cache;
    Tally &m_tally;
    const std::atomic<bool> &m_abort;
    BlockResult m_result;
    int m_onPage = 0;
    std::array<int, 64> m_numbers; // an ordinary ticket's
    std::vector<int> m_ticket; // any other's
};

// A block of the pool on its way through a run: read, judged, written.
struct Block
{
    enum class State { Free, Read, Judged };

    PoolBlock in;
    char *end = nullptr; // where its reading stops
    int onPage = 0; // tickets on the page before it
    BlockOutput out;
    BlockResult result;
    State state = State::Free;
};

// What a stretch of blocks came to.
struct Stretch
{
    BlockResult result;
    qint64 bytes = 0; // read
    bool ended = false; // the pool's last block was read, or its reading stopped
};

void add(BlockResult &total, const BlockResult &block)
{
    total.tickets += block.tickets;
    total.failed += block.failed;
    total.aborted |= block.aborted;
}

void add(Stretch &total, const Stretch &stretch)
{
    add(total.result, stretch.result);
    total.bytes += stretch.bytes;
    total.ended = stretch.ended;
}

// Up to maxBlocks blocks, one after another on the calling thread.
Stretch judgeInOrder(TicketPoolBlocks &blocks, BlockJudge &judge, TicketPoolWriter &out, Block &block, qint64 maxBlocks)
{
    Stretch stretch;
    for (qint64 n = 0; n < maxBlocks; ++n) {
        if (!blocks.next(block.in)) {
            stretch.ended = true;
            break;
        }
        stretch.bytes += block.in.size();
        const int onPage = out.ticketsOnPage();
        const BlockResult result = judge.judge(block.in.data(), block.in.data() + block.in.size(), onPage, block.out);
        out.writeFormattedTickets(result.bytes, int((onPage + result.tickets) % TicketPool::TicketsPerPage));
        add(stretch.result, result);
        if (result.reachedStop) {
            stretch.ended = true;
            break;
        }
    }
    return stretch;
}

// Blocks judged side by side. A reader thread reads the blocks in order and
// counts each one's ticket ends, so that the next knows where its page marks
// fall; the judges take the blocks read as they come; the calling thread
// writes the judged blocks in order. A few blocks are on their way at a time,
// so that reading, judging and writing go on together in little memory.
class SideBySide
{
public:
    SideBySide(TicketPoolBlocks &blocks, std::vector<BlockJudge> &judges, TicketPoolWriter &out)
        : m_blocks(blocks)
        , m_judges(judges)
        , m_out(out)
        , m_ring(judges.size() * 2 + 2)
    { }

    // Up to maxBlocks blocks; the threads are over when it returns.
    Stretch run(qint64 maxBlocks)
    {
        m_maxBlocks = maxBlocks;
        std::vector<std::thread> threads;
        try {
            threads.emplace_back([this] { guarded([this] { readBlocks(); }); });
            for (BlockJudge &judge : m_judges)
                threads.emplace_back([this, &judge] { guarded([this, &judge] { judgeBlocks(judge); }); });
            writeBlocks();
        } catch (...) {
            stop();
            for (std::thread &thread : threads)
                thread.join();
            throw;
        }
        for (std::thread &thread : threads)
            thread.join();
        if (m_failure)
            std::rethrow_exception(m_failure);
        return m_total;
    }

private:
    Block &slot(qint64 number) { return m_ring[std::size_t(number % qint64(m_ring.size()))]; }

    template<typename Work> void guarded(Work &&work)
    {
        try {
            work();
        } catch (...) {
            {
                const std::lock_guard lock(m_lock);
                if (!m_failure)
                    m_failure = std::current_exception();
            }
            stop();
        }
    }

    void stop()
    {
        const std::lock_guard lock(m_lock);
        m_stopping = true;
        m_forReader.notify_all();
        m_forJudges.notify_all();
        m_forWriter.notify_all();
    }

    void readBlocks()
    {
        qint64 ticketsBefore = m_out.ticketsOnPage();
        for (qint64 number = 0;; ++number) {
            Block &block = slot(number);
            {
                std::unique_lock lock(m_lock);
                m_forReader.wait(lock, [&] { return m_stopping || block.state == Block::State::Free; });
                if (m_stopping)
                    return;
            }
            const bool more = number < m_maxBlocks && m_blocks.next(block.in);
            bool last = !more;
            bool ended = number < m_maxBlocks;
            if (more) {
                const PoolTicketEnds ends = countTicketEndsBeforeStop(block.in.begin(), block.in.size());
                block.end = block.in.data() + ends.length;
                block.onPage = int(ticketsBefore % TicketPool::TicketsPerPage);
                ticketsBefore += ends.ticketEnds;
                m_total.bytes += block.in.size();
                // A NUL or LF ends the pool.
                last = ends.length != block.in.size();
                ended = last;
            }
            const std::lock_guard lock(m_lock);
            if (more) {
                block.state = Block::State::Read;
                m_toJudge.push_back(&block);
                m_read = number + 1;
                m_forJudges.notify_one();
            }
            if (last) {
                m_total.ended = ended;
                m_readingDone = true;
                m_forWriter.notify_one();
                return;
            }
        }
    }

    void judgeBlocks(BlockJudge &judge)
    {
        std::unique_lock lock(m_lock);
        for (;;) {
            m_forJudges.wait(lock, [&] { return m_stopping || !m_toJudge.empty(); });
            if (m_stopping)
                return;
            Block *block = m_toJudge.front();
            m_toJudge.pop_front();
            lock.unlock();
            block->result = judge.judge(block->in.data(), block->end, block->onPage, block->out);
            lock.lock();
            block->state = Block::State::Judged;
            m_forWriter.notify_one();
        }
    }

    void writeBlocks()
    {
        for (qint64 number = 0;; ++number) {
            Block &block = slot(number);
            {
                std::unique_lock lock(m_lock);
                m_forWriter.wait(lock, [&] {
                    return m_stopping || block.state == Block::State::Judged || (m_readingDone && number == m_read);
                });
                if (m_stopping || block.state != Block::State::Judged)
                    break;
            }
            m_out.writeFormattedTickets(block.result.bytes,
                                        int((block.onPage + block.result.tickets) % TicketPool::TicketsPerPage));
            add(m_total.result, block.result);
            const std::lock_guard lock(m_lock);
            block.state = Block::State::Free;
            m_forReader.notify_one();
        }
        stop();
    }

    TicketPoolBlocks &m_blocks;
    std::vector<BlockJudge> &m_judges;
    TicketPoolWriter &m_out;
    std::vector<Block> m_ring;
    qint64 m_maxBlocks = 0;
    std::mutex m_lock;
    std::condition_variable m_forReader; // a block was written: its slot is free
    std::condition_variable m_forJudges; // a block was read
    std::condition_variable m_forWriter; // a block was judged, or the reading is done
    std::deque<Block *> m_toJudge;
    qint64 m_read = 0; // blocks read
    bool m_readingDone = false;
    bool m_stopping = false;
    std::exception_ptr m_failure;
    Stretch m_total;
};

// What a run keeps for the next: the verdict tables, the judges' counts and
// the block read on one thread, so that a run of a small pool neither
// allocates nor clears more than it meets. One run at a time has them; a
// run that finds them taken makes its own.
struct RunScratch
{
    VerdictCache cache;
    std::vector<std::unique_ptr<Tally>> tallies; // one per judge
    Block block;
};

class ScratchLease
{
public:
    ScratchLease()
        : m_lock(sharedLock(), std::try_to_lock)
    {
        if (m_lock.owns_lock()) {
            m_scratch = &shared();
        } else {
            m_own = std::make_unique<RunScratch>();
            m_scratch = m_own.get();
        }
    }

    RunScratch &operator*() const { return *m_scratch; }
    RunScratch *operator->() const { return m_scratch; }

private:
    static std::mutex &sharedLock()
    {
        static std::mutex lock;
        return lock;
    }
    static RunScratch &shared()
    {
        static RunScratch scratch;
        return scratch;
    }

    std::unique_lock<std::mutex> m_lock;
    std::unique_ptr<RunScratch> m_own;
    RunScratch *m_scratch = nullptr;
};

// The hits of every filter from hit words, each counted some times. By each
// byte of the words, how often each of its 256 values came: a word costs
// eight additions however many of its bits are set.
class HitSums
{
public:
    explicit HitSums(std::size_t filters)
        : m_filters(filters)
        , m_byByte((filters + 7) / 8)
    { }

    void add(const std::uint64_t *bits, qint64 times)
    {
        for (std::size_t b = 0; b < m_byByte.size(); ++b)
            m_byByte[b][(bits[b / 8] >> (8 * (b % 8))) & 0xFF] += times;
    }

    void addTo(std::vector<qint64> &hits) const
    {
        for (std::size_t b = 0; b < m_byByte.size(); ++b) {
            for (unsigned value = 1; value < 256; ++value) {
                const qint64 times = m_byByte[b][value];
                for (unsigned bit = 0; times && bit < 8 && b * 8 + bit < m_filters; ++bit)
                    hits[b * 8 + bit] += ((value >> bit) & 1) ? times : 0;
            }
        }
    }

private:
    std::size_t m_filters;
    std::vector<std::array<qint64, 256>> m_byByte;
};

// Takes the judges' counts of every value judged in the run, which leaves
// them at zero for the next, and forgets the verdicts. With hits, adds up
// each value's hit bits times how often it was judged, and the tickets
// judged directly.
void settle(VerdictCache &cache, std::span<Tally *const> tallies, std::vector<qint64> *hits)
{
    HitSums sums(hits ? hits->size() : 0);
    for (int count = 0; count <= VerdictCache::MaxNumbers; ++count) {
        const VerdictCache::Table *table = cache.existingTable(count);
        if (!table)
            continue;
        for (const std::uint32_t digits : table->judged()) {
            qint64 times = 0;
            for (Tally *tally : tallies)
                times += tally->take(count, digits);
            if (hits && times > 0)
                sums.add(table->hitsOf(digits), times);
        }
        if (hits) {
            for (const Tally *tally : tallies) {
                for (const Tally::Overflow &overflow : tally->overflow) {
                    if (overflow.count == count)
                        sums.add(table->hitsOf(overflow.digits), overflow.times);
                }
            }
        }
    }
    if (hits) {
        sums.addTo(*hits);
        for (const Tally *tally : tallies) {
            for (std::size_t f = 0; f < hits->size(); ++f)
                (*hits)[f] += tally->directHits[f];
        }
    }
    cache.forget();
}

int toInt(qint64 count)
{
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}

// The run's own choice on a big pool. A stretch on one thread first: where
// the rest of the pool would take one thread less than worthSeconds at its
// pace, threads cannot save enough to pay for trying them. Otherwise a
// stretch side by side and then as long a stretch on one thread, each timed,
// and the rest of the pool the faster way. The verdict cache fills as the
// pool is read, so the stretch on one thread, coming later, has the lighter
// work: side by side must win against that.
Stretch tryOutSideBySide(TicketPoolBlocks &blocks, std::vector<BlockJudge> &judges, TicketPoolWriter &out, Block &block,
                         VerdictCache &cache, qint64 stretchBlocks, double worthSeconds)
{
    using Clock = std::chrono::steady_clock;
    const auto seconds
        = [](Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); };
    const qint64 all = std::numeric_limits<qint64>::max();
    Stretch total;
    const Clock::time_point start = Clock::now();
    add(total, judgeInOrder(blocks, judges.front(), out, block, stretchBlocks));
    const Clock::time_point first = Clock::now();
    if (total.ended)
        return total;
    const qint64 rest = std::max<qint64>(blocks.size() - total.bytes, 0);
    if (total.bytes <= 0 || seconds(start, first) * double(rest) / double(total.bytes) < worthSeconds) {
        add(total, judgeInOrder(blocks, judges.front(), out, block, all));
        return total;
    }
    cache.share(judges.size() > 1);
    const Stretch sideBySide = SideBySide(blocks, judges, out).run(stretchBlocks);
    const Clock::time_point between = Clock::now();
    cache.share(false);
    add(total, sideBySide);
    if (total.ended)
        return total;
    const Stretch single = judgeInOrder(blocks, judges.front(), out, block, stretchBlocks);
    const Clock::time_point end = Clock::now();
    add(total, single);
    if (total.ended)
        return total;
    if (sideBySidePays(seconds(first, between), sideBySide.bytes, seconds(between, end), single.bytes)) {
        cache.share(judges.size() > 1);
        add(total, SideBySide(blocks, judges, out).run(all));
    } else
        add(total, judgeInOrder(blocks, judges.front(), out, block, all));
    return total;
}

} // namespace

FilteringPlan planFiltering(const FilteringParallelism &parallelism, qint64 poolBytes, int hardwareThreads)
{
    const qint64 blockBytes = parallelism.blockBytes > 0 ? parallelism.blockBytes : TicketPoolBlocks::DefaultBlockBytes;
    // No more threads than blocks, and side by side takes three at least:
    // one reads and one writes while the others judge.
    const qint64 blocks = std::max<qint64>(1, (poolBytes + blockBytes - 1) / blockBytes);
    const auto fitted = [blocks](int threads) {
        const int n = int(std::clamp<qint64>(threads, 1, std::min<qint64>(blocks, MaxThreads)));
        return n < 3 ? 1 : n;
    };
    if (parallelism.threads > 0)
        return {fitted(parallelism.threads), false};
    // Two judges at least, or side by side only adds the handing over.
    const int most = parallelism.maxThreads > 0 ? parallelism.maxThreads : hardwareThreads;
    const qint64 from = parallelism.parallelFromBytes > 0 ? parallelism.parallelFromBytes : DefaultParallelFromBytes;
    if (poolBytes < from || fitted(most) < 4)
        return {1, false};
    return {fitted(most), true};
}

bool sideBySidePays(double sideBySideSeconds, qint64 sideBySideBytes, double singleSeconds, qint64 singleBytes)
{
    // A fifth faster at least, against the noise of a machine that others use.
    if (sideBySideBytes <= 0 || singleBytes <= 0 || singleSeconds <= 0)
        return false;
    return double(sideBySideBytes) * singleSeconds >= 1.2 * double(singleBytes) * sideBySideSeconds;
}

std::vector<int> filteringRule(const QString &ruleText)
{
    const QString text = ruleText.trimmed();
    if (text.isEmpty() || text == QLatin1String("AND"))
        return {MatchAll};
    if (text == QLatin1String("OR"))
        return {MatchAny};
    try {
        return ParseNumberList(text);
    } catch (const EConvertError &) {
        return {};
    }
}

FilteringOutcome FilterTicketPool(const QString &poolFile, const std::vector<int> &rule,
                                  std::vector<TFilters_Structure> &filters, const LotteryParameters &lottery,
                                  const std::atomic<bool> &abort, FilteringParallelism parallelism)
{
    // Blocks small enough to stay in the processor's cache between the
    // reading and the judging.
    const qint64 blockBytes = parallelism.blockBytes > 0 ? parallelism.blockBytes : TicketPoolBlocks::DefaultBlockBytes;
    TicketPoolBlocks blocks(poolFile, QStringLiteral("Read File Error!"), blockBytes);
    // Asking the system costs a look into its files: once is enough.
    static const int hardwareThreads = int(std::thread::hardware_concurrency());
    const FilteringPlan plan = planFiltering(parallelism, blocks.size(), hardwareThreads);
    const int judging = plan.threads < 3 ? 1 : plan.threads - 2;
    TicketPoolWriter out(poolFile);

    const FilterProgram program(filters, lottery, rule);
    const ScratchLease scratch;
    // Alone until side by side starts.
    scratch->cache.begin(program, plan.threads >= 3 && !plan.tryOut && judging > 1);
    while (scratch->tallies.size() < std::size_t(judging))
        scratch->tallies.push_back(std::make_unique<Tally>());
    std::vector<Tally *> tallies;
    std::vector<BlockJudge> judges;
    for (int j = 0; j < judging; ++j) {
        Tally &tally = *scratch->tallies[std::size_t(j)];
        tally.begin(program.filterCount());
        tallies.push_back(&tally);
        judges.emplace_back(program, scratch->cache, tally, abort);
    }
    // The counts go back to zero also when the run fails.
    auto clear = qScopeGuard([&] { settle(scratch->cache, tallies, nullptr); });

    const qint64 all = std::numeric_limits<qint64>::max();
    Stretch stretch;
    if (plan.threads < 3)
        stretch = judgeInOrder(blocks, judges.front(), out, scratch->block, all);
    else if (!plan.tryOut)
        stretch = SideBySide(blocks, judges, out).run(all);
    else
        stretch = tryOutSideBySide(blocks, judges, out, scratch->block, scratch->cache,
                                   std::max<qint64>(2 * judging, blocks.size() / blockBytes / 16),
                                   parallelism.parallelFromSeconds >= 0 ? parallelism.parallelFromSeconds
                                                                        : DefaultParallelFromSeconds);
    std::vector<qint64> hits(filters.size(), 0);
    settle(scratch->cache, tallies, &hits);
    // Settled: the counts are back to zero.
    clear.dismiss();
    for (std::size_t f = 0; f < filters.size(); ++f)
        filters[f].HitCount = toInt(filters[f].HitCount + hits[f]);
    out.commit();
    FilteringOutcome outcome;
    outcome.aborted = stretch.result.aborted;
    outcome.tickets = toInt(stretch.result.tickets);
    outcome.failed = toInt(stretch.result.failed);
    return outcome;
}
