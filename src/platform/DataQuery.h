// The database layer: a connection to one SQLite file and the query objects
// that the program shares. A query holds its SQL text and, once opened, a
// snapshot of its rows and a current row, as the program's grids expect.
// Values reach SQL only as bound parameters.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

class DataConnection : public QObject
{
    Q_OBJECT
public:
    explicit DataConnection(const QString &name, QObject *parent = nullptr);
    ~DataConnection() override;

    // Opens an existing database file for reading and writing; a missing file
    // is an error and is never created. Throws Exception on failure.
    void open(const QString &fileName);
    void close();
    bool isOpen() const;
    const QString &fileName() const { return m_fileName; }
    QSqlDatabase database() const;

    // Throws Exception saying, in the user's words, what the error means for
    // this database file (read-only, in use, disk full, or the error itself).
    [[noreturn]] void throwError(const QSqlError &error) const;

    // Runs the function inside one transaction; rolls back and rethrows on failure.
    template<typename F> void inTransaction(F &&work)
    {
        begin();
        try {
            work();
        } catch (...) {
            rollback();
            throw;
        }
        commit();
    }

private:
    void begin();
    void commit();
    void rollback();

    QString m_connectionName;
    QString m_fileName;
};

class DataQuery : public QObject
{
    Q_OBJECT
public:
    DataQuery(const QString &name, DataConnection *connection, const QString &sql = {}, QObject *parent = nullptr);

    DataConnection *connection() const { return m_connection; }
    void setConnection(DataConnection *connection) { m_connection = connection; }

    // A new text drops the bound values and closes the query.
    void setSql(const QString &sql);
    const QString &sql() const { return m_sql; }
    void bindValue(const QString &placeholder, const QVariant &value);

    // Runs the statement and keeps its rows; throws Exception on failure.
    void open();
    // Rows that a query can show without holding them itself.
    class Rows
    {
    public:
        virtual ~Rows() = default;
        virtual int count() const = 0;
        // The value of a field as the database gives it (NULL included).
        virtual QVariant value(int row, int column) const = 0;
    };
    // Opens the query on rows that the caller has just made the whole result
    // of its statement, instead of reading them back. The rows can be read,
    // not written back.
    void openWith(const QStringList &fieldNames, std::shared_ptr<const Rows> rows);
    // Runs a statement that returns no rows; returns the number of rows changed.
    int execSql();
    void close();
    bool isOpen() const { return m_open; }

    int recordCount() const { return m_given ? m_given->count() : int(m_rows.size()); }
    bool isEmpty() const { return recordCount() == 0; }
    const QStringList &fieldNames() const { return m_fieldNames; }
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &field) const;
    // Null reads as the empty text.
    QString text(int row, const QString &field) const;

    // A query opened on "select * from TABLE ..." knows its table and the
    // rows it read, and can write values back into them.
    bool isEditable() const { return !m_table.isEmpty(); }
    const QString &tableName() const { return m_table; }
    // Writes the fields of one row to the database (bound values) and into
    // the rows read; throws Exception on failure.
    void updateRow(int row, const QList<QPair<QString, QVariant>> &values);
    // Appends rows to the table (values in the order of the fields, bound)
    // in one transaction and to the rows read, with one reset of the views;
    // on failure neither changes. Throws Exception.
    void appendRows(const QList<QVariantList> &rows);

    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    void first() { setCurrentRow(isEmpty() ? -1 : 0); }
    void last() { setCurrentRow(recordCount() - 1); }

signals:
    void reset();
    void currentRowChanged(int row);
    void rowChanged(int row);

private:
    QSqlQuery prepared() const;
    QSqlQuery prepared(const QString &statement) const;

    DataConnection *m_connection;
    QString m_sql;
    QVector<QPair<QString, QVariant>> m_bindings;
    bool m_open = false;
    QStringList m_fieldNames;
    QVector<QVector<QVariant>> m_rows;
    QVector<qint64> m_rowIds;
    std::shared_ptr<const Rows> m_given; // in place of m_rows
    QString m_table;
    int m_current = -1;
};

// Shows a query's rows to a view; follows every reopening of the query.
class DataSource : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DataSource(const QString &name, DataQuery *query = nullptr, QObject *parent = nullptr);

    DataQuery *query() const { return m_query; }
    void setQuery(DataQuery *query);
    // The title a view shows for a field; the field name itself stays
    // available under Qt::UserRole.
    void setDisplayLabel(const QString &field, const QString &label);
    void clearDisplayLabels();
    // A field shown as a check box: "1" ticked, anything else not. Ticking it
    // in a view writes nothing: it asks checkToggled's receiver to.
    void setCheckField(const QString &field) { m_checkField = field; }

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void checkToggled(int row, bool checked);

private:
    bool isCheckColumn(int column) const;

    DataQuery *m_query = nullptr;
    QHash<QString, QString> m_displayLabels;
    QString m_checkField;
};
