/*
 * Wires the bonus numbers dialog: a count box of 1 to 10, Ok and Close buttons, and handlers that
 * read the candidate list, check it on Ok, write the input to the settings file on every close
 * and, after Ok, rewrite the pool. candidates() and count() read the widgets afresh on each call,
 * so Ok, the build and AddBonusNumbers each see the input as it stands at that moment. The
 * combination path passes its result through g_vBonusCombinations, which BuildBonusCombinations
 * fills just before AddBonusCombinations reads it.
 */
#include "U_AddBonus.h"

#include "Command.h"
#include "Convert.h"
#include "ReadableText.h"
#include "U_BonusNumbers.h"
#include "generalunit.h"

#include <QShowEvent>

TbounsForm *bounsForm = nullptr;
std::vector<std::vector<int>> g_vBonusCombinations;

namespace {

const QString Section = QStringLiteral("AddBouns");

} // namespace

TbounsForm::TbounsForm(const QString &settingsFile, QWidget *owner)
    : QDialog(owner)
    , RzRegIniFile(settingsFile)
{
    setupUi(this);
    keepTextsReadable(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The box lists 1 to 10 in order, so item index i holds count i + 1; FormClose stores that
    // index, not the count.
    for (int count = 1; count <= 10; ++count)
        RzComboBox1->addItem(QString::number(count));
    RzComboBox1->setCurrentIndex(0);
    // Fixed at the larger of the layout's preferred size and the current size, so the dialog
    // cannot be resized.
    setFixedSize(sizeHint().expandedTo(size()));
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn3Click(); }); });
}

void TbounsForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    RzComboBox1->setFocus();
}

std::vector<int> TbounsForm::candidates() const
{
    return ParseNumberList(RzEdit1->text().trimmed());
}

int TbounsForm::count() const
{
    return StrToInt(RzComboBox1->currentText());
}

void TbounsForm::RzBitBtn1Click()
{
    // Compared with the chosen count: two candidates with count 3 return here without closing the
    // dialog.
    const std::vector<int> numbers = candidates();
    // Too few candidates: nothing is said, the user corrects the input or closes.
    if (count() > int(numbers.size()))
        return;
    OkFlag = true;
    accept();
}

void TbounsForm::RzBitBtn3Click()
{
    reject();
}

void TbounsForm::done(int result)
{
    // Ok, Close and the window's close button all end in done, so the input is saved whichever way
    // the dialog closes, before the base class closes it.
    runCommand([this] { FormClose(); });
    QDialog::done(result);
}

void TbounsForm::FormClose()
{
    // An empty settings file name means nothing is remembered.
    if (RzRegIniFile.fileName().isEmpty())
        return;
    RzRegIniFile.writeInteger(Section, QStringLiteral("Count"), RzComboBox1->currentIndex());
    RzRegIniFile.writeString(Section, QStringLiteral("Bumbers"), RzEdit1->text());
    RzRegIniFile.writeInteger(Section, QStringLiteral("RandomChecked"), RzCheckBox1->isChecked() ? 1 : 0);
}

void TbounsForm::BuildBonusCombinations()
{
    g_vBonusCombinations.clear();
    g_vBonusCombinations = BonusCombinations(candidates(), count());
}

void TbounsForm::AddBonusNumbers(const QString &ticketsFile)
{
    const std::vector<int> numbers = candidates();
    // The random path leaves g_vBonusCombinations as the last build left it.
    if (RzCheckBox1->isChecked()) {
        AddRandomBonusNumbers(ticketsFile, numbers, count());
        return;
    }
    // Counted before anything is built: a request too large is refused whole.
    RequireBonusCombinationsFit(ticketsFile, qsizetype(numbers.size()), count());
    BuildBonusCombinations();
    AddBonusCombinations(ticketsFile, g_vBonusCombinations);
}
