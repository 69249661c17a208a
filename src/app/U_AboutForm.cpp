/*
 * Fills the about window with the main window's program name, web address and mail address when
 * the program shows it, and opens an address when its label is clicked; the show and every click
 * handler run through runCommand.
 */
#include "U_AboutForm.h"

#include "Command.h"
#include "ReadableText.h"
#include "Shell.h"
#include "U_Main.h"

TaboutForm *aboutForm = nullptr;

TaboutForm::TaboutForm(QWidget *owner)
    : QDialog(owner)
{
    setupUi(this);
    keepTextsReadable(this);
    BitBtnOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    connect(Label5, &LinkLabel::clicked, this, [this] { runCommand([this] { Label5Click(); }); });
    connect(Label7, &LinkLabel::clicked, this, [this] { runCommand([this] { Label7Click(); }); });
    connect(BitBtnOk, &QPushButton::clicked, this, [this] { runCommand([this] { BitBtnOkClick(); }); });
}

void TaboutForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for fills the labels; a spontaneous one from the window system
    // does not.
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
}

void TaboutForm::FormShow()
{
    // Without the main window the labels keep the texts the form was built with.
    if (!frmMaim)
        return;
    Label4->setText(frmMaim->ProgramName);
    Label5->setText(frmMaim->Websiteurl);
    Label7->setText(frmMaim->Mailtourl);
}

void TaboutForm::Label5Click()
{
    Shell::openAddress(Label5->text(), this);
}

void TaboutForm::Label7Click()
{
    // The label shows the bare address; the mailto: scheme is added only when it is opened.
    Shell::openAddress(QStringLiteral("mailto:") + Label7->text(), this);
}

void TaboutForm::BitBtnOkClick()
{
    close();
}
