// The "Tickets Numbers Statistics" dialog: counts, for every key of one, two
// or three digits, how many tickets of the pool hold it as adjacent numbers
// in that order, keeps one row per key in table nsStat and shows the table
// in a grid that saves as HTML, text or Excel. Its choices are kept in the
// lottery folder's "Current_Set.ini".
#pragma once

#include "DataQuery.h"
#include "IniFile.h"
#include "ui_U_UumberStat.h"

#include <QDialog>
#include <QMenu>

class TnumstatForm : public QDialog, public Ui::TnumstatForm
{
    Q_OBJECT
public:
    // query: the data module's query on table nsStat; settingsFile: the
    // lottery folder's "Current_Set.ini", empty when there is none.
    TnumstatForm(DataQuery *query, const QString &ticketsFile, const QString &settingsFile, QWidget *owner = nullptr);

    DataSource *dataSource;
    QMenu *editPopupMenu;
    IniFile RzRegIniFile;

    void FormShow();
    void FormClose();
    void statBitBtnClick();
    void onlyCheckBoxClick();
    void RzBitBtn3Click();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    // Opens the query on the rows the check box lets through and lays the grid out.
    void showRows();
    // The radio buttons as the settings have them, in their order: a checked
    // one unchecks the others, an unchecked one only itself.
    void setKeyChoice(const bool (&checked)[3]);

    DataQuery *m_query;
    QString m_ticketsFile;
};

extern TnumstatForm *numstatForm;
