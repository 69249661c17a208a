#include "U_BaseFilters.h"

#include "Command.h"
#include "Convert.h"
#include "DataQuery.h"
#include "ReadableText.h"
#include "Shell.h"
#include "WinColor.h"
#include "generalunit.h"

#include <QKeyEvent>
#include <QShowEvent>

TbasefiltersForm *basefiltersForm = nullptr;

namespace {

// The face of the dialog's buttons.
constexpr int ButtonColor = 15791348;
const QSize DesignedSize(401, 159);

} // namespace

TbasefiltersForm::TbasefiltersForm(QWidget *owner)
    : QDialog(owner)
{
    setupUi(this);
    keepTextsReadable(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QString face
        = QStringLiteral("QPushButton { background-color: %1; color: navy; } QPushButton:disabled { color: gray; }")
              .arg(fromWinColor(ButtonColor).name());
    for (QPushButton *button : {RzBitBtn1, RzBitBtn2, BitBtnOk, BitBtnCnacel})
        button->setStyleSheet(face);
    RzBitBtn2->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    connect(BitBtnOk, &QPushButton::clicked, this, [this] { runCommand([this] { BitBtnOkClick(); }); });
    connect(BitBtnCnacel, &QPushButton::clicked, this, [this] { runCommand([this] { BitBtnCnacelClick(); }); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn2Click(); }); });
    filterEdit->installEventFilter(this);
    // Grown where our fonts need more: a fixed size never cuts the contents off.
    setFixedSize(DesignedSize.expandedTo(minimumSizeHint()));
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
    RzBitBtn1->setEnabled(bool(openAssistant));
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
    if (!openAssistant)
        return;
    const int tag = StrToInt(filters->text(row, QStringLiteral("Condition_Tag")));
    AssistantRequest request;
    request.owner = this;
    if (tag >= 41 && tag <= 44) {
        // A place digit is analysed by its place code (100 thousands to 103
        // units), whatever the game: the hundreds of a 3-digit game are its first digit.
        static const char *const places[] = {" - Thousand", " - Hundred", " - Ten", " - Units"};
        request.conditionTag = 100 + tag - 41;
        request.captionSuffix = QString::fromLatin1(places[tag - 41]);
    } else {
        request.conditionTag = tag;
        request.captionSuffix = QStringLiteral(" - ") + filters->text(row, QStringLiteral("Condition_Caption"));
        // The ticks as they stand, stored or not.
        QList<QPair<QString, bool>> items;
        for (int i = 0; i < seposCheckList->count(); ++i)
            items.append({seposCheckList->item(i)->text(), seposCheckList->item(i)->checkState() == Qt::Checked});
        request.positions = items;
    }
    openAssistant(request);
}

void TbasefiltersForm::RzBitBtn2Click()
{
    Shell::openWebAddress(videoTutorialUrl, this);
}
