// The table "Tickets" that the ticket grid shows: one page of the pool,
// refilled on every turn of the page. It is a temporary table in memory,
// private to its connection, so turning pages never writes to the user's
// database file or waits for the disk. Being temporary, it shadows the table
// of the same name in the file for every plain "Tickets" on that connection.
#pragma once

class DataConnection;

// Keeps the connection's temporary tables in memory and creates the page
// table there, empty, with the columns of the file's table. Call it right
// after opening the connection: moving the temporary tables drops them.
// Throws Exception.
void preparePageTable(DataConnection &connection);
