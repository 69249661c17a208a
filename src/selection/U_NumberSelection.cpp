/*
 * Supplies the selection panel's choices that need no buttons: fixed and random quick picks, lines
 * of random digits, the four-line ".Num" selection files, and the numbers seen per position in the
 * newest drawings. The routines share no state. File failures raise Exception, or EConvertError
 * naming the file and line. beforeDrawingsNumbers calls requireRead on the drawings before it
 * reads any drawing.
 */
#include "U_NumberSelection.h"

#include "Exception.h"
#include "FileUtil.h"
#include "U_DrawingsFile.h"
#include "U_RandomSource.h"
#include "generalunit.h"

#include <algorithm>
#include <set>

std::optional<std::vector<int>> quickPickDigits(const QString &item)
{
    // Each of the four names maps to a fixed list that ParseNumberList turns into digits; any
    // other item gives nullptr and so nullopt.
    const char *list = item == QLatin1String("Odd") ? "1 3 5 7 9"
        : item == QLatin1String("Even")             ? "0 2 4 6 8"
        : item == QLatin1String("High")             ? "5 6 7 8 9"
        : item == QLatin1String("Low")              ? "0 1 2 3 4"
                                                    : nullptr;
    if (!list)
        return std::nullopt;
    return ParseNumberList(QLatin1String(list));
}

std::vector<int> randomQuickPick(int count, int maxNumber, std::array<bool, 10> available)
{
    // The array is only widened to the vector<bool> that randomDistinct takes; the drawing itself
    // happens there.
    return randomDistinct(count, maxNumber, std::vector<bool>(available.begin(), available.end()));
}

QStringList makeRandomLines(int count, int positions)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        QString line;
        for (int p = 0; p < positions; ++p)
            line += QString::number(RandomBelow(10)) + u' ';
        lines.append(line.trimmed());
    }
    return lines;
}

QString selectionFileName(const QString &chosen)
{
    return FileUtil::withExtension(chosen, QStringLiteral(".Num"));
}

void writeSelectionFile(const QString &fileName, const std::array<QStringList, 4> &selections)
{
    QStringList lines;
    for (const QStringList &entries : selections) {
        QString line;
        for (const QString &entry : entries)
            line += entry + u' ';
        lines.append(line);
    }
    QString error;
    if (!FileUtil::saveLines(fileName, lines, &error))
        throw Exception(QStringLiteral("Cannot create file \"") + fileName + QStringLiteral("\". ") + error);
}

Selections readSelectionFile(const QString &fileName)
{
    bool ok = false;
    const QStringList lines = FileUtil::loadLines(fileName, &ok);
    if (!ok)
        throw Exception(QStringLiteral("Cannot open file \"") + fileName + QStringLiteral("\"."));
    Selections selections;
    // Stops at four lines or the file's end, so lines past the fourth are ignored and a two-line
    // file leaves selections 2 and 3 empty.
    for (int p = 0; p < 4 && p < lines.size(); ++p) {
        try {
            selections[std::size_t(p)] = ParseNumberList(lines[p].trimmed());
        } catch (const EConvertError &error) {
            throw EConvertError::withMessage(QStringLiteral("\"") + fileName
                                             + QStringLiteral("\" is no selection file: line %1: ").arg(p + 1)
                                             + error.message());
        }
    }
    return selections;
}

bool holdsRandomLines(const QString &fileName)
{
    const QStringList lines = FileUtil::loadLines(fileName);
    return std::any_of(lines.begin(), lines.end(), [](const QString &line) { return !line.trimmed().isEmpty(); });
}

std::vector<std::vector<int>> beforeDrawingsNumbers(const DrawingsFile &drawings, int count, int positions)
{
    drawings.requireRead();
    // qMax turns a negative positions into no places; then every drawing passes the size check and
    // the result is empty.
    std::vector<std::set<int>> places(std::size_t(qMax(0, positions)));
    // Newest first: the first line that cannot be read, or is missing, ends the reading.
    for (int i = 1; i <= count; ++i) {
        const qsizetype line = drawings.count() - i;
        if (line < 0)
            throw Exception(QStringLiteral("List index out of bounds (%1)").arg(line));
        const std::vector<int> numbers = drawings.numbers(line);
        if (numbers.size() < places.size())
            throw Exception(drawings.lineMessage(
                line, QStringLiteral("the drawing holds fewer numbers than the lottery has positions")));
        for (std::size_t j = 0; j < places.size(); ++j)
            places[j].insert(numbers[j]);
    }
    std::vector<std::vector<int>> result;
    // Each std::set already holds its numbers distinct and ascending, so the copy needs no sort.
    for (const std::set<int> &place : places)
        result.emplace_back(place.begin(), place.end());
    return result;
}
