// Files, and the main database's table Filters, replaced as one set: a
// failure or a kill at any moment leaves either the old set or the new one,
// whole. Every new file is first written whole beside its target, under a
// journal that names it; committing marks the journal committed and then
// takes the steps in their order: each old file is moved aside and the new
// one put in its place (or the old one only moved aside, to go), then the
// table's rows are replaced in one transaction, and what was moved aside
// goes. A step that fails puts back what was moved aside. What runs before
// anything reads the set (recover) completes a committed journal and
// removes what an uncommitted one had staged.
#pragma once

#include <QList>
#include <QString>

#include <functional>

class DataConnection;

class SetReplacement
{
public:
    // The journal lives in journalFile, beside which the copy of staged rows
    // is kept. A journal left by an earlier replacement is recovered first,
    // on the main database. Throws Exception.
    SetReplacement(const QString &journalFile, DataConnection &mainDatabase);
    // Unless committed, removes what was staged and the journal: the old set stays.
    ~SetReplacement();
    SetReplacement(const SetReplacement &) = delete;
    SetReplacement &operator=(const SetReplacement &) = delete;

    // The target's new content: write(staged) writes the file `staged`
    // beside the target whole, or throws. Returns the staged file, which the
    // caller may check before committing. A folder in the target's place is
    // refused with a message that begins with `failure`.
    QString stage(const QString &target, const QString &failure,
                  const std::function<void(const QString &staged)> &write);
    QString stageBytes(const QString &target, const QByteArray &bytes);
    QString stageCopy(const QString &source, const QString &target);
    // The target goes (when it is there).
    void stageRemoval(const QString &target);
    // Table Filters of the main database takes every row of the database
    // file's table Filters; a copy of the file is staged and returned.
    QString stageFilterRows(const QString &database);

    // Takes every step. A file of a target's set-aside name goes first (one
    // that cannot go refuses the replacement). When a step fails, the old
    // set is put back, the staged files go and the error is thrown; should
    // even that fail, the journal stays for the next recovery to complete.
    // Throws Exception.
    void commit();

    // Completes or undoes what a journal left: a committed one's steps are
    // taken again (each can be taken twice), an uncommitted one's staged
    // files are removed. A committed one whose steps fail is undone as
    // commit() undoes it, and the error thrown. Nothing to do without a
    // journal. Throws Exception; the journal stays only when what it names
    // can be neither completed nor put back, for the next time.
    static void recover(const QString &journalFile, DataConnection &mainDatabase);
    // The same on the main database file, through a connection of its own.
    static void recover(const QString &journalFile, const QString &mainDatabase);

    // Beside the target: its new content until committed, and the old
    // content while the steps are taken.
    static QString stagedFileOf(const QString &target);
    static QString setAsideFileOf(const QString &target);

    struct Step
    {
        enum class Kind { Move, Remove, FilterRows };
        Kind kind;
        QString staged; // Move and FilterRows
        QString target; // Move and Remove
        bool targetExisted = false; // when the replacement was committed
    };
    // Staging: nothing has changed yet. Committed: the steps are being
    // taken. Undoing: a step failed and the old set is being put back.
    enum class State { Staging, Committed, Undoing };

private:
    void writeJournal(State state) const;

    QString m_journal;
    DataConnection &m_main;
    QList<Step> m_steps;
    bool m_committed = false;
};
