#include "U_ProgressForm.h"

#include "ReadableText.h"

#include <QCoreApplication>
#include <QScreen>

TprogresForm *progresForm = nullptr;

TprogresForm::TprogresForm(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setupUi(this);
    keepTextsReadable(this);
    setFixedSize(401 + 2, 68 + 2);
    // Painting it lets events through: no other window may be used or closed meanwhile.
    setWindowModality(Qt::ApplicationModal);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TprogresForm::paintNow()
{
    // A shown window is painted once the window system has mapped it; user
    // input waits until the task is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void TprogresForm::step()
{
    ProgressBar->setValue(ProgressBar->value() + 1);
    paintNow();
}
