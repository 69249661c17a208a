/*
 * Sets up the frequency dialog with readable texts and no help button; its one button closes it.
 */
#include "U_NumbersFrequency.h"

#include "ReadableText.h"

TfrequencyForm *frequencyForm = nullptr;

TfrequencyForm::TfrequencyForm(QWidget *owner)
    : QDialog(owner)
{
    setupUi(this);
    keepTextsReadable(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TfrequencyForm::RzBitBtn3Click);
}

void TfrequencyForm::RzBitBtn3Click()
{
    close();
}
