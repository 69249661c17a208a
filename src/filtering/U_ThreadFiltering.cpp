/*
 * Runs one filtering run on its own thread. It compiles the rule text, rewrites the pool through
 * FilterTicketPool while watching the shared abort flag, and, unless the run was aborted, writes
 * the report through a connection of its own. Any exception becomes the text in LastError.
 * Finished is stored last, with release, so a watcher that loads it with acquire also sees
 * LastError.
 */
#include "U_ThreadFiltering.h"

#include "DataQuery.h"
#include "Exception.h"

#include <QUuid>

std::atomic<bool> g_bAbortFiltering {false};
// Starts true, so before any run has been constructed nothing counts as pending.
std::atomic<bool> TBeginFiltering::Finished {true};
QString TBeginFiltering::LastError;

void WriteFilterReport(DataQuery *query, const std::vector<TFilters_Structure> &filters, int tickets, int failed)
{
    query->close();
    query->setSql(QStringLiteral("delete from FilterReport"));
    query->execSql();
    auto append = [query](const QVariant &no, const QString &name, const QString &count) {
        query->setSql(QStringLiteral("insert into FilterReport (Report_No, Report_Name, Report_Count) "
                                     "values (:no, :name, :count)"));
        query->bindValue(QStringLiteral(":no"), no);
        query->bindValue(QStringLiteral(":name"), name);
        query->bindValue(QStringLiteral(":count"), count);
        query->execSql();
    };
    // Each filter row counts the tickets the filter did not hit: with 100 tickets and HitCount 30
    // the row shows 70.
    for (std::size_t i = 0; i < filters.size(); ++i)
        append(QString::number(i + 1), filters[i].Caption, QString::number(tickets - filters[i].HitCount));
    append(QStringLiteral("======"), QString(42, u'='), QString(18, u'='));
    // A null QVariant of string type, so the total rows carry a null Report_No instead of a
    // number.
    const QVariant none(QMetaType::fromType<QString>());
    append(none, QStringLiteral("Total Selected"), QString::number(filters.size()));
    append(none, QStringLiteral("Total Tickets"), QString::number(tickets));
    append(none, QStringLiteral("Total Passed"), QString::number(tickets - failed));
    append(none, QStringLiteral("Total Faild"), QString::number(failed));
    query->close();
}

TBeginFiltering::TBeginFiltering(FilteringRunInput input)
    : m_input(std::move(input))
{
    // Reset here, before start(), so the dialog sees the run as pending from the moment it exists.
    Finished.store(false, std::memory_order_relaxed);
    LastError.clear();
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TBeginFiltering::Execute()
{
    QString error;
    try {
        const std::vector<int> rule = filteringRule(m_input.ruleText);
        const FilteringOutcome outcome
            = FilterTicketPool(m_input.poolFile, rule, m_input.filters, m_input.lottery, g_bAbortFiltering);
        // A stopped run leaves the report of the last complete one.
        if (!outcome.aborted) {
            // A fresh UUID makes the connection name differ from every other connection, including
            // those of earlier runs.
            DataConnection connection(QStringLiteral("filtering-")
                                      + QUuid::createUuid().toString(QUuid::WithoutBraces));
            connection.open(m_input.databaseFile);
            DataQuery report(QStringLiteral("filterrepQuery"), &connection);
            connection.inTransaction(
                [&] { WriteFilterReport(&report, m_input.filters, outcome.tickets, outcome.failed); });
        }
    } catch (const std::exception &failure) {
        // The message of the program's own Exception is preferred over what(); an empty text still
        // yields a generic error.
        const auto *own = dynamic_cast<const Exception *>(&failure);
        error = own ? own->message() : QString::fromUtf8(failure.what());
        if (error.isEmpty())
            error = QStringLiteral("Filtering failed.");
    } catch (...) {
        error = QStringLiteral("Filtering failed.");
    }
    LastError = error;
    Finished.store(true, std::memory_order_release);
}
