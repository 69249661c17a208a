// The drawings update window: downloads the current lottery's drawings file
// from the update server named in "Lottery_Set.ini", puts it in place of the
// lottery's drawings file and lists the new drawings in the main window.
// Any window may own it.
#pragma once

#include "U_DrawingsDownload.h"
#include "ui_U_DrawingsUpdateForm.h"

#include <QDialog>

#include <atomic>

class QTimer;

class TupdateForm : public QDialog, public Ui::TupdateForm
{
    Q_OBJECT
public:
    explicit TupdateForm(QWidget *owner);

    QTimer *Timer1; // runs the download routine; stopped until asked for

    void RzBitBtn1Click();
    void Timer1Timer(); // the download routine
    void BitBtnOkClick();

    // Closing while a download is under way, or while the file it brought is
    // checked, ends it, and nothing more is said.
    void done(int result) override;

    // What a download may take; tests make them small.
    DrawingsDownload::Limits downloadLimits;

signals:
    // The body has arrived and is being checked, off this thread.
    void checking();

private:
    // Why the body cannot become the lottery's drawings file, found on a
    // thread of its own while this one goes on painting; empty when it can.
    QString refusalOf(const QByteArray &body, const QString &name);

    DrawingsDownload m_download;
    std::atomic<bool> m_closed {false};
};

extern TupdateForm *updateForm;
