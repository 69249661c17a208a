/*
 * Splits SQL text into statements with a character scanner, finds the table a CREATE TABLE names
 * with a regular expression, and runs the missing tables' scripts in one SQLite transaction.
 * ensureTables uses a connection of its own under a fresh unique name and removes it on every
 * path, success or throw. Any failed statement rolls back every table of the call.
 */
#include "U_DbSetup.h"

#include "Exception.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

// Example: "a; 'x;y' ;b" gives "a", "'x;y'" and "b". Quoted text, up to its closing mark, is
// copied with its semicolons. Empty statements such as those from ";;" are dropped, and an
// unclosed quote takes the rest of the script.
QStringList splitSqlStatements(const QString &script)
{
    QStringList statements;
    QString current;
    const qsizetype size = script.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = script[i];
        // The comment runs up to its line end and is replaced by a newline, so the words on either
        // side stay apart.
        if (c == u'-' && i + 1 < size && script[i + 1] == u'-') {
            while (i < size && script[i] != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            // A bracket closes with ], every other quote mark with itself; a doubled quote closes
            // and opens again, which gives the same text.
            const QChar close = c == u'[' ? QChar(u']') : c;
            current += c;
            for (++i; i < size; ++i) {
                current += script[i];
                if (script[i] == close)
                    break;
            }
            continue;
        }
        if (c == u';') {
            if (!current.trimmed().isEmpty())
                statements.append(current.trimmed());
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        statements.append(current.trimmed());
    return statements;
}

QString createdTableName(const QString &createSql)
{
    // Captures the first run of word characters after the optional IF NOT EXISTS and opening quote
    // mark: "create table [Draws] (...)" gives Draws.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?["`\[]?(\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(createSql);
    return match.hasMatch() ? match.captured(1) : QString();
}

QStringList ensureTables(const QString &databaseFile, const QList<TableScript> &tables)
{
    // A unique name, so it clashes neither with the program's connections nor with another call.
    const QString connectionName = QStringLiteral("setup-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QStringList created;
    try {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(databaseFile);
        // Rolls back (which does nothing before begin) and closes before throwing; the outer catch
        // then removes the connection.
        auto fail = [&](const QString &what, const QSqlError &error) {
            const QString message = databaseFile + QStringLiteral(": ") + what + QStringLiteral(": ") + error.text();
            db.rollback();
            db.close();
            throw Exception(message);
        };
        if (!db.open())
            fail(QStringLiteral("cannot open"), db.lastError());
        if (!db.transaction())
            fail(QStringLiteral("cannot begin"), db.lastError());

        // Read once, so a table given twice in the list is not in it the second time: its CREATE
        // then fails and the whole transaction rolls back.
        const QStringList existing = db.tables();
        QSqlQuery query(db);
        for (const TableScript &table : tables) {
            QStringList statements = splitSqlStatements(table.createSql);
            // Exactly one CREATE TABLE statement is required; its rows are appended after it.
            const QString name = statements.size() == 1 ? createdTableName(statements.first()) : QString();
            if (name.isEmpty())
                throw Exception(QStringLiteral("Not one CREATE TABLE statement: ") + table.createSql.left(80));
            // An existing table also gets none of the delivered rows.
            if (existing.contains(name, Qt::CaseInsensitive))
                continue;
            statements += splitSqlStatements(table.rowsSql);
            for (const QString &statement : std::as_const(statements)) {
                if (!query.exec(statement))
                    fail(statement.left(80), query.lastError());
            }
            created.append(name);
        }
        // No statement is left active when the transaction commits.
        query.finish();
        if (!db.commit())
            fail(QStringLiteral("cannot commit"), db.lastError());
        db.close();
    } catch (...) {
        QSqlDatabase::removeDatabase(connectionName);
        throw;
    }
    // Removed only after db has gone out of scope, so no handle to the connection remains.
    QSqlDatabase::removeDatabase(connectionName);
    return created;
}
