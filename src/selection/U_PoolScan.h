// Fast scans over the bytes of a pool for the counters, the page loader and
// the filtering run: counting page marks and ticket ends, and finding where a
// page starts without reading every ticket before it.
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

// Passes over the given number of page marks, counting them down in marks:
// just after the last of them when marks reaches 0, else end with marks
// lowered by those passed; nullptr when a NUL or LF byte, which ends a
// reading, comes first. begin for no marks.
const char *passPageMarks(const char *begin, const char *end, qint64 &marks);

// Just after the given number of page marks; begin for none. nullptr when a
// NUL or LF byte, which ends a reading, or the end comes first.
const char *skipPages(const char *begin, const char *end, qint64 marks);
