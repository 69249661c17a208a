// "Goto Specify Page": a choice among the ticket pages.
#pragma once

#include "ui_U_GotoPage.h"

#include <QDialog>

class TgotoForm : public QDialog, public Ui::TgotoForm
{
    Q_OBJECT
public:
    explicit TgotoForm(QWidget *owner = nullptr);

    bool Result = false; // set by Ok

    void BitBtnOkClick();
    void BitBtnCnacelClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern TgotoForm *gotoForm;
