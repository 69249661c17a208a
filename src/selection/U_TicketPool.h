// The ticket pool as the page view sees it: the number of pages and tickets
// of a pool file, and the loader that copies one page of 100 tickets into the
// page table of the ticket grid (U_PageTable.h).
#pragma once

#include <QByteArrayView>
#include <QString>

class DataQuery;

// The number of page marks in the whole file; 0 for a missing or empty file.
// Throws Exception ("创建映射文件失败!") when the file cannot be read.
int GetTicketPageCount(const QString &fileName);

// The number of ticket ends in the whole file; 0 for a missing or empty file.
// Throws Exception ("File read error!") when the file cannot be read.
int GetTicketCount(const QString &fileName);

struct TicketPoolCounts
{
    int pages;
    int tickets;
};

// Both counts in one reading of the file, for a view that shows both; fails
// as GetTicketPageCount does.
TicketPoolCounts countTicketPool(const QString &fileName);

// Appends one row per ticket of the page to the table (ID, numbers joined by
// blanks, Tag " " or "x"), in one transaction; the IDs count on from
// (page - 1) * 100. Deletes no row. Then opens the query on "Select * from "
// + tableName, reading the table once, and stands it on its last row when
// rows were appended. A missing or empty pool appends nothing and leaves the
// query open on the table as it stands. Throws Exception ("File error!") when
// the pool cannot be read, the query again left open on the table, and for a
// table the program does not load pages into.
void LoadTicketPage(int page, DataQuery *query, const QString &fileName, const QString &tableName);

// What keeps the bytes from being a pool the program can use, as its readers
// read them (TicketPoolReader): their reading, up to the end or a NUL or LF
// byte, must end between tickets (bytes that make no ticket are no pool),
// and the page marks and ticket ends that the counts find in the whole file
// must be the ones that the reading finds. "byte N: ..." naming the NUL or LF
// byte, or "the file ends inside a ticket"; empty when the bytes are a pool.
// No bytes are the empty pool.
QString ticketPoolProblem(QByteArrayView bytes);

// The same for a file that stands for a pool, or what keeps it from being
// read; the caller names the file. A missing file is no pool.
QString ticketPoolFileProblem(const QString &fileName);
