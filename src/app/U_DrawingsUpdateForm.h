// The drawings update window: downloads the current lottery's drawings file
// from the update server named in "Lottery_Set.ini", puts it in place of the
// lottery's drawings file and lists the new drawings in the main window.
// Any window may own it.
#pragma once

#include "U_DrawingsDownload.h"
#include "ui_U_DrawingsUpdateForm.h"

#include <QDialog>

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

    // Closing while a download is under way ends it, and nothing more is said.
    void done(int result) override;

private:
    DrawingsDownload m_download;
};

extern TupdateForm *updateForm;
