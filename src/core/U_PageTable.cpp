#include "U_PageTable.h"

#include "DataQuery.h"

#include <QSqlQuery>

void preparePageTable(DataConnection &connection)
{
    QSqlQuery query(connection.database());
    // The database file's journal and syncing stay as the user's file has them.
    for (const QString &statement :
         {QStringLiteral("PRAGMA temp_store=MEMORY"),
          QStringLiteral("CREATE TEMP TABLE Tickets (ID INTEGER, Tickets TEXT, Tag TEXT)")}) {
        if (!query.exec(statement))
            connection.throwError(query.lastError());
    }
}
