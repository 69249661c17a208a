#include "U_DrawingsFile.h"

#include "Exception.h"
#include "FileUtil.h"
#include "generalunit.h"

#include <QFile>

DrawingsFile DrawingsFile::read(const QString &fileName)
{
    DrawingsFile drawings;
    drawings.m_fileName = fileName;
    if (!QFile::exists(fileName))
        return drawings;
    bool ok = false;
    drawings.m_lines = FileUtil::loadLines(fileName, &ok);
    drawings.m_status = ok ? Status::Read : Status::Unreadable;
    return drawings;
}

void DrawingsFile::requireRead() const
{
    if (m_status != Status::Read)
        throw Exception(QStringLiteral("Cannot open file ") + m_fileName);
}

QString DrawingsFile::labelOf(const QString &line)
{
    const qsizetype blank = line.indexOf(u' ');
    return blank < 0 ? QString() : line.left(blank);
}

QString DrawingsFile::numbersTextOf(const QString &line)
{
    const qsizetype blank = line.indexOf(u' ');
    return blank < 0 ? line : line.mid(blank + 1);
}

QStringList DrawingsFile::labels() const
{
    QStringList labels;
    labels.reserve(m_lines.size());
    for (const QString &line : m_lines)
        labels.append(labelOf(line));
    return labels;
}

QString DrawingsFile::lineMessage(qsizetype index, const QString &message) const
{
    return m_fileName + QStringLiteral(": line %1: ").arg(index + 1) + message;
}

std::vector<int> DrawingsFile::numbers(qsizetype index) const
{
    try {
        return ParseNumberList(numbersText(index));
    } catch (const EConvertError &error) {
        throw EConvertError::withMessage(lineMessage(index, error.message()));
    }
}

QStringList DrawingsFile::lastNumbersTexts(qsizetype n) const
{
    QStringList texts;
    for (qsizetype i = qMax<qsizetype>(0, m_lines.size() - n); i < m_lines.size(); ++i) {
        QStringView text = QStringView(m_lines[i]);
        const qsizetype blank = text.indexOf(u' ');
        text = blank < 0 ? text : text.mid(blank + 1);
        while (!text.isEmpty() && text.front().unicode() <= 32)
            text = text.mid(1);
        while (!text.isEmpty() && text.back().unicode() <= 32)
            text.chop(1);
        texts.append(text.toString());
        try {
            ParseNumberList(texts.last());
        } catch (const EConvertError &error) {
            throw EConvertError::withMessage(lineMessage(i, error.message()));
        }
    }
    return texts;
}
