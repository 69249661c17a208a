// The report of the last filtering run that ran to its end: one row per
// filter with the tickets it rejected, a separator and the totals. One window
// for the whole program, hidden between showings; every change from hidden to
// shown reads table FilterReport again.
#pragma once

#include "DataQuery.h"
#include "ui_U_FilterRepForm.h"

#include <QDialog>
#include <QMenu>

class TfilterrepForm : public QDialog, public Ui::TfilterrepForm
{
    Q_OBJECT
public:
    // report: the data module's query that reads table FilterReport.
    explicit TfilterrepForm(DataQuery *report, QWidget *owner = nullptr);

    DataSource *tmpSource;
    QMenu *editPopupMenu;

    void FormShow();
    void BitBtnCnacelClick();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitToReport();

    DataQuery *m_report;
};

extern TfilterrepForm *filterrepForm;
