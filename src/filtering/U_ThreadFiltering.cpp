#include "U_ThreadFiltering.h"

#include "DataQuery.h"
#include "Exception.h"
#include "FileMapping.h"
#include "U_PoolReader.h"
#include "U_PoolWriter.h"
#include "generalunit.h"

#include <QUuid>

std::atomic<bool> g_bAbortFiltering {false};
std::atomic<bool> TBeginFiltering::Finished {true};
QString TBeginFiltering::LastError;

namespace {

bool passesRule(const std::vector<int> &rule, int hits, int filterCount)
{
    if (rule.size() == 1) {
        if (rule[0] == MatchAny)
            return hits > 0;
        if (rule[0] == MatchAll)
            return hits == filterCount;
        return hits == rule[0];
    }
    for (const int allowed : rule) {
        if (hits == allowed)
            return true;
    }
    return false;
}

} // namespace

std::vector<int> filteringRule(const QString &ruleText)
{
    const QString text = ruleText.trimmed();
    if (text.isEmpty() || text == QLatin1String("AND"))
        return {MatchAll};
    if (text == QLatin1String("OR"))
        return {MatchAny};
    try {
        return ParseNumberList(text);
    } catch (const EConvertError &) {
        return {};
    }
}

FilteringOutcome FilterTicketPool(const QString &poolFile, const std::vector<int> &rule,
                                  std::vector<TFilters_Structure> &filters, const LotteryParameters &lottery,
                                  const std::atomic<bool> &abort, FilteringParallelism)
{
    FilteringOutcome outcome;
    FileMapping mapping;
    const bool hasTickets = mapTicketPool(mapping, poolFile, QStringLiteral("Read File Error!"));
    TicketPoolWriter out(poolFile);

    FilterEvaluator evaluator(lottery);
    const int filterCount = int(filters.size());
    std::vector<int> ticket;
    NumberText number;
    bool passedBefore = true; // the mark the ticket had before the run
    bool stopped = false;

    const char *p = hasTickets ? mapping.data() : nullptr;
    const char *const end = hasTickets ? p + mapping.size() : nullptr;
    for (; p != end; ++p) {
        const char c = *p;
        switch (c) {
        case '\0':
        case '\n':
            // No writer puts these in a pool and no reader reads past them:
            // the pool ends there.
            p = end - 1;
            continue;
        case TicketPool::NumberEnd:
        case ' ':
        case '\r':
            out.copyNumberByte(c);
            ticket.push_back(number.take());
            continue;
        case TicketPool::PassedMark:
        case TicketPool::FailedMark:
            number.take();
            passedBefore = c == TicketPool::PassedMark;
            continue;
        case TicketPool::PageMark:
            // The writer puts its own page marks.
            continue;
        case TicketPool::TicketEnd:
            break;
        default:
            out.copyNumberByte(c);
            number.add(static_cast<unsigned char>(c));
            continue;
        }

        ++outcome.tickets;
        bool passed = passedBefore;
        if (!stopped && abort.load(std::memory_order_relaxed)) {
            stopped = true;
            outcome.aborted = true;
        }
        // After a stop the tickets are written back with the marks they had.
        if (!stopped) {
            int hits = 0;
            for (TFilters_Structure &filter : filters) {
                if (!isEvaluatedTag(filter.Tag))
                    continue;
                if (evaluator.passes(filter, ticket) == filter.Hold) {
                    ++filter.HitCount;
                    ++hits;
                }
            }
            passed = passesRule(rule, hits, filterCount);
        }
        if (!passed)
            ++outcome.failed;
        out.endTicket(passed);
        passedBefore = true;
        ticket.clear();
    }
    mapping.close();
    out.commit();
    return outcome;
}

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
    for (std::size_t i = 0; i < filters.size(); ++i)
        append(QString::number(i + 1), filters[i].Caption, QString::number(tickets - filters[i].HitCount));
    append(QStringLiteral("======"), QString(42, u'='), QString(18, u'='));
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
            DataConnection connection(QStringLiteral("filtering-")
                                      + QUuid::createUuid().toString(QUuid::WithoutBraces));
            connection.open(m_input.databaseFile);
            DataQuery report(QStringLiteral("filterrepQuery"), &connection);
            connection.inTransaction(
                [&] { WriteFilterReport(&report, m_input.filters, outcome.tickets, outcome.failed); });
        }
    } catch (const std::exception &failure) {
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
