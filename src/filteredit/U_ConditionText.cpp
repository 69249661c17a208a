/*
 * Builds and takes apart the texts that the condition dialogs store: bracketed lines, memos ending
 * in a "$" rule part, history memos, the hot-cold memo and ".Ffl" files. Writers join the parts
 * with fixed separators, and readers cut at the same separators. Apart from readDialogFfl, the
 * readers do not check what they cut. readFfl and readDialogFfl share readFflLines and
 * fflFromLines, so both read the same layout.
 */
#include "U_ConditionText.h"

#include "Convert.h"
#include "Exception.h"
#include "FileUtil.h"
#include "generalunit.h"

namespace ConditionText {

QString linePositions(const std::vector<int> &positions)
{
    QString text;
    for (const int p : positions)
        text += QString::number(p) + u' ';
    return text;
}

QString positionsText(const std::vector<int> &positions)
{
    // Drops the trailing blank that linePositions adds, so 1 and 2 give "1 2"; an empty vector has
    // no blank to drop.
    return linePositions(positions).chopped(positions.empty() ? 0 : 1);
}

QString line(const QString &head, const QStringList &parts)
{
    QString text = head;
    for (const QString &part : parts)
        text += u'[' + part + u']';
    return text;
}

// For example, "A[1 2 ][5]" with count 2 gives head "A" and parts "1 2 " and "5"; with count 3,
// the third part is "5" again, because no "[" is left to pass.
LineParts lineParts(const QString &line, int count)
{
    LineParts read;
    const qsizetype open = line.indexOf(u'[');
    read.head = open < 0 ? QString() : line.left(open);
    QString rest = line;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = rest.indexOf(u'[');
        if (at >= 0)
            rest.remove(0, at + 1);
        const qsizetype close = rest.indexOf(u']');
        read.parts.append(close < 0 ? QString() : rest.left(close));
    }
    return read;
}

QString shownRule(const QString &rule)
{
    if (rule == QLatin1String("&&"))
        return QStringLiteral("AND");
    if (rule == QLatin1String("##"))
        return QStringLiteral("OR");
    return rule;
}

// For example, lines "a" and "b", with the rule on and "AND", give "a|b|$1AND".
QString memo(const QStringList &lines, bool ruleOn, const QString &rule)
{
    QString text;
    for (const QString &l : lines)
        text += l + u'|';
    return text + u'$' + (ruleOn ? u'1' : u'0') + rule;
}

QString historyMemo(const QStringList &drawings, const QString &positions)
{
    QString text;
    for (const QString &drawing : drawings)
        text += drawing + u'|';
    // Only the whole text is trimmed, so leading blanks of the first drawing and trailing blanks
    // of the positions are lost.
    return (text + positions).trimmed();
}

HistoryMemo readHistoryMemo(const QString &memo)
{
    HistoryMemo read;
    QString rest = memo;
    // Every "|" ends a drawing, so a memo without one gives no drawings and the whole text as
    // positions.
    for (qsizetype bar = rest.indexOf(u'|'); bar >= 0; bar = rest.indexOf(u'|')) {
        read.drawings.append(rest.left(bar));
        rest.remove(0, bar + 1);
    }
    read.positions = rest;
    return read;
}

DialogList readMemo(const QString &memo)
{
    DialogList list;
    // An empty memo keeps the defaults: no lines and the rule off.
    if (memo.isEmpty())
        return list;
    QString rest = memo;
    for (qsizetype bar = rest.indexOf(u'|'); bar >= 0; bar = rest.indexOf(u'|')) {
        list.lines.append(rest.left(bar));
        rest.remove(0, bar + 1);
    }
    // The "$" is passed over unexamined; the digit switches the rule.
    rest.remove(0, 1);
    list.ruleOn = StrToInt(rest.left(1)) != 0;
    list.rule = rest.mid(1);
    return list;
}

namespace {

// For example, "3 7[1 2 ][4 5]" gives numbers "3 7"; removing text through the second "[" leaves
// "4 5]", so the counts are "4 5".
HotColdLine hotColdLine(QString line)
{
    HotColdLine read;
    const qsizetype open = line.indexOf(u'[');
    read.numbers = open < 0 ? QString() : line.left(open);
    // Past the positions' bracket to the counts'.
    for (int cut = 0; cut < 2; ++cut) {
        const qsizetype at = line.indexOf(u'[');
        if (at >= 0)
            line.remove(0, at + 1);
    }
    const qsizetype close = line.indexOf(u']');
    read.counts = close < 0 ? QString() : line.left(close);
    return read;
}

} // namespace

QString hotColdMemo(const HotColdMemo &memo, const std::vector<int> &positions)
{
    const QString at = linePositions(positions);
    // Both lines carry the same positions text, and the rule part is always "$1AND".
    return ConditionText::memo(
        {line(memo.hot.numbers, {at, memo.hot.counts}), line(memo.cold.numbers, {at, memo.cold.counts})}, true,
        QStringLiteral("AND"));
}

std::optional<HotColdMemo> readHotColdMemo(const QString &memo)
{
    const qsizetype first = memo.indexOf(u'|');
    if (first < 0)
        return std::nullopt;
    HotColdMemo read;
    read.hot = hotColdLine(memo.left(first));
    const QString rest = memo.mid(first + 1);
    const qsizetype second = rest.indexOf(u'|');
    // A memo with a single "|" reads its cold line from an empty text, so the cold numbers and
    // counts are empty.
    read.cold = hotColdLine(second < 0 ? QString() : rest.left(second));
    return read;
}

QString fflFileName(const QString &chosen)
{
    return FileUtil::withExtension(chosen, QStringLiteral(".Ffl"));
}

void writeFfl(const QString &fileName, const FflFile &content)
{
    // Written in this order: the positions, then the digit and rule only when hasRule is set, then
    // the lines; for example, "1 2", "1AND", "x".
    QStringList lines {content.positions};
    if (content.hasRule)
        lines.append((content.ruleOn ? QStringLiteral("1") : QStringLiteral("0")) + content.rule);
    lines += content.lines;
    QString error;
    if (!FileUtil::saveLines(fileName, lines, &error))
        throw Exception(QStringLiteral("Cannot create file \"") + fileName + QStringLiteral("\". ") + error);
}

namespace {

QStringList readFflLines(const QString &fileName)
{
    bool ok = false;
    const QStringList lines = FileUtil::loadLines(fileName, &ok);
    if (!ok)
        throw Exception(QStringLiteral("Cannot open file \"") + fileName + QStringLiteral("\"."));
    return lines;
}

// The layout's fixed lines and the list; the caller has made sure that the fixed lines are there.
FflFile fflFromLines(const QStringList &lines, bool withRule)
{
    // Lines before this count are the fixed ones; the list starts right after them.
    const int fixed = withRule ? 2 : 1;
    FflFile file;
    file.hasRule = withRule;
    file.positions = lines[0].trimmed();
    if (withRule) {
        file.ruleOn = StrToInt(lines[1].left(1)) != 0;
        file.rule = lines[1].mid(1);
    }
    file.lines = lines.mid(fixed);
    return file;
}

} // namespace

FflFile readFfl(const QString &fileName, bool withRule)
{
    const QStringList lines = readFflLines(fileName);
    const int fixed = withRule ? 2 : 1;
    // For example, a file with one line read with a rule throws "List index out of bounds (1)".
    if (lines.size() < fixed)
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(lines.size()));
    return fflFromLines(lines, withRule);
}

DialogFfl readDialogFfl(const QString &fileName, int positionCount, bool withRule)
{
    const QStringList lines = readFflLines(fileName);
    // refuse always throws, so no code after a refuse call runs for that case.
    const auto refuse = [&fileName](const QString &what) {
        throw Exception(QStringLiteral("\"") + fileName + QStringLiteral("\" is not a condition list: ") + what);
    };
    if (lines.isEmpty())
        refuse(QStringLiteral("the file is empty."));
    if (withRule && lines.size() < 2)
        refuse(QStringLiteral("line 2, the logical condition, is missing."));
    DialogFfl read;
    try {
        read.positions = ParseNumberList(lines[0].trimmed());
    } catch (const EConvertError &error) {
        refuse(QStringLiteral("line 1 is not a list of positions (") + error.message() + QStringLiteral(")."));
    }
    for (const int position : read.positions) {
        if (position < 1 || position > positionCount)
            refuse(QStringLiteral("line 1 names position %1, and the positions are 1 to %2.")
                       .arg(position)
                       .arg(positionCount));
    }
    // The digit is checked here so that a bad one becomes the Exception naming the file instead of
    // reaching the conversion in fflFromLines.
    if (withRule && !tryStrToInt(lines[1].left(1)))
        refuse(QStringLiteral("line 2 does not begin with the digit of the logical condition."));
    const FflFile file = fflFromLines(lines, withRule);
    read.ruleOn = file.ruleOn;
    read.rule = file.rule;
    read.lines = file.lines;
    return read;
}

// For example, lines "a" and "" give "a\n\n", which editorLines turns back into "a" and "".
QString editorText(const QStringList &lines)
{
    QString text;
    for (const QString &l : lines)
        text += l + u'\n';
    return text;
}

QStringList editorLines(const QString &text)
{
    // The same rule as the lines of a text file.
    return FileUtil::splitLines(text.toUtf8());
}

} // namespace ConditionText
