// The "Print to Paper" dialog: its choices with and without "Print_Set.ini",
// the layout file that "Preview" opens and "Print" prints, the printer
// questions, and what closing removes and keeps.

#include "IniFile.h"
#include "MessageBox.h"
#include "PrintDialogChoice.h"
#include "Shell.h"
#include "TestSupport.h"
#include "U_PrintForm.h"
#include "U_TicketPrinter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

class PrintFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MessageBox::setTestMode(true);
        Shell::setRecording(true);
        TicketPrinter::setTestMode(true);
        QDir().mkpath(folder.file(QStringLiteral("Lotto")));
        QDir().mkpath(folder.file(QStringLiteral("Data")));
        // Seven tickets, the fourth failed.
        folder.write(QStringLiteral("Data/Tickets.Txt"), "1k2k3ktw4k5k6ktw7k8k9ktw0k1k2kyw3k4k5ktw6k7k8ktw9k0k1ktwp");
    }
    void TearDown() override
    {
        TicketPrinter::setTestMode(false);
        Shell::setRecording(false);
        MessageBox::setTestMode(false);
    }

    std::unique_ptr<TprintForm> shown()
    {
        auto dialog = std::make_unique<TprintForm>(folder.path(), folder.file(QStringLiteral("Lotto/")),
                                                   folder.file(QStringLiteral("Data/Tickets.Txt")));
        dialog->show();
        return dialog;
    }

    QString layout() const { return folder.file(QStringLiteral("Lotto/Tickets_Print.Txt")); }
    QStringList lotteryFiles() const { return QDir(folder.file(QStringLiteral("Lotto"))).entryList(QDir::Files); }
    QStringList settingsLines() const
    {
        return QString::fromUtf8(folder.read(QStringLiteral("Print_Set.ini"))).split(QStringLiteral("\r\n"));
    }

    TempFolder folder;
};

TEST_F(PrintFormTest, AFirstOpeningShowsTheDesignAndNeedsAColumnChoice)
{
    auto dialog = shown();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Print to Paper"));
    EXPECT_EQ(dialog->size(), QSize(313, 236));
    EXPECT_EQ(dialog->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(dialog->ComboBox1->count(), 16);
    EXPECT_EQ(dialog->ComboBox2->currentText(), QStringLiteral("5"));
    EXPECT_EQ(dialog->ComboBox2->count(), 20);
    EXPECT_TRUE(dialog->ComboBox2->isEnabled());
    for (const QCheckBox *box : {dialog->CheckBox1, dialog->CheckBox4, dialog->CheckBox3})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();

    // Without a column the build stops at the conversion and opens nothing.
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].kind, MessageBox::Kind::Exception);
    EXPECT_EQ(MessageBox::shown()[0].text, QStringLiteral("'' is not a valid integer value."));
    EXPECT_TRUE(Shell::recorded().isEmpty());
    EXPECT_TRUE(lotteryFiles().isEmpty());

    // "Lines:" alone decides whether the lines box can be used.
    QTest::mouseClick(dialog->CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(dialog->ComboBox2->isEnabled());
    QTest::mouseClick(dialog->CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(dialog->ComboBox2->isEnabled());

    // Closing without printing keeps the choices, no column as -1.
    dialog->RzEdit1->setText(QStringLiteral("Week 12"));
    QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(settingsLines(),
              (QStringList {"[Print_Set]", "ComboBox1=-1", "ComboBox2=4", "RzEdit1=Week 12", "CheckBox1=1",
                            "CheckBox4=1", "CheckBox3=1", ""}));

    // The next opening shows the same choices.
    auto again = shown();
    EXPECT_EQ(again->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(again->ComboBox2->currentIndex(), 4);
    EXPECT_EQ(again->RzEdit1->text(), QStringLiteral("Week 12"));
    EXPECT_TRUE(again->CheckBox3->isChecked());
}

TEST_F(PrintFormTest, TheSettingsFileSuppliesItsOwnDefaults)
{
    const struct
    {
        QByteArray ini;
        int columns;
        int lines;
        bool checked;
    } cases[] = {
        {"[Print_Set]\r\nComboBox1=2\r\nComboBox2=0\r\nRzEdit1=Mine\r\nCheckBox1=1\r\nCheckBox4=0\r\nCheckBox3=7\r\n",
         2, 0, true},
        // Keys missing: the first column, 5 lines, every box clear.
        {"[Other]\r\nKey=1\r\n", 0, 4, false},
        // An index outside a list leaves that list without a choice.
        {"[Print_Set]\r\nComboBox1=16\r\nComboBox2=-3\r\n", -1, -1, false},
    };
    for (const auto &c : cases) {
        folder.write(QStringLiteral("Print_Set.ini"), c.ini);
        auto dialog = shown();
        EXPECT_EQ(dialog->ComboBox1->currentIndex(), c.columns) << c.ini.toStdString();
        EXPECT_EQ(dialog->ComboBox2->currentIndex(), c.lines) << c.ini.toStdString();
        EXPECT_EQ(dialog->CheckBox1->isChecked(), c.checked);
        EXPECT_EQ(dialog->ComboBox2->isEnabled(), c.checked);
        EXPECT_FALSE(dialog->CheckBox4->isChecked());
        dialog->close();
        EXPECT_EQ(IniFile(folder.file(QStringLiteral("Print_Set.ini")))
                      .readInteger(QStringLiteral("Print_Set"), QStringLiteral("ComboBox1"), 99),
                  c.columns);
    }
}

TEST_F(PrintFormTest, PreviewOpensTheLayoutWhichOutlivesTheDialog)
{
    folder.write(QStringLiteral("Print_Set.ini"),
                 "[Print_Set]\r\nComboBox1=2\r\nComboBox2=0\r\nCheckBox1=1\r\nCheckBox4=1\r\nRzEdit1=Mine\r\n");
    auto dialog = shown();
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    EXPECT_TRUE(MessageBox::shown().isEmpty());
    ASSERT_EQ(Shell::recorded().size(), 1);
    EXPECT_EQ(Shell::recorded()[0].kind, Shell::Kind::File);
    EXPECT_EQ(Shell::recorded()[0].target, layout());
    const QString cell = QStringLiteral("%1. %2   ");
    EXPECT_EQ(QString::fromUtf8(folder.read(QStringLiteral("Lotto/Tickets_Print.Txt"))),
              QStringLiteral("\r\n           Mine\r\n\r\n\r\n") + cell.arg(1, 5).arg("1 2 3")
                  + cell.arg(2, 5).arg("4 5 6") + cell.arg(3, 5).arg("7 8 9") + "\r\n\r\n" + cell.arg(4, 5).arg("0 1 2")
                  + cell.arg(5, 5).arg("3 4 5") + cell.arg(6, 5).arg("6 7 8") + "\r\n\r\n" + cell.arg(7, 5).arg("9 0 1")
                  + "\r\n\r\n");

    // The viewer may read the file after the dialog has gone.
    dialog->close();
    EXPECT_EQ(lotteryFiles(), QStringList {QStringLiteral("Tickets_Print.Txt")});
}

TEST_F(PrintFormTest, PrintNeedsAPrinterAndPrintsTheLayoutOnIt)
{
    folder.write(QStringLiteral("Print_Set.ini"), "[Print_Set]\r\nComboBox1=3\r\nCheckBox3=1\r\n");
    auto dialog = shown();
    TicketPrinter::setTestMode(true, QString());
    QTest::mouseClick(dialog->RzBitBtn2, Qt::LeftButton);
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].text, QStringLiteral("Please install the printer!"));
    EXPECT_EQ(MessageBox::shown()[0].caption, QStringLiteral("Error!"));
    EXPECT_EQ(MessageBox::shown()[0].flags, unsigned(MessageBox::Ok | MessageBox::IconStop));
    EXPECT_EQ(MessageBox::shown()[0].owner, dialog.get());
    EXPECT_TRUE(lotteryFiles().isEmpty());

    const QString pdf = folder.file(QStringLiteral("printed.pdf"));
    TicketPrinter::setTestMode(true, pdf);
    MessageBox::clearShown();
    QTest::mouseClick(dialog->RzBitBtn2, Qt::LeftButton);
    EXPECT_TRUE(MessageBox::shown().isEmpty());
    EXPECT_TRUE(folder.read(QStringLiteral("printed.pdf")).startsWith("%PDF"));
    const QString text = QString::fromUtf8(folder.read(QStringLiteral("Lotto/Tickets_Print.Txt")));
    EXPECT_TRUE(text.startsWith(QString(24, u' ') + QStringLiteral("Print datetime\uFF1A"))) << text.toStdString();
    EXPECT_TRUE(Shell::recorded().isEmpty());

    // Printed, not previewed: the layout goes with the dialog.
    dialog->close();
    EXPECT_TRUE(lotteryFiles().isEmpty());
}

TEST_F(PrintFormTest, TheDateLineHoldsTheShortDateAndTheLongTimeWithoutAZone)
{
    // A desktop in the United States: "M/d/yy" and "h:mm:ss AP", which Qt's
    // long time format would follow with the zone.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    folder.write(QStringLiteral("Print_Set.ini"), "[Print_Set]\r\nComboBox1=0\r\nCheckBox3=1\r\n");
    auto dialog = shown();
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    QLocale::setDefault(previous);
    const QString text = QString::fromUtf8(folder.read(QStringLiteral("Lotto/Tickets_Print.Txt")));
    const QString line = text.left(text.indexOf(QStringLiteral("\r\n")));
    static const QRegularExpression shape(
        QStringLiteral("^ {24}Print datetime\uFF1A\\d{1,2}/\\d{1,2}/\\d\\d \\d{1,2}:\\d\\d:\\d\\d [AP]M$"));
    EXPECT_TRUE(shape.match(line).hasMatch()) << line.toStdString();
}

// Runs the click while answer handles the print dialog it opens; false when none opened.
bool inPrintDialog(QWidget *button, const std::function<void(QPrintDialog *)> &answer)
{
    bool asked = false;
    // A timer of this call: when no dialog opens, it must not fire later.
    QTimer handler;
    handler.setSingleShot(true);
    QObject::connect(&handler, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            asked = true;
            answer(dialog);
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    handler.start(0);
    QTest::mouseClick(button, Qt::LeftButton);
    return asked;
}

QString pdfText(const QString &pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Blanks as the PDF reader guesses them: compared in single blanks.
    return text.waitForFinished(30000) ? QString::fromUtf8(text.readAllStandardOutput()).simplified() : QString();
}

// Print goes to the printer chosen in "Select Printer", here the file output
// of the system's dialog, even on a machine without any printer installed.
TEST_F(PrintFormTest, PrintGoesToThePrinterChosenInSelectPrinter)
{
    folder.write(QStringLiteral("Print_Set.ini"), "[Print_Set]\r\nComboBox1=2\r\n");
    TicketPrinter::setTestMode(true, QString());
    auto dialog = shown();

    // Cancelled: nothing chosen, and without a printer Print still asks for one.
    EXPECT_TRUE(inPrintDialog(dialog->RzBitBtn3, [](QPrintDialog *print) { print->reject(); }));
    EXPECT_EQ(dialog->chosenPrinter(), nullptr);
    QTest::mouseClick(dialog->RzBitBtn2, Qt::LeftButton);
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].text, QStringLiteral("Please install the printer!"));
    MessageBox::clearShown();

    const QString pdf = folder.file(QStringLiteral("chosen.pdf"));
    EXPECT_TRUE(inPrintDialog(dialog->RzBitBtn3, [&](QPrintDialog *print) { EXPECT_TRUE(choosePdfFile(print, pdf)); }));
    ASSERT_NE(dialog->chosenPrinter(), nullptr);
    QTest::mouseClick(dialog->RzBitBtn2, Qt::LeftButton);
    EXPECT_TRUE(MessageBox::shown().isEmpty());
    ASSERT_TRUE(folder.read(QStringLiteral("chosen.pdf")).startsWith("%PDF"));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("1. 1 2 3 2. 4 5 6 3. 7 8 9 4. 0 1 2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("7. 9 0 1"))) << text.toStdString();

    // A second visit cancelled keeps the choice.
    QFile::remove(pdf);
    EXPECT_TRUE(inPrintDialog(dialog->RzBitBtn3, [](QPrintDialog *print) { print->reject(); }));
    QTest::mouseClick(dialog->RzBitBtn2, Qt::LeftButton);
    EXPECT_TRUE(MessageBox::shown().isEmpty());
    EXPECT_TRUE(QFile::exists(pdf));
}

// Preview on a desktop that has no program for text files says so.
TEST_F(PrintFormTest, APreviewTheDesktopCannotOpenIsSaid)
{
    folder.write(QStringLiteral("Print_Set.ini"), "[Print_Set]\r\nComboBox1=0\r\n");
    Shell::setDesktopCanOpen(false);
    auto dialog = shown();
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].text,
              QStringLiteral("This desktop has no program to open \"%1\".").arg(QFileInfo(layout()).absoluteFilePath()));
    EXPECT_EQ(MessageBox::shown()[0].owner, dialog.get());
}

TEST_F(PrintFormTest, AnUnreadablePoolIsSaidAndNothingIsOpened)
{
    folder.write(QStringLiteral("Print_Set.ini"), "[Print_Set]\r\nComboBox1=0\r\n");
    folder.write(QStringLiteral("Data/Tickets.Txt"), QByteArray());
    auto dialog = shown();
    QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].text, QStringLiteral("Read File Error!"));
    EXPECT_TRUE(Shell::recorded().isEmpty());
    EXPECT_TRUE(lotteryFiles().isEmpty());
}

} // namespace
