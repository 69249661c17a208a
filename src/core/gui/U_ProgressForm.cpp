#include "U_ProgressForm.h"

#include <QScreen>

TprogresForm *progresForm = nullptr;

TprogresForm::TprogresForm(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setupUi(this);
    setFixedSize(401 + 2, 68 + 2);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TprogresForm::step()
{
    ProgressBar->setValue(ProgressBar->value() + 1);
    ProgressBar->repaint();
    Label->repaint();
}
