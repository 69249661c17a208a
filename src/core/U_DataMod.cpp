/*
 * Creates the shared connections and queries, all as children of the module, so they are deleted
 * with it. Most queries start with the placeholder filters SQL, which each user replaces. The
 * three data sources wrap QueTickets, QueFilters and QueLottery. Only after all of them exist does
 * DataModuleCreate open the main database and prepare the page table on that connection.
 */
#include "U_DataMod.h"

#include "ProgramFolder.h"
#include "U_PageTable.h"
#include "U_ProgramFiles.h"

TDataMod *DataMod = nullptr;

TDataMod::TDataMod(QObject *owner)
    : QObject(owner)
{
    setObjectName(QStringLiteral("DataMod"));
    const QString filtersSql = QStringLiteral("select * from filters");
    // Every query but QueFilters2 runs on this connection.
    daConnect = new DataConnection(QStringLiteral("daConnect"), this);
    QueFilters = new DataQuery(QStringLiteral("QueFilters"), daConnect, filtersSql, this);
    QueTickets = new DataQuery(QStringLiteral("QueTickets"), daConnect, QStringLiteral("select * from Tickets"), this);
    TicketsSource = new DataSource(QStringLiteral("TicketsSource"), QueTickets, this);
    FiltersSource = new DataSource(QStringLiteral("FiltersSource"), QueFilters, this);
    QueLottery = new DataQuery(QStringLiteral("QueLottery"), daConnect, QStringLiteral("select * from lottery"), this);
    LotterySource = new DataSource(QStringLiteral("LotterySource"), QueLottery, this);
    QueLotteryEdit
        = new DataQuery(QStringLiteral("QueLotteryEdit"), daConnect, QStringLiteral("select * from lottery"), this);
    tmpQuery = new DataQuery(QStringLiteral("tmpQuery"), daConnect, filtersSql, this);
    tmpDrawings = new DataQuery(QStringLiteral("tmpDrawings"), daConnect, filtersSql, this);
    tmpStatistic = new DataQuery(QStringLiteral("tmpStatistic"), daConnect, filtersSql, this);
    createTable = new DataQuery(QStringLiteral("createTable"), daConnect, QString(), this);
    checkQuery = new DataQuery(QStringLiteral("checkQuery"), daConnect, filtersSql, this);
    filterrepQuery = new DataQuery(QStringLiteral("filterrepQuery"), daConnect, filtersSql, this);
    nsADOQuery = new DataQuery(QStringLiteral("nsADOQuery"), daConnect, filtersSql, this);
    // A second connection, left unopened here.
    daConnectFilters = new DataConnection(QStringLiteral("daConnectFilters"), this);
    QueFilters2 = new DataQuery(QStringLiteral("QueFilters2"), daConnectFilters, filtersSql, this);

    DataModuleCreate();
}

QString TDataMod::mainDatabaseFile()
{
    return ProgramFiles::mainDatabase(ProgramFolder::path());
}

QString TDataMod::filtersDatabaseFile()
{
    return ProgramFiles::filtersDatabase(ProgramFolder::path());
}

void TDataMod::DataModuleCreate()
{
    // SQLite keeps no database password; the file is opened as it stands.
    daConnect->open(mainDatabaseFile());
    // Needs the connection opened on the line above.
    preparePageTable(*daConnect);
}
