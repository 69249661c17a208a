// A filter set's or project's "Filters_Data.mdb" as it comes from outside:
// OpenFilterRows and ReplaceFilterRows on a database made from the input,
// either a table Filters of any columns, types and values, or any bytes
// behind SQLite's header.
//
// OpenFilterRows reads the rows, or throws Exception; on a table it throws
// exactly when the table has fewer than eleven columns. ReplaceFilterRows
// then leaves the target's table holding the source's rows in their order,
// each of the eleven columns by position as its text (a NULL text is empty,
// an ID that is a number keeps it), or throws Exception and leaves every old
// row.

#include "DataQuery.h"
#include "Exception.h"
#include "FuzzSupport.h"
#include "U_DbSetup.h"
#include "U_ProjectFiles.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace {

const QString FiltersTable = QStringLiteral(
    "CREATE TABLE Filters (ID INTEGER, Checked TEXT, Condition_Caption TEXT, Condition_Name TEXT, Condition_Type "
    "TEXT, Condition_Tag TEXT, Condition TEXT, Condition_Memo TEXT, IncludePos TEXT, HoldRemove TEXT, Remark TEXT)");

const char *const Types[] = {"INTEGER", "TEXT", "REAL", "BLOB", "", "NUMERIC"};

QVariant someValue(FuzzedDataProvider &in)
{
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return QVariant();
    case 1:
        return QVariant(in.ConsumeIntegral<qint64>());
    case 2:
        return QVariant(in.ConsumeFloatingPoint<double>());
    case 3:
        return QVariant(QString::fromUtf8(in.ConsumeRandomLengthString(12)));
    default: {
        const std::string bytes = in.ConsumeRandomLengthString(12);
        return QVariant(QByteArray(bytes.data(), qsizetype(bytes.size())));
    }
    }
}

// The rows of the target's table, each value with whether it is NULL.
QList<QVariantList> rowsOf(DataConnection &connection)
{
    QSqlQuery select(connection.database());
    select.exec(QStringLiteral("select * from Filters order by rowid"));
    QList<QVariantList> rows;
    while (select.next()) {
        QVariantList row;
        for (int i = 0; i < select.record().count(); ++i)
            row.append(select.value(i));
        rows.append(row);
    }
    return rows;
}

QString dumpRows(const QList<QVariantList> &rows)
{
    QStringList shown;
    for (const QVariantList &row : rows.mid(0, 10)) {
        QStringList values;
        for (const QVariant &v : row)
            values.append(v.isNull() ? QStringLiteral("NULL") : dump(v.toString()));
        shown.append(values.join(u'|'));
    }
    return shown.join(QStringLiteral(" / "));
}

// Makes the source from the input: true when it is a table whose columns are known.
std::optional<int> makeSource(const QString &file, FuzzedDataProvider &in)
{
    QFile::remove(file);
    if (in.ConsumeBool()) {
        const std::string rest = in.ConsumeRemainingBytesAsString();
        QByteArray bytes("SQLite format 3", 16);
        bytes += QByteArray(rest.data(), qsizetype(rest.size()));
        writeScratch(file, bytes);
        return std::nullopt;
    }
    const int columns = in.ConsumeIntegralInRange(1, 13);
    QStringList definitions;
    for (int c = 0; c < columns; ++c) {
        QString name = QString::fromUtf8(in.ConsumeRandomLengthString(8));
        name.replace(u'"', QStringLiteral("\"\""));
        definitions.append(QStringLiteral("\"c%1%2\" %3").arg(c).arg(name, QLatin1String(in.PickValueInArray(Types))));
    }
    ensureTables(
        file, {{QStringLiteral("CREATE TABLE Filters (") + definitions.join(QStringLiteral(", ")) + u')', QString()}});
    DataConnection connection(QStringLiteral("source"));
    connection.open(file);
    const int rows = in.ConsumeIntegralInRange(0, 6);
    QSqlQuery insert(connection.database());
    for (int r = 0; r < rows; ++r) {
        QStringList marks(columns, QStringLiteral("?"));
        insert.prepare(QStringLiteral("insert into Filters values (") + marks.join(u',') + u')');
        for (int c = 0; c < columns; ++c)
            insert.addBindValue(someValue(in));
        insert.exec();
    }
    return columns;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return -1;
    FuzzedDataProvider in(data, size);
    const QString sourceFile = scratchFile(QStringLiteral("source.mdb"));
    const QString targetFile = scratchFile(QStringLiteral("target.mdb"));
    std::optional<int> columns;
    try {
        columns = makeSource(sourceFile, in);
    } catch (const Exception &error) {
        return 0; // a table the input cannot make
    }
    QFile::remove(targetFile);
    ensureTables(targetFile,
                 {{FiltersTable,
                   QStringLiteral("insert into Filters (ID, Checked) values (1, 'old');"
                                  "insert into Filters (ID, Checked) values (2, 'older');")}});

    DataConnection source(QStringLiteral("source"));
    DataQuery rows(QStringLiteral("rows"), &source);
    try {
        source.open(sourceFile);
        OpenFilterRows(rows);
    } catch (const Exception &error) {
        FUZZ_CHECK(!columns || *columns < FilterColumnCount,
                   QStringLiteral("a table of %1 columns refused: %2").arg(*columns).arg(dump(error.message())));
        return 0;
    } catch (...) {
        FUZZ_UNEXPECTED("OpenFilterRows");
    }
    FUZZ_CHECK(!columns || *columns >= FilterColumnCount, QStringLiteral("a table of %1 columns read").arg(*columns));

    DataConnection target(QStringLiteral("target"));
    target.open(targetFile);
    const QList<QVariantList> old = rowsOf(target);
    DataQuery targetRows(QStringLiteral("targetRows"), &target);
    try {
        ReplaceFilterRows(rows, targetRows);
    } catch (const Exception &error) {
        const QList<QVariantList> after = rowsOf(target);
        FUZZ_CHECK(after == old,
                   QStringLiteral("a failed copy (%1) left %2").arg(dump(error.message()), dumpRows(after)));
        return 0;
    } catch (...) {
        FUZZ_UNEXPECTED("ReplaceFilterRows");
    }

    const QList<QVariantList> copied = rowsOf(target);
    FUZZ_CHECK(copied.size() == rows.recordCount(),
               QStringLiteral("%1 rows copied of %2").arg(copied.size()).arg(rows.recordCount()));
    for (int r = 0; r < rows.recordCount(); ++r) {
        for (int c = 0; c < FilterColumnCount; ++c) {
            const QVariant from = rows.value(r, c);
            const QVariant to = copied[r].value(c);
            bool same = true;
            if (c == 0) {
                // The ID column holds numbers: a NULL stays NULL, a number keeps its value.
                if (from.isNull())
                    same = to.isNull();
                else if (from.typeId() == QMetaType::LongLong || from.typeId() == QMetaType::Int)
                    same = to.toLongLong() == from.toLongLong();
            } else {
                same = !to.isNull() && to.toString() == (from.isNull() ? QString() : from.toString());
            }
            FUZZ_CHECK(same,
                       QStringLiteral("row %1, column %2: %3 copied as %4")
                           .arg(r)
                           .arg(c)
                           .arg(from.isNull() ? QStringLiteral("NULL") : dump(from.toString()),
                                to.isNull() ? QStringLiteral("NULL") : dump(to.toString())));
        }
    }
    return 0;
}
