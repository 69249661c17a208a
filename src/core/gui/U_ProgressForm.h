// The progress window that long tasks show while they work on the
// user-interface thread: an optional task text, "Please wait ..." and a bar.
// The task drives it and repaints it after every step.
#pragma once

#include "ui_U_ProgressForm.h"

#include <QWidget>

class TprogresForm : public QWidget, public Ui::TprogresForm
{
    Q_OBJECT
public:
    explicit TprogresForm(QWidget *owner = nullptr);

    // Paints the window now, also just after it was shown: the task that
    // drives it holds the event loop until it is done.
    void paintNow();

    // One step done: the bar moves on and is painted at once.
    void step();
};

extern TprogresForm *progresForm;
