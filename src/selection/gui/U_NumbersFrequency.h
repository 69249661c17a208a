// "Numbers Frequency": shows the text its opener writes into it.
#pragma once

#include "ui_U_NumbersFrequency.h"

#include <QDialog>

class TfrequencyForm : public QDialog, public Ui::TfrequencyForm
{
    Q_OBJECT
public:
    explicit TfrequencyForm(QWidget *owner = nullptr);

    void RzBitBtn3Click();
};

extern TfrequencyForm *frequencyForm;
