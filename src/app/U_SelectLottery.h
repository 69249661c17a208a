// "Select Lottery": the catalogue by group and state; Ok makes the chosen
// lottery the current one in "Lottery_Set.ini" and loads it into the main
// window. The chooser remembers the group, state and row it was left on.
#pragma once

#include "IniFile.h"
#include "ui_U_SelectLottery.h"

#include <QDialog>

class DataQuery;

class TLotteryForm : public QDialog, public Ui::TLotteryForm
{
    Q_OBJECT
public:
    explicit TLotteryForm(QWidget *owner = nullptr);

    IniFile RzRegIniFile;

    void FormShow();
    void FormClose();
    void ComboGroupsChange();
    void ComboBoxStateChange();
    void RzBitBtn1Click(); // New
    void RzBitBtn2Click(); // Ok
    void RzBitBtn3Click(); // Close

    // The states of a group in the catalogue, into the box, through the query.
    static void fillStates(DataQuery *query, const QString &group, QComboBox *box);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openLotteryList();
    // Makes the 1-based record current in the list and the grid; one outside
    // the list makes the first current.
    void moveToRecord(int recNo);
    int recordNumber() const;
};

extern TLotteryForm *LotteryForm;
