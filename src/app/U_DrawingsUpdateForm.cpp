/*
 * Downloads a file with the current drawings file's name from the host in the combo box, checks it
 * on a worker thread while the event loop keeps running, writes it in place of g_sDrawingsFile,
 * and refills the main window's drawings list. Timer1Timer is the one routine, reached from the
 * timer and from RzBitBtn1. done sets m_closed and cancels the fetch, and the check is handed
 * m_closed; once the window is closed the routine returns with no message and no write.
 */
#include "U_DrawingsUpdateForm.h"

#include "Command.h"
#include "Exception.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "ReadableText.h"
#include "U_DrawingsFile.h"
#include "U_Globals.h"
#include "U_Main.h"
#include "U_ProgramFiles.h"
#include "U_Settings.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <thread>

TupdateForm *updateForm = nullptr;

TupdateForm::TupdateForm(QWidget *owner)
    : QDialog(owner)
{
    setupUi(this);
    keepTextsReadable(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    RzBitBtn1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BitBtnOk->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // The label keeps its place while hidden, so the window does not change size when it shows.
    QSizePolicy policy = Label1->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    Label1->setSizePolicy(policy);
    Label1->hide();

    // The combo box holds one host, read from the lottery set file in the program folder.
    RzComboBox->addItem(readUpdateHost(ProgramFiles::lotterySetFile(ProgramFolder::path())));
    RzComboBox->setCurrentIndex(0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer waits 3000 ms and is not started here.
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, [this] { runCommand([this] { Timer1Timer(); }); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn1Click(); }); });
    connect(BitBtnOk, &QPushButton::clicked, this, [this] { runCommand([this] { BitBtnOkClick(); }); });
}

void TupdateForm::RzBitBtn1Click()
{
    // At once: the timer's delay would only keep the user waiting.
    Timer1Timer();
}

void TupdateForm::Timer1Timer()
{
    // Stopped first, so a slow download is not begun again by the next timeout.
    Timer1->stop();
    const QString host = RzComboBox->currentText();
    if (DrawingsDownload::knownOffline(host)) {
        MessageBox::show(this, QStringLiteral("Please connect internet!"), QStringLiteral("Error"),
                         MessageBox::Ok | MessageBox::IconStop);
        close();
        return;
    }

    Label1->show();
    // The button stays disabled through the fetch and the check.
    RzBitBtn1->setEnabled(false);
    const QString name = QFileInfo(g_sDrawingsFile).fileName();
    const DrawingsDownload::Result download = m_download.fetch(host, name, downloadLimits);
    // Only a whole drawings file of this lottery may take the place of its drawings.
    QString why = download.error;
    // Once the window is closed the check is skipped, and the return below shows nothing.
    if (download.ok() && !m_closed)
        why = refusalOf(download.body, download.url.toDisplayString());
    RzBitBtn1->setEnabled(true);
    Label1->hide();
    // Closed while it waited: the user wants nothing more from this window.
    if (download.cancelled || m_closed)
        return;

    if (!why.isEmpty()) {
        MessageBox::show(this, QStringLiteral("Can't get download files!\n") + why, QStringLiteral("Error"),
                         MessageBox::Ok | MessageBox::IconStop);
        close();
        return;
    }

    // A failed write is shown, the window closes, and the main list is left as it was.
    try {
        DrawingsFile::writeBytes(g_sDrawingsFile, download.body);
    } catch (const Exception &error) {
        MessageBox::showException(error);
        close();
        return;
    }
    // The main list is refilled only when the file exists after the write.
    if (frmMaim && QFile::exists(g_sDrawingsFile))
        frmMaim->refillDrawingsBox();
    MessageBox::show(this, QStringLiteral("Update completed!"), QStringLiteral("Information"),
                     MessageBox::Ok | MessageBox::IconInformation);
    close();
}

QString TupdateForm::refusalOf(const QByteArray &body, const QString &name)
{
    // The globals are read on this thread before the worker starts, so the worker never reads
    // them.
    const int positions = g_iPositions;
    const int maxNumber = g_iMaxNumber;
    QString refusal;
    QEventLoop loop;
    // Said before the check begins: whatever a receiver queues comes before the check's end.
    emit checking();
    // The worker captures by reference; the join below keeps loop, refusal and body alive until it
    // has ended.
    std::thread check([&] {
        refusal = DrawingsFile::refusal(body, name, positions, maxNumber, &m_closed);
        // Queued, so the quit waits in loop's queue and takes effect even if the worker ends
        // before exec has started.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Paints and handles clicks, Close among them, while the check runs; done then sets the
    // m_closed flag the check was handed.
    loop.exec();
    check.join();
    return refusal;
}

void TupdateForm::BitBtnOkClick()
{
    close();
}

void TupdateForm::done(int result)
{
    // Set before the base class closes, so a routine still running sees it once the fetch or the
    // check returns.
    m_closed = true;
    m_download.cancel();
    QDialog::done(result);
}
