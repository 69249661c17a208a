// "Create a New Lottery": appends a lottery to the catalogue, table lottery.
// Its opener fills the group and state boxes; the lottery's folder and
// drawings file are made when it is first loaded.
#pragma once

#include "ui_U_NewLottery.h"

#include <QDialog>

class TNewLotteryForm : public QDialog, public Ui::TNewLotteryForm
{
    Q_OBJECT
public:
    explicit TNewLotteryForm(QWidget *owner = nullptr);

    void ComboGroupsChange();
    void RzBitBtn2Click(); // Ok
    void RzBitBtn3Click(); // Close

    // The drawings file a new lottery gets: Ohio Day with Match 4 and From 9 gets "Ohio Day49.dat".
    static QString drawingsFileName(const QString &name, const QString &match, const QString &from);
};

extern TNewLotteryForm *NewLotteryForm;
