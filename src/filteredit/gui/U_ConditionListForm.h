// What the two condition list dialogs of the complex filters share: the
// list of condition lines with its total, the rule switch and the rule text,
// the position list preset from the row, Sel All and Clear, Delete, Del All
// and Edit, Save and Load of ".Ffl" files, the number panel, the video
// tutorial, and Ok, which stores the lines and the rule in the row's memo.
// Add, Replace and the double click are shared too; each dialog builds and
// reads back its own kind of line.
#pragma once

#include "Command.h"
#include "FileDialog.h"
#include "U_AssistantRequest.h"

#include <QAbstractButton>
#include <QDialog>

#include <vector>

class DataQuery;
class PositionCheckList;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class ConditionListForm : public QDialog
{
    Q_OBJECT
public:
    // What the opener hands over: the query and its row the dialog edits, the
    // lottery's drawn and bonus positions and highest number, the lottery's
    // settings file (the number panel keeps its last inputs there), and the
    // video tutorial's address.
    DataQuery *filters = nullptr;
    int row = -1;
    int positions = 4;
    int bonusCount = 0;
    int maxNumber = 9;
    QString settingsFile;
    QString videoTutorialUrl;
    // Opens the filter assistant; without it the Assistant button is disabled.
    AssistantOpener openAssistant;

    FileDialog expSaveDialog {FileDialog::Mode::Save, this};
    FileDialog impOpenDialog {FileDialog::Mode::Open, this};

    // The row's memo as the opener loads it before showing the dialog: its
    // lines into the list, its digit into the rule switch, the rest into the
    // rule text. An empty memo loads nothing. Throws EConvertError, having
    // changed nothing, when the rule part has no digit.
    void loadMemo(const QString &memo);

    void addBitBtnClick();
    void repBitBtnClick(); // nothing with no line selected
    void conListBoxDblClick(); // nothing with no line selected
    void selallBitBtnClick();
    void clearBitBtnClick();
    void delBitBtnClick();
    void delallBitBtnClick();
    void editBitBtnClick();
    void CheckRightClick();
    void saveBitBtnClick();
    void loadBitBtnClick();
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void RzBitBtn2Click(); // Watch Video Tutorial

protected:
    explicit ConditionListForm(QWidget *owner);

    // The controls of the dialog's form that the shared behaviour works on.
    struct Controls
    {
        PositionCheckList *seposCheckList;
        QListWidget *conListBox;
        QLabel *totalLabel;
        QCheckBox *CheckRight;
        QComboBox *ComboRight;
        QLineEdit *fconditionEdit;
        QPushButton *addBitBtn, *repBitBtn, *selallBitBtn, *clearBitBtn, *delBitBtn, *delallBitBtn, *editBitBtn;
        QPushButton *saveBitBtn, *loadBitBtn, *BitBtnOk, *BitBtnCnacel, *RzBitBtn2;
    };
    // Called by the dialog once its form is set up: binds the shared handlers.
    void bindControls(const Controls &controls);
    // The same for a form of the shared control names, with its own number
    // panel and assistant handlers.
    template<typename Form> void bindForm(Form *form)
    {
        bindControls({form->seposCheckList, form->conListBox, form->totalLabel, form->CheckRight, form->ComboRight,
                      form->fconditionEdit, form->addBitBtn, form->repBitBtn, form->selallBitBtn, form->clearBitBtn,
                      form->delBitBtn, form->delallBitBtn, form->editBitBtn, form->saveBitBtn, form->loadBitBtn,
                      form->BitBtnOk, form->BitBtnCnacel, form->RzBitBtn2});
        bindClick(form->senumberRzBitBtn, &Form::senumberRzBitBtnClick);
        m_assistantButton = form->assitBtn;
        bindClick(form->assitBtn, &Form::assitBtnClick);
    }
    // Runs a handler of the dialog on every click of the button.
    template<typename Form> void bindClick(QAbstractButton *button, void (Form::*handler)())
    {
        auto *form = static_cast<Form *>(this);
        connect(button, &QAbstractButton::clicked, form,
                [form, handler] { runCommand([form, handler] { (form->*handler)(); }); });
    }

    // The position list from the row's IncludePos, the total and the rule
    // text as it shows. An IncludePos that cannot be read is reported after
    // the rest is shown, its positions left unticked.
    virtual void FormShow();
    void showEvent(QShowEvent *event) override;

    // The line of the entry controls, for Add and Replace.
    virtual QString conditionLine() const = 0;
    // What Add asks for beyond the condition; false after its message.
    virtual bool entryGiven() { return true; }
    // The line back into the entry controls; throws, having changed
    // nothing, when its positions cannot be read.
    virtual void readBack(const QString &line) = 0;

    // The selected line, or -1 when there is none.
    int selectedLine() const;
    void setTotal();
    // The ticked positions in list order.
    std::vector<int> tickedPositions() const;
    // Unticks every position, then ticks those named (others passed over).
    void setTickedPositions(const std::vector<int> &positions);
    // The filter assistant on the row's kind, over this dialog, with the
    // positions as they stand and the entry being built.
    void openAssistantOn(const AssistantDialogEntry &entry);
    // The number panel over the numbers edit; callerMode tells it which
    // dialog it serves, disabledNumber (-1: none) a number it must not offer.
    void openNumberPanel(QLineEdit *numbers, int callerMode, int disabledNumber = -1);

private:
    // "[Condition] can't empty!" when the condition edit is shown and empty,
    // with the focus put there; false then.
    bool conditionGiven();

    Controls m_controls {};
    QAbstractButton *m_assistantButton = nullptr;
};

// The face of every button of the condition dialogs.
QString conditionDialogButtonFace();
