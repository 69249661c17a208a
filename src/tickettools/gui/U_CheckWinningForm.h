// The "Check Winning" dialog: every ticket of the pool compared with a
// drawing (one of the lottery's drawings, or numbers typed over it), the
// tickets whose count of matches passes the chosen comparison listed in
// table CheckWinning, which keeps the last check until the next one or
// "Clear...", also from one run of the program to the next.
#pragma once

#include "DataQuery.h"
#include "ui_U_CheckWinningForm.h"

#include <QDialog>

class QMenu;

class TcheckForm : public QDialog, public Ui::TcheckForm
{
    Q_OBJECT
public:
    // What the dialog checks, of the current lottery and its pool.
    struct Lottery
    {
        QString drawingsFile;
        QString ticketsFile;
        int positions = 4;
        int bonusCount = 0;
        int maxNumber = 9;
        int ticketCount = 0; // the pool's tickets as last counted, the progress bar's end
    };

    // check: the query of table CheckWinning; tickets: the query of the page
    // on screen, whose rows say whether the pool holds tickets.
    TcheckForm(DataQuery *check, DataQuery *tickets, const Lottery &lottery, QWidget *owner = nullptr);

    DataSource *checkSource;
    QMenu *editPopupMenu;

    void FormShow();
    void fromComboBoxChange();
    void winfhRzComboBoxChange();
    void BtnPostClick();
    void BtnHelpClick();
    void BtnCancelClick();
    void CheckTickets();
    void Clear1Click();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void reopen();

    DataQuery *m_check;
    DataQuery *m_tickets;
    Lottery m_lottery;
};

extern TcheckForm *checkForm;
