// The 16-byte small-ticket reading against a plain byte-by-byte reading of
// the same bytes: hand-made tickets at every edge of the format, and windows
// of generated pools with bytes changed at random.

#include "U_PoolReader.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Every reading below looks at exactly this many bytes, whatever the ticket's length.
constexpr int Window = 16;

// The numbers, the mark and the bytes consumed through the closing "w", comparable as a whole so
// that two optional readings can be checked with one equality.
struct Expected
{
    std::vector<int> numbers;
    bool passed = true;
    int size = 0;
    bool operator==(const Expected &) const = default;
};

// Numbers of one digit each followed by "k", then "t" or "y" and "w", all
// inside the window: read one byte at a time.
std::optional<Expected> plainSmallTicket(const char *q)
{
    Expected ticket;
    int at = 0;
    // Takes digit and "k" pairs only while both bytes lie inside the window. A two-digit number, a
    // blank or a CR stops the loop at that byte.
    while (at + 1 < Window && q[at] >= '0' && q[at] <= '9' && q[at + 1] == 'k') {
        ticket.numbers.push_back(q[at] - '0');
        at += 2;
    }
    // More than five numbers is refused, as is a mark pair that would not fit. For example,
    // "1k2k3k4k5k6k7k8k" stops at 16, leaving no room for "tw".
    if (ticket.numbers.size() > 5 || at + 1 >= Window)
        return std::nullopt;
    // Exactly one "t" or "y" must come right before the "w", so a doubled mark or a missing one is
    // refused.
    if ((q[at] != 't' && q[at] != 'y') || q[at + 1] != 'w')
        return std::nullopt;
    ticket.passed = q[at] == 't';
    // For "3k9kyw", at is 4, which gives a size of 6.
    ticket.size = at + 2;
    return ticket;
}

std::string shown(const char *q)
{
    std::string text;
    for (int i = 0; i < Window; ++i) {
        const auto c = static_cast<unsigned char>(q[i]);
        // Printable ASCII is shown as it is; every other byte as \xNN, so that traces with NUL or
        // top-bit bytes stay readable.
        if (c >= 0x20 && c < 0x7F) {
            text += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            text += hex;
        }
    }
    return text;
}

// What readSmallTicket gives for the 16 bytes, each field checked against
// the others: the digits must spell the numbers that number(i) gives.
std::optional<Expected> fastSmallTicket(const char *q)
{
    // Starts from values a real reading cannot give, so any field the reader leaves unset fails
    // the comparison.
    TicketPool::SmallTicket ticket {-1, 0, false, -1};
    if (!TicketPool::readSmallTicket(q, ticket))
        return std::nullopt;
    Expected result;
    std::uint32_t digits = 0;
    for (int i = 0; i < ticket.count; ++i) {
        result.numbers.push_back(ticket.number(i));
        // Joins the numbers as decimal digits, so "9k0k8k1k7kyw" must give 90817. Five digits at
        // most keep this well inside 32 bits.
        digits = digits * 10 + std::uint32_t(ticket.number(i));
    }
    EXPECT_EQ(ticket.digits, digits) << shown(q);
    result.passed = ticket.passed;
    result.size = ticket.size;
    return result;
}

// The bytes in a heap block of exactly 16, so that a sanitizer sees any
// reading beyond the window.
std::optional<Expected> readWindow(const char *bytes)
{
    const auto window = std::make_unique<char[]>(Window);
    std::memcpy(window.get(), bytes, Window);
    const std::optional<Expected> fast = fastSmallTicket(window.get());
    // Every reading is also made byte by byte, so each call in both tests is a cross-check.
    EXPECT_EQ(fast, plainSmallTicket(window.get())) << shown(window.get());
    return fast;
}

TEST(SmallTicket, HandMadeTicketsReadAsTheFormatSays)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        std::optional<Expected> expected;
    };
    const auto ticket = [](std::vector<int> numbers, bool passed) {
        // Two bytes per number plus the mark and "w".
        const int size = 2 * int(numbers.size()) + 2;
        return std::optional<Expected>(Expected {std::move(numbers), passed, size});
    };
    const std::optional<Expected> rejected;
    const std::vector<Case> cases = {
        {"no numbers, passed", "tw", ticket({}, true)},
        {"no numbers, failed", "yw", ticket({}, false)},
        {"one number", "7ktw", ticket({7}, true)},
        {"two numbers", "3k9kyw", ticket({3, 9}, false)},
        {"three zeros", "0k0k0ktw", ticket({0, 0, 0}, true)},
        {"four nines", "9k9k9k9kyw", ticket({9, 9, 9, 9}, false)},
        {"five numbers", "1k2k3k4k5ktw", ticket({1, 2, 3, 4, 5}, true)},
        {"five numbers, failed", "9k0k8k1k7kyw", ticket({9, 0, 8, 1, 7}, false)},
        {"the page mark after the ticket is not part of it", "4k0kywp", ticket({4, 0}, false)},
        {"six numbers", "1k2k3k4k5k6ktw", rejected},
        {"numbers filling the window", "1k2k3k4k5k6k7k8k", rejected},
        {"missing mark", "1k2kw", rejected},
        {"missing mark, no numbers", "w", rejected},
        {"doubled mark", "1k2ktyw", rejected},
        {"doubled passed mark", "1k2kttw", rejected},
        {"no ticket end", "1k2ktk", rejected},
        {"page mark instead of the ticket end", "1k2ktp", rejected},
        {"page mark instead of the mark", "1k2kpw", rejected},
        {"page mark instead of the mark, five numbers", "1k2k3k4k5kpw", rejected},
        {"blank ends a number", "1 2ktw", rejected},
        {"CR ends a number", "1k2\rtw", rejected},
        {"blank ends the fourth number", "1k2k3k4 tw", rejected},
        {"CR ends the fifth number", "1k2k3k4k5\rtw", rejected},
        {"two-digit number first", "12ktw", rejected},
        {"two-digit number fifth", "1k2k3k4k56ktw", rejected},
        {"slash below 0", "/ktw", rejected},
        {"colon above 9", "1k:ktw", rejected},
        {"slash as the fourth number", "1k2k3k/ktw", rejected},
        {"colon as the fifth number", "1k2k3k4k:ktw", rejected},
        {"question mark: low nibble 15", "?ktw", rejected},
        {"NUL as a number", QByteArray("\0ktw", 4), rejected},
        {"digit with the top bit", "\xB1ktw", rejected},
        {"zero with the top bit", "1k2k\xB0ktw", rejected},
        {"k with the top bit", "1\xEBtw", rejected},
        {"mark with the top bit", "1k\xF4w", rejected},
        {"ticket end with the top bit", "1k2kt\xF7", rejected},
        {"byte 0xFF", "1k2k3k4k\xFFktw", rejected},
        {"upper-case K", "1Ktw", rejected},
        {"k before its digit", "k1tw", rejected},
        {"number without its end", "1tw", rejected},
        {"two ends", "1kktw", rejected},
        {"LF where the mark stands", "1k\nw", rejected},
        {"NUL where the ticket end stands", QByteArray("1kt\0", 4), rejected},
    };
    // What follows the ticket must not matter: more tickets, structure bytes,
    // bytes with the top bit.
    const std::vector<QByteArray> tails = {
        "1k2k3k4k5k6k7k8k",       "twtwtwtwtwtwtwtw",         "pppppppppppppppp",
        QByteArray(Window, '\0'), QByteArray(Window, '\xFF'), "ywk0k9k:/twpyw\r ",
    };
    // Each case is padded with every tail and then cut to the window. What comes after the ticket
    // changes, while the ticket bytes stay the same.
    for (const Case &c : cases) {
        for (const QByteArray &tail : tails) {
            SCOPED_TRACE(std::string(c.name) + ", then " + shown((c.bytes + tail).constData()));
            // A case longer than the window could not be read whole, so the test stops on one.
            ASSERT_LE(c.bytes.size(), Window);
            const QByteArray window = (c.bytes + tail).left(Window);
            EXPECT_EQ(plainSmallTicket(window.constData()), c.expected);
            EXPECT_EQ(readWindow(window.constData()), c.expected);
        }
    }
}

// Pools mostly of small tickets, with odd ones among them and bytes changed
// at random, read at every byte.
TEST(SmallTicket, EveryWindowOfCorruptedPoolsReadsAsByteByByte)
{
    // The length is given explicitly so that the closing NUL is one of the bytes used.
    const QByteArray oddBytes("0123456789:/ktywp \r\n\t+-K\0", 25);
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto chance = [&](int percent) { return int(random() % 100) < percent; };
        QByteArray pool;
        int onPage = 0;
        while (pool.size() < 60000) {
            // Zero to six numbers, so six-number tickets arise and must be refused.
            const int numbers = int(random() % 7);
            for (int i = 0; i < numbers; ++i) {
                // About 3 in 100 numbers get two digits; about 2 in 100 end with a blank or CR
                // instead of "k".
                if (chance(3))
                    pool += QByteArray::number(10 + random() % 90);
                else
                    pool += char('0' + random() % 10);
                pool += chance(2) ? (chance(50) ? ' ' : '\r') : 'k';
            }
            // About 2 in 100 tickets lose their mark and as many get a second one, giving the
            // refused shapes.
            if (!chance(2))
                pool += chance(70) ? 't' : 'y';
            if (chance(2))
                pool += chance(50) ? 't' : 'y';
            pool += 'w';
            // A page mark after 100 tickets, or earlier by a 1 in 100 chance.
            if (++onPage == 100 || chance(1)) {
                pool += 'p';
                onPage = 0;
            }
        }
        // About one changed byte in 50. Half the changes come from the format's own bytes, the
        // rest from any byte value.
        const int changes = int(pool.size() / 50);
        for (int i = 0; i < changes; ++i) {
            const qsizetype at = qsizetype(random() % std::uint32_t(pool.size()));
            pool[at] = chance(50) ? oddBytes[random() % oddBytes.size()] : char(random() % 256);
        }

        // Indexed by the number count. An accepted ticket has at most five numbers, so six slots
        // suffice.
        int accepted[6] = {};
        // Every start at which a full window still fits inside the pool.
        for (qsizetype at = 0; at + Window <= pool.size(); ++at) {
            const std::optional<Expected> ticket = readWindow(pool.constData() + at);
            if (ticket)
                ++accepted[ticket->numbers.size()];
            // Stops at the first mismatch, rather than repeating it for thousands of nearby
            // windows.
            if (HasFailure())
                return;
        }
        // The pools must have given tickets of every length to compare.
        for (int count = 0; count <= 5; ++count)
            EXPECT_GT(accepted[count], 100) << count << " numbers";
    }
}

} // namespace
