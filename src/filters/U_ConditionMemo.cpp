// The parsers of the complex filters' Condition_Memo texts.

#include "Convert.h"
#include "Exception.h"
#include "U_FilterText.h"
#include "U_filters.h"
#include "generalunit.h"

#include <array>

namespace {

std::vector<int> readList(QStringView text)
{
    return ParseNumberList(trimmedText(text).toString());
}

// One integer, leading blanks skipped, as the flag and the locked key are read.
int readInteger(QStringView text)
{
    QStringView digits = text;
    while (digits.startsWith(u' '))
        digits = digits.mid(1);
    if (const auto value = tryStrToInt(digits))
        return *value;
    throw EConvertError(text.toString());
}

// The text before the first c; empty when there is none.
QStringView before(QStringView s, char16_t c)
{
    const qsizetype at = s.indexOf(c);
    return at < 0 ? QStringView() : s.left(at);
}

// s without everything up to and including its first c; s itself when there
// is none.
QStringView after(QStringView s, char16_t c)
{
    const qsizetype at = s.indexOf(c);
    return at < 0 ? s : s.mid(at + 1);
}

// The tail "|$", the flag digit and the rule text, read from whatever the
// entry loop left: the first two characters are skipped unseen.
void readRuleAfterDollar(QStringView s, std::vector<int> &rule);

void readRule(QStringView s, std::vector<int> &rule)
{
    readRuleAfterDollar(s.mid(2), rule);
}

// The flag digit and the rule text that follow the "$".
void readRuleAfterDollar(QStringView s, std::vector<int> &rule)
{
    const int flag = readInteger(s.left(1));
    const QStringView text = s.mid(1);
    if (flag != 1 || text.isEmpty() || text == u"AND")
        rule.push_back(MatchAll);
    else if (text == u"OR")
        rule.push_back(MatchAny);
    else
        rule = ParseNumberList(text.toString());
}

// Reads the entries of an entry memo and its rule. For every entry the head
// is read with readHead, then its ListCount bracketed lists, and both are
// handed to take, in memo order.
template<std::size_t ListCount, typename ReadHead, typename Take>
void readEntryMemo(const QString &memo, std::vector<int> &rule, ReadHead readHead, Take take)
{
    if (memo.isEmpty())
        return;
    QStringView s(memo);
    // A list emptied in its dialog is stored as the rule part alone ("$1AND"):
    // a list without entries, not an unreadable one. With a "|" the "$" heads
    // an entry like any other.
    if (s.startsWith(u'$') && !s.contains(u'|')) {
        readRuleAfterDollar(s.mid(1), rule);
        return;
    }
    if (s.contains(u'|')) {
        do {
            if (s.startsWith(u'|')) {
                // "|$" ends the entries: looked at in place, not searched for, so
                // that a memo of many entries is read in one pass.
                if (s.size() > 1 && s[1] == u'$')
                    break;
                s = s.mid(1);
            } else if (!s.contains(u'[') && !s.contains(u']')) {
                // Nothing here could be consumed: an entry without brackets
                // would be read again and again.
                throw EConvertError(s.toString());
            }
            auto head = readHead(before(s, u'['));
            std::array<std::vector<int>, ListCount> lists;
            for (std::vector<int> &list : lists) {
                s = after(s, u'[');
                list = readList(before(s, u']'));
            }
            s = after(s, u']');
            take(std::move(head), lists);
        } while (s.contains(u'|'));
    }
    readRule(s, rule);
}

} // namespace

void ParseAdvCondition(int kind, const QString &memo, std::vector<int> &keys, std::vector<std::vector<int>> &positions,
                       std::vector<std::vector<int>> &values, std::vector<int> &rule)
{
    readEntryMemo<2>(
        memo, rule, [kind](QStringView head) { return subKindCode(kind, head); },
        [&](int code, std::array<std::vector<int>, 2> &lists) {
            if (code == 0)
                return;
            keys.push_back(code);
            positions.push_back(std::move(lists[0]));
            values.push_back(std::move(lists[1]));
        });
}

void ParseGroupCondition(const QString &memo, std::vector<std::vector<int>> &numbers,
                         std::vector<std::vector<int>> &positions, std::vector<std::vector<int>> &counts,
                         std::vector<int> &rule)
{
    readEntryMemo<2>(
        memo, rule, [](QStringView head) { return ParseNumberList(head.toString()); },
        [&](std::vector<int> group, std::array<std::vector<int>, 2> &lists) {
            numbers.push_back(std::move(group));
            positions.push_back(std::move(lists[0]));
            counts.push_back(std::move(lists[1]));
        });
}

void ParseMustContainCondition(const QString &memo, std::vector<std::vector<int>> &numbers,
                               std::vector<std::vector<int>> &positions, std::vector<int> &rule)
{
    readEntryMemo<1>(
        memo, rule, [](QStringView head) { return ParseNumberList(head.toString()); },
        [&](std::vector<int> required, std::array<std::vector<int>, 1> &lists) {
            numbers.push_back(std::move(required));
            positions.push_back(std::move(lists[0]));
        });
}

void ParseLockedCondition(const QString &memo, std::vector<int> &keys, std::vector<std::vector<int>> &numbers,
                          std::vector<std::vector<int>> &positions, std::vector<std::vector<int>> &counts,
                          std::vector<int> &rule)
{
    readEntryMemo<3>(memo, rule, readInteger, [&](int key, std::array<std::vector<int>, 3> &lists) {
        keys.push_back(key);
        numbers.push_back(std::move(lists[0]));
        positions.push_back(std::move(lists[1]));
        counts.push_back(std::move(lists[2]));
    });
}

void ParseHistoryCondition(const QString &memo, std::vector<std::vector<int>> &drawings, std::vector<int> &positions)
{
    QStringView s(memo);
    for (qsizetype bar = s.indexOf(u'|'); bar >= 0; bar = s.indexOf(u'|')) {
        drawings.push_back(readList(s.left(bar)));
        s = s.mid(bar + 1);
    }
    positions = readList(s);
}
