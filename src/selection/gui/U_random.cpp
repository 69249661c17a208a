/*
 * Runs the one-line input dialog: Ok, Cancel and Enter in the edit each run through runCommand,
 * and Ok accepts only non-empty text. Every way of closing goes through done, which stores the
 * text under the INI section and key that the window title selects.
 */
#include "U_random.h"

#include "Command.h"
#include "Convert.h"
#include "MessageBox.h"

TrandomForm *randomForm = nullptr;

TrandomForm::TrandomForm(const QString &settingsFile, QWidget *owner)
    : QDialog(owner)
    , RzRegIniFile(settingsFile)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(BitBtnOk, &QPushButton::clicked, this, [this] { runCommand([this] { BitBtnOkClick(); }); });
    connect(BitBtnCnacel, &QPushButton::clicked, this, [this] { runCommand([this] { BitBtnCnacelClick(); }); });
    // Enter in the edit is Ok.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { runCommand([this] { BitBtnOkClick(); }); });
    Edit1->setFocus();
}

// The window title selects the pair, so any other caption gives an empty section and nothing is
// stored; the "Ramdom" names are kept as they stand.
std::pair<QString, QString> TrandomForm::settingsKey(const QString &caption)
{
    if (caption == QLatin1String("Random"))
        return {QStringLiteral("Ramdom"), QStringLiteral("RamdomNumbers")};
    if (caption == QLatin1String("Input Numbers"))
        return {QStringLiteral("Select"), QStringLiteral("SelectNumbers")};
    if (caption == QLatin1String("Add a Ticket"))
        return {QStringLiteral("AddSelect"), QStringLiteral("AddNumbers")};
    return {};
}

void TrandomForm::BitBtnOkClick()
{
    if (Edit1->text().isEmpty())
        return;
    // Only the Random mode checks the text; after "Formate error!" the dialog stays open for
    // another try.
    if (windowTitle() == QLatin1String("Random") && !tryStrToInt(Edit1->text())) {
        MessageBox::showMessage(QStringLiteral("Formate error!"));
        return;
    }
    Result = true;
    accept();
}

void TrandomForm::BitBtnCnacelClick()
{
    reject();
}

void TrandomForm::done(int result)
{
    // FormClose runs before QDialog::done on Ok, Cancel and every other close, so the text is
    // stored even when the input is cancelled.
    runCommand([this] { FormClose(); });
    QDialog::done(result);
}

void TrandomForm::FormClose()
{
    // An empty settings file name means nothing is remembered.
    if (RzRegIniFile.fileName().isEmpty())
        return;
    const auto [section, key] = settingsKey(windowTitle());
    if (!section.isEmpty())
        RzRegIniFile.writeString(section, key, Edit1->text());
}
