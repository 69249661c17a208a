#include "U_ProgressForm.h"

#include "ReadableText.h"

#include <QCoreApplication>
#include <QScreen>

#include <algorithm>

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
    m_sincePaint.start();
}

void TprogresForm::paintNow()
{
    // A shown window is painted once the window system has mapped it; user
    // input waits until the task is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
    m_sincePaint.restart();
}

void TprogresForm::step()
{
    advanceTo(m_position + 1);
}

void TprogresForm::advanceTo(int position)
{
    m_position = position;
    // A paint costs about a millisecond: painted after every one of thousands
    // of rows, the bar took most of the task's time.
    if (position >= ProgressBar->maximum()) {
        if (ProgressBar->value() != ProgressBar->maximum())
            paintAt(ProgressBar->maximum());
        return;
    }
    if (position >= m_nextPaint && m_sincePaint.elapsed() >= PaintIntervalMs)
        paintAt(position);
}

void TprogresForm::paintAt(int position)
{
    const qint64 range = qint64(ProgressBar->maximum()) - ProgressBar->minimum();
    m_nextPaint = int(std::min<qint64>(position + std::max<qint64>(1, range / MaxPaints), ProgressBar->maximum()));
    // The bar would paint itself at once on its own; the window's paint below covers it.
    ProgressBar->setUpdatesEnabled(false);
    ProgressBar->setValue(position);
    ProgressBar->setUpdatesEnabled(true);
    paintNow();
}
