// Choosing a printer in the system's print dialog as a user does: the file
// output "Print to File (PDF)" with a file name, then the dialog's Print
// button. The dialog's own widgets are driven, so what it hands to the
// printer is what a user's choice hands to it.
#pragma once

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>

// False when the dialog offers no file output.
inline bool choosePdfFile(QPrintDialog *dialog, const QString &pdfFile)
{
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    if (!printers || !fileName || !buttons)
        return false;
    const int pdf = printers->findText(QStringLiteral("Print to File (PDF)"));
    if (pdf < 0)
        return false;
    printers->setCurrentIndex(pdf);
    fileName->setText(pdfFile);
    QPushButton *print = buttons->button(QDialogButtonBox::Ok);
    if (!print)
        return false;
    QTest::mouseClick(print, Qt::LeftButton);
    return true;
}
