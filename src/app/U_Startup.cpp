#include "U_Startup.h"

#include "FileUtil.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "U_DataMod.h"
#include "U_FilterRepForm.h"
#include "U_Main.h"
#include "U_ProgramFiles.h"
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

// The windows that start-up makes and no command uses; a command's own
// window takes the global pointer while it runs.
std::unique_ptr<TforexpForm> unusedForexpForm;
std::unique_ptr<TnumstatForm> unusedNumstatForm;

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
    try {
        frmMaim = new TfrmMaim;
        DataMod = new TDataMod(qApp);
        filterrepForm = new TfilterrepForm(DataMod->filterrepQuery);
        // Made as the program has always made them, and never shown: each
        // command makes a window of its own.
        unusedForexpForm = std::make_unique<TforexpForm>(QString());
        forexpForm = unusedForexpForm.get();
        unusedNumstatForm = std::make_unique<TnumstatForm>(DataMod->nsADOQuery, QString(), QString());
        numstatForm = unusedNumstatForm.get();
    } catch (...) {
        DestroyProgramWindows();
        throw;
    }
}

void DestroyProgramWindows()
{
    if (numstatForm == unusedNumstatForm.get())
        numstatForm = nullptr;
    unusedNumstatForm.reset();
    if (forexpForm == unusedForexpForm.get())
        forexpForm = nullptr;
    unusedForexpForm.reset();
    delete filterrepForm;
    filterrepForm = nullptr;
    delete frmMaim;
    delete DataMod;
    DataMod = nullptr;
}

int WinMain()
{
    QApplication::setApplicationName(ProductTitle);
    QApplication::setApplicationDisplayName(ProductTitle);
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
