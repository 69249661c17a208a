/*
 * Implements what the condition list dialogs share. A derived dialog calls bindControls, directly
 * or through bindForm, once its form is built; that stores the controls and routes each button
 * click, the list's double click and the rule switch through runCommand into the handlers here.
 * Every handler reads m_controls, so no handler may run before bindControls. FormShow builds the
 * position list when the program shows the dialog, and Ok writes the lines and the rule back into
 * the row of filters. Add, Replace and the double click defer to the derived dialog's
 * conditionLine, entryGiven and readBack, so each dialog keeps its own line format.
 */
#include "U_ConditionListForm.h"

#include "Convert.h"
#include "DataQuery.h"
#include "MessageBox.h"
#include "ScopedForm.h"
#include "Shell.h"
#include "U_ConditionText.h"
#include "U_FilterTextEditer.h"
#include "U_NumberPanel.h"
#include "U_PositionList.h"
#include "WinColor.h"
#include "generalunit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace {

// A colour value that fromWinColor turns into the buttons' background in
// conditionDialogButtonFace.
constexpr int ButtonColor = 15791348;

// Set on both file dialogs again before each run, so Save and Load offer ".Ffl" files.
const QString FflFilter = QStringLiteral("Filter file(*.Ffl)|*.Ffl");
const QString ConditionMissing = QStringLiteral("[Condition] can't empty!");
// The run asks only that the condition of a complex filter is not empty; the lines are in the memo.
const QString StoredCondition = QStringLiteral("......");

} // namespace

// As a style sheet on the dialog, the rule reaches every push button among its child widgets. A
// disabled button keeps its background and only greys its text.
QString conditionDialogButtonFace()
{
    return QStringLiteral("QPushButton { background-color: %1; color: navy; } QPushButton:disabled { color: gray; }")
        .arg(fromWinColor(ButtonColor).name());
}

ConditionListForm::ConditionListForm(QWidget *owner)
    : QDialog(owner)
{
    // Removes the title bar's context help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void ConditionListForm::bindControls(const Controls &controls)
{
    m_controls = controls;
    // Applied here, after the form exists, so the rule reaches the form's buttons.
    setStyleSheet(conditionDialogButtonFace());
    bindClick(controls.addBitBtn, &ConditionListForm::addBitBtnClick);
    bindClick(controls.repBitBtn, &ConditionListForm::repBitBtnClick);
    // The double click goes through runCommand like the buttons. conListBoxDblClick itself ignores
    // it when no line is selected.
    connect(controls.conListBox, &QListWidget::doubleClicked, this,
            [this] { runCommand([this] { conListBoxDblClick(); }); });
    bindClick(controls.selallBitBtn, &ConditionListForm::selallBitBtnClick);
    bindClick(controls.clearBitBtn, &ConditionListForm::clearBitBtnClick);
    bindClick(controls.delBitBtn, &ConditionListForm::delBitBtnClick);
    bindClick(controls.delallBitBtn, &ConditionListForm::delallBitBtnClick);
    bindClick(controls.editBitBtn, &ConditionListForm::editBitBtnClick);
    bindClick(controls.saveBitBtn, &ConditionListForm::saveBitBtnClick);
    bindClick(controls.loadBitBtn, &ConditionListForm::loadBitBtnClick);
    bindClick(controls.BitBtnOk, &ConditionListForm::BitBtnOkClick);
    bindClick(controls.BitBtnCnacel, &ConditionListForm::BitBtnCnacelClick);
    bindClick(controls.RzBitBtn2, &ConditionListForm::RzBitBtn2Click);
    // Every change of the tick, also one made by the program; setting the tick it has is none.
    connect(controls.CheckRight, &QCheckBox::toggled, this, [this] { runCommand([this] { CheckRightClick(); }); });
    controls.RzBitBtn2->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
}

void ConditionListForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Skipping them rebuilds the position list only when the program shows the dialog, so
    // the user's ticks survive a restore.
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
}

void ConditionListForm::FormShow()
{
    // Only bindForm sets m_assistantButton. The button is enabled exactly when an opener is set.
    if (m_assistantButton)
        m_assistantButton->setEnabled(bool(openAssistant));
    // With no query the text is empty, so the default ticks apply.
    const QString included = filters ? filters->text(row, QStringLiteral("IncludePos")).trimmed() : QString();
    // An empty list of positions means the drawn ones.
    m_controls.seposCheckList->setPositions(positions + bonusCount, included.isEmpty() ? positions : 0);
    setTotal();
    // The rule text is replaced by what ConditionText::shownRule makes of it.
    m_controls.ComboRight->setCurrentText(ConditionText::shownRule(m_controls.ComboRight->currentText()));
    // Last, so that a list that cannot be read leaves nothing else undone.
    if (!included.isEmpty())
        m_controls.seposCheckList->tickPositions(ParseNumberList(included));
}

void ConditionListForm::openAssistantOn(const AssistantDialogEntry &entry)
{
    // Without an opener nothing is built. filters is then used unchecked, so it must be set
    // whenever openAssistant is.
    if (!openAssistant)
        return;
    AssistantRequest request;
    request.owner = this;
    request.conditionTag = StrToInt(filters->text(row, QStringLiteral("Condition_Tag")));
    request.captionSuffix = QStringLiteral(" - ") + filters->text(row, QStringLiteral("Condition_Caption"));
    // The ticks as they stand, stored or not.
    QList<QPair<QString, bool>> items;
    const PositionCheckList *list = m_controls.seposCheckList;
    for (int i = 0; i < list->count(); ++i)
        items.append({list->item(i)->text(), list->item(i)->checkState() == Qt::Checked});
    request.positions = items;
    request.entry = entry;
    openAssistant(request);
}

void ConditionListForm::loadMemo(const QString &memo)
{
    // Returns before readMemo, so the list and the rule controls keep what they had.
    if (memo.isEmpty())
        return;
    const ConditionText::DialogList read = ConditionText::readMemo(memo);
    // Appends to the lines already in the list. Load replaces them instead.
    m_controls.conListBox->addItems(read.lines);
    // A change of the tick fires toggled, which runs CheckRightClick and enables or disables the
    // rule box to match.
    m_controls.CheckRight->setChecked(read.ruleOn);
    m_controls.ComboRight->setCurrentText(read.rule);
}

void ConditionListForm::selallBitBtnClick()
{
    // Ticks item by item; unlike tickPositions, signals are not blocked.
    for (int i = 0; i < m_controls.seposCheckList->count(); ++i)
        m_controls.seposCheckList->item(i)->setCheckState(Qt::Checked);
}

void ConditionListForm::clearBitBtnClick()
{
    setTickedPositions({});
}

std::vector<int> ConditionListForm::tickedPositions() const
{
    std::vector<int> ticked;
    // Positions are 1-based, and position p is item p − 1. Example: items "1" to "5" with the
    // second and fourth ticked give {2, 4}.
    for (int position = 1; position <= m_controls.seposCheckList->count(); ++position) {
        if (m_controls.seposCheckList->isTicked(position))
            ticked.push_back(position);
    }
    return ticked;
}

void ConditionListForm::setTickedPositions(const std::vector<int> &ticked)
{
    // Unticking first makes the result exactly the named positions. Example: {2, 9} on five items
    // leaves only item "2" ticked, and tickPositions passes 9 over.
    for (int i = 0; i < m_controls.seposCheckList->count(); ++i)
        m_controls.seposCheckList->item(i)->setCheckState(Qt::Unchecked);
    m_controls.seposCheckList->tickPositions(ticked);
}

int ConditionListForm::selectedLine() const
{
    const QListWidget *list = m_controls.conListBox;
    const int current = list->currentRow();
    // A row can be current without being selected; only a selected current row counts.
    return current >= 0 && list->item(current)->isSelected() ? current : -1;
}

bool ConditionListForm::conditionGiven()
{
    QLineEdit *condition = m_controls.fconditionEdit;
    // A hidden edit asks for nothing. prepareKind hides it for tag 27, whose lines carry no
    // condition.
    if (condition->isHidden() || !condition->text().isEmpty())
        return true;
    MessageBox::showMessage(ConditionMissing);
    condition->setFocus();
    return false;
}

void ConditionListForm::addBitBtnClick()
{
    // The condition is checked first, so at most one message shows and entryGiven is not asked
    // when the condition is missing.
    if (!conditionGiven() || !entryGiven())
        return;
    m_controls.conListBox->addItem(conditionLine());
    setTotal();
}

void ConditionListForm::repBitBtnClick()
{
    const int index = selectedLine();
    // Replace checks only the condition, not entryGiven. The count is unchanged, so the total is
    // not reset.
    if (index < 0 || !conditionGiven())
        return;
    m_controls.conListBox->item(index)->setText(conditionLine());
}

void ConditionListForm::conListBoxDblClick()
{
    const int index = selectedLine();
    if (index >= 0)
        readBack(m_controls.conListBox->item(index)->text());
}

void ConditionListForm::setTotal()
{
    // Example: three lines show "Total: 3". editListAsText writes the same form.
    m_controls.totalLabel->setText(QStringLiteral("Total: ") + QString::number(m_controls.conListBox->count()));
}

void ConditionListForm::delBitBtnClick()
{
    QListWidget *list = m_controls.conListBox;
    const int index = selectedLine();
    if (index >= 0) {
        // takeItem removes the item and hands it over, so it is deleted here.
        delete list->takeItem(index);
        // The line that took the deleted one's place; none after the last.
        if (index < list->count())
            list->setCurrentRow(index);
        else
            list->setCurrentRow(-1);
    }
    // Runs even when nothing was selected and nothing was deleted.
    setTotal();
}

void ConditionListForm::delallBitBtnClick()
{
    m_controls.conListBox->clear();
    setTotal();
}

void ConditionListForm::editBitBtnClick()
{
    // On Ok, editListAsText also rewrites the total through the label given here.
    editListAsText(this, m_controls.conListBox, m_controls.totalLabel);
}

void ConditionListForm::CheckRightClick()
{
    // The rule box is enabled exactly while the rule switch is ticked.
    m_controls.ComboRight->setEnabled(m_controls.CheckRight->isChecked());
}

void ConditionListForm::saveBitBtnClick()
{
    expSaveDialog.setFilter(FflFilter);
    // A cancelled dialog writes nothing.
    if (!expSaveDialog.execute())
        return;
    QStringList lines;
    for (int i = 0; i < m_controls.conListBox->count(); ++i)
        lines.append(m_controls.conListBox->item(i)->text());
    // The file name passes through fflFileName first. The ticked positions and the rule state are
    // written as they stand, not as they were stored.
    ConditionText::writeFfl(ConditionText::fflFileName(expSaveDialog.fileName()),
                            {ConditionText::positionsText(tickedPositions()), true, m_controls.CheckRight->isChecked(),
                             m_controls.ComboRight->currentText(), lines});
}

void ConditionListForm::loadBitBtnClick()
{
    impOpenDialog.setFilter(FflFilter);
    if (!impOpenDialog.execute())
        return;
    // The whole file is checked before the dialog takes any of it.
    const ConditionText::DialogFfl file
        = ConditionText::readDialogFfl(impOpenDialog.fileName(), m_controls.seposCheckList->count());
    setTickedPositions(file.positions);
    m_controls.CheckRight->setChecked(file.ruleOn);
    m_controls.ComboRight->setCurrentText(file.rule);
    // Unlike loadMemo, Load replaces the list rather than appending to it.
    m_controls.conListBox->clear();
    m_controls.conListBox->addItems(file.lines);
    setTotal();
}

void ConditionListForm::BitBtnOkClick()
{
    QStringList lines;
    for (int i = 0; i < m_controls.conListBox->count(); ++i)
        lines.append(m_controls.conListBox->item(i)->text());
    // A row that cannot be stored keeps the dialog open.
    filters->updateRow(
        row,
        {{QStringLiteral("Condition_Memo"),
          ConditionText::memo(lines, m_controls.CheckRight->isChecked(), m_controls.ComboRight->currentText())},
         {QStringLiteral("Condition"), StoredCondition}});
    accept();
}

void ConditionListForm::BitBtnCnacelClick()
{
    reject();
}

void ConditionListForm::RzBitBtn2Click()
{
    // Opens the tutorial's address with this dialog as the parent.
    Shell::openWebAddress(videoTutorialUrl, this);
}

void ConditionListForm::openNumberPanel(QLineEdit *numbers, int callerMode, int disabledNumber)
{
    // The panel gets the lottery's highest number, its settings file and the edit that its Ok
    // writes into, with this dialog as owner.
    const ScopedForm<TnumPanelForm> panel(numPanelForm, maxNumber, settingsFile, numbers, this);
    panel->CallerMode = callerMode;
    // The panel opens with the edit's current numbers selected; FormShow presses them.
    panel->PresetText = numbers->text();
    // numberButton returns null for −1, so the default disables nothing. Example: disabledNumber 0
    // disables the button captioned "0".
    if (DigitButton *button = panel->numberButton(disabledNumber))
        button->setEnabled(false);
    panel->exec();
}
