// The filtering run: every ticket of the pool judged by the compiled filters
// and the logical rule, the pool rewritten with each ticket marked passed "t"
// or failed "y", and the report of the run in table FilterReport. The run
// works on its own thread; the progress dialog starts it and watches its two
// flags. The old pool is never cut short: the new pool is streamed into a new
// file beside it and replaces it only at the end of the run.
#pragma once

#include "U_FilterEval.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <vector>

class DataQuery;

// Set by the dialog when the user confirms the abort; read at every ticket end.
extern std::atomic<bool> g_bAbortFiltering;

// The logical rule from the text of the rule box: "" and "AND" every filter,
// "OR" at least one, otherwise a number list of allowed numbers of hits; a
// text that is no number list gives the rule that nothing satisfies.
std::vector<int> filteringRule(const QString &ruleText);

struct FilteringOutcome
{
    bool aborted = false;
    int tickets = 0; // ticket ends read
    int failed = 0; // tickets marked failed
};

// How a run spreads its work: the pool is cut at ticket ends into chunks of
// about chunkBytes, which up to `threads` threads judge side by side.
struct FilteringParallelism
{
    int threads = 0; // 0: as many as the processor runs at once, at most 8
    qint64 chunkBytes = 0; // 0: chosen from the size of the pool and the threads
};

// Rewrites the pool file. The filters' HitCount members count the hits. On
// an abort the tickets not yet judged keep the marks they had. Throws
// Exception on failure, and the pool then stays as it was.
FilteringOutcome FilterTicketPool(const QString &poolFile, const std::vector<int> &rule,
                                  std::vector<TFilters_Structure> &filters, const LotteryParameters &lottery,
                                  const std::atomic<bool> &abort, FilteringParallelism parallelism = {});

// Empties table FilterReport and writes the rows of a run: one per filter,
// the separator and the four totals.
void WriteFilterReport(DataQuery *query, const std::vector<TFilters_Structure> &filters, int tickets, int failed);

struct FilteringRunInput
{
    QString poolFile;
    QString ruleText;
    std::vector<TFilters_Structure> filters; // the run's own copy
    LotteryParameters lottery;
    QString databaseFile; // the report is written through a connection of the run's own
};

class TBeginFiltering : public QThread
{
    Q_OBJECT
public:
    // The thread deletes itself when its run is over; nobody reads it after start().
    explicit TBeginFiltering(FilteringRunInput input);

    // Set last in every run, whichever way it ended (release; read it with acquire).
    static std::atomic<bool> Finished;
    // What stopped the last run, empty when it ended normally or was aborted;
    // valid once Finished is seen.
    static QString LastError;

protected:
    void run() override { Execute(); }

private:
    void Execute();

    FilteringRunInput m_input;
};
