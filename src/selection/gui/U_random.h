// The one-line input dialog. Its caption selects the mode: "Random" (how many
// numbers to pick), "Input Numbers" (digits to select) or "Add a Ticket". The
// text of each mode is remembered in the lottery's "Current_Set.ini".
#pragma once

#include "IniFile.h"
#include "ui_U_random.h"

#include <QDialog>

class TrandomForm : public QDialog, public Ui::TrandomForm
{
    Q_OBJECT
public:
    // settingsFile: the lottery's "Current_Set.ini", where the text of each
    // mode is remembered; empty to remember nothing.
    explicit TrandomForm(const QString &settingsFile, QWidget *owner = nullptr);

    IniFile RzRegIniFile;
    bool Result = false; // set by Ok

    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void FormClose();

    // The INI section and key that remember the text of a mode; empty for any other caption.
    static std::pair<QString, QString> settingsKey(const QString &caption);

    void done(int result) override;
};

extern TrandomForm *randomForm;
