/*
 * A modal panel of 80 number buttons whose selection is their font colour. Every toggle rebuilds
 * RzEditSel from the selected pickable buttons in tag order, and Ok copies that text into the
 * opener's edit for caller modes 1 and 2. FormShow hides the buttons above the highest number and
 * presses the PresetText numbers. Input and Random first clear all selections through
 * RzButton83Click, then press their own numbers. The opener must set PresetText, CallerMode and
 * any disabled buttons before showing, because FormShow and pressNumber read them.
 */
#include "U_NumberPanel.h"

#include "Command.h"
#include "Convert.h"
#include "ScopedForm.h"
#include "U_RandomSource.h"
#include "U_random.h"
#include "generalunit.h"

#include <QShowEvent>

TnumPanelForm *numPanelForm = nullptr;

namespace {

// These texts turn the shared random dialog into an input prompt for Input.
const QString InputCaption = QStringLiteral("Input Numbers");
const QString InputPrompt = QStringLiteral("Please inpute your numbers:");
const QString InputFormat = QStringLiteral("Formate: 4 7 13 16 20-26 36 52");

} // namespace

TnumPanelForm::TnumPanelForm(int maxNumber, const QString &settingsFile, QLineEdit *callerEdit, QWidget *owner)
    : QDialog(owner)
    , RzRegIniFile(settingsFile)
    , m_maxNumber(maxNumber)
    , m_settingsFile(settingsFile)
    , m_callerEdit(callerEdit)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    createNumberButtons();
    connect(RzButton81, &QPushButton::clicked, this, [this] { runCommand([this] { RzButton81Click(); }); });
    connect(RzButton82, &QPushButton::clicked, this, [this] { runCommand([this] { RzButton82Click(); }); });
    connect(RzButton83, &QPushButton::clicked, this, [this] { runCommand([this] { RzButton83Click(); }); });
    connect(BitBtnOk, &QPushButton::clicked, this, [this] { runCommand([this] { BitBtnOkClick(); }); });
    connect(BitBtnCnacel, &QPushButton::clicked, this, [this] { runCommand([this] { BitBtnCnacelClick(); }); });
}

void TnumPanelForm::createNumberButtons()
{
    for (int tag = 1; tag <= 80; ++tag) {
        // Example: tag 1 shows "0", tag 10 shows "9", tag 11 shows "11" and tag 80 shows "80".
        const QString caption = QString::number(tag <= 10 ? tag - 1 : tag);
        auto *button = new DigitButton(tag, caption, this);
        // Two-digit captions need a wider button than the selection panel's digits.
        button->setFixedSize(30, 24);
        button->setAutoDefault(false);
        // Ten per row: tag 23 goes to row 2, column 2.
        numberGridLayout->addWidget(button, (tag - 1) / 10, (tag - 1) % 10);
        numberButtons[std::size_t(tag - 1)] = button;
        connect(button, &QPushButton::clicked, this, [this, button] { runCommand([&] { RzButton1Click(button); }); });
    }
}

DigitButton *TnumPanelForm::numberButton(int n) const
{
    // An n outside 0 to 79, including −1, gives null, and every caller checks for that.
    return n >= 0 && n < int(numberButtons.size()) ? numberButtons[std::size_t(n)] : nullptr;
}

bool TnumPanelForm::isPickable(const DigitButton *button) const
{
    // isEnabledTo counts a disabled button or a disabled container between it and the panel, but
    // not a disabled panel.
    return !button->isHidden() && button->isEnabledTo(this);
}

bool TnumPanelForm::isSelected(const DigitButton *button)
{
    // Only SelectedNumberColor counts as selected; any other colour means not selected.
    return button->fontColor() == SelectedNumberColor;
}

void TnumPanelForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
}

void TnumPanelForm::FormShow()
{
    for (DigitButton *button : numberButtons)
        button->setVisible(button->Tag - 1 <= m_maxNumber);
    // Numbers are pressed in list order, and each press toggles. A repeated number ends up
    // unselected, and one whose button is not pickable is passed over.
    for (const int n : ParseNumberList(PresetText.trimmed()))
        pressNumber(n);
}

void TnumPanelForm::pressNumber(int n)
{
    DigitButton *button = numberButton(n);
    if (button && isPickable(button))
        RzButton1Click(button);
}

void TnumPanelForm::RzButton1Click(DigitButton *sender)
{
    // Toggles between SelectedNumberColor and 0; any other non-zero colour also goes to 0.
    sender->setFontColor(sender->fontColor() != 0 ? 0 : SelectedNumberColor);
    QString text;
    // Rebuilt from scratch each time, so the text matches the buttons. Every caption gets a
    // trailing blank: "0" and "5" give "0 5 ".
    for (const DigitButton *button : numberButtons) {
        if (isSelected(button) && isPickable(button))
            text += button->text() + u' ';
    }
    RzEditSel->setText(text);
}

void TnumPanelForm::RzButton83Click()
{
    // Hidden and disabled buttons are reset too.
    for (DigitButton *button : numberButtons) {
        if (isSelected(button))
            button->setFontColor(0);
    }
    RzEditSel->clear();
}

void TnumPanelForm::RzButton82Click()
{
    std::vector<int> numbers;
    {
        // The dialog's scope ends with this block, before the selection is cleared.
        const ScopedForm<TrandomForm> dialog(randomForm, m_settingsFile, this);
        dialog->setWindowTitle(InputCaption);
        dialog->Label1->setText(InputPrompt);
        dialog->Label2->setText(InputFormat);
        RzRegIniFile.setFileName(m_settingsFile);
        dialog->Edit1->setText(RzRegIniFile.readString(QStringLiteral("Select"), QStringLiteral("SelectNumbers"), {}));
        dialog->exec();
        if (!dialog->Result)
            return;
        // A list that cannot be read ends the command before anything is cleared.
        numbers = ParseNumberList(dialog->Edit1->text().trimmed());
    }
    // The selection is cleared only after the list has been read.
    RzButton83Click();
    for (const int n : numbers)
        pressNumber(n);

    // The typed form replaces the captions, repeats and all; a number whose
    // button the opener disabled stays out, as it does from the captions.
    QStringList typed;
    for (const int n : numbers) {
        const DigitButton *button = numberButton(n);
        // Example: with maxNumber 49, a typed "5 7 7 52" shows "05 07 07"; 52 is above the highest
        // number.
        if (n <= m_maxNumber && (!button || button->isEnabledTo(this)))
            typed.append(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    }
    RzEditSel->setText(typed.join(u' '));
}

void TnumPanelForm::RzButton81Click()
{
    int count = 0;
    {
        // The design caption "Random" makes the dialog accept only an integer.
        const ScopedForm<TrandomForm> dialog(randomForm, m_settingsFile, this);
        RzRegIniFile.setFileName(m_settingsFile);
        dialog->Edit1->setText(RzRegIniFile.readString(QStringLiteral("Ramdom"), QStringLiteral("RamdomNumbers"), {}));
        dialog->exec();
        if (!dialog->Result)
            return;
        // The count comes from the dialog's text through StrToInt, after the dialog accepted it.
        count = StrToInt(dialog->Edit1->text().trimmed());
    }
    RzButton83Click();

    // A count above the pickable buttons stops once all of them are selected.
    std::vector<bool> available(numberButtons.size());
    for (std::size_t n = 0; n < numberButtons.size(); ++n)
        available[n] = isPickable(numberButtons[n]);
    for (const int n : randomDistinct(count, m_maxNumber, available))
        pressNumber(n);
}

void TnumPanelForm::BitBtnOkClick()
{
    // Other modes only close the panel. m_callerEdit becomes null if the opener's edit has been
    // destroyed, and then nothing is written.
    if ((CallerMode == 1 || CallerMode == 2) && m_callerEdit)
        m_callerEdit->setText(RzEditSel->text());
    accept();
}

void TnumPanelForm::BitBtnCnacelClick()
{
    reject();
}
