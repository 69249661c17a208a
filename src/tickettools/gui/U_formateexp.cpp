/*
 * Dialog that writes the pool to a text file in a layout picked from a list. The save button asks
 * for a file name, then passes the tickets file, the chosen row and the adjusted name to
 * FormatExportTickets.
 */
#include "U_formateexp.h"

#include "Command.h"
#include "U_FormatExport.h"

#include <QShowEvent>

TforexpForm *forexpForm = nullptr;

TforexpForm::TforexpForm(const QString &ticketsFile, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_ticketsFile(ticketsFile)
{
    setupUi(this);
    setFixedSize(290, 194);
    expSaveDialog.setFilter(QStringLiteral("Txt File(*.txt)|*.txt"));
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn2Click(); }); });
    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn3Click(); }); });
}

void TforexpForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
}

void TforexpForm::FormShow()
{
    RzListBox->setFocus();
    // Every opening from code selects the first layout.
    RzListBox->setCurrentRow(0);
}

void TforexpForm::RzBitBtn2Click()
{
    // If the file dialog is cancelled, nothing is written.
    if (!expSaveDialog.execute())
        return;
    // The list row is cast straight to ExportLayout, so the rows must keep the enum's order.
    FormatExportTickets(m_ticketsFile, ExportLayout(RzListBox->currentRow()),
                        formatExportFileName(expSaveDialog.fileName()));
}

void TforexpForm::RzBitBtn3Click()
{
    close();
}
