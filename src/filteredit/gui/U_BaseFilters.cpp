#include "U_BaseFilters.h"

#include "Command.h"
#include "DataQuery.h"
#include "Shell.h"
#include "WinColor.h"
#include "generalunit.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QUrl>

TbasefiltersForm *basefiltersForm = nullptr;

namespace {

// The face of the dialog's buttons.
constexpr int ButtonColor = 15791348;

} // namespace

TbasefiltersForm::TbasefiltersForm(QWidget *owner)
    : QDialog(owner)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QString face
        = QStringLiteral("QPushButton { background-color: %1; color: navy; } QPushButton:disabled { color: gray; }")
              .arg(fromWinColor(ButtonColor).name());
    for (QPushButton *button : {RzBitBtn1, RzBitBtn2, BitBtnOk, BitBtnCnacel})
        button->setStyleSheet(face);
    RzBitBtn2->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    // The assistant comes with the filter assistant window.
    RzBitBtn1->setEnabled(false);
    connect(BitBtnOk, &QPushButton::clicked, this, [this] { runCommand([this] { BitBtnOkClick(); }); });
    connect(BitBtnCnacel, &QPushButton::clicked, this, [this] { runCommand([this] { BitBtnCnacelClick(); }); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn2Click(); }); });
    filterEdit->installEventFilter(this);
}

void TbasefiltersForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
}

bool TbasefiltersForm::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the condition stores it, whatever the shift keys.
    if (watched == filterEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            BitBtnOk->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TbasefiltersForm::FormShow()
{
    const QString included = filters ? filters->text(row, QStringLiteral("IncludePos")).trimmed() : QString();
    // An empty list of positions means the drawn ones.
    seposCheckList->setPositions(positions + bonusCount, included.isEmpty() ? positions : 0);
    if (!included.isEmpty())
        seposCheckList->tickPositions(ParseNumberList(included));
}

void TbasefiltersForm::BitBtnOkClick()
{
    // The condition is stored as typed; the run reads it when it compiles the filter.
    filters->updateRow(row,
                       {{QStringLiteral("Condition"), filterEdit->text()},
                        {QStringLiteral("IncludePos"), seposCheckList->tickedText()}});
    accept();
}

void TbasefiltersForm::BitBtnCnacelClick()
{
    reject();
}

void TbasefiltersForm::RzBitBtn1Click()
{
    // Opened by the filter assistant, when there is one.
}

void TbasefiltersForm::RzBitBtn2Click()
{
    // Only a web address is opened; anything else opens nothing.
    const QString scheme = QUrl(videoTutorialUrl).scheme();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && Shell::isSafeAddress(videoTutorialUrl))
        Shell::openAddress(videoTutorialUrl);
}
