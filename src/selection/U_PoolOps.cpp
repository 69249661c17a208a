#include "U_PoolOps.h"

#include "Exception.h"
#include "U_PoolReader.h"
#include "U_PoolWriter.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace {

// Messages of the operations, as the user sees them.
const QString ReadFileError = QStringLiteral("Read File Error!");
const QString ReadFileErrorOfTagDelete = QStringLiteral("Read FileError!");
const QString CannotOpenFile = QStringLiteral("Cannot open file ");
const QString ExportOntoPool = QStringLiteral("The tickets cannot be exported over the ticket file itself: ");

QString reservedInLineMessage(int line, char c)
{
    const QString what = c == '\0' ? QStringLiteral("the character code 0") : u'"' + QChar::fromLatin1(c) + u'"';
    return QStringLiteral("Line %1 cannot become a ticket: it holds %2, which the ticket file reserves.")
        .arg(line)
        .arg(what);
}

// Streams the pool's tickets into a new pool, small ones through
// smallMember(writer, ticket) and the others through member(writer, numbers,
// passed), runs atEnd(writer), and puts the new pool in place of the old. A
// missing or empty pool raises failMessage.
template<typename SmallMember, typename Member, typename AtEnd>
void rewritePool(const QString &fileName, const QString &failMessage, SmallMember &&smallMember, Member &&member,
                 AtEnd &&atEnd)
{
    TicketPoolBlocks blocks(fileName, failMessage, TicketPoolBlocks::DefaultBlockBytes);
    if (blocks.size() == 0)
        throw Exception(failMessage);
    TicketPoolWriter writer(fileName);
    readTicketPool(
        blocks,
        [&](const TicketPool::SmallTicket &small) {
            smallMember(writer, small);
            return true;
        },
        [&](const std::vector<int> &numbers, bool passed) {
            member(writer, std::span<const int>(numbers), passed);
            return true;
        });
    atEnd(writer);
    writer.commit();
}

// The same with small tickets handed to member as their numbers.
template<typename Member, typename AtEnd>
void rewritePool(const QString &fileName, const QString &failMessage, Member &&member, AtEnd &&atEnd)
{
    const auto smallMember = [&](TicketPoolWriter &writer, const TicketPool::SmallTicket &small) {
        std::array<int, 8> numbers;
        small.numbers(numbers.data());
        member(writer, std::span<const int>(numbers.data(), std::size_t(small.count)), small.passed);
    };
    rewritePool(fileName, failMessage, smallMember, member, atEnd);
}

template<typename Member> void rewritePool(const QString &fileName, const QString &failMessage, Member &&member)
{
    rewritePool(fileName, failMessage, member, [](TicketPoolWriter &) {});
}

// Calls line(text) for every line of the bytes; a line ends at CR, LF or
// CR LF, and a break at the very end adds no empty line.
template<typename OnLine> void forEachLine(QByteArrayView bytes, OnLine &&line)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        line(bytes.sliced(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        line(bytes.sliced(start));
}

QByteArrayView trimmedControls(QByteArrayView line)
{
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!line.isEmpty() && isControl(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isControl(line.back()))
        line.chop(1);
    return line;
}

// Tickets of pick games hold three or four random digits, on which a general
// sort mispredicts nearly every comparison; their networks of min and max
// have no branch to miss.

// Puts a and b in order by arithmetic, not min and max, which the compiler
// turns back into a branch.
void order(int &a, int &b)
{
    const std::int64_t difference = std::int64_t(a) - b;
    const std::int64_t belowBy = difference & (difference >> 63);
    const int low = int(b + belowBy);
    b = int(a - belowBy);
    a = low;
}

void order(int &a, int &b, int &c)
{
    order(a, b);
    order(b, c);
    order(a, b);
}

void order(int &a, int &b, int &c, int &d)
{
    order(a, b);
    order(c, d);
    order(a, c);
    order(b, d);
    order(b, c);
}

// Copies the numbers to out in ascending order.
void sortNumbers(const int *in, qsizetype count, int *out)
{
    std::copy(in, in + count, out);
    if (count == 3)
        order(out[0], out[1], out[2]);
    else if (count == 4)
        order(out[0], out[1], out[2], out[3]);
    else
        std::sort(out, out + count);
}

// A small ticket of Count numbers sorted, all of them or all but the last,
// and written: its numbers stay in registers from reading to writing.
template<int Count>
void writeSortedSmallTicket(TicketPoolWriter &writer, const TicketPool::SmallTicket &ticket, bool allNumbers)
{
    static_assert(Count == 3 || Count == 4);
    std::array<int, Count> n = ticket.numbersOf<Count>();
    if constexpr (Count == 3) {
        if (allNumbers)
            order(n[0], n[1], n[2]);
        else
            order(n[0], n[1]);
    } else {
        if (allNumbers)
            order(n[0], n[1], n[2], n[3]);
        else
            order(n[0], n[1], n[2]);
    }
    writer.writeDigits(n, ticket.passed);
}

// Writes the pool anew with one passed ticket per line that
// forEach(onLine) hands over, every byte of the line but blanks and the
// control characters at its ends becoming one number.
template<typename ForEach> void importTicketLines(const QString &fileName, ForEach &&forEach)
{
    TicketPoolWriter writer(fileName);
    int lineNumber = 0;
    forEach([&](QByteArrayView line) {
        ++lineNumber;
        for (const char c : trimmedControls(line)) {
            if (c == ' ')
                continue;
            if (TicketPool::isReservedByte(c))
                throw Exception(reservedInLineMessage(lineNumber, c));
            writer.writeNumberText(QByteArrayView(&c, 1));
        }
        writer.endTicket(true);
    });
    writer.commit();
}

bool isSameFile(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

void BuildPositionTickets(int positions, const QStringList &list1, const QStringList &list2, const QStringList &list3,
                          const QStringList &list4, const QString &fileName)
{
    TicketPoolWriter writer(fileName);
    if (positions == 3 || positions == 4) {
        const std::array<const QStringList *, 4> lists = {&list1, &list2, &list3, &list4};
        std::vector<std::vector<QByteArray>> texts(positions);
        for (int p = 0; p < positions; ++p) {
            for (const QString &text : *lists[p])
                texts[p].push_back(text.toUtf8());
        }
        const bool anyEmpty = std::any_of(texts.begin(), texts.end(), [](const auto &t) { return t.empty(); });
        // An odometer over the lists: the last position turns fastest.
        std::vector<size_t> at(positions, 0);
        while (!anyEmpty) {
            for (int p = 0; p < positions; ++p)
                writer.writeNumberText(texts[p][at[p]]);
            writer.endTicket(true);
            int p = positions - 1;
            while (p >= 0 && ++at[p] == texts[p].size())
                at[p--] = 0;
            if (p < 0)
                break;
        }
    }
    writer.commit();
}

void ImportTicketsFromText(const QString &sourceFile, const QString &fileName)
{
    QFile source(sourceFile);
    if (!source.open(QIODevice::ReadOnly))
        throw Exception(CannotOpenFile + sourceFile);
    const QByteArray text = source.readAll();
    if (source.error() != QFileDevice::NoError)
        throw Exception(CannotOpenFile + sourceFile);
    source.close();

    importTicketLines(fileName, [&](auto &&onLine) { forEachLine(text, onLine); });
}

void ImportTicketsFromLines(const QStringList &lines, const QString &fileName)
{
    importTicketLines(fileName, [&](auto &&onLine) {
        for (const QString &line : lines)
            onLine(QByteArrayView(line.toUtf8()));
    });
}

void ExportTicketsToText(const QString &fileName, const QString &targetFile)
{
    // Replacing the pool with its own text lines would lose every ticket.
    if (isSameFile(fileName, targetFile))
        throw Exception(ExportOntoPool + targetFile);
    TicketPoolBlocks blocks(fileName, ReadFileError, TicketPoolBlocks::DefaultBlockBytes);
    if (blocks.size() == 0)
        throw Exception(ReadFileError);
    OutputFile target(targetFile);
    readTicketPool(blocks, [&](const std::vector<int> &numbers, bool) {
        for (const int number : numbers) {
            target.putNumber(number);
            target.put(' ');
        }
        target.put("\r\n");
        return true;
    });
    target.commit();
}

void AppendTicket(const QString &fileName, const std::vector<int> &numbers)
{
    rewritePool(
        fileName, ReadFileError,
        [](TicketPoolWriter &writer, std::span<const int> ticket, bool passed) { writer.writeTicket(ticket, passed); },
        [&](TicketPoolWriter &writer) { writer.writeTicket(numbers, true); });
}

void DeleteTicket(const QString &fileName, int ticketNumber)
{
    int place = 0;
    rewritePool(fileName, ReadFileError, [&](TicketPoolWriter &writer, std::span<const int> ticket, bool passed) {
        if (++place != ticketNumber)
            writer.writeTicket(ticket, passed);
    });
}

void SortTicketNumbers(const QString &fileName, bool allNumbers)
{
    std::vector<int> large;
    const auto sortAny = [&](TicketPoolWriter &writer, std::span<const int> ticket, bool passed) {
        const size_t count = allNumbers || ticket.empty() ? ticket.size() : ticket.size() - 1;
        std::array<int, 8> small;
        if (ticket.size() > small.size())
            large.resize(ticket.size());
        const std::span<int> sorted(ticket.size() > small.size() ? large.data() : small.data(), ticket.size());
        sortNumbers(ticket.data(), qsizetype(count), sorted.data());
        if (count < ticket.size())
            sorted.back() = ticket.back();
        writer.writeTicket(sorted, passed);
    };
    const auto sortSmall = [&](TicketPoolWriter &writer, const TicketPool::SmallTicket &ticket) {
        if (ticket.count == 4) {
            writeSortedSmallTicket<4>(writer, ticket, allNumbers);
        } else if (ticket.count == 3) {
            writeSortedSmallTicket<3>(writer, ticket, allNumbers);
        } else {
            std::array<int, 8> numbers;
            ticket.numbers(numbers.data());
            sortAny(writer, std::span<const int>(numbers.data(), std::size_t(ticket.count)), ticket.passed);
        }
    };
    rewritePool(fileName, ReadFileError, sortSmall, sortAny, [](TicketPoolWriter &) {});
}

void DeleteXTagTickets(const QString &fileName)
{
    rewritePool(fileName, ReadFileError, [](TicketPoolWriter &writer, std::span<const int> ticket, bool passed) {
        if (passed)
            writer.writeTicket(ticket, true);
    });
}

void DeleteBlankTagTickets(const QString &fileName)
{
    rewritePool(fileName, ReadFileErrorOfTagDelete,
                [](TicketPoolWriter &writer, std::span<const int> ticket, bool passed) {
                    if (!passed)
                        writer.writeTicket(ticket, true);
                });
}

QString RemoveSpaces(const QString &text)
{
    return QString(text).remove(u' ');
}
