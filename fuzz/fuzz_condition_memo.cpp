// The condition memo parsers of the complex kinds (U_filters.h).
//
// On the input as text: every parser either reads it or throws EConvertError;
// what it read is appended to the lists it was given, with the keys and the
// lists of every entry side by side, and History reads one drawing per "|".
//
// On the input as choices: entries, written as the condition texts write
// them (ConditionText::line and memo, historyMemo), read back into the same
// keys, lists and rule; a head may be written in any form that the number
// parsers read, the first one also in hexadecimal (after a "|", a "$" begins
// the memo's tail, so a later head cannot begin with one).

#include "Exception.h"
#include "FuzzSupport.h"
#include "U_ConditionText.h"
#include "U_filters.h"
#include "generalunit.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

// A sentinel put first in every list of a record; the checks find it still at index 0 to prove
// that a parser appended its entries instead of replacing the list.
const std::vector<int> Mark = {-77};

// A record whose lists already hold one entry, to see that a parser appends.
struct Lists
{
    std::vector<int> keys = Mark;
    std::vector<std::vector<int>> numbers = {Mark};
    std::vector<std::vector<int>> positions = {Mark};
    std::vector<std::vector<int>> values = {Mark};
    std::vector<int> rule = Mark;
    std::vector<int> historyPositions = Mark;
};

// Builds the failure text; it is passed only as the detail of FUZZ_CHECK, so it is built only when
// a check fails.
QString describe(const QString &memo, const char *parser, const Lists &l)
{
    return QStringLiteral("memo %1, %2: keys %3 numbers %4 positions %5 values %6 rule %7")
        .arg(dump(memo), QString::fromLatin1(parser), dump(std::span<const int>(l.keys)), dump(l.numbers),
             dump(l.positions), dump(l.values), dump(std::span<const int>(l.rule)));
}

// True when the parse returns and false on EConvertError, the one failure the parsers may report;
// any other exception ends the run through FUZZ_UNEXPECTED, which rethrows the caught exception to
// name it and never returns.
template<typename Parse> bool parses(const char *parser, Parse parse)
{
    try {
        parse();
        return true;
    } catch (const EConvertError &) {
        return false;
    } catch (...) {
        FUZZ_UNEXPECTED(parser);
    }
}

void checkAnyText(const QString &memo)
{
    // Tags 22 to 25 all go through ParseAdvCondition here, though the round trip below writes only
    // 22 to 24.
    for (const int kind : {22, 23, 24, 25}) {
        Lists l;
        if (!parses("ParseAdvCondition", [&] { ParseAdvCondition(kind, memo, l.keys, l.positions, l.values, l.rule); }))
            continue;
        // Keys are 1-based codes into this tag's subkind table, the same indexing the round trip
        // uses with table[code - 1].
        const std::size_t codes = subKinds(kind).size();
        // Keys, positions and values must stay side by side with the sentinel untouched at index
        // 0, so every appended entry adds one element to each list.
        FUZZ_CHECK(l.keys.size() == l.positions.size() && l.keys.size() == l.values.size() && l.keys[0] == Mark[0]
                       && l.positions[0] == Mark && l.values[0] == Mark,
                   describe(memo, "ParseAdvCondition", l));
        // Index 0 is the sentinel, so the check starts at 1; each key read must lie between 1 and
        // the size of the table.
        for (std::size_t i = 1; i < l.keys.size(); ++i)
            FUZZ_CHECK(l.keys[i] >= 1 && std::size_t(l.keys[i]) <= codes, describe(memo, "ParseAdvCondition", l));
        // An empty memo must append no entry and leave the rule as it was given.
        if (memo.isEmpty())
            FUZZ_CHECK(l.rule == Mark && l.keys.size() == 1, describe(memo, "ParseAdvCondition", l));
    }
    {
        Lists l;
        if (parses("ParseGroupCondition",
                   [&] { ParseGroupCondition(memo, l.numbers, l.positions, l.values, l.rule); })) {
            FUZZ_CHECK(l.numbers.size() == l.positions.size() && l.numbers.size() == l.values.size()
                           && l.numbers[0] == Mark && l.positions[0] == Mark && l.values[0] == Mark,
                       describe(memo, "ParseGroupCondition", l));
        }
    }
    {
        Lists l;
        if (parses("ParseMustContainCondition",
                   [&] { ParseMustContainCondition(memo, l.numbers, l.positions, l.rule); })) {
            FUZZ_CHECK(l.numbers.size() == l.positions.size() && l.numbers[0] == Mark && l.positions[0] == Mark,
                       describe(memo, "ParseMustContainCondition", l));
        }
    }
    {
        Lists l;
        if (parses("ParseLockedCondition",
                   [&] { ParseLockedCondition(memo, l.keys, l.numbers, l.positions, l.values, l.rule); })) {
            FUZZ_CHECK(l.keys.size() == l.numbers.size() && l.keys.size() == l.positions.size()
                           && l.keys.size() == l.values.size() && l.keys[0] == Mark[0] && l.numbers[0] == Mark
                           && l.positions[0] == Mark && l.values[0] == Mark,
                       describe(memo, "ParseLockedCondition", l));
        }
    }
    {
        Lists l;
        if (parses("ParseHistoryCondition", [&] { ParseHistoryCondition(memo, l.numbers, l.historyPositions); })) {
            // The drawings appended must equal the count of "|": a memo with two "|" leaves three
            // lists, the sentinel and two drawings.
            FUZZ_CHECK(l.numbers.size() == 1 + std::size_t(memo.count(u'|')) && l.numbers[0] == Mark,
                       describe(memo, "ParseHistoryCondition", l));
        }
    }
}

// Numbers of a number list: never negative, as no list can hold one.
std::vector<int> someNumbers(FuzzedDataProvider &in, int most)
{
    // Half of the numbers are small and half may reach INT32_MAX, so that large decimals and
    // hexadecimal heads round-trip too; zero entries are allowed.
    std::vector<int> numbers(in.ConsumeIntegralInRange<std::size_t>(0, std::size_t(most)));
    for (int &n : numbers)
        n = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 12) : in.ConsumeIntegralInRange(0, INT32_MAX);
    return numbers;
}

QString numbersText(const std::vector<int> &numbers)
{
    return joinNumbers(numbers);
}

// The head of an entry: its numbers as the number-list parser reads them;
// in the first entry now and then the first number in hexadecimal ("$1F"),
// which it reads too.
QString headText(FuzzedDataProvider &in, const std::vector<int> &numbers, bool first)
{
    QString text = numbersText(numbers);
    // Only the first number of the first head is rewritten, by replacing its decimal at the start
    // of the joined text with "$" and uppercase hexadecimal, e.g. "31 4" becomes "$1F 4".
    if (first && !numbers.empty() && in.ConsumeIntegralInRange(0, 7) == 0)
        text.replace(0, QString::number(numbers[0]).size(), u'$' + QString::number(numbers[0], 16).toUpper());
    return text;
}

// The fields expected back from a written memo; the read side uses the same struct, starting
// empty, so the two can be compared field by field.
struct Written
{
    QString memo;
    std::vector<int> keys;
    std::vector<std::vector<int>> numbers;
    std::vector<std::vector<int>> positions;
    std::vector<std::vector<int>> values;
    std::vector<int> rule;
    std::vector<int> historyPositions;
};

void checkRoundTrip(FuzzedDataProvider &in)
{
    // Adv22 to Adv24 stand for tags 22 + kind, that is 22, 23 and 24; KindCount only bounds the
    // choice.
    enum Kind { Adv22, Adv23, Adv24, Group, MustContain, Locked, History, KindCount };
    const int kind = in.ConsumeIntegralInRange(0, KindCount - 1);
    // Zero entries is a valid case: the memo then holds no lines and the parser must read back
    // empty lists.
    const int entries = in.ConsumeIntegralInRange(0, 6);
    Written w;
    QStringList lines;
    for (int i = 0; i < entries; ++i) {
        // Drawn for every kind so the choices consumed keep one shape; History writes them as the
        // numbers of a drawing.
        const std::vector<int> positions = someNumbers(in, 5);
        switch (kind) {
        case Adv22:
        case Adv23:
        case Adv24: {
            const auto table = subKinds(22 + kind);
            // The subkind is written by its name, and the parser must turn that name back into
            // this 1-based code.
            const int code = in.ConsumeIntegralInRange<int>(1, int(table.size()));
            const std::vector<int> values = someNumbers(in, 4);
            lines.append(ConditionText::line(QString::fromLatin1(table[std::size_t(code) - 1].name),
                                             {ConditionText::linePositions(positions), numbersText(values)}));
            w.keys.push_back(code);
            w.positions.push_back(positions);
            w.values.push_back(values);
            break;
        }
        case Group:
        case MustContain: {
            const std::vector<int> group = someNumbers(in, 4);
            if (kind == Group) {
                const std::vector<int> counts = someNumbers(in, 3);
                lines.append(ConditionText::line(headText(in, group, i == 0),
                                                 {ConditionText::linePositions(positions), numbersText(counts)}));
                w.values.push_back(counts);
            } else {
                lines.append(
                    ConditionText::line(headText(in, group, i == 0), {ConditionText::linePositions(positions)}));
            }
            w.numbers.push_back(group);
            w.positions.push_back(positions);
            break;
        }
        case Locked: {
            // Keys may be any int, negatives included; the hexadecimal form is used only for a
            // non-negative key of the first entry, since after a "|" a "$" would begin the memo's
            // tail.
            const int key = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 9) : in.ConsumeIntegral<int>();
            const std::vector<int> numbers = someNumbers(in, 4);
            const std::vector<int> counts = someNumbers(in, 3);
            const QString keyText = i == 0 && key >= 0 && in.ConsumeIntegralInRange(0, 7) == 0
                ? u'$' + QString::number(key, 16).toUpper()
                : QString::number(key);
            lines.append(ConditionText::line(
                keyText, {numbersText(numbers), ConditionText::linePositions(positions), numbersText(counts)}));
            w.keys.push_back(key);
            w.numbers.push_back(numbers);
            w.positions.push_back(positions);
            w.values.push_back(counts);
            break;
        }
        case History:
            lines.append(numbersText(positions));
            w.numbers.push_back(positions);
            break;
        }
    }

    // History has its own memo writer and parser and no rule, so it is checked on its own and
    // returns.
    if (kind == History) {
        w.historyPositions = someNumbers(in, 4);
        w.memo = ConditionText::historyMemo(lines, ConditionText::positionsText(w.historyPositions));
        std::vector<std::vector<int>> drawings;
        std::vector<int> positions;
        try {
            ParseHistoryCondition(w.memo, drawings, positions);
        } catch (...) {
            FUZZ_UNEXPECTED("ParseHistoryCondition of a written memo");
        }
        FUZZ_CHECK(drawings == w.numbers && positions == w.historyPositions,
                   QStringLiteral("drawings %1 positions %2 written as %3 read back %4 and %5")
                       .arg(dump(w.numbers), dump(std::span<const int>(w.historyPositions)), dump(w.memo),
                            dump(drawings), dump(std::span<const int>(positions))));
        return;
    }

    // Whether the rule is on and its text are chosen apart: with the rule off, or with an empty or
    // "AND" text, MatchAll is expected; "OR" gives MatchAny; any other text its number list, so "2
    // 3" with the rule on gives {2, 3}.
    const bool ruleOn = in.ConsumeBool();
    QString ruleText;
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        ruleText = QStringLiteral("AND");
        break;
    case 1:
        ruleText = QStringLiteral("OR");
        break;
    case 2:
        break;
    default:
        ruleText = numbersText(someNumbers(in, 3));
        break;
    }
    if (!ruleOn || ruleText.isEmpty() || ruleText == QLatin1String("AND"))
        w.rule = {MatchAll};
    else if (ruleText == QLatin1String("OR"))
        w.rule = {MatchAny};
    else
        w.rule = ParseNumberList(ruleText);
    // The rule text is written even when the rule is off, so the parser must ignore it then and
    // still give MatchAll.
    w.memo = ConditionText::memo(lines, ruleOn, ruleText);

    // Unlike Lists, these start with no sentinel, so what is read must equal what was written
    // exactly.
    Written r;
    try {
        switch (kind) {
        case Adv22:
        case Adv23:
        case Adv24:
            ParseAdvCondition(22 + kind, w.memo, r.keys, r.positions, r.values, r.rule);
            break;
        case Group:
            ParseGroupCondition(w.memo, r.numbers, r.positions, r.values, r.rule);
            break;
        case MustContain:
            ParseMustContainCondition(w.memo, r.numbers, r.positions, r.rule);
            break;
        case Locked:
            ParseLockedCondition(w.memo, r.keys, r.numbers, r.positions, r.values, r.rule);
            break;
        }
    } catch (...) {
        FUZZ_UNEXPECTED("a parser on a written memo");
    }
    // The detail is split over two arg calls because the multi-argument QString::arg takes at most
    // nine strings.
    FUZZ_CHECK(r.keys == w.keys && r.numbers == w.numbers && r.positions == w.positions && r.values == w.values
                   && r.rule == w.rule,
               QStringLiteral("kind %1, memo %2\nwritten: keys %3 numbers %4 positions %5 values %6 rule %7\n"
                              "read:    keys %8 numbers %9 positions %10 values %11 rule %12")
                   .arg(kind)
                   .arg(dump(w.memo), dump(std::span<const int>(w.keys)), dump(w.numbers), dump(w.positions),
                        dump(w.values), dump(std::span<const int>(w.rule)), dump(std::span<const int>(r.keys)),
                        dump(r.numbers))
                   .arg(dump(r.positions), dump(r.values), dump(std::span<const int>(r.rule))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The parsers take quadratic time in the number of "|": keep memos short.
    if (size > 2048)
        return -1;
    // The same bytes serve twice: as UTF-8 text for the any-text checks, then as the stream of
    // choices for the round trip.
    checkAnyText(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    FuzzedDataProvider in(data, size);
    checkRoundTrip(in);
    return 0;
}
