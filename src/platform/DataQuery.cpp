/*
 * Wraps Qt's SQLite driver for the program's data files. DataConnection owns one connection whose
 * name carries a fresh UUID, opens only an existing file in read-write mode and turns driver
 * errors into Exception messages. DataQuery runs a statement on that connection and reads every
 * row into memory when opened, or takes rows handed to openWith. For a plain "select * from table"
 * it also keeps each row's rowid, so updateRow and appendRows can write back. DataSource presents
 * a DataQuery as a flat table model and follows its reset and rowChanged signals, with an optional
 * check column and header labels.
 */
#include "DataQuery.h"

#include "Exception.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

namespace {

// Used while opening, before m_fileName is set, so it reports the driver's own text rather than
// failureOf's messages.
[[noreturn]] void fail(const QString &what, const QSqlError &error)
{
    throw Exception(what + QStringLiteral(": ") + error.text());
}

// What a failed statement means to the user: the database file, and the
// cause where SQLite names one the user can act on.
QString failureOf(const QString &file, const QSqlError &error)
{
    // The mask keeps SQLite's primary result code from an extended one. For example, extended code
    // 264 & 0xFF gives 8, the read-only case. A code that is not numeric reads as 0 and falls to
    // the default message.
    switch (error.nativeErrorCode().toInt() & 0xFF) {
    case 8: // SQLITE_READONLY
        return QStringLiteral("Cannot save to the database ") + file + QStringLiteral(": it is read-only.");
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return QStringLiteral("The database ") + file
            + QStringLiteral(" is in use by another program: try again once it is done.");
    case 13: // SQLITE_FULL
        return QStringLiteral("Cannot save to the database ") + file + QStringLiteral(": the disk is full.");
    default:
        return QStringLiteral("The database ") + file + QStringLiteral(" failed: ") + error.text();
    }
}

} // namespace

// The UUID suffix keeps two objects with the same name from sharing one registered Qt connection.
// The object name keeps the plain name.
DataConnection::DataConnection(const QString &name, QObject *parent)
    : QObject(parent)
    , m_connectionName(name + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    setObjectName(name);
}

// The connection is closed before its name is removed from Qt's registry.
DataConnection::~DataConnection()
{
    close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

// The previous file is closed first. Because m_fileName is set only at the end, a failure at any
// step leaves the object closed with no file name.
void DataConnection::open(const QString &fileName)
{
    close();
    const QFileInfo info(fileName);
    if (!info.isFile())
        throw Exception(QStringLiteral("Could not find file '") + fileName + QStringLiteral("'"));

    // After an earlier open, the connection registered under this name is reused instead of added
    // a second time.
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
        ? QSqlDatabase::database(m_connectionName, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    // mode=rw: SQLite must not create a missing file in the moment between the check and the open.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    // The path is fully encoded into a file URI, so a '?' or '#' in a folder name is not read as
    // the start of the mode option.
    db.setDatabaseName(QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)
                       + QStringLiteral("?mode=rw"));
    if (!db.open())
        fail(QStringLiteral("Cannot open database '") + fileName + u'\'', db.lastError());
    // SQLite opens lazily; reading the schema proves the file is a database.
    QSqlQuery probe(db);
    // On failure the statement is finished and the database closed before throwing, so isOpen then
    // reports false. The error is copied first because closing could replace lastError.
    if (!probe.exec(QStringLiteral("select count(*) from sqlite_master"))) {
        const QSqlError error = probe.lastError();
        probe.finish();
        db.close();
        fail(QStringLiteral("Cannot open database '") + fileName + u'\'', error);
    }
    m_fileName = fileName;
}

// Safe to call repeatedly. With no registered connection, only the file name is cleared.
void DataConnection::close()
{
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::database(m_connectionName, false).close();
    m_fileName.clear();
}

// Checks contains first, so a never-opened object reports false without looking up a missing
// connection name.
bool DataConnection::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName) && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase DataConnection::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

// The message names m_fileName, which is set only after a successful open.
void DataConnection::throwError(const QSqlError &error) const
{
    throw Exception(failureOf(m_fileName, error));
}

void DataConnection::begin()
{
    QSqlDatabase db = database();
    if (!db.transaction())
        throwError(db.lastError());
}

// A failed commit is rolled back so no transaction stays open. The commit's error is saved before
// rollback, which could overwrite lastError.
void DataConnection::commit()
{
    QSqlDatabase db = database();
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        throwError(error);
    }
}

// The rollback's result is ignored: nothing is thrown if it fails.
void DataConnection::rollback()
{
    database().rollback();
}

// The connection is only pointed to, not owned. prepared throws if it is null or not open.
DataQuery::DataQuery(const QString &name, DataConnection *connection, const QString &sql, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_sql(sql)
{
    setObjectName(name);
}

// The bindings belonged to the old statement, so they are dropped with it.
void DataQuery::setSql(const QString &sql)
{
    close();
    m_sql = sql;
    m_bindings.clear();
}

// Bindings are applied in the order added. A placeholder bound twice ends with the later value.
void DataQuery::bindValue(const QString &placeholder, const QVariant &value)
{
    m_bindings.append({placeholder, value});
}

QSqlQuery DataQuery::prepared() const
{
    return prepared(m_sql);
}

// Forward-only, because the rows are read once, in order, and then cached.
QSqlQuery DataQuery::prepared(const QString &statement) const
{
    if (!m_connection || !m_connection->isOpen())
        throw Exception(objectName() + QStringLiteral(": the database is not open"));
    QSqlQuery query(m_connection->database());
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        m_connection->throwError(query.lastError());
    for (const auto &binding : m_bindings)
        query.bindValue(binding.first, binding.second);
    return query;
}

// Does nothing while open, so a statement or bindings changed afterwards take effect only after
// close. For example, "select * from Draws where x = 1" becomes "select rowid, * from Draws where
// x = 1" and the rows can be edited. "select a from Draws" gives rows to read only.
void DataQuery::open()
{
    if (m_open)
        return;
    // "select * from TABLE ..." also reads each row's id, so that its values
    // can be written back; any other statement gives rows to read only.
    static const QRegularExpression plainSelect(QStringLiteral(R"(^\s*select\s+\*\s+from\s+([A-Za-z_]\w*)\b(.*)$)"),
                                                QRegularExpression::CaseInsensitiveOption
                                                    | QRegularExpression::DotMatchesEverythingOption);
    const auto match = plainSelect.match(m_sql);
    const QString table = match.hasMatch() ? match.captured(1) : QString();
    const QString statement
        = table.isEmpty() ? m_sql : QStringLiteral("select rowid, * from ") + table + match.captured(2);
    QSqlQuery query = prepared(statement);
    if (!query.exec())
        m_connection->throwError(query.lastError());
    const QSqlRecord record = query.record();
    // Column 0 holds the rowid added above. It is left out of the field names and row values and
    // kept in m_rowIds instead.
    const int first = table.isEmpty() ? 0 : 1;
    QStringList names;
    for (int i = first; i < record.count(); ++i)
        names.append(record.fieldName(i));
    QVector<QVector<QVariant>> rows;
    QVector<qint64> ids;
    while (query.next()) {
        QVector<QVariant> row(record.count() - first);
        for (int i = first; i < record.count(); ++i)
            row[i - first] = query.value(i);
        rows.append(std::move(row));
        if (first)
            ids.append(query.value(0).toLongLong());
    }
    // The members change only after every row is read, so a failing exec throws with the query
    // still closed.
    m_fieldNames = names;
    m_given.reset();
    m_rows = std::move(rows);
    m_rowIds = std::move(ids);
    m_table = table;
    m_open = true;
    // The first row becomes current, or -1 when there are no rows.
    m_current = m_rows.isEmpty() ? -1 : 0;
    emit reset();
}

// The rows are shared through the pointer, not copied. close has just cleared m_table and
// m_rowIds, so nothing is kept to write rows back.
void DataQuery::openWith(const QStringList &fieldNames, std::shared_ptr<const Rows> rows)
{
    close();
    m_fieldNames = fieldNames;
    m_given = std::move(rows);
    m_open = true;
    m_current = isEmpty() ? -1 : 0;
    emit reset();
}

// Cached rows are dropped first, because the statement may change what they showed. It returns the
// driver's count of affected rows.
int DataQuery::execSql()
{
    close();
    QSqlQuery query = prepared();
    if (!query.exec())
        m_connection->throwError(query.lastError());
    return query.numRowsAffected();
}

// A query that holds nothing returns early and does not emit reset. When it does emit, every view
// over it resets.
void DataQuery::close()
{
    if (!m_open && m_rows.isEmpty())
        return;
    m_open = false;
    m_rows.clear();
    m_rowIds.clear();
    m_given.reset();
    m_table.clear();
    m_fieldNames.clear();
    m_current = -1;
    emit reset();
}

// A row or column out of range gives a null QVariant instead of throwing. Rows given to openWith
// take precedence over read rows.
QVariant DataQuery::value(int row, int column) const
{
    if (row < 0 || row >= recordCount() || column < 0 || column >= m_fieldNames.size())
        return {};
    return m_given ? m_given->value(row, column) : m_rows[row][column];
}

// Field names are matched case-insensitively and the first match wins. An unknown field throws,
// whereas an unknown index in the other overload gives null.
QVariant DataQuery::value(int row, const QString &field) const
{
    for (qsizetype i = 0; i < m_fieldNames.size(); ++i) {
        if (m_fieldNames[i].compare(field, Qt::CaseInsensitive) == 0)
            return value(row, int(i));
    }
    throw Exception(objectName() + QStringLiteral(": Field '") + field + QStringLiteral("' not found"));
}

// A null value becomes an empty QString.
QString DataQuery::text(int row, const QString &field) const
{
    const QVariant v = value(row, field);
    return v.isNull() ? QString() : v.toString();
}

// Only rows read by open can be written, since the bound is m_rows. Here fields are matched
// case-sensitively through indexOf, unlike value(). Every field is checked before any SQL runs.
void DataQuery::updateRow(int row, const QList<QPair<QString, QVariant>> &values)
{
    if (!isEditable() || row < 0 || row >= m_rows.size())
        throw Exception(objectName() + QStringLiteral(": no row to write"));
    QStringList assignments;
    QList<int> columns;
    for (const auto &[field, value] : values) {
        const int column = int(m_fieldNames.indexOf(field));
        if (column < 0)
            throw Exception(objectName() + QStringLiteral(": Field '") + field + QStringLiteral("' not found"));
        columns.append(column);
        // The name is one of the table's own fields, never outside text.
        assignments.append(u'"' + m_fieldNames[column] + QStringLiteral("\" = ?"));
    }
    QSqlQuery query(m_connection->database());
    if (!query.prepare(QStringLiteral("update ") + m_table + QStringLiteral(" set ")
                       + assignments.join(QStringLiteral(", ")) + QStringLiteral(" where rowid = ?")))
        m_connection->throwError(query.lastError());
    // The values are bound in the order of the assignments, and the rowid goes last for the final
    // "?" in the where clause.
    for (const auto &entry : values)
        query.addBindValue(entry.second);
    query.addBindValue(m_rowIds[row]);
    if (!query.exec())
        m_connection->throwError(query.lastError());
    // The cached row changes only after the update succeeded in the database.
    for (int i = 0; i < columns.size(); ++i)
        m_rows[row][columns[i]] = values[i].second;
    emit rowChanged(row);
}

// Inserts every field of the query in m_fieldNames order. A short row is filled with nulls and a
// long one is cut. With 3 fields, {1, 2} stores a null third value and {1, 2, 3, 4} drops the 4.
void DataQuery::appendRows(const QList<QVariantList> &rows)
{
    if (!isEditable())
        throw Exception(objectName() + QStringLiteral(": no table to append to"));
    if (rows.isEmpty())
        return;
    QStringList fields;
    QStringList marks;
    for (const QString &field : std::as_const(m_fieldNames)) {
        // The names are the table's own fields, never outside text.
        fields.append(u'"' + field + u'"');
        marks.append(QStringLiteral("?"));
    }
    QSqlQuery query(m_connection->database());
    if (!query.prepare(QStringLiteral("insert into ") + m_table + QStringLiteral(" (")
                       + fields.join(QStringLiteral(", ")) + QStringLiteral(") values (")
                       + marks.join(QStringLiteral(", ")) + u')'))
        m_connection->throwError(query.lastError());
    const int columns = int(m_fieldNames.size());
    QVector<QVector<QVariant>> added;
    QVector<qint64> ids;
    added.reserve(rows.size());
    ids.reserve(rows.size());
    // The statement is prepared once and reused for each row inside the connection's inTransaction
    // call.
    m_connection->inTransaction([&] {
        for (const QVariantList &row : rows) {
            QVector<QVariant> values(columns);
            for (int i = 0; i < columns && i < row.size(); ++i)
                values[i] = row[i];
            for (int i = 0; i < columns; ++i)
                query.bindValue(i, values[i]);
            if (!query.exec())
                m_connection->throwError(query.lastError());
            // The new row's id is stored so the appended row can later be written through
            // updateRow.
            ids.append(query.lastInsertId().toLongLong());
            added.append(std::move(values));
        }
    });
    // Rows and ids are added to the cache only after inTransaction returns, so a throw leaves the
    // cached rows unchanged.
    m_rows += added;
    m_rowIds += ids;
    emit reset();
}

void DataQuery::setCurrentRow(int row)
{
    // Clamped to the rows that exist. With 5 rows, 9 becomes 4 and -3 becomes 0. Any row gives -1
    // when there are none.
    const int bounded = isEmpty() ? -1 : qBound(0, row, recordCount() - 1);
    // The signal fires only when the current row actually changes.
    if (bounded == m_current)
        return;
    m_current = bounded;
    emit currentRowChanged(m_current);
}

DataSource::DataSource(const QString &name, DataQuery *query, QObject *parent)
    : QAbstractTableModel(parent)
{
    setObjectName(name);
    setQuery(query);
}

// Wrapped in a model reset so views never see rows from both queries. Every connection from the
// old query to this model is removed.
void DataSource::setQuery(DataQuery *query)
{
    beginResetModel();
    if (m_query)
        disconnect(m_query, nullptr, this, nullptr);
    m_query = query;
    if (m_query) {
        // Any reset of the query resets the whole model, since rows and columns may both have
        // changed.
        connect(m_query, &DataQuery::reset, this, [this] {
            beginResetModel();
            endResetModel();
        });
        // One changed row repaints all of its columns.
        connect(m_query, &DataQuery::rowChanged, this,
                [this](int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); });
    }
    endResetModel();
}

// A flat table: only the invalid root parent has rows, and none without a query.
int DataSource::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_query ? 0 : m_query->recordCount();
}

int DataSource::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_query ? 0 : int(m_query->fieldNames().size());
}

// fieldNames().value gives an empty string for an out-of-range column. With m_checkField
// non-empty, such a column never matches.
bool DataSource::isCheckColumn(int column) const
{
    return m_query && !m_checkField.isEmpty() && m_query->fieldNames().value(column) == m_checkField;
}

QVariant DataSource::data(const QModelIndex &index, int role) const
{
    if (!m_query || !index.isValid())
        return {};
    // A check column answers only CheckStateRole. The text "1" means checked, and it shows no text
    // of its own.
    if (isCheckColumn(index.column())) {
        if (role == Qt::CheckStateRole)
            return m_query->value(index.row(), index.column()).toString() == QLatin1String("1") ? Qt::Checked
                                                                                                : Qt::Unchecked;
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const QVariant value = m_query->value(index.row(), index.column());
    // A grid shows a number as the program writes it: a view would format it
    // in the desktop's locale ("12.345" for ticket 12345 under de_DE).
    if (role == Qt::DisplayRole && !value.isNull() && value.typeId() != QMetaType::QString)
        return value.toString();
    return value;
}

Qt::ItemFlags DataSource::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && isCheckColumn(index.column()))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

// The value is not written here. checkToggled passes the row and new state to the owner, and the
// call reports success.
bool DataSource::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || !isCheckColumn(index.column()))
        return false;
    emit checkToggled(index.row(), value.toInt() == Qt::Checked);
    return true;
}

// Labels are keyed by field name, so they still apply after the query's columns are reordered.
// qMax keeps the range valid when there are no columns.
void DataSource::setDisplayLabel(const QString &field, const QString &label)
{
    m_displayLabels.insert(field, label);
    emit headerDataChanged(Qt::Horizontal, 0, qMax(0, columnCount() - 1));
}

void DataSource::clearDisplayLabels()
{
    m_displayLabels.clear();
    emit headerDataChanged(Qt::Horizontal, 0, qMax(0, columnCount() - 1));
}

// Rows are numbered from 1. UserRole gives the raw field name, and DisplayRole gives its label or,
// without one, the name itself.
QVariant DataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!m_query || (role != Qt::DisplayRole && role != Qt::UserRole))
        return {};
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    const QString field = m_query->fieldNames().value(section);
    return role == Qt::UserRole ? field : m_displayLabels.value(field, field);
}
