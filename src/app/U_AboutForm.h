// The about window: program name, version, web and mail address.
#pragma once

#include "ui_U_AboutForm.h"

#include <QDialog>

class TaboutForm : public QDialog, public Ui::TaboutForm
{
    Q_OBJECT
public:
    explicit TaboutForm(QWidget *owner = nullptr);

    void FormShow();
    void Label5Click();
    void Label7Click();
    void BitBtnOkClick();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TaboutForm *aboutForm;
