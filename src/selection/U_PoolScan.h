// Fast scans over the bytes of a mapped pool for the counters and the page
// loader: counting page marks and ticket ends through the whole file, and
// finding where a page starts without reading every ticket before it.
#pragma once

#include <QtGlobal>

struct PoolByteCounts
{
    qint64 pageMarks = 0;
    qint64 ticketEnds = 0;
};

// The "p" and "w" bytes among the n bytes, NUL and LF included in the count.
PoolByteCounts countPoolBytes(const char *bytes, qint64 n);
qint64 countPageMarks(const char *bytes, qint64 n);
qint64 countTicketEnds(const char *bytes, qint64 n);

struct PoolTicketEnds
{
    qint64 ticketEnds = 0; // before length
    qint64 length = 0; // the bytes before the first NUL or LF, which ends a reading; n without one
};

// The "w" bytes among the n bytes up to the first NUL or LF.
PoolTicketEnds countTicketEndsBeforeStop(const char *bytes, qint64 n);

// Just after the given number of page marks; begin for none. nullptr when a
// NUL or LF byte, which ends a reading, or the end comes first.
const char *skipPages(const char *begin, const char *end, qint64 marks);
