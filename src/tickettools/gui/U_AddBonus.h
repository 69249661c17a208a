// The bonus numbers dialog: the candidate numbers, how many of them every new
// ticket receives, and whether they are drawn at random or appended as every
// combination. Ok checks that there are enough candidates; every close
// remembers the input in the lottery's "Current_Set.ini" (section AddBouns).
// Once closed with Ok, AddBonusNumbers rewrites the pool from the input.
#pragma once

#include "IniFile.h"
#include "ui_U_AddBonus.h"

#include <QDialog>

#include <vector>

class TbounsForm : public QDialog, public Ui::TbounsForm
{
    Q_OBJECT
public:
    // settingsFile: the lottery's "Current_Set.ini"; empty to remember nothing.
    explicit TbounsForm(const QString &settingsFile, QWidget *owner = nullptr);

    IniFile RzRegIniFile;
    bool OkFlag = false; // set by a successful Ok

    void RzBitBtn1Click(); // Ok
    void RzBitBtn3Click(); // Close
    void FormClose();

    // Every combination of the chosen count of the candidates, into g_vBonusCombinations.
    void BuildBonusCombinations();
    // Rewrites the pool as the dialog's input asks: random numbers or every
    // combination. Throws Exception, leaving the pool as it was, when the
    // input asks for more than can be written or the pool cannot be read.
    void AddBonusNumbers(const QString &ticketsFile);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::vector<int> candidates() const;
    int count() const;
};

extern TbounsForm *bounsForm;
// The combinations of the last build, kept until the next.
extern std::vector<std::vector<int>> g_vBonusCombinations;
