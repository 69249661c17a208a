#include "U_FormatExport.h"

#include "Exception.h"
#include "U_OutputFile.h"
#include "U_PlaceText.h"
#include "U_PoolReader.h"

#include <QFileInfo>

#include <array>
#include <span>

namespace {

bool isSameFile(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

// Writes the lines of the tickets as the layout says.
class LineWriter
{
public:
    LineWriter(OutputFile &out, ExportLayout layout)
        : m_out(out)
        , m_numbered(layout == ExportLayout::NumberedBlanks || layout == ExportLayout::NumberedDashes)
        , m_separator(layout == ExportLayout::Dashes || layout == ExportLayout::NumberedDashes ? '-' : ' ')
    { }

    void small(const TicketPool::SmallTicket &ticket)
    {
        std::array<int, 8> numbers;
        ticket.numbers(numbers.data());
        // A small ticket's numbers are single digits.
        char *at = start(2 * ticket.count);
        for (int i = 0; i < ticket.count; ++i) {
            if (i > 0)
                *at++ = m_separator;
            *at++ = char('0' + numbers[std::size_t(i)]);
        }
        end(at, ticket.count == 0);
    }

    void any(std::span<const int> numbers)
    {
        char *at = start(0);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            m_out.release(at);
            at = m_out.claim(1 + OutputFile::MaxNumberSize + 2);
            if (i > 0)
                *at++ = m_separator;
            at = OutputFile::putNumberAt(at, numbers[i]);
        }
        end(at, numbers.empty());
    }

private:
    static constexpr qsizetype PlaceSize = 20 + 2;

    // Room for the place, more bytes and the line end.
    char *start(qsizetype more)
    {
        char *at = m_out.claim(PlaceSize + more + 2);
        m_place.next();
        if (m_numbered) {
            at = m_place.put(at);
            *at++ = '.';
            *at++ = ' ';
        }
        return at;
    }

    // Ends the line at `at`, which has room for the line end. Without
    // numbers, the blank after a place goes, as a line's blanks at its ends do.
    void end(char *at, bool noNumbers)
    {
        if (m_numbered && noNumbers)
            --at;
        *at++ = '\r';
        *at++ = '\n';
        m_out.release(at);
    }

    OutputFile &m_out;
    bool m_numbered;
    char m_separator;
    PlaceText m_place;
};

} // namespace

QString formatExportFileName(const QString &chosen)
{
    return chosen.endsWith(QLatin1String(".Txt")) || chosen.endsWith(QLatin1String(".txt"))
        ? chosen
        : chosen + QStringLiteral(".txt");
}

void FormatExportTickets(const QString &poolFile, ExportLayout layout, const QString &target)
{
    if (int(layout) < 0 || int(layout) >= ExportLayoutCount)
        throw Exception(QStringLiteral("No line layout is chosen."));
    // Replacing the pool with its own text lines would lose every ticket.
    if (isSameFile(poolFile, target))
        throw Exception(QStringLiteral("The tickets cannot be exported over the ticket file itself: ") + target);
    TicketPoolBlocks blocks(poolFile, QStringLiteral("Cannot read the ticket file ") + poolFile,
                            TicketPoolBlocks::DefaultBlockBytes);
    OutputFile out(target);
    LineWriter lines(out, layout);
    readTicketPool(
        blocks,
        [&](const TicketPool::SmallTicket &ticket) {
            lines.small(ticket);
            return true;
        },
        [&](const std::vector<int> &numbers, bool) {
            lines.any(numbers);
            return true;
        });
    out.commit();
}
