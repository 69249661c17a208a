#include "U_PoolScan.h"

#include "U_PoolFormat.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define POOL_SCAN_AVX2 1
#include <immintrin.h>
#endif

// The pool is read whole for every count and page: the scans compare 32
// bytes at a time where the processor can, and fall back to one at a time.

namespace {

#if defined(POOL_SCAN_AVX2)

bool hasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

__attribute__((target("avx2"))) __m256i load32(const char *p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
}

__attribute__((target("avx2"))) qint64 laneSum(__m256i lanes)
{
    const __m256i sums = _mm256_sad_epu8(lanes, _mm256_setzero_si256());
    return _mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) + _mm256_extract_epi64(sums, 2)
        + _mm256_extract_epi64(sums, 3);
}

// Counts whole blocks of 128 bytes; returns how many bytes it took.
template<bool Pages, bool Tickets>
__attribute__((target("avx2"))) qint64 countWide(const char *p, qint64 n, PoolByteCounts &counts)
{
    const __m256i page = _mm256_set1_epi8(TicketPool::PageMark);
    const __m256i ticket = _mm256_set1_epi8(TicketPool::TicketEnd);
    const char *const start = p;
    while (n >= 128) {
        // A byte lane counts up to 4 per round: 63 rounds stay below its 255.
        const qint64 rounds = std::min<qint64>(n / 128, 63);
        __m256i pages = _mm256_setzero_si256();
        __m256i tickets = _mm256_setzero_si256();
        for (qint64 r = 0; r < rounds; ++r, p += 128) {
            for (int i = 0; i < 128; i += 32) {
                const __m256i v = load32(p + i);
                if constexpr (Pages)
                    pages = _mm256_sub_epi8(pages, _mm256_cmpeq_epi8(v, page));
                if constexpr (Tickets)
                    tickets = _mm256_sub_epi8(tickets, _mm256_cmpeq_epi8(v, ticket));
            }
        }
        n -= rounds * 128;
        if constexpr (Pages)
            counts.pageMarks += laneSum(pages);
        if constexpr (Tickets)
            counts.ticketEnds += laneSum(tickets);
    }
    return p - start;
}

// Where the page starts within whole blocks of 64 bytes, as skipPages says;
// taken is how many bytes it passed over without finding it.
__attribute__((target("avx2"))) const char *skipWide(const char *p, const char *end, qint64 &marks, qint64 &taken)
{
    const __m256i page = _mm256_set1_epi8(TicketPool::PageMark);
    const __m256i ten = _mm256_set1_epi8(10);
    const __m256i zero = _mm256_setzero_si256();
    const char *const start = p;
    for (; end - p >= 64; p += 64) {
        const __m256i a = load32(p);
        const __m256i b = load32(p + 32);
        // A page mark, or a byte up to 10: NUL and LF are among those.
        const __m256i hitA
            = _mm256_or_si256(_mm256_cmpeq_epi8(a, page), _mm256_cmpeq_epi8(_mm256_subs_epu8(a, ten), zero));
        const __m256i hitB
            = _mm256_or_si256(_mm256_cmpeq_epi8(b, page), _mm256_cmpeq_epi8(_mm256_subs_epu8(b, ten), zero));
        const __m256i any = _mm256_or_si256(hitA, hitB);
        if (_mm256_testz_si256(any, any))
            continue;
        std::uint64_t mask = std::uint32_t(_mm256_movemask_epi8(hitA))
            | std::uint64_t(std::uint32_t(_mm256_movemask_epi8(hitB))) << 32;
        for (; mask; mask &= mask - 1) {
            const char *at = p + std::countr_zero(mask);
            if (*at == TicketPool::PageMark) {
                if (--marks == 0)
                    return at + 1;
            } else if (*at == '\n' || *at == '\0') {
                return nullptr;
            }
        }
    }
    taken = p - start;
    return nullptr;
}

// Counts the ticket ends in whole pieces of 32 bytes up to the first piece
// that holds a byte up to 10, among them NUL and LF; returns the bytes taken.
__attribute__((target("avx2"))) qint64 countBeforeLowByte(const char *p, qint64 n, qint64 &ticketEnds)
{
    const __m256i ticket = _mm256_set1_epi8(TicketPool::TicketEnd);
    const __m256i ten = _mm256_set1_epi8(10);
    const __m256i zero = _mm256_setzero_si256();
    const char *const start = p;
    while (n >= 32) {
        // A byte lane counts up to 1 per round.
        const qint64 rounds = std::min<qint64>(n / 32, 255);
        __m256i tickets = zero;
        qint64 r = 0;
        for (; r < rounds; ++r, p += 32) {
            const __m256i v = load32(p);
            const __m256i low = _mm256_cmpeq_epi8(_mm256_subs_epu8(v, ten), zero);
            if (!_mm256_testz_si256(low, low))
                break;
            tickets = _mm256_sub_epi8(tickets, _mm256_cmpeq_epi8(v, ticket));
        }
        n -= r * 32;
        ticketEnds += laneSum(tickets);
        if (r < rounds)
            break;
    }
    return p - start;
}

#endif

template<bool Pages, bool Tickets> PoolByteCounts count(const char *p, qint64 n)
{
    PoolByteCounts counts;
#if defined(POOL_SCAN_AVX2)
    if (hasAvx2()) {
        const qint64 taken = countWide<Pages, Tickets>(p, n, counts);
        p += taken;
        n -= taken;
    }
#endif
    for (const char *const end = p + n; p != end; ++p) {
        counts.pageMarks += Pages && *p == TicketPool::PageMark;
        counts.ticketEnds += Tickets && *p == TicketPool::TicketEnd;
    }
    return counts;
}

} // namespace

PoolByteCounts countPoolBytes(const char *bytes, qint64 n)
{
    return count<true, true>(bytes, n);
}

qint64 countPageMarks(const char *bytes, qint64 n)
{
    return count<true, false>(bytes, n).pageMarks;
}

qint64 countTicketEnds(const char *bytes, qint64 n)
{
    return count<false, true>(bytes, n).ticketEnds;
}

PoolTicketEnds countTicketEndsBeforeStop(const char *bytes, qint64 n)
{
    PoolTicketEnds ends;
    const char *p = bytes;
    const char *const end = bytes + n;
    while (p != end) {
#if defined(POOL_SCAN_AVX2)
        if (hasAvx2())
            p += countBeforeLowByte(p, end - p, ends.ticketEnds);
#endif
        // One piece a byte at a time: the one with the low byte, or the tail.
        for (const char *const piece = p + std::min<qint64>(32, end - p); p != piece; ++p) {
            if (*p == '\0' || *p == '\n') {
                ends.length = p - bytes;
                return ends;
            }
            ends.ticketEnds += *p == TicketPool::TicketEnd;
        }
    }
    ends.length = n;
    return ends;
}

const char *passPageMarks(const char *p, const char *end, qint64 &marks)
{
    if (marks <= 0)
        return p;
#if defined(POOL_SCAN_AVX2)
    if (hasAvx2()) {
        qint64 taken = -1;
        const char *start = skipWide(p, end, marks, taken);
        if (taken < 0)
            return start;
        p += taken;
    }
#endif
    for (; p != end; ++p) {
        if (*p == TicketPool::PageMark) {
            if (--marks == 0)
                return p + 1;
        } else if (*p == '\n' || *p == '\0') {
            return nullptr;
        }
    }
    return end;
}

const char *skipPages(const char *p, const char *end, qint64 marks)
{
    if (marks <= 0)
        return p;
    const char *after = passPageMarks(p, end, marks);
    return marks == 0 ? after : nullptr;
}
