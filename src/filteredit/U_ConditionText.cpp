#include "U_ConditionText.h"

#include "Convert.h"
#include "Exception.h"
#include "FileUtil.h"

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
    return linePositions(positions).chopped(positions.empty() ? 0 : 1);
}

QString line(const QString &head, const QStringList &parts)
{
    QString text = head;
    for (const QString &part : parts)
        text += u'[' + part + u']';
    return text;
}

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
    return (text + positions).trimmed();
}

DialogList readMemo(const QString &memo)
{
    DialogList list;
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

QString fflFileName(const QString &chosen)
{
    return chosen.endsWith(QLatin1String(".Ffl"), Qt::CaseSensitive) ? chosen : chosen + QStringLiteral(".Ffl");
}

void writeFfl(const QString &fileName, const FflFile &content)
{
    QStringList lines {content.positions};
    if (content.hasRule)
        lines.append((content.ruleOn ? QStringLiteral("1") : QStringLiteral("0")) + content.rule);
    lines += content.lines;
    QString error;
    if (!FileUtil::saveLines(fileName, lines, &error))
        throw Exception(QStringLiteral("Cannot create file \"") + fileName + QStringLiteral("\". ") + error);
}

FflFile readFfl(const QString &fileName, bool withRule)
{
    bool ok = false;
    const QStringList lines = FileUtil::loadLines(fileName, &ok);
    if (!ok)
        throw Exception(QStringLiteral("Cannot open file \"") + fileName + QStringLiteral("\"."));
    const int fixed = withRule ? 2 : 1;
    if (lines.size() < fixed)
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(lines.size()));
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
