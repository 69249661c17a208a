#include "U_PrintLayout.h"

#include "Exception.h"
#include "FileMapping.h"
#include "FileUtil.h"
#include "U_OutputFile.h"
#include "U_PoolOps.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <charconv>

namespace {

constexpr int PlaceWidth = 5;
constexpr QByteArrayView LineEnd("\r\n");
constexpr QByteArrayView CellEnd("   ");
constexpr qsizetype LongTicket = 4096;

QByteArrayView trimmed(QByteArrayView text)
{
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Writes the cell at `at`, which has room for it, and returns its end.
char *putCell(char *at, qint64 place, QByteArrayView ticketText)
{
    char digits[20];
    const char *const digitsEnd = std::to_chars(digits, digits + sizeof digits, place).ptr;
    const qsizetype width = digitsEnd - digits;
    if (width < PlaceWidth) {
        std::fill_n(at, PlaceWidth - width, ' ');
        at += PlaceWidth - width;
    }
    at = std::copy(static_cast<const char *>(digits), digitsEnd, at);
    *at++ = '.';
    *at++ = ' ';
    at = std::copy(ticketText.begin(), ticketText.end(), at);
    return std::copy(CellEnd.begin(), CellEnd.end(), at);
}

constexpr qsizetype cellSize(qsizetype textSize)
{
    return 20 + 2 + textSize + CellEnd.size();
}

// Calls line(text) for every line of the bytes: a line ends at CR, LF or
// CR LF, and a break at the very end adds no empty line.
template<typename OnLine> void forEachLine(const char *begin, const char *end, OnLine &&line)
{
    const char *start = begin;
    for (const char *p = begin; p != end; ++p) {
        if (*p != '\r' && *p != '\n')
            continue;
        line(QByteArrayView(start, p));
        if (*p == '\r' && p + 1 != end && p[1] == '\n')
            ++p;
        start = p + 1;
    }
    if (start != end)
        line(QByteArrayView(start, end));
}

} // namespace

QStringList printLayoutHead(const PrintLayoutOptions &options)
{
    QStringList lines;
    if (options.printTitle)
        lines << QString() << QString(11, u' ') + options.title << QString();
    if (options.printDate)
        lines << QString(24, u' ') + QStringLiteral("Print datetime\uFF1A") + options.dateTime;
    lines << QString();
    return lines;
}

QByteArray printLayoutCell(qint64 place, QByteArrayView ticketText)
{
    const QByteArrayView text = trimmed(ticketText);
    QByteArray cell(cellSize(text.size()), Qt::Uninitialized);
    cell.truncate(putCell(cell.data(), place, text) - cell.data());
    return cell;
}

PrintLayoutTickets::PrintLayoutTickets(const QString &poolFile, const QString &folder)
    : m_text(FileUtil::createTempFileIn(folder, QStringLiteral("tmp_print")))
{
    if (!m_text)
        throw Exception(QStringLiteral("Cannot create a temporary file in ") + folder);
    ExportTicketsToText(poolFile, m_text->fileName());
}

PrintLayoutTickets::~PrintLayoutTickets() = default;

QString PrintLayoutTickets::fileName() const
{
    return m_text->fileName();
}

void PrintLayoutTickets::write(const PrintLayoutOptions &options, const QString &target) const
{
    // The export put a new file in place of the temporary's: read it by name.
    FileMapping text(m_text->fileName());
    if (text.status() != FileMapping::Status::Mapped && text.status() != FileMapping::Status::Empty)
        throw Exception(QStringLiteral("Cannot read ") + m_text->fileName() + QStringLiteral(": ")
                        + text.errorString());

    OutputFile out(target);
    for (const QString &line : printLayoutHead(options)) {
        out.put(line.toUtf8());
        out.put(LineEnd);
    }

    qint64 place = 0;
    int cells = 0;
    int lines = 0;
    const auto endLine = [&] {
        out.put(LineEnd);
        cells = 0;
        if (options.blankLines && ++lines == options.linesPerBlock) {
            out.put(LineEnd);
            lines = 0;
        }
    };
    const char *const begin = text.data();
    forEachLine(begin, begin + text.size(), [&](QByteArrayView ticket) {
        const QByteArrayView numbers = trimmed(ticket);
        // The output's buffer lends room for a cell of a usual ticket only.
        if (numbers.size() <= LongTicket)
            out.release(putCell(out.claim(cellSize(numbers.size())), ++place, numbers));
        else
            out.put(printLayoutCell(++place, numbers));
        if (++cells == options.columns)
            endLine();
    });
    // The last ticket ends its line, full or not.
    if (cells > 0)
        endLine();
    out.commit();
}
