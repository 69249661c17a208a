// The progress window that long tasks show while they work on the
// user-interface thread: an optional task text, "Please wait ..." and a bar.
// The task drives it; the window paints itself a bounded number of times per
// task, however many steps the task has.
#pragma once

#include "ui_U_ProgressForm.h"

#include <QElapsedTimer>
#include <QWidget>

class TprogresForm : public QWidget, public Ui::TprogresForm
{
    Q_OBJECT
public:
    explicit TprogresForm(QWidget *owner = nullptr);

    // Paints the window now, also just after it was shown: the task that
    // drives it holds the event loop until it is done.
    void paintNow();

    // One step done: the bar moves on by one.
    void step();
    // The bar at the position. The window is painted when the bar has moved
    // by a 200th of its range since the last paint and the last paint is
    // 30 ms old, and when the bar is full; between paints the bar keeps the
    // position it was last painted with.
    void advanceTo(int position);

    // At most this many paints of a moving bar per task, and no closer together.
    static constexpr int MaxPaints = 200;
    static constexpr int PaintIntervalMs = 30;

private:
    void paintAt(int position);

    int m_position = 0;
    int m_nextPaint = 0; // the position from which the bar may be painted again
    QElapsedTimer m_sincePaint;
};

extern TprogresForm *progresForm;
