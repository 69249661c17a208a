// The number panel of the condition dialogs: 80 number buttons whose font
// colour is their state, picked by clicks, from a typed number list or at
// random, and handed as text to the opener's numbers edit by Ok. The button
// of number n carries tag n + 1: the first row shows "0" to "9" (tags 1 to
// 10), the seven others "11" to "80" (tags equal to their captions), so no
// button shows 10.
#pragma once

#include "DigitButton.h"
#include "IniFile.h"
#include "ui_U_NumberPanel.h"

#include <QDialog>
#include <QPointer>

#include <array>

class TnumPanelForm : public QDialog, public Ui::TnumPanelForm
{
    Q_OBJECT
public:
    // maxNumber: the lottery's highest number; the buttons above it are
    // hidden. settingsFile: the lottery's "Current_Set.ini", which keeps the
    // last texts of Input and Random; empty to keep nothing. callerEdit: the
    // opener's numbers edit, which Ok writes into.
    TnumPanelForm(int maxNumber, const QString &settingsFile, QLineEdit *callerEdit, QWidget *owner = nullptr);

    // Set by the opener before the panel is shown.
    QString PresetText; // a number list whose numbers are selected when shown
    int CallerMode = 0; // 1 or 2: Ok writes into the caller's edit; any other value: nothing

    IniFile RzRegIniFile;
    std::array<DigitButton *, 80> numberButtons {}; // RzButton1 to RzButton80, in tag order

    void FormShow();
    void RzButton1Click(DigitButton *sender);
    void RzButton81Click();
    void RzButton82Click();
    void RzButton83Click();
    void BitBtnOkClick();
    void BitBtnCnacelClick();

    // The button of number n; nullptr when no button carries tag n + 1.
    DigitButton *numberButton(int n) const;
    // Visible and not disabled by the opener.
    bool isPickable(const DigitButton *button) const;
    static bool isSelected(const DigitButton *button);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createNumberButtons();
    // Toggles the button of n as a click would, when it is pickable.
    void pressNumber(int n);

    int m_maxNumber;
    QString m_settingsFile;
    QPointer<QLineEdit> m_callerEdit;
};

extern TnumPanelForm *numPanelForm;
