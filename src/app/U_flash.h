// The splash window shown while the program starts: the product picture,
// the program name and the web address from the template settings file.
#pragma once

#include "IniFile.h"
#include "ui_U_flash.h"

#include <QWidget>

class Tfrmflash : public QWidget, public Ui::Tfrmflash
{
    Q_OBJECT
public:
    explicit Tfrmflash(QWidget *owner = nullptr);

    IniFile RzRegIniFile;

    void FormShow();
    void Image1Click();
    void LMDLabel2Click();

protected:
    void showEvent(QShowEvent *event) override;
};

extern Tfrmflash *frmflash;
