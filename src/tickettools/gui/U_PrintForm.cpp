/*
 * Runs the print dialog: a show the program asks for restores the boxes from the program folder's
 * settings file when it exists, and Preview and Print both rebuild the layout file from the pool
 * and the current boxes before using it. Print reads the built file back as lines and sends them
 * to the printer chosen in this dialog, else to the default one, and refuses with a message when
 * neither is there. Closing saves the boxes and removes the layout file unless it was previewed
 * during this opening.
 */
#include "U_PrintForm.h"

#include "Command.h"
#include "Convert.h"
#include "Exception.h"
#include "FileUtil.h"
#include "MessageBox.h"
#include "Shell.h"
#include "U_PrintLayout.h"
#include "U_TicketPrinter.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QShowEvent>

TprintForm *printForm = nullptr;

namespace {

const QSize DesignedSize(313, 236);
const QString Section = QStringLiteral("Print_Set");
const QString NoPrinter = QStringLiteral("Please install the printer!");
const QString NoPrinterCaption = QStringLiteral("Error!");
const QString NoLotteryFolder = QStringLiteral("The tickets cannot be laid out: the lottery has no folder.");

// The item index, or -1 (no item) for an index outside the list.
void selectIndex(QComboBox *box, int index)
{
    // A stored index 7 for a box of 5 items leaves no item chosen, which BuildPrintFile then
    // refuses with the conversion error.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// The current date and time as the program writes them: the short date, a
// blank and the long time, without a time zone.
QString nowText()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    return locale.toString(now.date(), QLocale::ShortFormat) + u' ' + longTimeText(now.time(), locale);
}

} // namespace

TprintForm::TprintForm(const QString &programFolder, const QString &lotteryFolder, const QString &ticketsFile,
                       QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_programFolder(programFolder)
    , m_lotteryFolder(lotteryFolder)
    , m_ticketsFile(ticketsFile)
{
    setupUi(this);
    setFixedSize(DesignedSize);
    const auto bind = [this](QAbstractButton *button, void (TprintForm::*handler)()) {
        // handler is captured by value, so each button keeps its own member pointer.
        connect(button, &QAbstractButton::clicked, this, [this, handler] { runCommand([&] { (this->*handler)(); }); });
    };
    bind(CheckBox1, &TprintForm::CheckBox1Click);
    bind(RzBitBtn3, &TprintForm::RzBitBtn3Click);
    bind(RzBitBtn1, &TprintForm::RzBitBtn1Click);
    bind(RzBitBtn2, &TprintForm::RzBitBtn2Click);
    bind(BitBtnOk, &TprintForm::BitBtnOkClick);
}

TprintForm::~TprintForm() = default;

QString TprintForm::settingsFile() const
{
    return m_programFolder + QStringLiteral("Print_Set.ini");
}

QString TprintForm::layoutFile() const
{
    return m_lotteryFolder + QStringLiteral("Tickets_Print.Txt");
}

void TprintForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
}

void TprintForm::FormShow()
{
    // Without the file the boxes keep their state as designed.
    if (QFile::exists(settingsFile())) {
        RzRegIniFile.setFileName(settingsFile());
        selectIndex(ComboBox1, RzRegIniFile.readInteger(Section, QStringLiteral("ComboBox1"), 0));
        // When the key is missing, ComboBox1 falls back to index 0 and ComboBox2 to index 4.
        selectIndex(ComboBox2, RzRegIniFile.readInteger(Section, QStringLiteral("ComboBox2"), 4));
        RzEdit1->setText(RzRegIniFile.readString(Section, QStringLiteral("RzEdit1"), QString()));
        CheckBox1->setChecked(RzRegIniFile.readBool(Section, QStringLiteral("CheckBox1"), false));
        CheckBox4->setChecked(RzRegIniFile.readBool(Section, QStringLiteral("CheckBox4"), false));
        CheckBox3->setChecked(RzRegIniFile.readBool(Section, QStringLiteral("CheckBox3"), false));
    }
    // Set after loading so the stored state of CheckBox1 decides whether ComboBox2 can be changed.
    ComboBox2->setEnabled(CheckBox1->isChecked());
}

void TprintForm::CheckBox1Click()
{
    ComboBox2->setEnabled(CheckBox1->isChecked());
}

void TprintForm::RzBitBtn3Click()
{
    // The choice holds for Print until this dialog closes. The print dialog
    // changes its printer only when accepted, so a cancel keeps an earlier choice.
    const bool hadChoice = m_chosenPrinter != nullptr;
    if (!hadChoice)
        m_chosenPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(m_chosenPrinter.get(), this);
    // Rejected after a fresh printer was made: the printer is dropped, so Print falls back to the
    // default one.
    if (dialog.exec() != QDialog::Accepted && !hadChoice)
        m_chosenPrinter.reset();
}

void TprintForm::RzBitBtn1Click()
{
    BuildPrintFile();
    // Marks the file to be kept: FormClose leaves it for the viewer.
    m_previewed = true;
    Shell::openFile(layoutFile(), this);
}

void TprintForm::RzBitBtn2Click()
{
    // A chosen printer is used even when no default printer is installed.
    if (!m_chosenPrinter && !TicketPrinter::isInstalled()) {
        MessageBox::show(this, NoPrinter, NoPrinterCaption, MessageBox::Ok | MessageBox::IconStop);
        return;
    }
    BuildPrintFile();
    // The read is reported through the flag, turned here into an exception so nothing is printed.
    bool read = false;
    const QStringList lines = FileUtil::loadLines(layoutFile(), &read);
    if (!read)
        throw Exception(QStringLiteral("Cannot read ") + layoutFile());
    if (m_chosenPrinter)
        TicketPrinter::printOnPrinter(*m_chosenPrinter, lines, QStringLiteral("Tickets_Print.Txt"));
    else
        TicketPrinter::printOnDefaultPrinter(lines, QStringLiteral("Tickets_Print.Txt"));
}

void TprintForm::BuildPrintFile()
{
    // An empty folder would put the files wherever the program was started.
    if (m_lotteryFolder.isEmpty())
        throw Exception(NoLotteryFolder);
    PrintLayoutOptions options;
    options.printTitle = CheckBox4->isChecked();
    options.title = RzEdit1->text();
    options.printDate = CheckBox3->isChecked();
    options.dateTime = nowText();
    options.blankLines = CheckBox1->isChecked();
    const PrintLayoutTickets tickets(m_ticketsFile, layoutFile());
    // Both boxes are read whether "Lines:" is checked or not; one without a
    // choice stops the build with the conversion error.
    options.columns = StrToInt(ComboBox1->currentText());
    options.linesPerBlock = StrToInt(ComboBox2->currentText());
    // Nothing is written until both counts above have converted.
    tickets.write(options);
}

void TprintForm::BitBtnOkClick()
{
    close();
}

void TprintForm::done(int result)
{
    // Ok, the close button and Escape all end in done, so the boxes are saved on every close.
    runCommand([this] { FormClose(); });
    QDialog::done(result);
}

void TprintForm::FormClose()
{
    // Removed only when not previewed, and never with an empty folder, where the name would point
    // into the working folder.
    if (!m_previewed && !m_lotteryFolder.isEmpty())
        QFile::remove(layoutFile());
    // Set again here because FormShow sets it only when the file already exists; the first close
    // creates it.
    RzRegIniFile.setFileName(settingsFile());
    RzRegIniFile.writeInteger(Section, QStringLiteral("ComboBox1"), ComboBox1->currentIndex());
    RzRegIniFile.writeInteger(Section, QStringLiteral("ComboBox2"), ComboBox2->currentIndex());
    RzRegIniFile.writeString(Section, QStringLiteral("RzEdit1"), RzEdit1->text());
    RzRegIniFile.writeBool(Section, QStringLiteral("CheckBox1"), CheckBox1->isChecked());
    RzRegIniFile.writeBool(Section, QStringLiteral("CheckBox4"), CheckBox4->isChecked());
    RzRegIniFile.writeBool(Section, QStringLiteral("CheckBox3"), CheckBox3->isChecked());
}
