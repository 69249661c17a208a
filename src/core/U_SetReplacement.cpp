#include "U_SetReplacement.h"

#include "DataQuery.h"
#include "Exception.h"
#include "FileUtil.h"
#include "U_ProjectFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

using Step = SetReplacement::Step;
using State = SetReplacement::State;

const QString StateKey = QStringLiteral("state");
const QString StepsKey = QStringLiteral("steps");
const QString KindKey = QStringLiteral("kind");
const QString StagedKey = QStringLiteral("staged");
const QString TargetKey = QStringLiteral("target");
const QString ExistedKey = QStringLiteral("targetExisted");

const QStringList KindNames = {QStringLiteral("move"), QStringLiteral("remove"), QStringLiteral("filterRows")};
const QStringList StateNames = {QStringLiteral("staging"), QStringLiteral("committed"), QStringLiteral("undoing")};

struct Journal
{
    State state = State::Staging;
    QList<Step> steps;
};

Journal readJournal(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot read the journal %1: %2").arg(file, in.errorString()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &error);
    const auto broken = [&](const QString &why) {
        return Exception(QStringLiteral("The journal %1 cannot be read: %2").arg(file, why));
    };
    if (!document.isObject())
        throw broken(error.errorString());
    Journal journal;
    const qsizetype state = StateNames.indexOf(document[StateKey].toString());
    if (state < 0)
        throw broken(QStringLiteral("it names no state"));
    journal.state = State(state);
    for (const QJsonValue &value : document[StepsKey].toArray()) {
        const QJsonObject object = value.toObject();
        const qsizetype kind = KindNames.indexOf(object[KindKey].toString());
        if (kind < 0)
            throw broken(QStringLiteral("a step of no known kind"));
        journal.steps.append({Step::Kind(kind), object[StagedKey].toString(), object[TargetKey].toString(),
                              object[ExistedKey].toBool()});
    }
    return journal;
}

void writeJournalFile(const QString &file, State state, const QList<Step> &steps)
{
    QJsonArray array;
    for (const Step &step : steps)
        array.append(QJsonObject {{KindKey, KindNames[int(step.kind)]},
                                  {StagedKey, step.staged},
                                  {TargetKey, step.target},
                                  {ExistedKey, step.targetExisted}});
    const QJsonObject journal {{StateKey, StateNames[int(state)]}, {StepsKey, array}};
    QString error;
    if (!FileUtil::writeFileAtomically(file, QJsonDocument(journal).toJson(), &error))
        throw Exception(QStringLiteral("Cannot write the journal %1: %2").arg(file, error));
}

QString filterRowsCopyFor(const QString &journal)
{
    return QFileInfo(journal).dir().filePath(QStringLiteral("Replacing_Filters.mdb"));
}

bool isFileStep(const Step &step)
{
    return step.kind != Step::Kind::FilterRows;
}

// The staged file and whatever a write of it cut short left beside it.
void removeStaged(const QString &staged)
{
    QFile::remove(staged);
    FileUtil::removeStrayTemporaries(staged);
}

// rename() puts a file in another's place at once; Qt's would not replace it.
bool renamed(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void moveFile(const QString &from, const QString &to)
{
    if (!renamed(from, to))
        throw Exception(
            QStringLiteral("Cannot move %1 to %2: %3").arg(from, to, QString::fromLocal8Bit(std::strerror(errno))));
}

// Each old file aside and each new one in, in their order. A step may be
// taken again: what it finds done it leaves.
void takeFileSteps(const QList<Step> &steps)
{
    for (const Step &step : steps) {
        if (!isFileStep(step) || (step.kind == Step::Kind::Move && !QFileInfo::exists(step.staged)))
            continue;
        const QString aside = SetReplacement::setAsideFileOf(step.target);
        if (QFileInfo::exists(step.target) && !QFileInfo::exists(aside))
            moveFile(step.target, aside);
        if (step.kind == Step::Kind::Move)
            moveFile(step.staged, step.target);
    }
}

// The old files back where the file steps took them, last step first; each
// step may be undone again. False when one cannot be put back.
bool undoFileSteps(const QList<Step> &steps)
{
    bool undone = true;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (!isFileStep(*step))
            continue;
        const QString aside = SetReplacement::setAsideFileOf(step->target);
        if (step->targetExisted) {
            if (QFileInfo::exists(aside) && !renamed(aside, step->target))
                undone = false;
        } else if (step->kind == Step::Kind::Move && !QFileInfo::exists(step->staged) && QFileInfo::exists(step->target)
                   && !QFile::remove(step->target)) {
            // Moved in where no file was: it goes again.
            undone = false;
        }
    }
    return undone;
}

void takeRowSteps(const QList<Step> &steps, DataConnection &main)
{
    for (const Step &step : steps) {
        // Gone: the rows are in, and an earlier run was finishing.
        if (step.kind != Step::Kind::FilterRows || !QFileInfo::exists(step.staged))
            continue;
        DataConnection source(QStringLiteral("replacementRows"));
        source.open(step.staged);
        DataQuery rows(QStringLiteral("replacementRows"), &source);
        OpenFilterRows(rows);
        DataQuery target(QStringLiteral("replacementTarget"), &main);
        ReplaceFilterRows(rows, target);
    }
}

// The set is the new one: the copy of the rows goes first, so that a
// recovery never takes the rows again once what was set aside is going (a
// failure then could put back only part of the old files), then what was
// set aside, then the journal.
void finish(const QList<Step> &steps, const QString &journal)
{
    for (const Step &step : steps) {
        if (!isFileStep(step))
            removeStaged(step.staged);
    }
    for (const Step &step : steps) {
        if (isFileStep(step))
            QFile::remove(SetReplacement::setAsideFileOf(step.target));
    }
    QFile::remove(journal);
}

// The set is the old one: what was staged goes, then the journal.
void discard(const QList<Step> &steps, const QString &journal)
{
    for (const Step &step : steps) {
        if (step.kind != Step::Kind::Remove)
            removeStaged(step.staged);
    }
    QFile::remove(journal);
    FileUtil::removeStrayTemporaries(journal);
}

// Takes the steps of a committed journal, then finishes. When one fails, the
// journal is marked undoing and the old set put back, then discarded, and
// the error thrown: marked, a kill while the old files are put back is
// undone to the end by the next recovery; unmarked, or when a file cannot be
// put back, the journal stays for the next recovery to complete the new set
// or the undoing.
void takeSteps(const QString &journal, const QList<Step> &steps, DataConnection &main)
{
    // The rows come last: replaced in one transaction, they either are in
    // and nothing can fail after them, or they are not and the files are put back.
    try {
        takeFileSteps(steps);
        takeRowSteps(steps, main);
    } catch (...) {
        bool marked = true;
        try {
            writeJournalFile(journal, State::Undoing, steps);
        } catch (const std::exception &) {
            marked = false;
        }
        if (marked && undoFileSteps(steps))
            discard(steps, journal);
        throw;
    }
    finish(steps, journal);
}

} // namespace

SetReplacement::SetReplacement(const QString &journalFile, DataConnection &mainDatabase)
    : m_journal(journalFile)
    , m_main(mainDatabase)
{
    recover(m_journal, m_main);
}

SetReplacement::~SetReplacement()
{
    if (!m_committed)
        discard(m_steps, m_journal);
}

QString SetReplacement::stagedFileOf(const QString &target)
{
    return target + QStringLiteral("~new");
}

QString SetReplacement::setAsideFileOf(const QString &target)
{
    return target + QStringLiteral("~old");
}

QString SetReplacement::stage(const QString &target, const QString &failure,
                              const std::function<void(const QString &staged)> &write)
{
    // Set aside, a folder would take what it holds along.
    if (QFileInfo(target).isDir())
        throw Exception(failure + QStringLiteral(" A folder of that name is in the way."));
    const QString staged = stagedFileOf(target);
    // Named in the journal before it exists: a kill while it is written leaves nothing unnamed.
    m_steps.append({Step::Kind::Move, staged, target});
    writeJournal(State::Staging);
    write(staged);
    return staged;
}

QString SetReplacement::stageBytes(const QString &target, const QByteArray &bytes)
{
    const QString failure = QStringLiteral("Cannot create file \"%1\".").arg(target);
    return stage(target, failure, [&](const QString &staged) {
        QString error;
        if (!FileUtil::writeFileAtomically(staged, bytes, &error))
            throw Exception(failure + u' ' + error);
    });
}

QString SetReplacement::stageCopy(const QString &source, const QString &target)
{
    const QString failure = QStringLiteral("Cannot copy \"%1\" to \"%2\".").arg(source, target);
    return stage(target, failure, [&](const QString &staged) {
        QString error;
        if (!FileUtil::copyFileAtomically(source, staged, &error))
            throw Exception(failure + u' ' + error);
    });
}

void SetReplacement::stageRemoval(const QString &target)
{
    if (QFileInfo(target).isDir())
        throw Exception(QStringLiteral("Cannot delete \"%1\". A folder of that name is in the way.").arg(target));
    m_steps.append({Step::Kind::Remove, QString(), target});
    writeJournal(State::Staging);
}

QString SetReplacement::stageFilterRows(const QString &database)
{
    const QString staged = filterRowsCopyFor(m_journal);
    m_steps.append({Step::Kind::FilterRows, staged, QString()});
    writeJournal(State::Staging);
    QString error;
    if (!FileUtil::copyFileAtomically(database, staged, &error))
        throw Exception(QStringLiteral("Cannot copy \"%1\" to \"%2\". %3").arg(database, staged, error));
    return staged;
}

void SetReplacement::commit()
{
    // A file of the set-aside name is none of this replacement's: left by
    // one whose end could not remove it, or the user's. Found in place, it
    // would keep the target from being set aside and come back at an undo.
    for (const Step &step : std::as_const(m_steps)) {
        if (!isFileStep(step))
            continue;
        const QString aside = setAsideFileOf(step.target);
        const QFileInfo found(aside);
        if ((found.exists() || found.isSymLink()) && !QFile::remove(aside))
            throw Exception(QStringLiteral("Cannot delete \"%1\", which is in the way.").arg(aside));
    }
    for (Step &step : m_steps)
        step.targetExisted = isFileStep(step) && QFileInfo::exists(step.target);
    writeJournal(State::Committed);
    m_committed = true;
    takeSteps(m_journal, m_steps, m_main);
}

void SetReplacement::recover(const QString &journalFile, DataConnection &mainDatabase)
{
    FileUtil::removeStrayTemporaries(journalFile);
    if (!QFileInfo::exists(journalFile))
        return;
    const Journal journal = readJournal(journalFile);
    switch (journal.state) {
    case State::Staging:
        discard(journal.steps, journalFile);
        return;
    case State::Undoing:
        if (!undoFileSteps(journal.steps))
            throw Exception(QStringLiteral("The files that %1 names cannot all be put back.").arg(journalFile));
        discard(journal.steps, journalFile);
        return;
    case State::Committed:
        takeSteps(journalFile, journal.steps, mainDatabase);
        return;
    }
}

void SetReplacement::recover(const QString &journalFile, const QString &mainDatabase)
{
    FileUtil::removeStrayTemporaries(journalFile);
    if (!QFileInfo::exists(journalFile))
        return;
    DataConnection main(QStringLiteral("replacementMain"));
    main.open(mainDatabase);
    recover(journalFile, main);
}

void SetReplacement::writeJournal(State state) const
{
    writeJournalFile(m_journal, state, m_steps);
}
