/*
 * Dialog that adds a lottery to the catalogue. Choosing a group refills the state list; OK checks
 * the trimmed name, refuses a name already in the lottery table, then inserts a row whose drawings
 * file name joins the name, match and from values, and accepts. Cancel rejects and changes
 * nothing.
 */
#include "U_NewLottery.h"

#include "Command.h"
#include "MessageBox.h"
#include "U_DataMod.h"
#include "U_ProgramFiles.h"
#include "U_SelectLottery.h"

TNewLotteryForm *NewLotteryForm = nullptr;

TNewLotteryForm::TNewLotteryForm(QWidget *owner)
    : QDialog(owner)
{
    setupUi(this);
    // The title bar's context help button is removed.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(ComboGroups, &QComboBox::activated, this, [this] { runCommand([this] { ComboGroupsChange(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn2Click(); }); });
    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn3Click(); }); });
    ComboBoxState->setFocus();
}

// The parts are joined with no separator: name "Pick", match "5" and from "39" give "Pick539.dat".
QString TNewLotteryForm::drawingsFileName(const QString &name, const QString &match, const QString &from)
{
    return name + match + from + QStringLiteral(".dat");
}

void TNewLotteryForm::ComboGroupsChange()
{
    Label1->setText(ComboGroups->currentText() == QLatin1String("United States") ? QStringLiteral("Satete:")
                                                                                 : QStringLiteral("Country:"));
    TLotteryForm::fillStates(DataMod->QueLotteryEdit, ComboGroups->currentText(), ComboBoxState);
    // The first state is selected after each refill.
    ComboBoxState->setCurrentIndex(0);
}

void TNewLotteryForm::RzBitBtn2Click()
{
    // The name is kept as checked: blanks around it would make a second
    // lottery of the same name and a folder ending in a blank.
    const QString name = Edit1->text().trimmed();
    const auto refuse = [this](const QString &message) {
        MessageBox::showMessage(message);
        Edit1->setFocus();
    };
    if (name.isEmpty())
        return refuse(QStringLiteral("Lottery Name is empty!"));
    if (!ProgramFiles::isPlainName(name))
        return refuse(QStringLiteral("Lottery Name [") + name
                      + QStringLiteral("] can't be a folder name: it may not hold a slash, a backslash or a "
                                       "control character, nor be \".\" or \"..\"."));

    DataQuery *query = DataMod->QueLotteryEdit;
    query->close();
    // The catalogue compares names without regard to letter case.
    query->setSql(QStringLiteral("select * from lottery where Lottery_Name = :name"));
    query->bindValue(QStringLiteral(":name"), name);
    query->open();
    // Any row found refuses the name and leaves focus on the name field.
    if (!query->isEmpty())
        return refuse(QStringLiteral("Lottery Name already exist!"));

    query->close();
    query->setSql(QStringLiteral("insert into lottery (Groups, Country_State, Lottery_Name, \"From\", Match, Bouns, "
                                 "Lottery_File) values (:group, :state, :name, :from, :match, 0, :file)"));
    query->bindValue(QStringLiteral(":group"), ComboGroups->currentText());
    query->bindValue(QStringLiteral(":state"), ComboBoxState->currentText());
    query->bindValue(QStringLiteral(":name"), name);
    // QString::toInt gives 0 for text that is not a number.
    query->bindValue(QStringLiteral(":from"), RzComboBox2->currentText().toInt());
    query->bindValue(QStringLiteral(":match"), RzComboBox3->currentText().toInt());
    // The file name uses the combos' text as shown, not the integers bound above.
    query->bindValue(QStringLiteral(":file"),
                     drawingsFileName(name, RzComboBox3->currentText(), RzComboBox2->currentText()));
    query->execSql();
    // The dialog is accepted only after the insert has run; an insert that throws skips this.
    accept();
}

void TNewLotteryForm::RzBitBtn3Click()
{
    reject();
}
