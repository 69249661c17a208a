// The text editor of the condition list dialogs ("Text Editer"): all lines of
// a list as one plain text. It checks none of them; editListAsText is the
// "Edit" command that every list dialog runs with it.
#pragma once

#include "ui_U_FilterTextEditer.h"

#include <QDialog>

class QLabel;
class QListWidget;

class TftexteditForm : public QDialog, public Ui::TftexteditForm
{
    Q_OBJECT
public:
    explicit TftexteditForm(QWidget *owner = nullptr);

    bool Result = false; // set by Ok; Close and the close box leave it false

    void BitBtnOkClick();
    void BitBtnCnacelClick();
};

extern TftexteditForm *ftexteditForm;

// Opens the editor, owned by owner, on the list's items, one line each, and
// waits for it. Ok puts the edited lines in place of the items and shows
// their number in totalLabel ("Total: N"; none when null); Close keeps both.
// Returns the editor's result flag.
bool editListAsText(QWidget *owner, QListWidget *list, QLabel *totalLabel);
