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

// How a run spreads its work. The pool is read in blocks of about
// blockBytes, cut at ticket ends. With three threads or more, one reads the
// blocks, one writes them in order and the others judge them side by side;
// with fewer, one thread does it all, block after block.
struct FilteringParallelism
{
    int threads = 0; // 0: the run's own choice (planFiltering); else as many throughout
    qint64 blockBytes = 0; // 0: 256 KiB
    // The run's own choice, on the pool's first stretch: one thread goes on
    // alone unless the rest would take it parallelFromSeconds or more.
    qint64 parallelFromBytes = 0; // 0: DefaultParallelFromBytes
    double parallelFromSeconds = -1; // below 0: DefaultParallelFromSeconds
    int maxThreads = 0; // 0: as many as the processor runs at once; at most 8 in any case
};

// A pool smaller than this is judged on one thread: threads cost more to
// start and feed than they save on it.
inline constexpr qint64 DefaultParallelFromBytes = qint64(8) << 20;
// A run that one thread does in less than this gains too little from
// threads to try them: the trial itself may cost as much.
inline constexpr double DefaultParallelFromSeconds = 0.25;

struct FilteringPlan
{
    int threads; // 1, or 3 and more side by side
    bool tryOut; // side by side only as long as it is measured faster
};

// The threads of a run over a pool of poolBytes. Given threads, as many as
// the pool has blocks for. Else one thread for a pool below
// parallelFromBytes, or where fewer than four threads can run at once (two
// judges at least); otherwise up to maxThreads, tried out against one thread
// in the run where one thread would take long (parallelFromSeconds), and
// kept only where sideBySidePays.
FilteringPlan planFiltering(const FilteringParallelism &parallelism, qint64 poolBytes, int hardwareThreads);

// Whether side by side went so much faster through its bytes than one thread
// through its own that it should do the rest of the pool.
bool sideBySidePays(double sideBySideSeconds, qint64 sideBySideBytes, double singleSeconds, qint64 singleBytes);

// Rewrites the pool file. The filters' HitCount members count the hits. Throws
// Exception on failure, and the pool then stays as it was.
//
// The abort flag is read at every ticket end. A judge that sees it judges no
// more: the rest of its block, and every block taken after, are written with
// the marks they had, and their tickets count no hits. So after an abort the
// tickets with new marks are, in each block, those before the ticket end at
// which its judge saw the flag; on one thread that is every ticket before
// that point of the pool. Side by side, each block being judged when the flag
// was set keeps new marks up to its own stop, and the blocks already judged
// keep theirs, even where a block before them was stopped midway.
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
