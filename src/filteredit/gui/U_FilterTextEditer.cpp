/*
 * Edits a list's lines as one plain text. editListAsText copies the item texts into the memo
 * through ConditionText::editorText and runs the editor modally. Only when Ok has set Result does
 * it replace the items with ConditionText::editorLines of the edited text and refresh the total.
 */
#include "U_FilterTextEditer.h"

#include "Command.h"
#include "ScopedForm.h"
#include "U_ConditionText.h"

#include <QLabel>
#include <QListWidget>

TftexteditForm *ftexteditForm = nullptr;

namespace {

const QSize DesignedSize(400, 380);

} // namespace

TftexteditForm::TftexteditForm(QWidget *owner)
    : QDialog(owner)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Grown where our fonts need more: a fixed size never cuts the contents off.
    setFixedSize(DesignedSize.expandedTo(minimumSizeHint()));
    // Ok and Close set Result before closing, since the caller reads Result rather than the exec
    // value.
    connect(BitBtnOk, &QPushButton::clicked, this, [this] { runCommand([this] { BitBtnOkClick(); }); });
    connect(BitBtnCnacel, &QPushButton::clicked, this, [this] { runCommand([this] { BitBtnCnacelClick(); }); });
    textMemo->setFocus();
}

void TftexteditForm::BitBtnOkClick()
{
    Result = true;
    accept();
}

void TftexteditForm::BitBtnCnacelClick()
{
    Result = false;
    reject();
}

bool editListAsText(QWidget *owner, QListWidget *list, QLabel *totalLabel)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines.append(list->item(row)->text());

    ScopedForm<TftexteditForm> form(ftexteditForm, owner);
    form->textMemo->setPlainText(ConditionText::editorText(lines));
    form->exec();
    // Close, the close box or Escape leave Result false, so the list and the label stay untouched.
    if (!form->Result)
        return false;
    // The old items go first; the edited lines then stand alone.
    list->clear();
    // toPlainText turns the separators that Shift+Enter types into line feeds too.
    list->addItems(ConditionText::editorLines(form->textMemo->toPlainText()));
    if (totalLabel)
        totalLabel->setText(QStringLiteral("Total: ") + QString::number(list->count()));
    return true;
}
