// The small modal dialog in front of the main window while a filtering run
// works: it starts the run when shown, closes once the run's finished flag is
// set, and lets the user abort the run after a question.
#pragma once

#include "U_ThreadFiltering.h"
#include "ui_U_FilteringForm.h"

#include <QDialog>
#include <QTimer>

class TfilteringForm : public QDialog, public Ui::TfilteringForm
{
    Q_OBJECT
public:
    // The run it starts when shown.
    TfilteringForm(FilteringRunInput run, QWidget *owner = nullptr);

    QTimer *Timer1; // 1000 ms: has the run finished?
    QTimer *Timer2; // 500 ms: the waiting text changes colour

    void FormShow();
    void BitBtnBuildClick();
    void Timer1Timer();
    void Timer2Timer();
    // Whether a close request is granted; asks before it aborts a run.
    bool FormClose();

    int labelColor() const { return m_labelColor; }
    void setLabelColor(int color);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    FilteringRunInput m_run;
    int m_labelColor = 0;
};

extern TfilteringForm *filteringForm;
