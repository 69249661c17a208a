// Filter sets and projects: every row of table Filters saved as a filter set
// and loaded back, and the working state (the lottery's settings, the pool,
// the random lines and the filters) saved as a project and opened again.
// What the user picks is written last; what replaces the user's data is read
// and checked first. A project's files and rows are replaced as one set,
// which start-up completes when a kill cut it short.

#include "Exception.h"
#include "FileUtil.h"
#include "MessageBox.h"
#include "U_DataMod.h"
#include "U_Globals.h"
#include "U_Main.h"
#include "U_ProgramFiles.h"
#include "U_ProjectFiles.h"
#include "U_TicketPool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

const QString FilterSetFilter = QStringLiteral("Filters (*.FLT)|*.FLT");
const QString ProjectFilter = QStringLiteral("Project file(*.pr2)|*.pr2");

// Makes the folder of a set or project unless it is there; true when this call made it.
bool makeFolder(const QString &folder, const QString &failure)
{
    if (QFileInfo(folder).isDir())
        return false;
    if (!QDir().mkdir(folder))
        throw Exception(failure);
    return true;
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot read \"%1\". %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        throw Exception(QStringLiteral("Cannot read \"%1\". %2").arg(path, file.errorString()));
    return bytes;
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    QString error;
    if (!FileUtil::writeFileAtomically(path, bytes, &error))
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(path, error));
}

// The lottery's settings file, which a project is made from and opened into.
QString keptSettingsFile()
{
    const QString file = lotterySettingsFile();
    if (file.isEmpty())
        throw Exception(QStringLiteral("Lottery Name [") + g_sLotteryName
                        + QStringLiteral("] can't be a folder name, its settings are not kept!"));
    return file;
}

// Connects daConnectFilters to a set's or project's database until the guard goes.
auto connectSetDatabase(const QString &database)
{
    if (!QFileInfo(database).isFile())
        throw Exception(QStringLiteral("Cannot find file:  ") + database);
    DataMod->daConnectFilters->open(database);
    return qScopeGuard([] {
        DataMod->QueFilters2->close();
        DataMod->daConnectFilters->close();
    });
}

// Where a project's files come from and go to.
ProjectTargets projectTargets()
{
    return {keptSettingsFile(), g_sTicketsFile, randomLinesFile()};
}

void stageFiltersTo(const QString &folder)
{
    StageFilterRows(*DataMod->tmpQuery, *DataMod->QueFilters2, TDataMod::filtersDatabaseFile(),
                    ProjectFiles::databaseIn(folder));
}

} // namespace

void TfrmMaim::bindProjectCommands()
{
    // The menu's "Load Project" runs what its twin on the toolbar runs, as
    // the filter menu's twins do.
    bindActions({
        {"SaveFilters1", &TfrmMaim::SaveFilters1Click},
        {"LoadFilters1", &TfrmMaim::LoadFilters1Click},
        {"BtnSave", &TfrmMaim::BtnSaveClick},
        {"SaveProject1", &TfrmMaim::BtnSaveClick},
        {"BtnOpen", &TfrmMaim::BtnOpenClick},
        {"LoadProject1", &TfrmMaim::BtnOpenClick},
    });
}

void TfrmMaim::SaveFilters1Click()
{
    expSaveDialog.setFilter(FilterSetFilter);
    if (!expSaveDialog.execute())
        return;
    const QString marker = ProjectFiles::filterSetMarker(expSaveDialog.fileName());
    const QString folder = ProjectFiles::folderOf(marker);
    // The marker is what the user picks when loading: it comes last, so that
    // it never stands without its folder and database.
    const bool made = makeFolder(folder, QStringLiteral("Cannot create ") + folder + u'/');
    try {
        stageFiltersTo(folder);
        writeWhole(marker, {});
    } catch (...) {
        if (made) {
            QFile::remove(ProjectFiles::databaseIn(folder));
            QDir().rmdir(folder);
        }
        throw;
    }
}

void TfrmMaim::LoadFilters1Click()
{
    impOpenDialog.setFilter(FilterSetFilter);
    if (!impOpenDialog.execute())
        return;
    const auto filtersConnected
        = connectSetDatabase(ProjectFiles::databaseIn(ProjectFiles::folderOf(impOpenDialog.fileName())));
    OpenFilterRows(*DataMod->QueFilters2);
    // The grids go on showing the old rows until the new ones are in: a
    // failure leaves every one of them.
    ReplaceFilterRows(*DataMod->QueFilters2, *DataMod->tmpQuery);
    RzPageControl2Change();
}

void TfrmMaim::BtnSaveClick()
{
    expSaveDialog.setFilter(ProjectFilter);
    if (!expSaveDialog.execute())
        return;
    const QString chosen = expSaveDialog.fileName();
    const QString project = ProjectFiles::projectFile(chosen);

    SaveCurrentSet();
    const QByteArray settings = readWhole(keptSettingsFile());
    if (QFileInfo::exists(project)
        && MessageBox::show(this, QStringLiteral("File already exists, overwrite？"), QStringLiteral("Tip!"),
                            MessageBox::YesNo | MessageBox::IconExclamation)
            != MessageBox::IdYes)
        return;

    const QString folder = ProjectFiles::folderOf(project);
    makeFolder(folder, QStringLiteral("Cannot create:") + folder + QStringLiteral(" directory."));
    SaveProjectFiles(project, settings, projectTargets(), *DataMod->tmpQuery, *DataMod->QueFilters2,
                     TDataMod::filtersDatabaseFile(), ProgramFiles::replacementJournal(g_sAppPath));

    MessageBox::show(this, QStringLiteral("Project has been saved to: ") + chosen, QStringLiteral("Tip!"),
                     MessageBox::Ok | MessageBox::IconInformation);
}

void TfrmMaim::BtnOpenClick()
{
    impOpenDialog.setFilter(ProjectFilter);
    if (!impOpenDialog.execute())
        return;
    const QString project = impOpenDialog.fileName();

    // Every file of the project is checked before any of the user's is replaced, and all are replaced as one.
    const ProjectTargets targets = projectTargets();
    OpenProjectFiles(project, targets, *DataMod->daConnect, ProgramFiles::replacementJournal(g_sAppPath),
                     ticketPoolFileProblem);

    RefreshTicketView();
    RzPageControl2Change();
    // The project's random lines are now the program folder's, so that every later load of the settings shows them too.
    if (QFileInfo::exists(ProjectFiles::randomLinesIn(ProjectFiles::folderOf(project)))) {
        randomRzListBox->clear();
        randomRzListBox->addItems(FileUtil::loadLines(targets.randomLinesFile));
    }

    MessageBox::show(this, QStringLiteral("Project has been open from: ") + project, QStringLiteral("Tip!"),
                     MessageBox::Ok | MessageBox::IconInformation);
    FormShow();
    // The grid holds page 1 of the project's pool, whatever page its settings remember.
    if (g_iCurrentPage != 1)
        loadPage(1);
    loadTicketPageAndShowHint();
}
