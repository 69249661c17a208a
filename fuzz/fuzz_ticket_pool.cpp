// The ticket pool on any bytes: the counters equal a plain count of the "p"
// and "w" bytes, in memory and through the file; TicketPoolReader and
// skipPages agree with a plain byte-by-byte reading of the rules, also when a
// reading is stopped by a callback and taken up again, or handed the bytes in
// two parts; and the tickets read, written back by TicketPoolWriter (whole,
// or one number at a time, or as number texts), read back the same. The check
// of a pool from outside (ticketPoolProblem) takes exactly the bytes whose
// plain reading ends between tickets and finds every "p" and "w" byte of the
// file, and every pool the writer writes.

#include "Exception.h"
#include "FuzzSupport.h"
#include "PoolReference.h"
#include "U_PoolFormat.h"
#include "U_PoolReader.h"
#include "U_PoolScan.h"
#include "U_PoolWriter.h"
#include "U_TicketPool.h"

#include <algorithm>
#include <set>

namespace {

// Everything a TicketPoolReader hands out, stopping after event number stopAt.
struct Recorder
{
    std::vector<PoolEvent> events;
    std::size_t stopAt = std::size_t(-1);

    auto onTicket()
    {
        return [this](const std::vector<int> &numbers, bool passed) {
            events.push_back({false, {numbers, passed}});
            return events.size() - 1 != stopAt;
        };
    }
    auto onPage()
    {
        return [this] {
            events.push_back({true, {}});
            return events.size() - 1 != stopAt;
        };
    }
};

const char *referenceSkip(const char *p, const char *end, qint64 marks)
{
    if (marks <= 0)
        return p;
    for (; p != end; ++p) {
        if (*p == '\0' || *p == '\n')
            return nullptr;
        if (*p == 'p' && --marks == 0)
            return p + 1;
    }
    return nullptr;
}

void checkCounters(QByteArrayView bytes)
{
    const qint64 pages = std::count(bytes.begin(), bytes.end(), 'p');
    const qint64 tickets = std::count(bytes.begin(), bytes.end(), 'w');
    const PoolByteCounts both = countPoolBytes(bytes.data(), bytes.size());
    FUZZ_CHECK(both.pageMarks == pages && both.ticketEnds == tickets,
               QStringLiteral("countPoolBytes %1/%2, bytes hold %3 p and %4 w")
                   .arg(both.pageMarks)
                   .arg(both.ticketEnds)
                   .arg(pages)
                   .arg(tickets));
    FUZZ_CHECK(countPageMarks(bytes.data(), bytes.size()) == pages, QStringLiteral("countPageMarks"));
    FUZZ_CHECK(countTicketEnds(bytes.data(), bytes.size()) == tickets, QStringLiteral("countTicketEnds"));

    const QString pool = scratchFile(QStringLiteral("Tickets.Txt"));
    writeScratch(pool, bytes);
    try {
        FUZZ_CHECK(GetTicketPageCount(pool) == pages,
                   QStringLiteral("GetTicketPageCount %1, %2 p bytes").arg(GetTicketPageCount(pool)).arg(pages));
        FUZZ_CHECK(GetTicketCount(pool) == tickets,
                   QStringLiteral("GetTicketCount %1, %2 w bytes").arg(GetTicketCount(pool)).arg(tickets));
        const TicketPoolCounts counts = countTicketPool(pool);
        FUZZ_CHECK(counts.pages == pages && counts.tickets == tickets,
                   QStringLiteral("countTicketPool %1/%2").arg(counts.pages).arg(counts.tickets));
    } catch (...) {
        FUZZ_UNEXPECTED("the pool counters");
    }
}

void checkReader(QByteArrayView bytes, const std::vector<PoolEvent> &expected, qsizetype expectedStop)
{
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();

    Recorder whole;
    const char *stop = TicketPoolReader().read(begin, end, whole.onTicket(), whole.onPage());
    FUZZ_CHECK(whole.events == expected && stop - begin == expectedStop,
               QStringLiteral("pool %1\nreader:    %2, stops at %3\nthe rules: %4, stop at %5")
                   .arg(dump(bytes), dump(whole.events))
                   .arg(stop - begin)
                   .arg(dump(expected))
                   .arg(expectedStop));

    // The two-argument form passes the page marks over.
    std::vector<PoolTicket> ticketsOnly;
    TicketPoolReader().read(begin, end, [&](const std::vector<int> &numbers, bool passed) {
        ticketsOnly.push_back({numbers, passed});
        return true;
    });
    FUZZ_CHECK(ticketsOnly == referenceTickets(bytes),
               QStringLiteral("pool %1: reading without pages").arg(dump(bytes)));

    // Stopped after one event and taken up again where it stopped.
    const std::set<std::size_t> stops = {0, 1, expected.size() / 2, expected.size() - 1};
    for (const std::size_t at : stops) {
        if (at >= expected.size())
            continue;
        TicketPoolReader reader;
        Recorder first;
        first.stopAt = at;
        const char *stoppedAt = reader.read(begin, end, first.onTicket(), first.onPage());
        std::vector<PoolEvent> referenceEvents;
        const qsizetype referenceStop = ReferencePoolReader().read(
            bytes, referenceEvents, [&](const PoolEvent &) { return referenceEvents.size() - 1 == at; });
        FUZZ_CHECK(first.events == referenceEvents && stoppedAt - begin == referenceStop,
                   QStringLiteral("pool %1 stopped after event %2: reader %3 at %4, the rules %5 at %6")
                       .arg(dump(bytes))
                       .arg(at)
                       .arg(dump(first.events))
                       .arg(stoppedAt - begin)
                       .arg(dump(referenceEvents))
                       .arg(referenceStop));
        Recorder rest;
        const char *finalStop = reader.read(stoppedAt, end, rest.onTicket(), rest.onPage());
        std::vector<PoolEvent> joined = first.events;
        joined.insert(joined.end(), rest.events.begin(), rest.events.end());
        FUZZ_CHECK(joined == expected && finalStop - begin == expectedStop,
                   QStringLiteral("pool %1 taken up after event %2: %3, a whole reading %4")
                       .arg(dump(bytes))
                       .arg(at)
                       .arg(dump(joined), dump(expected)));
    }

    // The bytes handed to one reader in two halves read as the whole.
    for (const qsizetype cut : {bytes.size() / 3, bytes.size() / 2, bytes.size() - 1}) {
        if (cut <= 0 || cut >= bytes.size())
            continue;
        TicketPoolReader reader;
        Recorder halves;
        const char *firstStop = reader.read(begin, begin + cut, halves.onTicket(), halves.onPage());
        const char *finalStop = firstStop;
        if (firstStop == begin + cut)
            finalStop = reader.read(begin + cut, end, halves.onTicket(), halves.onPage());
        FUZZ_CHECK(halves.events == expected && finalStop - begin == expectedStop,
                   QStringLiteral("pool %1 cut at %2: %3, a whole reading %4")
                       .arg(dump(bytes))
                       .arg(cut)
                       .arg(dump(halves.events), dump(expected)));
    }
}

void checkSkipPages(QByteArrayView bytes)
{
    const char *const end = bytes.data() + bytes.size();
    const qint64 pages = std::count(bytes.begin(), bytes.end(), 'p');
    // Several starts: the wide scan works on blocks counted from the start.
    for (const qsizetype offset : {qsizetype(0), qsizetype(1), qsizetype(7), bytes.size() / 2}) {
        if (offset > bytes.size())
            continue;
        const char *const begin = bytes.data() + offset;
        for (qint64 marks = -1; marks <= std::min<qint64>(pages + 1, 80); ++marks) {
            const char *got = skipPages(begin, end, marks);
            const char *expected = referenceSkip(begin, end, marks);
            FUZZ_CHECK(got == expected,
                       QStringLiteral("pool %1 from byte %2: skipPages(%3) gives %4, the rules %5")
                           .arg(dump(bytes))
                           .arg(offset)
                           .arg(marks)
                           .arg(got ? QString::number(got - bytes.data()) : QStringLiteral("none"))
                           .arg(expected ? QString::number(expected - bytes.data()) : QStringLiteral("none")));
        }
    }
}

// The events a reading of a pool that the writer made of these tickets gives.
std::vector<PoolEvent> writtenEvents(const std::vector<PoolTicket> &tickets)
{
    std::vector<PoolEvent> events;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        events.push_back({false, tickets[i]});
        if ((i + 1) % TicketPool::TicketsPerPage == 0 || i + 1 == tickets.size())
            events.push_back({true, {}});
    }
    return events;
}

std::vector<PoolEvent> readFile(const QString &path)
{
    std::vector<PoolEvent> events;
    const QByteArray bytes = readScratch(path);
    ReferencePoolReader().read(bytes, events);
    Recorder recorder;
    TicketPoolReader().read(bytes.constData(), bytes.constData() + bytes.size(), recorder.onTicket(),
                            recorder.onPage());
    FUZZ_CHECK(recorder.events == events, QStringLiteral("written pool %1 reads apart").arg(dump(bytes)));
    return events;
}

void checkWriter(QByteArrayView bytes, const std::vector<PoolEvent> &events)
{
    std::vector<PoolTicket> tickets;
    for (const PoolEvent &event : events) {
        if (!event.page)
            tickets.push_back(event.ticket);
    }
    // After them one more ticket, of number texts: every run of the bytes
    // between "k"s; a run that holds structure is refused and leaves nothing
    // behind.
    PoolTicket textTicket;
    const QList<QByteArray> texts = bytes.toByteArray().split('k').mid(0, 40);
    const QString whole = scratchFile(QStringLiteral("whole.Txt"));
    const QString byNumber = scratchFile(QStringLiteral("bynumber.Txt"));
    try {
        TicketPoolWriter a(whole);
        TicketPoolWriter b(byNumber);
        for (const PoolTicket &ticket : tickets) {
            a.writeTicket(ticket.numbers, ticket.passed);
            for (const int n : ticket.numbers)
                b.writeNumber(n);
            b.endTicket(ticket.passed);
        }
        for (const QByteArray &text : texts) {
            const bool reserved = TicketPool::findReservedByte(text) >= 0;
            for (TicketPoolWriter *writer : {&a, &b}) {
                try {
                    writer->writeNumberText(text);
                    FUZZ_CHECK(!reserved, QStringLiteral("the number text %1 was written").arg(dump(text)));
                } catch (const Exception &) {
                    FUZZ_CHECK(reserved, QStringLiteral("the number text %1 was refused").arg(dump(text)));
                }
            }
            if (!reserved)
                textTicket.numbers.push_back(atolValue(text.toStdString()));
        }
        a.endTicket(true);
        b.endTicket(true);
        a.commit();
        b.commit();
    } catch (...) {
        FUZZ_UNEXPECTED("TicketPoolWriter");
    }
    tickets.push_back(textTicket);

    // Now and then a pool without tickets: a file of zero bytes.
    if (bytes.size() % 8 == 0) {
        const QString none = scratchFile(QStringLiteral("none.Txt"));
        writeScratch(none, "p");
        try {
            TicketPoolWriter(none).commit();
        } catch (...) {
            FUZZ_UNEXPECTED("TicketPoolWriter::commit");
        }
        FUZZ_CHECK(readScratch(none).isEmpty(), QStringLiteral("a pool without tickets is ") + dump(readScratch(none)));
    }
    const QByteArray written = readScratch(whole);
    FUZZ_CHECK(written == readScratch(byNumber),
               QStringLiteral("writeTicket wrote %1, writeNumber and endTicket %2")
                   .arg(dump(written), dump(readScratch(byNumber))));
    FUZZ_CHECK(ticketPoolProblem(written).isEmpty(),
               QStringLiteral("the written pool %1 is refused: %2").arg(dump(written), ticketPoolProblem(written)));
    const std::vector<PoolEvent> readBack = readFile(whole);
    FUZZ_CHECK(readBack == writtenEvents(tickets),
               QStringLiteral("pool %1\ntickets read %2\nwritten as %3\nread back %4\nexpected %5")
                   .arg(dump(bytes), dump(events), dump(written), dump(readBack), dump(writtenEvents(tickets))));
}

} // namespace

namespace {

// Taken exactly when the plain reading ends between tickets and the counts
// of the whole file find no page mark or ticket end that it does not; a
// refusal names the byte that ends the reading, or the file's end.
void checkPoolCheck(QByteArrayView bytes)
{
    ReferencePoolReader reader;
    std::vector<PoolEvent> events;
    const qsizetype stop = reader.read(bytes, events);
    const qint64 pages = std::count_if(events.begin(), events.end(), [](const PoolEvent &e) { return e.page; });
    const qint64 tickets = qint64(events.size()) - pages;
    const bool pool = !reader.holdsTicket() && pages == std::count(bytes.begin(), bytes.end(), 'p')
        && tickets == std::count(bytes.begin(), bytes.end(), 'w');
    const QString problem = ticketPoolProblem(bytes);
    FUZZ_CHECK(problem.isEmpty() == pool, QStringLiteral("%1: %2").arg(dump(bytes), dump(problem)));
    if (pool)
        return;
    const QString where = stop == bytes.size() ? QStringLiteral("the file ends inside a ticket")
                                               : QStringLiteral("byte %1: the byte %2 ends the reading")
                                                     .arg(stop + 1)
                                                     .arg(int(static_cast<unsigned char>(bytes[stop])));
    FUZZ_CHECK(problem.startsWith(where), QStringLiteral("%1: %2, not %3").arg(dump(bytes), dump(problem), where));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 8192)
        return -1;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    checkCounters(bytes);

    std::vector<PoolEvent> expected;
    const qsizetype expectedStop = ReferencePoolReader().read(bytes, expected);
    checkReader(bytes, expected, expectedStop);
    checkSkipPages(bytes);
    checkWriter(bytes, expected);
    checkPoolCheck(bytes);
    return 0;
}
