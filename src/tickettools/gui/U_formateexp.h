// The "Formate Export..." dialog: writes every ticket of the pool as one line
// of a text file that the user names, in the layout chosen from the list.
// Every opening starts with the first layout; nothing is kept.
#pragma once

#include "FileDialog.h"
#include "ui_U_formateexp.h"

#include <QDialog>

class TforexpForm : public QDialog, public Ui::TforexpForm
{
    Q_OBJECT
public:
    explicit TforexpForm(const QString &ticketsFile, QWidget *owner = nullptr);

    FileDialog expSaveDialog {FileDialog::Mode::Save, this};

    void FormShow();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_ticketsFile;
};

extern TforexpForm *forexpForm;
