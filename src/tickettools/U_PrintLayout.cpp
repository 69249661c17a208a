#include "U_PrintLayout.h"

#include "Exception.h"
#include "FileMapping.h"
#include "FileUtil.h"
#include "U_OutputFile.h"
#include "U_PlaceText.h"
#include "U_PoolOps.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>

namespace {

constexpr int PlaceWidth = 5;
constexpr QByteArrayView LineEnd("\r\n");
constexpr QByteArrayView CellEnd("   ");
constexpr qsizetype LongTicket = 4096;
constexpr qsizetype ShortTicket = 16;

QByteArrayView trimmed(QByteArrayView text)
{
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Writes the cell at `at`, which has room for it and for ShortTicket bytes
// of text, and returns its end. Bytes of the text that may be read at once
// end at or before textLimit.
inline char *putCell(char *at, const PlaceText &place, QByteArrayView ticketText, const char *textLimit)
{
    at = place.putAligned<PlaceWidth>(at);
    std::memcpy(at, ". ", 2);
    at += 2;
    // A usual ticket's text is copied in one move of fixed size.
    if (ticketText.size() <= ShortTicket && textLimit - ticketText.data() >= ShortTicket)
        std::memcpy(at, ticketText.data(), ShortTicket);
    else if (!ticketText.isEmpty())
        std::memcpy(at, ticketText.data(), std::size_t(ticketText.size()));
    at += ticketText.size();
    std::memcpy(at, CellEnd.data(), std::size_t(CellEnd.size()));
    return at + CellEnd.size();
}

constexpr qsizetype cellSize(qsizetype textSize)
{
    return 20 + 2 + std::max(textSize, ShortTicket) + CellEnd.size();
}

QByteArray cellOf(const PlaceText &place, QByteArrayView text)
{
    QByteArray cell(cellSize(text.size()), Qt::Uninitialized);
    cell.truncate(putCell(cell.data(), place, text, text.data() + text.size()) - cell.data());
    return cell;
}

// Calls line(text) for every line of the bytes: a line ends at CR, LF or
// CR LF, and a break at the very end adds no empty line.
template<typename OnLine> void forEachLine(const char *begin, const char *end, OnLine &&line)
{
    const char *start = begin;
    for (const char *p = begin; p != end; ++p) {
        // One comparison passes over the digits and blanks of a line.
        if (static_cast<unsigned char>(*p) > '\r' || (*p != '\r' && *p != '\n'))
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
    return cellOf(PlaceText(place), trimmed(ticketText));
}

PrintLayoutTickets::PrintLayoutTickets(const QString &poolFile, const QString &layoutFile)
    : m_layoutFile(layoutFile)
    , m_text(FileUtil::createTempFileIn(QFileInfo(layoutFile).path(), QStringLiteral("tmp_print")))
{
    if (!m_text)
        throw Exception(QStringLiteral("Cannot create a temporary file in ") + QFileInfo(layoutFile).path());
    try {
        ExportTicketsToText(poolFile, m_text->fileName());
    } catch (const Exception &error) {
        // The temporary's name means nothing to the user: the layout could not be made.
        QString message = error.message();
        message.replace(m_text->fileName(), m_layoutFile);
        throw Exception(message);
    }
}

PrintLayoutTickets::~PrintLayoutTickets() = default;

QString PrintLayoutTickets::fileName() const
{
    return m_text->fileName();
}

void PrintLayoutTickets::write(const PrintLayoutOptions &options) const
{
    // The export put a new file in place of the temporary's: read it by name.
    FileMapping text(m_text->fileName());
    if (text.status() != FileMapping::Status::Mapped && text.status() != FileMapping::Status::Empty)
        throw Exception(QStringLiteral("Cannot read ") + m_text->fileName() + QStringLiteral(": ")
                        + text.errorString());

    OutputFile out(m_layoutFile);
    for (const QString &line : printLayoutHead(options)) {
        out.put(line.toUtf8());
        out.put(LineEnd);
    }

    PlaceText place;
    int cells = 0;
    int lines = 0;
    // Ends the line at `at`, which has room for two line ends, and returns the end.
    const auto endLine = [&](char *at) {
        std::memcpy(at, LineEnd.data(), 2);
        at += 2;
        cells = 0;
        if (options.blankLines && ++lines == options.linesPerBlock) {
            std::memcpy(at, LineEnd.data(), 2);
            at += 2;
            lines = 0;
        }
        return at;
    };
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    forEachLine(begin, end, [&](QByteArrayView ticket) {
        const QByteArrayView numbers = trimmed(ticket);
        place.next();
        // The output's buffer lends room for a cell of a usual ticket only.
        if (numbers.size() > LongTicket) {
            out.put(cellOf(place, numbers));
            if (++cells == options.columns)
                out.release(endLine(out.claim(2 * LineEnd.size())));
            return;
        }
        char *at = putCell(out.claim(cellSize(numbers.size()) + 2 * LineEnd.size()), place, numbers, end);
        if (++cells == options.columns)
            at = endLine(at);
        out.release(at);
    });
    // The last ticket ends its line, full or not.
    if (cells > 0)
        out.release(endLine(out.claim(2 * LineEnd.size())));
    out.commit();
}
