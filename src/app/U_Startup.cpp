#include "U_Startup.h"

#include "FileUtil.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "U_AddInsert.h"
#include "U_CheckWinningForm.h"
#include "U_DataMod.h"
#include "U_EditDrawings.h"
#include "U_FilterRepForm.h"
#include "U_Main.h"
#include "U_NumberPanel.h"
#include "U_ProgramFiles.h"
#include "U_SetReplacement.h"
#include "U_UumberStat.h"
#include "U_flash.h"
#include "U_formateexp.h"

#include <QApplication>
#include <QLockFile>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

const QString ProductTitle = QStringLiteral("Stelvane");

// The windows that start-up makes beside the main window, the data module
// and the filter report, each under its global pointer. None of them is ever
// shown: a command makes a window of its own under the same pointer.
struct UnusedWindows
{
    std::unique_ptr<TDrawingsForm> drawings;
    std::unique_ptr<TAddInsertForm> addInsert;
    std::unique_ptr<TnumPanelForm> numPanel;
    std::unique_ptr<TcheckForm> check;
    std::unique_ptr<TforexpForm> forexp;
    std::unique_ptr<TnumstatForm> numstat;
};
UnusedWindows unused;

template<typename T, typename... Args> void makeUnused(std::unique_ptr<T> &slot, T *&global, Args &&...args)
{
    slot = std::make_unique<T>(std::forward<Args>(args)...);
    global = slot.get();
}

template<typename T> void dropUnused(std::unique_ptr<T> &slot, T *&global)
{
    if (global == slot.get())
        global = nullptr;
    slot.reset();
}

// For a headless set-up: STELVANE_SCREENSHOT names a PNG file that receives
// the main window once it is shown; the window then closes as a user's would.
void scheduleScreenshot(QWidget *window)
{
    const QString path = qEnvironmentVariable("STELVANE_SCREENSHOT");
    if (path.isEmpty())
        return;
    QTimer::singleShot(1500, window, [window, path] {
        window->grab().save(path);
        window->close();
    });
}

} // namespace

void CreateProgramWindows()
{
    // A project opened or saved when the program was killed is completed,
    // or undone, before anything reads its files.
    try {
        SetReplacement::recover(ProgramFiles::replacementJournal(ProgramFolder::path()),
                                ProgramFiles::mainDatabase(ProgramFolder::path()));
    } catch (const std::exception &error) {
        MessageBox::showException(error);
    }
    try {
        frmMaim = new TfrmMaim;
        DataMod = new TDataMod(qApp);
        makeUnused(unused.drawings, DrawingsForm);
        makeUnused(unused.addInsert, AddInsertForm);
        makeUnused(unused.numPanel, numPanelForm, 9, QString(), nullptr);
        makeUnused(unused.check, checkForm, DataMod->checkQuery, DataMod->QueTickets, TcheckForm::Lottery());
        filterrepForm = new TfilterrepForm(DataMod->filterrepQuery);
        makeUnused(unused.forexp, forexpForm, QString());
        makeUnused(unused.numstat, numstatForm, DataMod->nsADOQuery, QString(), QString());
    } catch (...) {
        DestroyProgramWindows();
        throw;
    }
}

void DestroyProgramWindows()
{
    dropUnused(unused.numstat, numstatForm);
    dropUnused(unused.forexp, forexpForm);
    dropUnused(unused.check, checkForm);
    dropUnused(unused.numPanel, numPanelForm);
    dropUnused(unused.addInsert, AddInsertForm);
    dropUnused(unused.drawings, DrawingsForm);
    delete filterrepForm;
    filterrepForm = nullptr;
    delete frmMaim;
    delete DataMod;
    DataMod = nullptr;
}

int WinMain()
{
    QApplication::setApplicationName(ProductTitle);
    MessageBox::setApplicationTitle(ProductTitle);
    // Two copies on one program folder would overwrite each other's pool and settings.
    QLockFile lock(ProgramFiles::lockFile(ProgramFolder::path()));
    if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) {
        MessageBox::show(nullptr,
                         ProductTitle + QStringLiteral(" is already running on the program folder ")
                             + ProgramFolder::path() + QStringLiteral(". Close it there first."),
                         QStringLiteral("Information"), MessageBox::Ok | MessageBox::IconInformation);
        return 0;
    }
    // What a write of the pool cut short by a kill left beside it is no pool.
    FileUtil::removeStrayTemporaries(ProgramFiles::ticketsFile(ProgramFolder::path()));
    try {

        frmflash = new Tfrmflash;
        frmflash->show();
        frmflash->repaint();
        QApplication::processEvents();
        QThread::msleep(1000);

        CreateProgramWindows();

        frmflash->close();
        frmflash = nullptr;

        frmMaim->setAttribute(Qt::WA_DeleteOnClose);
        // Closing the main window ends the program, whatever else is open.
        QObject::connect(frmMaim, &QObject::destroyed, qApp, [] { QCoreApplication::exit(0); });
        frmMaim->show();
        scheduleScreenshot(frmMaim);
        QApplication::exec();
    } catch (const std::exception &error) {
        MessageBox::showException(error);
    } catch (...) {
        MessageBox::showException(QString());
    }
    if (frmflash) {
        frmflash->close();
        frmflash = nullptr;
    }
    DestroyProgramWindows();
    return 0;
}
