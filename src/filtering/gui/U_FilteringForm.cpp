#include "U_FilteringForm.h"

#include "Command.h"
#include "MessageBox.h"
#include "WinColor.h"

#include <QCloseEvent>

TfilteringForm *filteringForm = nullptr;

namespace {

constexpr int Navy = 0x800000;
constexpr int Green = 0x008000;

} // namespace

TfilteringForm::TfilteringForm(FilteringRunInput run, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , m_run(std::move(run))
{
    setupUi(this);
    setFixedSize(230, 84);
    // The text starts navy so that it alternates with green while the run works.
    setLabelColor(Navy);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TfilteringForm::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TfilteringForm::Timer2Timer);
    connect(BitBtnBuild, &QPushButton::clicked, this, &TfilteringForm::BitBtnBuildClick);
}

void TfilteringForm::setLabelColor(int color)
{
    m_labelColor = color;
    LabelCaption->setStyleSheet(QStringLiteral("color: %1;").arg(fromWinColor(color).name()));
}

void TfilteringForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfilteringForm::FormShow()
{
    Timer2->start();
    Timer1->start();
    g_bAbortFiltering.store(false);
    auto *run = new TBeginFiltering(std::move(m_run));
    // The poll also runs the moment the run is over, so that a run shorter
    // than the poll's second does not keep the dialog up for the rest of it.
    connect(run, &QThread::finished, this, &TfilteringForm::Timer1Timer);
    run->start();
}

void TfilteringForm::BitBtnBuildClick()
{
    close();
}

void TfilteringForm::Timer1Timer()
{
    if (TBeginFiltering::Finished.load(std::memory_order_acquire))
        close();
}

void TfilteringForm::Timer2Timer()
{
    if (m_labelColor == Navy) {
        setLabelColor(Green);
        LabelCaption->repaint();
    } else if (m_labelColor == Green) {
        LabelCaption->repaint();
        setLabelColor(Navy);
    }
}

bool TfilteringForm::FormClose()
{
    if (!TBeginFiltering::Finished.load(std::memory_order_acquire)) {
        if (MessageBox::show(this, QStringLiteral("Abort filtering？"), QStringLiteral("Tip！"),
                             MessageBox::YesNo | MessageBox::IconQuestion | MessageBox::DefaultButton2)
            != MessageBox::IdYes)
            return false;
        g_bAbortFiltering.store(true);
        // The run stops at its next ticket end and needs nothing from this thread.
        while (!TBeginFiltering::Finished.load(std::memory_order_acquire))
            QThread::msleep(5);
    }
    Timer1->stop();
    Timer2->stop();
    return true;
}

void TfilteringForm::closeEvent(QCloseEvent *event)
{
    bool granted = false;
    runCommand([&] { granted = FormClose(); });
    if (granted) {
        event->accept();
        QDialog::reject(); // ends the modal loop
    } else {
        event->ignore();
    }
}

void TfilteringForm::reject()
{
    // Esc goes through the same question as the close box.
    close();
}
