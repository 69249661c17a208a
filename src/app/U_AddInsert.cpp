/*
 * Builds the input dialog for one drawing and dates it today each time the program shows it. It
 * reports how it closed through Result: Ok, or Return in the edit, accepts only with a non-empty
 * text and sets 1, and the other button sets 0.
 */
#include "U_AddInsert.h"

#include "Command.h"

#include <QDate>
#include <QShowEvent>

TAddInsertForm *AddInsertForm = nullptr;

TAddInsertForm::TAddInsertForm(QWidget *owner)
    : QDialog(owner)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The day is shown in the locale's short date format.
    RzDateTimePicker1->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn2Click(); }); });
    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn3Click(); }); });
    connect(RzEdit1, &QLineEdit::returnPressed, this, [this] { runCommand([this] { RzBitBtn2Click(); }); });
    RzEdit1->setFocus();
}

void TAddInsertForm::setTitle(const QString &title)
{
    setWindowTitle(title);
    RzPageControl1->setTabText(0, title);
}

void TAddInsertForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TAddInsertForm::FormShow()
{
    RzDateTimePicker1->setDate(QDate::currentDate());
}

void TAddInsertForm::RzBitBtn2Click()
{
    // An empty text leaves the dialog open and Result as it was.
    if (RzEdit1->text().isEmpty())
        return;
    Result = 1;
    accept();
}

void TAddInsertForm::RzBitBtn3Click()
{
    Result = 0;
    reject();
}
