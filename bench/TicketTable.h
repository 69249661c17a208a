// A database file in a fresh folder of its own, with the ticket page table
// set up as the program sets it up, for the benchmarks of the page loader.
#pragma once

#include "DataQuery.h"
#include "U_PageTable.h"

#include <QFile>
#include <QTemporaryDir>

struct TicketTable
{
    QTemporaryDir dir;
    DataConnection connection {QStringLiteral("bench")};
    DataQuery query {QStringLiteral("QueTickets"), &connection};

    explicit TicketTable(const QString &folder)
        : dir(folder + QStringLiteral("/bench_pool.XXXXXX"))
    {
        const QString database = dir.filePath(QStringLiteral("bench.mdb"));
        QFile(database).open(QIODevice::WriteOnly);
        connection.open(database);
        preparePageTable(connection);
    }
};
