// The "Print to Paper" dialog: lays the whole ticket pool out as numbered
// tickets in the chosen columns, under an optional title and date line, in
// "Tickets_Print.Txt" of the lottery folder, then opens that file in the
// desktop's viewer ("Preview") or prints its lines ("Print") on the printer
// chosen with "Select Printer", else on the default printer. Its choices are
// kept in "Print_Set.ini" of the program folder.
#pragma once

#include "IniFile.h"
#include "ui_U_PrintForm.h"

#include <QDialog>

#include <memory>

class QPrinter;

class TprintForm : public QDialog, public Ui::TprintForm
{
    Q_OBJECT
public:
    // The program folder and the lottery folder end in "/".
    TprintForm(const QString &programFolder, const QString &lotteryFolder, const QString &ticketsFile,
               QWidget *owner = nullptr);
    ~TprintForm() override;

    // "Print_Set.ini" and "Tickets_Print.Txt".
    QString settingsFile() const;
    QString layoutFile() const;

    // The printer chosen with "Select Printer" while the dialog is open;
    // nullptr until one is chosen.
    QPrinter *chosenPrinter() const { return m_chosenPrinter.get(); }

    IniFile RzRegIniFile;

    void FormShow();
    void CheckBox1Click();
    void RzBitBtn3Click();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void BuildPrintFile();
    void BitBtnOkClick();
    void FormClose();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    QString m_programFolder;
    QString m_lotteryFolder;
    QString m_ticketsFile;
    // A viewer opened on the layout file reads it after the preview returns:
    // once previewed, the file outlives the dialog until the next build.
    bool m_previewed = false;
    std::unique_ptr<QPrinter> m_chosenPrinter;
};

extern TprintForm *printForm;
