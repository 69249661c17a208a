// The filtering run against the plain run of ReferenceFilteringRun.h, over
// generated pools (ordinary tickets, every oddity the reading rules allow,
// pools around the page size) and filters of every kind, for several ways of
// spreading the work. The rewritten pool, the outcome, every hit count and
// the report must agree exactly. Every pool comes from a fixed seed, so a
// failure names what reproduces it.

#include "DataQuery.h"
#include "ReferenceFilteringRun.h"
#include "TestSupport.h"
#include "U_FilterCompile.h"
#include "U_ThreadFiltering.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <random>
#include <sstream>
#include <thread>

namespace {

// How page marks 'p' are placed in a generated pool. Proper puts one after every hundredth ticket
// and after the last ticket. None puts no marks. Stray leaves some page ends without a mark and
// puts marks elsewhere.
enum class Pages { Proper, None, Stray };

// One generated pool. The same fields, seed included, always give the same bytes, so a failing
// case can be rebuilt from what describe prints.
struct PoolRecipe
{
    const char *name;
    // Seeds the one std::mt19937 that makes every random choice for this pool.
    unsigned seed;
    // With zero tickets the pool is empty apart from the tail.
    int tickets;
    // Each ticket draws its count of numbers uniformly from minNumbers to maxNumbers inclusive,
    // before any oddity changes it.
    int minNumbers;
    int maxNumbers;
    int lowest; // of an ordinary ticket's numbers
    int highest;
    // Zero gives only plain tickets. A hundred gives every ticket at least one oddity, because
    // chance(100) is always true.
    int oddPercent; // of the tickets given one to three oddities
    Pages pages = Pages::Proper;
    bool stop = false; // a NUL or LF somewhere in the middle
    const char *tail = ""; // bytes after the last ticket
};

// Turns a recipe into pool bytes, drawing from one random sequence. The draws happen in a fixed
// order, so reordering or adding a draw changes every later byte produced by the same seed. The
// maker keeps a reference to the recipe, so the recipe must outlive it.
class PoolMaker
{
public:
    explicit PoolMaker(const PoolRecipe &recipe)
        : m_recipe(recipe)
        , m_random(recipe.seed)
    { }

    // Ticket numbers start at 1, so t % 100 == 0 marks the end of the 100th, 200th and later
    // tickets. For example, 201 tickets under Proper get marks after tickets 100, 200 and 201.
    QByteArray make()
    {
        QByteArray pool;
        for (int t = 1; t <= m_recipe.tickets; ++t) {
            pool += ticket();
            // The last ticket always counts as a page end, so a short last page is closed as well.
            const bool pageEnd = t % 100 == 0 || t == m_recipe.tickets;
            switch (m_recipe.pages) {
            case Pages::Proper:
                if (pageEnd)
                    pool += 'p';
                break;
            case Pages::None:
                break;
            case Pages::Stray:
                // Some page ends lose their mark, other places get one or two.
                if (pageEnd ? chance(60) : chance(4))
                    pool += chance(80) ? "p" : "pp";
                break;
            }
        }
        // The stop byte lands between a quarter and three quarters of the way in. For a 400-byte
        // pool, below(201) gives offsets 100 to 300. It is inserted before the tail is added, so
        // it never falls inside the tail.
        if (m_recipe.stop && !pool.isEmpty())
            pool.insert(pool.size() / 4 + below(int(pool.size() / 2) + 1), chance(50) ? '\n' : '\0');
        pool += m_recipe.tail;
        return pool;
    }

private:
    // Takes the generator's output modulo n, so n must be positive. Callers that index texts check
    // first that it is not empty.
    int below(int n) { return int(m_random() % unsigned(n)); }
    // below(100) gives 0 to 99, so chance(0) is never true and chance(100) is always true.
    bool chance(int percent) { return below(100) < percent; }
    // Picks uniformly from a fixed array, with its length N taken from the array's type.
    template<std::size_t N> const char *pick(const char *const (&texts)[N]) { return texts[below(int(N))]; }

    // A decimal number from lowest to highest inclusive. For example, with lowest 10 and highest
    // 80, below(71) gives 0 to 70, and the result is 10 to 80.
    QByteArray ordinaryNumber()
    {
        return QByteArray::number(m_recipe.lowest + below(m_recipe.highest - m_recipe.lowest + 1));
    }

    // Builds one ticket: each number's text followed by its end byte, then the mark, then 'w'.
    // With no oddity, three numbers give something like "3k0k7ktw". Oddities, from one to three of
    // them, are applied in turn and combine. For example, clearing the numbers and then filling up
    // again leaves only freshly drawn ordinary numbers.
    QByteArray ticket()
    {
        // Texts at and beyond the 32-bit signed and unsigned limits, plus overlong digit runs,
        // some with leading zeros.
        static const char *const huge[] = {"2147483647", "2147483648", "-2147483648",          "-2147483649",
                                           "4294967297", "1000000000", "99999999999999999999", "000000000000000000012"};
        // Texts that are not a plain unsigned decimal. They include signs, whitespace, letters, a
        // hex and a decimal-point form, and bytes outside printable ASCII.
        static const char *const junk[] = {"+3",  "-2",   "-0",       "\t4",  "\v\f5", "x",    "3x",    "x3", "-",
                                           "+-1", "\xff", "\xc2\xbd", "0x1A", "1.5",   "\x01", "9\x7f", "5-"};
        // More than one mark byte in a row, in place of a single mark.
        static const char *const doubled[] = {"ty", "yt", "tt", "yy", "tyt"};

        std::vector<QByteArray> texts(
            std::size_t(m_recipe.minNumbers + below(m_recipe.maxNumbers - m_recipe.minNumbers + 1)));
        for (QByteArray &text : texts)
            text = ordinaryNumber();
        // Holds the end byte of each number, at the same index as its text. The oddities that
        // change the count of numbers resize both vectors together.
        std::vector<char> ends(texts.size(), 'k');
        // An ordinary ticket's old mark is 't' seven times in ten and 'y' otherwise.
        QByteArray mark(1, chance(70) ? 't' : 'y');
        // When false, the last number is written without its end byte.
        bool lastFinished = true;
        QByteArray strays; // bytes put at random places among the numbers

        // Only called once texts is known not to be empty.
        const auto anyNumber = [&]() -> std::size_t { return std::size_t(below(int(texts.size()))); };
        if (chance(m_recipe.oddPercent)) {
            for (int oddities = 1 + below(3); oddities > 0; --oddities) {
                const int kind = below(14);
                // Kinds 0 to 2 index texts without a check of their own, so they are skipped on an
                // empty ticket. The skipped oddity still uses up one of the count.
                if (texts.empty() && kind <= 2)
                    continue;
                switch (kind) {
                case 0:
                    texts[anyNumber()] = huge[below(std::size(huge))];
                    break;
                case 1:
                    // Adds one or two leading zeros to an existing number's text.
                    texts[anyNumber()].prepend(chance(50) ? "0" : "00");
                    break;
                case 2:
                    // A blank or CR ends this number instead of 'k'.
                    ends[anyNumber()] = chance(50) ? ' ' : '\r';
                    break;
                case 3:
                    // The ticket gets no mark at all, only its 'w'.
                    mark.clear();
                    break;
                case 4:
                    mark = pick(doubled);
                    break;
                case 5:
                    // A lone mark byte, later put at a random place among the numbers.
                    strays += chance(50) ? 't' : 'y';
                    break;
                case 6:
                    strays += 'p';
                    break;
                case 7:
                    // Leaves a ticket made of just its mark and 'w'.
                    texts.clear();
                    ends.clear();
                    break;
                case 8:
                    // Without a mark after it the number's text carries over to the next ticket.
                    lastFinished = false;
                    // Six times in ten the mark goes too, so the unfinished number runs straight
                    // into 'w'.
                    if (chance(60))
                        mark.clear();
                    break;
                case 9:
                    if (!texts.empty())
                        texts[anyNumber()] = junk[below(std::size(junk))];
                    break;
                case 10:
                    // The bound is drawn again on every pass, so the loop stops once the size
                    // reaches a fresh draw from 8 to 14. A ticket that already has 14 numbers
                    // gains none.
                    while (texts.size() < std::size_t(8 + below(7))) {
                        texts.push_back(ordinaryNumber());
                        ends.push_back('k');
                    }
                    break;
                case 11:
                    // Shrinks the ticket to at most one or two numbers. It never adds any.
                    texts.resize(std::min(texts.size(), std::size_t(1 + below(2))));
                    ends.resize(texts.size());
                    break;
                case 12:
                    if (!texts.empty())
                        texts[anyNumber()] = QByteArray::number(10 + below(chance(50) ? 90 : 990));
                    break;
                case 13:
                    if (!texts.empty())
                        texts[anyNumber()].clear();
                    break;
                }
            }
        }

        QByteArray bytes;
        // Only the last number can lose its end byte. For example, texts "3" and "7" with
        // lastFinished false give "3k7".
        for (std::size_t i = 0; i < texts.size(); ++i) {
            bytes += texts[i];
            if (lastFinished || i + 1 < texts.size())
                bytes += ends[i];
        }
        // Each stray byte goes at any offset from 0 to the current size. It can split a number, or
        // land before the first number or after the last end byte.
        for (const char c : strays)
            bytes.insert(below(int(bytes.size()) + 1), c);
        // The mark comes just before 'w'. For example, "1k2k" with mark "t" gives "1k2ktw".
        return bytes + mark + 'w';
    }

    const PoolRecipe &m_recipe;
    std::mt19937 m_random;
};

// The maker is a temporary, so every call with the same recipe starts from the seed again.
QByteArray makePool(const PoolRecipe &recipe)
{
    return PoolMaker(recipe).make();
}

// Hands compileFilterRow the row as texts, in the order type, tag, caption, condition, memo,
// positions and hold flag ("1" or "0"). A row that does not compile is a non-fatal failure named
// by its caption, and its record is still returned.
TFilters_Structure compiled(const char *type, int tag, const char *caption, const QString &condition,
                            const QString &memo = {}, const char *positions = "1 2 3 4", bool hold = true)
{
    CompiledRow row
        = compileFilterRow({QString::fromLatin1(type), QString::number(tag), QString::fromLatin1(caption), condition,
                            memo, QString::fromLatin1(positions), hold ? QStringLiteral("1") : QStringLiteral("0")});
    EXPECT_EQ(row.status, CompileStatus::Compiled) << caption;
    return std::move(row.record);
}

// Builds a type "1" filter. The caption is the kind's name when filterKind knows the tag and the
// kind has a name, otherwise "Tag" and the number.
TFilters_Structure base(int tag, const char *condition, const char *positions, bool hold)
{
    const FilterKind *kind = filterKind(tag);
    const QByteArray caption = kind && kind->name ? QByteArray(kind->name) : "Tag " + QByteArray::number(tag);
    return compiled("1", tag, caption.constData(), QString::fromLatin1(condition), {}, positions, hold);
}

// Builds a type "2" or "3" filter. Its whole content is in the memo, the condition is the fixed
// "......", and the positions are empty.
TFilters_Structure memoFilter(const char *type, int tag, const char *caption, const QString &memo, bool hold)
{
    return compiled(type, tag, caption, QStringLiteral("......"), memo, "", hold);
}

using FilterSet = std::vector<TFilters_Structure>;

// Every simple kind, on positions in order and out of it, repeated, beyond
// a Pick 3 ticket, past every ticket, and none at all.
FilterSet simpleFilters()
{
    return {
        base(1, "1-2", "1 2 3 4", true),    base(2, "0 2 4", "1 2 3", false),    base(3, "2-3", "1 2 3 4 5", true),
        base(4, "1", "4 3 2 1", true),      base(5, "0-1", "1 1 2", true),       base(6, "10-20", "1 2 3 4", true),
        base(7, "3-6", "1 2 3", true),      base(8, "5-15", "1 2 3 4 5", false), base(9, "2-3", "1 2 3 4", true),
        base(10, "1-3", "1 2 3 4", true),   base(11, "0", "1 2 3 4", false),     base(12, "0", "2 3 4", true),
        base(13, "0-1", "1 2 3 4", true),   base(14, "0-2", "1 2 3 4", true),    base(15, "7-9", "1 2 3", false),
        base(16, "0-4", "1 4", true),       base(17, "3-6", "1 2 3 4", true),    base(18, "0 1", "1 2 3 4", true),
        base(19, "2-4", "1 2 3 4", false),  base(20, "1-2", "1 2 3 4", true),    base(21, "1-4", "1 2 3 4", true),
        base(45, "3-4", "1 2 3 4 5", true), base(6, "0", "0 6 9", true),         base(14, "0-9", "", true),
        base(7, "0-9", "5", false),         base(1, "1 3", "9 1 1 1", false),    base(21, "0", "2 2", false),
        base(16, "0-3", "3 1", true),       base(45, "1-2", "5 4", true),
    };
}

// Tags 41 to 44. The set includes a condition "null" and an empty position list, passed to
// compileFilterRow as they stand.
FilterSet placeFilters()
{
    return {
        base(41, "0 1 2 3 5 7 9", "1 2 3 4", true), base(42, "0-4", "1 2 3 4", true),
        base(43, "5-9", "1 2 3 4", false),          base(44, "1 3 5 7 9", "1 2 3 4", true),
        base(42, "null", "1 2 3 4", true),          base(44, "0-3 5", "", false),
    };
}

// Each memo is parts joined by '|', each part a name followed by bracketed lists, with a last part
// starting with '$'. The set also has an unknown name and a memo made of the '$' part alone, as
// compileFilterRow receives them.
FilterSet entryFilters()
{
    return {
        memoFilter("2", 22, "Adv Number Count",
                   QStringLiteral("Odd[1 2 3 4 ][1-2]|Even[1 2][0 1]|High[1 2 3 4 5][2-3]|Low[3 4][1]|"
                                  "Prime[1 2 3 4][0-1]|$12-4"),
                   true),
        memoFilter("2", 22, "Adv Number Count", QStringLiteral("Odd[1 2 3][1]|Bogus[1][1]|Prime[4 9][0]|$1OR"), false),
        memoFilter("2", 23, "Adv Number Sum",
                   QStringLiteral("Number Sum[1 2 3 4 ][10-20]|High Numbers Sum[1 2 3 4][5-15]|"
                                  "Low Numbers Sum[1 2 3 4][0-6]|Odd Numbers Sum[1 2 3 4][1-9]|"
                                  "Even Numbers Sum[1 2 3 4][0-8]|Prime Sum[1 2 3 4][2-10]|"
                                  "The Unit Number Sum[1 2 3 4 5][5-20]|$13 4 5"),
                   true),
        memoFilter("2", 24, "Successive Number Filter",
                   QStringLiteral("Successive[1 2 3 4][2-3]|Successive Groups[1 2 3 4][2]|Odd Successive[1 2 3 4][1-2]|"
                                  "Even Successive[1 2 3 4][1-2]|Successive 2[1 2 3 4][1]|Successive 3[1 2 3 4][1]|"
                                  "Successive 4[1 2 3 4 5][1]|Successive 5[1 2 3 4 5][1]|$1OR"),
                   false),
        memoFilter("2", 24, "Successive Number Filter", QStringLiteral("$1AND"), true),
        memoFilter("2", 23, "Adv Number Sum", QStringLiteral("Number Sum[3 2 1][0-13]|$0OR"), true),
    };
}

// Writes `drawings` groups of `numbers` values, each from 0 to highest inclusive, then the
// positions text. Values in a group are separated by blanks, and each group ends with '|'. For
// example, one drawing of two numbers gives "a b|" followed by the positions. The seed fixes every
// value.
QString historyMemo(unsigned seed, int drawings, int numbers, int highest, const char *positions)
{
    std::mt19937 random(seed);
    QString memo;
    for (int d = 0; d < drawings; ++d) {
        for (int n = 0; n < numbers; ++n)
            memo += QString::number(random() % unsigned(highest + 1)) + QChar(n + 1 < numbers ? u' ' : u'|');
    }
    return memo + QLatin1String(positions);
}

// Group filters, plus one filter for each divisor from 3 to 10 in the same memo shape.
FilterSet groupFilters()
{
    FilterSet filters = {
        memoFilter("3", 25, "Range Filter", QStringLiteral("0-4[1 2 3 4 ][1-2]|5-9[1 2 3 4][1 2]|$1OR"), true),
        memoFilter("3", 26, "Number Groups Filter", QStringLiteral("1 3 5[1 2 3][1]|0 2[2 3 4][0 1]|$12"), false),
        memoFilter("3", 27, "Must Contain the Numbers", QStringLiteral("1 2[1 2 3 4]|7[1 2 3 4 5]|$1OR"), true),
        memoFilter("3", 28, "Locked Numbers", QStringLiteral("5[1 2][1 2 3 4][0 1]|3[7 8 9][1 2 3 4][0]|$1AND"), true),
        memoFilter("3", 37, "Multiple Filter", QStringLiteral("2 4 6 8[1 2 3 4][2]|1 3[1 2][0]|$1OR"), false),
        memoFilter("3", 38, "Delete History Drawings", historyMemo(38, 300, 4, 9, "1 2 3 4"), true),
        memoFilter("3", 38, "Delete History Drawings", historyMemo(39, 200, 3, 9, "1 3"), false),
        memoFilter("3", 38, "Delete History Drawings", historyMemo(40, 250, 5, 9, "2 5"), true),
        memoFilter("3", 39, "Hot-Cold Filter", QStringLiteral("01 05 07[1 2 3 4][0-1]|$1AND"), true),
    };
    // Adds eight filters with tags 29 to 36. Each lists the multiples of its divisor from 0 to 9,
    // so divisor 4 gives "0 4 8". Even divisors hold and odd ones do not.
    for (int divisor = 3; divisor <= 10; ++divisor) {
        QString multiples;
        for (int n = 0; n <= 9; n += divisor)
            multiples += QString::number(n) + (n + divisor <= 9 ? QStringLiteral(" ") : QString());
        const QByteArray caption = "Divided by " + QByteArray::number(divisor);
        filters.push_back(
            memoFilter("3", 26 + divisor, caption.constData(),
                       multiples + QStringLiteral("[1 2 3 4][1]|") + multiples + QStringLiteral("[1 2 5][0 1]|$1AND"),
                       divisor % 2 == 0));
    }
    return filters;
}

// Tags that are never evaluated: they never hit, yet "AND" counts them.
FilterSet neverEvaluated()
{
    // Compiled as a tag 1 filter, then given tag 0 afterwards, so the record is otherwise that of
    // a compiled filter.
    TFilters_Structure tagZero = base(1, "0-9", "1 2 3 4", true);
    tagZero.Tag = 0;
    return {base(40, "0-9", "1 2 3 4", true), tagZero};
}

// The order of the concatenated sets fixes each filter's index, which the hit counts and the
// report numbers follow. Each set is copied into the loop variable before it is appended.
FilterSet everyKind()
{
    FilterSet all;
    for (FilterSet kinds : {simpleFilters(), placeFilters(), entryFilters(), groupFilters(), neverEvaluated()})
        all.insert(all.end(), kinds.begin(), kinds.end());
    return all;
}

// Three filters each passed by about half the tickets, so that "AND" and
// "OR" give both verdicts.
FilterSet threeFilters()
{
    return {base(1, "1-2", "1 2 3 4", true), base(6, "10-20", "1 2 3", false),
            memoFilter("3", 25, "Range Filter", QStringLiteral("0-4[1 2 3 4 ][1-2]|$1AND"), true)};
}

// Records carried over from an earlier run: the counts grow from where they are.
FilterSet countedBefore()
{
    // The second filter keeps the HitCount that compiling gave it.
    FilterSet filters = threeFilters();
    filters[0].HitCount = 7;
    filters[2].HitCount = 1000;
    return filters;
}

struct NamedFilters
{
    const char *name;
    FilterSet filters;
};

// A function-local static, so every filter is compiled once, by the first test that asks for a
// set, and then shared by all the cases. Cases name their set instead of building it.
const std::vector<NamedFilters> &filterSets()
{
    static const std::vector<NamedFilters> sets = {
        {"every kind", everyKind()},
        {"simple kinds", simpleFilters()},
        {"place kinds", placeFilters()},
        {"entry kinds", entryFilters()},
        {"group kinds", groupFilters()},
        {"three", threeFilters()},
        {"none", {}},
        {"never evaluated", neverEvaluated()},
        {"counted before", countedBefore()},
    };
    return sets;
}

// Looks the set up by exact name. An unknown name is a non-fatal failure and yields a static empty
// set, so the case still runs, with no filters.
const FilterSet &filterSet(const char *name)
{
    for (const NamedFilters &set : filterSets()) {
        if (qstrcmp(set.name, name) == 0)
            return set.filters;
    }
    ADD_FAILURE() << "no filter set " << name;
    static const FilterSet none;
    return none;
}

// A lottery's parameters, with a name used only in failure messages.
struct Lottery
{
    const char *name;
    LotteryParameters parameters;
};

const Lottery Pick3 {"pick 3", {3, 9, {1, 2, 3}}};
const Lottery Pick4 {"pick 4", {4, 9, {1, 2, 3, 4}}};
const Lottery Bonus {"pick 4 and a bonus", {4, 9, {4, 0, 7, 7, 2}}};
const Lottery Wide {"2 of 0-79", {2, 79, {12, 77}}};

// Even numbers of hits: about half the tickets pass, whatever the filters.
const char *const EvenHits = "0 2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 32 34 36 38 40 42 44 46 48 50 52 54 56 58 60 "
                             "62 64 66 68 70 72 74 76 78 80";

// The last two: the run's own choice, and that choice made to try side by
// side against one thread on every pool, whichever way the trial goes.
const FilteringParallelism TryOut {
    .threads = 0, .blockBytes = 64, .parallelFromBytes = 1, .parallelFromSeconds = 0, .maxThreads = 4};
// Each braced pair sets threads and blockBytes, leaving the other fields at their defaults.
const std::vector<FilteringParallelism> Spreads = {{1, 0}, {1, 64}, {4, 64}, {4, 1000}, {0, 0}, TryOut};

std::string describeSpread(FilteringParallelism spread)
{
    return "threads " + std::to_string(spread.threads) + ", blockBytes " + std::to_string(spread.blockBytes)
        + ", parallelFromBytes " + std::to_string(spread.parallelFromBytes) + ", parallelFromSeconds "
        + std::to_string(spread.parallelFromSeconds) + ", maxThreads " + std::to_string(spread.maxThreads);
}

// Clamps the range to the array, so callers can pass at - 30 or at + 30 without checks. Printable
// ASCII is kept except the backslash. Every other byte becomes \xNN, the backslash included, so
// the output can always be read back unambiguously. For example, a NUL prints as \x00.
std::string escaped(const QByteArray &bytes, qsizetype from, qsizetype to)
{
    std::string text;
    for (qsizetype i = std::max<qsizetype>(from, 0); i < std::min(to, bytes.size()); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            text += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            text += hex;
        }
    }
    return text;
}

// Empty when equal; otherwise where they first differ and the bytes around it.
std::string difference(const QByteArray &expected, const QByteArray &actual)
{
    qsizetype at = 0;
    // Walks the common prefix.
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    // The arrays are equal only when both ran out at the same offset. One being a prefix of the
    // other counts as a difference at its end.
    if (at == expected.size() && at == actual.size())
        return {};
    std::ostringstream text;
    // Shows up to 30 bytes before the first difference, then a bracket around the 30 bytes that
    // start at it.
    text << "first difference at byte " << at << " (sizes: expected " << expected.size() << ", actual " << actual.size()
         << ")\n  expected: ..." << escaped(expected, at - 30, at) << "[" << escaped(expected, at, at + 30)
         << "]...\n  actual:   ..." << escaped(actual, at - 30, at) << "[" << escaped(actual, at, at + 30) << "]...";
    return text.str();
}

// A null Report_No, which the total rows have, reads "(null)", so it can be told apart from an
// empty text.
QStringList reportRow(const QVariant &no, const QString &name, const QString &count)
{
    return {no.isNull() ? QStringLiteral("(null)") : no.toString(), name, count};
}

// The report rows of a run that ended normally, built from the reference's counts.
std::vector<QStringList> expectedReport(const FilterSet &filters, const reference::Run &run)
{
    std::vector<QStringList> rows;
    const int tickets = run.outcome.tickets;
    for (std::size_t i = 0; i < filters.size(); ++i)
        rows.push_back(
            reportRow(QString::number(i + 1), filters[i].Caption, QString::number(tickets - run.hitCounts[i])));
    // A separator row of 42 and 18 '=' characters.
    rows.push_back(reportRow(QStringLiteral("======"), QString(42, u'='), QString(18, u'=')));
    // Counts every filter, the never evaluated ones included.
    rows.push_back(reportRow({}, QStringLiteral("Total Selected"), QString::number(filters.size())));
    rows.push_back(reportRow({}, QStringLiteral("Total Tickets"), QString::number(tickets)));
    rows.push_back(reportRow({}, QStringLiteral("Total Passed"), QString::number(tickets - run.outcome.failed)));
    // Compared exactly, so the row names here must match WriteFilterReport's texts character for
    // character.
    rows.push_back(reportRow({}, QStringLiteral("Total Faild"), QString::number(run.outcome.failed)));
    return rows;
}

// What a real run left behind: the pool file bytes, whether the file still exists, the outcome,
// and each filter's HitCount in filter order.
struct RealRun
{
    QByteArray pool;
    bool poolExists = false;
    FilteringOutcome outcome;
    std::vector<int> hitCounts;
};

// One pool recipe run with a named filter set, a lottery and a rule text. The lottery is held by
// reference, so it must be one of the long-lived Lottery constants.
struct Case
{
    PoolRecipe pool;
    const char *filters;
    const Lottery &lottery;
    const char *rule;
    bool alsoAborted = false; // also run with the abort flag set before the run
};

// EvenHits is recognised by its pointer, not its text, and printed in a shortened form.
std::string describe(const Case &c)
{
    std::ostringstream text;
    text << "pool '" << c.pool.name << "' (seed " << c.pool.seed << ", " << c.pool.tickets << " tickets, tail '"
         << escaped(c.pool.tail, 0, 100) << "'), filters '" << c.filters << "', lottery '" << c.lottery.name
         << "', rule '" << (c.rule == EvenHits ? "0 2 4 ... 80" : c.rule) << "'";
    return text.str();
}

class FilteringDifferential : public testing::Test
{
protected:
    // Creates an empty database file and opens the connection on it. It then runs the FilterReport
    // schema from the source tree. If the schema file cannot be opened, the assertion ends SetUp
    // and the test body does not run.
    void SetUp() override
    {
        const QString database = dir.file(QStringLiteral("report.db"));
        QFile(database).open(QIODevice::WriteOnly); // SQLite takes a file of zero bytes for an empty database
        connection.open(database);
        QFile schema(QStringLiteral(STELVANE_SOURCE_DIR "/data/tables/FilterReport.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        report.setSql(QString::fromUtf8(schema.readAll()));
        report.execSql();
    }

    QString poolFile() const { return dir.file(QStringLiteral("Tickets.Txt")); }

    // Each run starts from a freshly written pool file, since the run rewrites the file in place.
    void writePool(const QByteArray &pool)
    {
        QFile::remove(poolFile());
        dir.write(QStringLiteral("Tickets.Txt"), pool);
    }

    // What the run left, and its report written as the program writes it
    // after a run that was not stopped.
    RealRun collect(const FilteringOutcome &outcome, const FilterSet &filters)
    {
        RealRun run;
        run.outcome = outcome;
        // Checked separately from the read, so that agree can report a vanished file rather than a
        // byte difference.
        run.poolExists = QFile::exists(poolFile());
        run.pool = dir.read(QStringLiteral("Tickets.Txt"));
        for (const TFilters_Structure &filter : filters)
            run.hitCounts.push_back(filter.HitCount);
        // The report is written, inside a transaction, only when the run was not aborted. agree
        // compares the report only in that case too.
        if (!outcome.aborted)
            connection.inTransaction([&] { WriteFilterReport(&report, filters, outcome.tickets, outcome.failed); });
        return run;
    }

    // Runs on a copy of the filters, so each run starts from the caller's HitCount values, and the
    // copy's counts are the ones collected.
    RealRun runReal(const QByteArray &pool, const std::vector<int> &rule, const FilterSet &filters,
                    const LotteryParameters &lottery, const std::atomic<bool> &abort, FilteringParallelism spread)
    {
        writePool(pool);
        FilterSet copy = filters;
        const FilteringOutcome outcome = FilterTicketPool(poolFile(), rule, copy, lottery, abort, spread);
        return collect(outcome, copy);
    }

    // Reads the report rows in insertion order, by rowid, as number, name and count.
    std::vector<QStringList> reportRows()
    {
        report.setSql(QStringLiteral("select Report_No, Report_Name, Report_Count from FilterReport order by rowid"));
        report.open();
        std::vector<QStringList> rows;
        for (int r = 0; r < report.recordCount(); ++r)
            rows.push_back(reportRow(report.value(r, 0), report.value(r, 1).toString(), report.value(r, 2).toString()));
        report.close();
        return rows;
    }

    // Compares a run with the reference; false on the first disagreement, which it reports.
    bool agree(const reference::Run &expected, const RealRun &actual, const FilterSet &filters,
               const std::string &context)
    {
        // The checks run in a fixed order: file, pool bytes, outcome, hit counts, report. Each
        // later check is therefore reached only when the earlier ones agreed.
        if (!actual.poolExists) {
            ADD_FAILURE() << context << "\n  the pool file is gone";
            return false;
        }
        if (const std::string diff = difference(expected.pool, actual.pool); !diff.empty()) {
            ADD_FAILURE() << context << "\n  rewritten pool: " << diff;
            return false;
        }
        const FilteringOutcome &e = expected.outcome;
        const FilteringOutcome &a = actual.outcome;
        if (e.tickets != a.tickets || e.failed != a.failed || e.aborted != a.aborted) {
            ADD_FAILURE() << context << "\n  outcome: expected tickets " << e.tickets << ", failed " << e.failed
                          << ", aborted " << e.aborted << "; actual tickets " << a.tickets << ", failed " << a.failed
                          << ", aborted " << a.aborted;
            return false;
        }
        // Relies on the reference giving one hit count per filter, at the same index.
        for (std::size_t i = 0; i < filters.size(); ++i) {
            if (expected.hitCounts[i] != actual.hitCounts[i]) {
                ADD_FAILURE() << context << "\n  HitCount of filter " << i << " (tag " << filters[i].Tag << ", "
                              << filters[i].Caption.toStdString() << "): expected " << expected.hitCounts[i]
                              << ", actual " << actual.hitCounts[i];
                return false;
            }
        }
        if (!a.aborted) {
            const std::vector<QStringList> rows = reportRows();
            const std::vector<QStringList> wanted = expectedReport(filters, expected);
            // Walks the longer of the two row lists, so an extra or a missing row shows as
            // "(missing)" on one side.
            for (std::size_t r = 0; r < std::max(rows.size(), wanted.size()); ++r) {
                const QStringList got = r < rows.size() ? rows[r] : QStringList {QStringLiteral("(missing)")};
                const QStringList want = r < wanted.size() ? wanted[r] : QStringList {QStringLiteral("(missing)")};
                if (got != want) {
                    ADD_FAILURE() << context << "\n  report row " << r << ": expected " << want.join(u'|').toStdString()
                                  << ", actual " << got.join(u'|').toStdString();
                    return false;
                }
            }
        }
        return true;
    }

    // Every case with every spread of the work, and where asked with the
    // abort flag set before the run, when every ticket keeps its old mark.
    void check(const std::vector<Case> &cases)
    {
        const std::atomic<bool> noAbort {false};
        const std::atomic<bool> abortNow {true};
        for (const Case &c : cases) {
            const QByteArray pool = makePool(c.pool);
            const FilterSet &filters = filterSet(c.filters);
            // The rule text is parsed once per case, and the same parse feeds the reference and
            // every real run.
            const std::vector<int> rule = filteringRule(QString::fromLatin1(c.rule));
            // The reference is run twice: once judged normally, and once with the flag set before
            // the run, which is the pool every ticket would show with its old mark.
            const reference::Run judged = reference::filteringRun(pool, rule, filters, c.lottery.parameters, false);
            const reference::Run kept = reference::filteringRun(pool, rule, filters, c.lottery.parameters, true);
            for (const FilteringParallelism spread : Spreads) {
                const std::string context = describe(c) + ", " + describeSpread(spread);
                // A disagreement skips the remaining spreads for this case only, so one fault does
                // not flood the output, and the next case still runs.
                if (!agree(judged, runReal(pool, rule, filters, c.lottery.parameters, noAbort, spread), filters,
                           context))
                    break;
                if (c.alsoAborted
                    && !agree(kept, runReal(pool, rule, filters, c.lottery.parameters, abortNow, spread), filters,
                              context + ", abort flag set before the run"))
                    break;
            }
        }
    }

    // Members are built in declaration order. report takes the address of connection, so
    // connection must stay declared before it.
    TempFolder dir;
    DataConnection connection {QStringLiteral("differential")};
    DataQuery report {QStringLiteral("filterrepQuery"), &connection};
};

// The odd reading rules on pools small enough to judge by hand, so that the
// reference is held to them and not only to the run it is compared with.
// The one filter passes a ticket whose first number is 1 or 23.
TEST_F(FilteringDifferential, TheReadingRulesOnHandJudgedPools)
{
    // In the pins below, a passed ticket ends up with mark 't' and a failed one with 'y'. For
    // example, "1k2kyw5k2ktw" becomes "1k2ktw5k2kywp": the ticket starting with 1 passes, the one
    // starting with 5 fails, and a page mark follows the last ticket.
    const FilterSet firstIsOneOr23 = {base(14, "1 23", "1", true)};
    const std::vector<int> rule = filteringRule(QStringLiteral("AND"));
    struct Pinned
    {
        const char *why;
        QByteArray pool;
        QByteArray judged; // the rewritten pool
        QByteArray kept; // the same with the abort flag set before the run
    };
    // Each pin is the source pool, its rewrite, and its rewrite with the flag set before the run.
    // Even the kept pools gain the closing 'p' after the last ticket end. Page marks alone, and an
    // empty pool, both come out empty.
    const std::vector<Pinned> cases = {
        {"marks are rewritten", "1k2kyw5k2ktw", "1k2ktw5k2kywp", "1k2kyw5k2ktwp"},
        {"the last mark counts, none is passed", "1ktyw5kw", "1ktw5kywp", "1kyw5ktwp"},
        {"a mark drops the text of the number it interrupts", "1t2k3kw", "12k3kywp", "12k3ktwp"},
        {"a page mark inside a number is dropped", "2p3kyw", "23ktwp", "23kywp"},
        {"an unfinished number carries over a ticket end", "5k2w3kyw", "5k2yw3ktwp", "5k2tw3kywp"},
        {"a mark before the ticket end drops an unfinished number", "5k2tw3kyw", "5k2yw3kywp", "5k2tw3kywp"},
        {"blank and CR end a number", "1 2\r3kyw", "1 2\r3ktwp", "1 2\r3kywp"},
        {"leading zeros are kept", "01k9kyw", "01k9ktwp", "01k9kywp"},
        {"a number past the int range", "2147483648kw", "2147483648kywp", "2147483648ktwp"},
        {"an empty ticket", "tw", "ywp", "twp"},
        {"LF ends the pool", "1kyw\n5ktw", "1ktwp", "1kywp"},
        {"NUL ends the pool", QByteArray("5ktw") + '\0' + "1kyw", "5kywp", "5ktwp"},
        {"bytes after the last ticket end", "1kyw5k", "1ktw5kp", "1kyw5kp"},
        {"bytes without a ticket end", "5k7", "5k7", "5k7"},
        {"page marks alone", "ppp", "", ""},
        {"an empty pool", "", "", ""},
    };
    const std::atomic<bool> noAbort {false};
    const std::atomic<bool> abortNow {true};
    for (const Pinned &c : cases) {
        const reference::Run judged = reference::filteringRun(c.pool, rule, firstIsOneOr23, Pick4.parameters, false);
        const reference::Run kept = reference::filteringRun(c.pool, rule, firstIsOneOr23, Pick4.parameters, true);
        EXPECT_EQ(judged.pool, c.judged) << c.why;
        EXPECT_EQ(kept.pool, c.kept) << c.why;
        // With the flag set before the run, no filter counts a hit.
        EXPECT_EQ(kept.hitCounts, std::vector<int> {0}) << c.why;
        for (const FilteringParallelism spread : Spreads) {
            const std::string context = std::string(c.why) + ", " + describeSpread(spread);
            // The results of agree are ignored here, so every spread and both flag settings run
            // even after a disagreement, unlike in check.
            agree(judged, runReal(c.pool, rule, firstIsOneOr23, Pick4.parameters, noAbort, spread), firstIsOneOr23,
                  context);
            agree(kept, runReal(c.pool, rule, firstIsOneOr23, Pick4.parameters, abortNow, spread), firstIsOneOr23,
                  context + ", abort flag set before the run");
        }
    }
}

// Ordinary tickets in the lotteries' shapes, the fast path of a run, with a
// few oddities among them.
TEST_F(FilteringDifferential, OrdinaryPoolsWithASprinkleOfOddities)
{
    // Fields in order: name, seed, tickets, minimum and maximum numbers per ticket, lowest and
    // highest number, and odd percent. This one is 3000 tickets of exactly three numbers from 0 to
    // 9, three in a hundred of them odd.
    const PoolRecipe pick3 {"pick 3, a sprinkle of oddities", 3001, 3000, 3, 3, 0, 9, 3};
    const PoolRecipe pick4 {"pick 4, a sprinkle of oddities", 4001, 4000, 4, 4, 0, 9, 3};
    const PoolRecipe plain4 {"pick 4, nothing odd", 4002, 5000, 4, 4, 0, 9, 0};
    const PoolRecipe bonus {"pick 4 and a bonus number", 5001, 3000, 5, 5, 0, 9, 3};
    const PoolRecipe lengths {"1 to 6 numbers", 5002, 2000, 1, 6, 0, 9, 5};
    const PoolRecipe wide {"numbers 10-80", 8001, 2000, 2, 5, 10, 80, 5};
    // The rules include one with surrounding blanks and lists such as "0-3 5". These are passed to
    // filteringRule as they stand.
    check({
        {pick3, "every kind", Pick3, "AND", true},
        {pick3, "three", Pick3, " OR "},
        {pick3, "simple kinds", Pick3, EvenHits},
        {pick4, "every kind", Pick4, EvenHits, true},
        {pick4, "three", Pick4, "AND"},
        {pick4, "place kinds", Pick4, "0-3 5"},
        {plain4, "every kind", Pick4, EvenHits},
        {plain4, "entry kinds", Pick4, "2 4"},
        {bonus, "every kind", Bonus, EvenHits, true},
        {bonus, "group kinds", Bonus, "8-11 13"},
        {lengths, "every kind", Bonus, EvenHits},
        {lengths, "place kinds", Pick3, "2"},
        {wide, "every kind", Wide, EvenHits},
        {wide, "three", Pick4, "AND"},
    });
}

// Pools made of oddities, and the rules that pass everything or nothing.
TEST_F(FilteringDifferential, OddPoolsAndOddRules)
{
    // Odd percent 100 gives every ticket one to three oddities.
    const PoolRecipe odd {"all odd", 9001, 1500, 3, 5, 0, 9, 100};
    const PoolRecipe oddUnpaged {"all odd, no page marks", 9002, 800, 3, 4, 0, 9, 100, Pages::None};
    const PoolRecipe stray {"stray and missing page marks", 9003, 1500, 4, 4, 0, 9, 10, Pages::Stray};
    const PoolRecipe stopped {"a NUL or LF midway", 9004, 2000, 4, 5, 0, 9, 5, Pages::Proper, true};
    const PoolRecipe stoppedOdd {"all odd, a NUL or LF midway", 9005, 1200, 3, 4, 0, 9, 100, Pages::Stray, true};
    const PoolRecipe wideOdd {"all odd, numbers 10-80", 9006, 1000, 2, 5, 10, 80, 100};
    // The last rules, "0-x", "null" and the empty text, go to filteringRule as they stand.
    check({
        {odd, "every kind", Pick4, EvenHits, true},
        {odd, "three", Pick3, "AND"},
        {odd, "counted before", Pick4, "OR"},
        {oddUnpaged, "every kind", Bonus, EvenHits},
        {oddUnpaged, "never evaluated", Pick4, "AND"},
        {stray, "every kind", Pick4, EvenHits, true},
        {stray, "none", Pick4, "AND"},
        {stopped, "every kind", Bonus, EvenHits, true},
        {stopped, "none", Pick4, "OR"},
        {stoppedOdd, "three", Pick3, "1"},
        {wideOdd, "every kind", Wide, EvenHits},
        {odd, "three", Pick4, "0-x"},
        {odd, "three", Pick4, "null"},
        {odd, "never evaluated", Pick4, "OR"},
        {odd, "none", Pick4, ""},
    });
}

// Around the page size: the page marks the writer puts, a shorter last page,
// and bytes after the last ticket end.
TEST_F(FilteringDifferential, PoolsAroundThePageSize)
{
    std::vector<Case> cases;
    // Ticket counts on, just under and just past one and two pages, and zero tickets for an empty
    // pool. The seed varies with the count, so each size gets its own pool.
    for (const int tickets : {0, 1, 99, 100, 101, 199, 200, 201}) {
        for (const Pages pages : {Pages::Proper, Pages::None}) {
            cases.push_back(
                {{"page sizes", unsigned(100 + tickets), tickets, 4, 4, 0, 9, 0, pages}, "three", Pick4, "OR", true});
        }
        // Tails of a partial ticket, a lone page mark, a lone end byte and a lone digit, each
        // after a properly paged pool.
        for (const char *tail : {"3k4", "1k2kt", "p", "k", "7"}) {
            cases.push_back(
                {{"page sizes and a tail", unsigned(200 + tickets), tickets, 4, 4, 0, 9, 0, Pages::Proper, false, tail},
                 "three",
                 Pick4,
                 "AND"});
        }
    }
    check(cases);
}

// The flag set from another thread while the run goes on: whenever it is
// seen, every ticket stays in its place with its number bytes, and each
// ticket's mark is either its old one or its verdict.
TEST_F(FilteringDifferential, AnAbortMidwayLeavesEachTicketItsOldMarkOrItsVerdict)
{
    // Large enough that several of the waits below can land while the run is still going.
    const PoolRecipe recipe {"200,000 tickets", 7001, 200000, 4, 5, 0, 9, 2, Pages::Stray};
    const QByteArray pool = makePool(recipe);
    FilterSet filters = threeFilters();
    for (const TFilters_Structure &more : groupFilters())
        filters.push_back(more);
    const std::vector<int> rule = filteringRule(QString::fromLatin1(EvenHits));
    const reference::Run judged = reference::filteringRun(pool, rule, filters, Bonus.parameters, false);
    const reference::Run kept = reference::filteringRun(pool, rule, filters, Bonus.parameters, true);
    // The byte comparison below walks all three pools together, which needs judged and kept to be
    // the same size.
    ASSERT_EQ(judged.pool.size(), kept.pool.size());

    struct Attempt
    {
        FilteringParallelism spread;
        std::chrono::microseconds wait;
    };
    // Each attempt pairs a spread with how long to wait before setting the flag. A zero wait sets
    // it almost at once.
    const std::vector<Attempt> attempts
        = {{{1, 0}, std::chrono::microseconds(0)},
           {{1, 0}, std::chrono::microseconds(3000)},
           {{1, 64}, std::chrono::microseconds(1000)},
           {{4, 64}, std::chrono::microseconds(1000)},
           {{4, 1000}, std::chrono::microseconds(3000)},
           {{0, 0}, std::chrono::microseconds(10000)},
           {{.threads = 0, .blockBytes = 1000, .parallelFromBytes = 1, .parallelFromSeconds = 0, .maxThreads = 4},
            std::chrono::microseconds(2000)}};
    for (const Attempt &attempt : attempts) {
        const std::string context = "pool '" + std::string(recipe.name) + "' (seed " + std::to_string(recipe.seed)
            + "), " + describeSpread(attempt.spread) + ", flag set after " + std::to_string(attempt.wait.count())
            + " us";
        writePool(pool);
        FilterSet copy = filters;
        std::atomic<bool> abort {false};
        FilteringOutcome outcome;
        std::exception_ptr error;
        // The worker captures any exception, so that it can be reported after join instead of
        // ending the process. outcome and copy are read only after join.
        std::thread worker([&] {
            try {
                outcome = FilterTicketPool(poolFile(), rule, copy, Bonus.parameters, abort, attempt.spread);
            } catch (...) {
                error = std::current_exception();
            }
        });
        std::this_thread::sleep_for(attempt.wait);
        abort.store(true);
        worker.join();
        ASSERT_FALSE(error) << context;
        const RealRun run = collect(outcome, copy);
        // A run that finished before it saw the flag must match the judged run completely.
        if (!outcome.aborted) {
            // The run was over before the flag was seen.
            agree(judged, run, filters, context);
            continue;
        }
        // As checked here, an aborted run still reports the full ticket count of the judged run.
        EXPECT_EQ(outcome.tickets, judged.outcome.tickets) << context;
        // The failure count must equal the failed marks actually present in the rewritten pool.
        EXPECT_EQ(outcome.failed, run.pool.count(TicketPool::FailedMark)) << context;
        // A cut-short run can only count fewer or the same hits as the full run, filter by filter.
        for (std::size_t i = 0; i < filters.size(); ++i)
            EXPECT_LE(run.hitCounts[i], judged.hitCounts[i]) << context << ", filter " << i;
        if (run.pool.size() != judged.pool.size()) {
            ADD_FAILURE() << context << "\n  against the judged pool: " << difference(judged.pool, run.pool);
            continue;
        }
        // Every byte must match either the judged pool or the kept pool at the same offset. Only
        // the first mismatch is reported, with 30 bytes of context on each side.
        for (qsizetype at = 0; at < run.pool.size(); ++at) {
            if (run.pool[at] != judged.pool[at] && run.pool[at] != kept.pool[at]) {
                ADD_FAILURE() << context << ", byte " << at << " is neither the verdict's nor the old one's"
                              << "\n  judged: ..." << escaped(judged.pool, at - 30, at + 30) << "...\n  kept:   ..."
                              << escaped(kept.pool, at - 30, at + 30) << "...\n  actual: ..."
                              << escaped(run.pool, at - 30, at + 30) << "...";
                break;
            }
        }
    }
}

} // namespace
