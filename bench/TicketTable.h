// A database with the ticket table, in a fresh folder of its own, for the
// benchmarks of the page loader.
#pragma once

#include "DataQuery.h"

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
        query.setSql(QStringLiteral("CREATE TABLE Tickets (ID INTEGER, Tickets TEXT, Tag TEXT)"));
        query.execSql();
    }
};
