// "Base Filters": the allowed values and the positions of one base filter,
// the current row of the filters query, stored by Ok.
#pragma once

#include "U_AssistantRequest.h"
#include "ui_U_BaseFilters.h"

#include <QDialog>

class DataQuery;

class TbasefiltersForm : public QDialog, public Ui::TbasefiltersForm
{
    Q_OBJECT
public:
    explicit TbasefiltersForm(QWidget *owner = nullptr);

    // What the opener hands over: the query and its row the dialog edits, the
    // lottery's drawn and bonus positions, and the video tutorial's address.
    DataQuery *filters = nullptr;
    int row = -1;
    int positions = 4;
    int bonusCount = 0;
    QString videoTutorialUrl;
    // Opens the filter assistant; without it the Assistant button is disabled.
    AssistantOpener openAssistant;

    void FormShow();
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void RzBitBtn1Click(); // Assistant
    void RzBitBtn2Click(); // Watch Video Tutorial

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern TbasefiltersForm *basefiltersForm;
