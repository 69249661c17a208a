/*
 * Runs the page choice dialog: Ok and Cancel set Result and close the dialog by accept or reject,
 * and Enter pressed in the page list acts as Ok.
 */
#include "U_GotoPage.h"

#include <QKeyEvent>

TgotoForm *gotoForm = nullptr;

TgotoForm::TgotoForm(QWidget *owner)
    : QDialog(owner)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(BitBtnOk, &QPushButton::clicked, this, &TgotoForm::BitBtnOkClick);
    connect(BitBtnCnacel, &QPushButton::clicked, this, &TgotoForm::BitBtnCnacelClick);
    ComboPage->installEventFilter(this);
}

bool TgotoForm::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the list is Ok.
    if (watched == ComboPage && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            BitBtnOkClick();
            // Returning true stops the key here once Ok has run, so neither the list nor the
            // dialog also handles this Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TgotoForm::BitBtnOkClick()
{
    Result = true;
    accept();
}

void TgotoForm::BitBtnCnacelClick()
{
    Result = false;
    reject();
}
