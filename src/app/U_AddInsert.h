// The input dialog of the drawings editor: the day of a drawing and its
// numbers as typed. Its caption and tab read "Add Drawings" or "Insert
// Drawings", as its opener sets them.
#pragma once

#include "ui_U_AddInsert.h"

#include <QDialog>

class TAddInsertForm : public QDialog, public Ui::TAddInsertForm
{
    Q_OBJECT
public:
    explicit TAddInsertForm(QWidget *owner = nullptr);

    int Result = 0; // 1 after Ok with a text; 0 otherwise

    void FormShow();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

    // Caption and tab: "Add Drawings" or "Insert Drawings".
    void setTitle(const QString &title);

protected:
    void showEvent(QShowEvent *event) override;
};

extern TAddInsertForm *AddInsertForm;
