// The data module: the two database connections and the query objects that
// the whole program shares. Created at start-up right after the main window;
// its creation opens the main database and sets up the ticket page table on
// that connection (U_PageTable.h), and it lives until the program ends.
// A query is shared scratch: a user sets its SQL, opens or executes it, and
// leaves it for the next user.
#pragma once

#include "DataQuery.h"

#include <QObject>

class TDataMod : public QObject
{
    Q_OBJECT
public:
    // Opens the main database; throws Exception when it cannot (a missing file included).
    explicit TDataMod(QObject *owner = nullptr);

    // The program folder's main database and the staging database of filter sets.
    static QString mainDatabaseFile();
    static QString filtersDatabaseFile();

    DataConnection *daConnect;
    DataQuery *QueFilters;
    DataSource *TicketsSource;
    DataSource *FiltersSource;
    DataQuery *QueLottery;
    DataSource *LotterySource;
    DataQuery *QueLotteryEdit;
    DataQuery *QueTickets;
    DataQuery *tmpQuery;
    DataQuery *tmpDrawings;
    DataQuery *tmpStatistic;
    DataQuery *createTable;
    DataQuery *checkQuery;
    DataQuery *filterrepQuery;
    DataQuery *nsADOQuery;
    // Pointed at one "Filters_Data.mdb" for each use, then closed.
    DataConnection *daConnectFilters;
    DataQuery *QueFilters2;

    void DataModuleCreate();
};

extern TDataMod *DataMod;
