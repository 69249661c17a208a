/*
 * Loads, checks and writes a lottery's drawings file. read() and parse() fill the same object from
 * a file or from bytes, dropping blank lines at the end. The accessors then split each line at its
 * first blank into label and numbers text, and check the numbers against the highest number the
 * object was built with. refusal() applies the same line rules to raw bytes a line at a time,
 * without building an object, so a download or import can be judged before writeBytes() puts it in
 * place. Every failure names the file and the line, counted from 1.
 */
#include "U_DrawingsFile.h"

#include "Exception.h"
#include "FileUtil.h"
#include "generalunit.h"

#include <QFile>
#include <QStringDecoder>

DrawingsFile DrawingsFile::read(const QString &fileName, int maxNumber)
{
    DrawingsFile drawings;
    drawings.m_fileName = fileName;
    drawings.m_maxNumber = maxNumber;
    // A missing file keeps the default status Missing and no lines, and loadLines is never called.
    if (!QFile::exists(fileName))
        return drawings;
    bool ok = false;
    drawings.m_lines = FileUtil::loadLines(fileName, &ok);
    // The lines loadLines returns are kept whether or not it succeeded; only the status tells a
    // failed read apart.
    drawings.m_status = ok ? Status::Read : Status::Unreadable;
    drawings.dropTrailingBlankLines();
    return drawings;
}

DrawingsFile DrawingsFile::parse(const QByteArray &bytes, const QString &fileName, int maxNumber)
{
    DrawingsFile drawings;
    drawings.m_fileName = fileName;
    drawings.m_maxNumber = maxNumber;
    // Bytes already in hand are always Read, since there is no missing or unreadable case to
    // report.
    drawings.m_status = Status::Read;
    drawings.m_lines = FileUtil::splitLines(bytes);
    drawings.dropTrailingBlankLines();
    return drawings;
}

void DrawingsFile::dropTrailingBlankLines()
{
    // What many editors leave at the end of a file is no drawing.
    while (!m_lines.isEmpty() && isBlank(m_lines.last()))
        m_lines.removeLast();
}

void DrawingsFile::write(const QString &fileName, const QStringList &lines)
{
    QString error;
    if (!FileUtil::saveLines(fileName, lines, &error))
        throw Exception(QStringLiteral("Cannot write the drawings file ") + fileName + QStringLiteral(": ") + error);
}

void DrawingsFile::writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QString error;
    if (!FileUtil::writeFileAtomically(fileName, bytes, &error))
        throw Exception(QStringLiteral("Cannot write the drawings file ") + fileName + QStringLiteral(": ") + error);
}

QString DrawingsFile::dateLabel(const QDate &date)
{
    // arg() adds no padding, so 7 March 2011 gives "3/7/2011".
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

QString DrawingsFile::drawingProblem(const QString &numbersText, int positions, int maxNumber)
{
    std::vector<int> numbers;
    try {
        // A text that ParseNumberList cannot read is returned as its message, not thrown.
        numbers = ParseNumberList(numbersText);
    } catch (const EConvertError &error) {
        return error.message();
    }
    // The count must be exactly `positions`: with 6 positions, a text read as five numbers gives
    // "a drawing holds 6 numbers, not 5".
    if (int(numbers.size()) != positions)
        return QStringLiteral("a drawing holds %1 numbers, not %2").arg(positions).arg(numbers.size());
    for (const int n : numbers) {
        if (n < 0 || n > maxNumber)
            return QStringLiteral("the number %1 lies outside 0 to %2").arg(n).arg(maxNumber);
    }
    return {};
}

QString DrawingsFile::lineProblem(const QString &line, int positions, int maxNumber)
{
    // A line without a blank, or one that starts with a blank, has an empty label; " 1 2" splits
    // at index 0.
    if (labelOf(line).isEmpty())
        return QStringLiteral("the line does not begin with a label and a blank");
    return drawingProblem(numbersTextOf(line), positions, maxNumber);
}

QString DrawingsFile::firstBadLine(int positions) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // Checks against the highest number given to read() or parse().
        const QString problem = lineProblem(m_lines[i], positions, m_maxNumber);
        if (!problem.isEmpty())
            return lineMessage(i, problem);
    }
    return {};
}

QString DrawingsFile::refusal(QByteArrayView bytes, const QString &fileName, int positions, int maxNumber,
                              const std::atomic<bool> *stop)
{
    const auto atLine = [&](qsizetype index, const QString &message) {
        return fileName + QStringLiteral(": line %1: ").arg(index + 1) + message;
    };
    // Blank lines at the end are no drawings, as read() drops them; one
    // followed by a drawing is a bad line, as firstBadLine() finds it.
    qsizetype firstBlank = -1;
    bool anyDrawing = false;
    qsizetype index = 0;
    QString refused;
    FileUtil::forEachLine(bytes, [&](QByteArrayView raw) {
        // Checked before each line, so a stop set elsewhere ends the walk within one line; only
        // the flag itself is read.
        if (stop && stop->load(std::memory_order_relaxed)) {
            refused = fileName + QStringLiteral(": the check was stopped");
            return false;
        }
        // Bytes that are no UTF-8 would be read as U+FFFD and written back so.
        // Stateless: a sequence cut off at the line's end is an error, not one waiting for more.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // A fresh decoder for each line keeps an error on one line from carrying into the next.
        const QString line = utf8.decode(raw);
        // A blank line is only remembered here, and it counts only if a non-blank line follows it.
        // So trailing blank lines pass, as read() drops them, and a blank line followed by a line
        // that is not UTF-8 is reported at the blank line.
        if (isBlank(line) && !utf8.hasError()) {
            if (firstBlank < 0)
                firstBlank = index;
        } else if (firstBlank >= 0) {
            // The blank line gets the message an empty line gets from lineProblem: no label and
            // blank.
            refused = atLine(firstBlank, lineProblem(QString(), positions, maxNumber));
        } else if (utf8.hasError()) {
            refused = atLine(index, QStringLiteral("the line is not UTF-8 text"));
        } else {
            refused = lineProblem(line, positions, maxNumber);
            if (!refused.isEmpty())
                refused = atLine(index, refused);
            anyDrawing = true;
        }
        ++index;
        // The first refusal ends the walk, so only one problem is ever reported.
        return refused.isEmpty();
    });
    // Bytes that hold only blank lines, or no lines, hold nothing that could take the file's
    // place.
    if (refused.isEmpty() && !anyDrawing)
        return fileName + QStringLiteral(": the file holds no drawings");
    return refused;
}

bool DrawingsFile::isBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

void DrawingsFile::requireRead() const
{
    if (m_status != Status::Read)
        throw Exception(QStringLiteral("Cannot open file ") + m_fileName);
}

DrawingsFile::LineParts DrawingsFile::partsOf(QStringView line)
{
    // "3/7/2011 1 2 3" gives label "3/7/2011" and numbers "1 2 3"; only the first blank splits,
    // and later blanks stay in the numbers.
    const qsizetype blank = line.indexOf(u' ');
    if (blank < 0)
        return {QStringView(), line};
    return {line.first(blank), line.sliced(blank + 1)};
}

QString DrawingsFile::labelOf(const QString &line)
{
    return partsOf(line).label.toString();
}

QString DrawingsFile::numbersTextOf(const QString &line)
{
    const QStringView numbers = partsOf(line).numbers;
    // Most lines have a label: the whole line is shared, not copied, when not.
    return numbers.size() == line.size() ? line : numbers.toString();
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
    return numbersOf(index, numbersText(index));
}

std::vector<int> DrawingsFile::numbersOf(qsizetype index, const QString &text) const
{
    std::vector<int> numbers;
    try {
        numbers = ParseNumberList(text);
    } catch (const EConvertError &error) {
        // The parser's message is thrown again with the file and line in front.
        throw EConvertError::withMessage(lineMessage(index, error.message()));
    }
    for (const int n : numbers) {
        if (n < 0 || n > m_maxNumber)
            throw EConvertError::withMessage(
                lineMessage(index, QStringLiteral("the number %1 lies outside 0 to %2").arg(n).arg(m_maxNumber)));
    }
    return numbers;
}

QStringList DrawingsFile::lastNumbersTexts(qsizetype n, int positions) const
{
    QStringList texts;
    // Starts n lines from the end, or at 0 when n exceeds the count: n = 3 on 10 lines reads
    // indexes 7 to 9.
    for (qsizetype i = qMax<qsizetype>(0, m_lines.size() - n); i < m_lines.size(); ++i) {
        QStringView text = QStringView(m_lines[i]);
        const qsizetype blank = text.indexOf(u' ');
        text = blank < 0 ? text : text.mid(blank + 1);
        // Strips code units up to 32, that is spaces and control characters, at both ends.
        while (!text.isEmpty() && text.front().unicode() <= 32)
            text = text.mid(1);
        while (!text.isEmpty() && text.back().unicode() <= 32)
            text.chop(1);
        texts.append(text.toString());
        // numbersOf throws first for an unreadable text or an out-of-range number; only after that
        // is the count compared, and a count above positions passes.
        const qsizetype count = qsizetype(numbersOf(i, texts.last()).size());
        if (count < positions)
            throw EConvertError::withMessage(
                lineMessage(i, QStringLiteral("a drawing holds %1 numbers, not %2").arg(positions).arg(count)));
    }
    return texts;
}
