// Makes the program's database files from their SQL text: every table that a
// database lacks is created with the rows it is delivered with. A table that
// exists is never dropped, emptied or rewritten: it holds the user's data.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct TableScript
{
    QString createSql; // one CREATE TABLE statement
    QString rowsSql; // the delivered rows: INSERT statements, may be empty
};

// Statements of a script, split at semicolons outside quotes and comments.
QStringList splitSqlStatements(const QString &script);

// The table that a CREATE TABLE statement creates.
QString createdTableName(const QString &createSql);

// Creates the database file when missing and the missing tables in one
// transaction; returns the names of the tables created. Throws Exception.
QStringList ensureTables(const QString &databaseFile, const QList<TableScript> &tables);
