// The selection panel of the main window's "Standard" tab: per position ten
// digit buttons whose font colour is their state, quick picks, Input, Clear
// and All, and the ".Num" selection files. g_vSelected holds the selection:
// after a toggle or All it lists the visible selected digits in digit order;
// after Input, a quick pick or a file it keeps the order and repeats entered.
// Also the "Random" tab's lines and the Pick menu's selection from the last
// drawings.

#include "Command.h"
#include "Convert.h"
#include "DigitButton.h"
#include "Exception.h"
#include "FileUtil.h"
#include "MessageBox.h"
#include "ScopedForm.h"
#include "U_Globals.h"
#include "U_Main.h"
#include "U_NumberSelection.h"
#include "U_random.h"
#include "generalunit.h"

namespace {

// The same filter string goes to both the save and the open dialog, so selection files are written
// and read with one pattern.
const QString NumbersFileFilter = QStringLiteral("Numbers file(*.Num)|*.Num");

} // namespace

void TfrmMaim::bindSelectionPanel()
{
    // Each digit button is wired to the toggle handler of its row, picked by its position; any
    // position above 3 gets the row-4 handler.
    for (DigitButton *button : digitButtons) {
        void (TfrmMaim::*toggle)(DigitButton *) = nullptr;
        switch (button->position()) {
        case 1:
            toggle = &TfrmMaim::RzButton1Click;
            break;
        case 2:
            toggle = &TfrmMaim::RzButton11Click;
            break;
        case 3:
            toggle = &TfrmMaim::RzButton21Click;
            break;
        default:
            toggle = &TfrmMaim::RzButton31Click;
            break;
        }
        connect(button, &QPushButton::clicked, this,
                [this, button, toggle] { runCommand([&] { (this->*toggle)(button); }); });
    }
    bindButtons({
        {RzButton83, &TfrmMaim::RzButton83Click},
        {RzButton41, &TfrmMaim::RzButton83Click},
        {RzButton43, &TfrmMaim::RzButton43Click},
        {RzButton46, &TfrmMaim::RzButton46Click},
        {RzButton49, &TfrmMaim::RzButton49Click},
        {charRzBitBtn, &TfrmMaim::charRzBitBtnClick},
        {RzBitBtn2, &TfrmMaim::RzBitBtn2Click},
        {RzBitBtn3, &TfrmMaim::RzBitBtn3Click},
        {RzBitBtn4, &TfrmMaim::RzBitBtn4Click},
        {RzButton51, &TfrmMaim::SelectAllNumbers1Click},
        {RzButton82, &TfrmMaim::RzButton82Click},
        {RzButton42, &TfrmMaim::RzButton42Click},
        {RzButton45, &TfrmMaim::RzButton45Click},
        {RzButton48, &TfrmMaim::RzButton48Click},
    });

    // A quick pick runs whenever the user picks an item, the shown one included.
    const std::pair<QComboBox *, void (TfrmMaim::*)()> boxes[] = {{RzComboBox1, &TfrmMaim::RzComboBox1Change},
                                                                  {RzComboBox2, &TfrmMaim::RzComboBox2Change},
                                                                  {RzComboBox3, &TfrmMaim::RzComboBox3Change},
                                                                  {RzComboBox4, &TfrmMaim::RzComboBox4Change}};
    // The init-capture copies the member pointer because a structured binding cannot be captured
    // by a lambda before C++20.
    for (const auto &[box, handler] : boxes)
        connect(box, &QComboBox::activated, this,
                [this, handler = handler] { runCommand([&] { (this->*handler)(); }); });

    bindActions({
        {"ClearAll1", &TfrmMaim::RzButton83Click},
        {"SelectAllNumbers1", &TfrmMaim::SelectAllNumbers1Click},
        {"SaveSelectedNumbers1", &TfrmMaim::SaveSelectedNumbers1Click},
        {"LoadSelectedNumbers1", &TfrmMaim::LoadSelectedNumbers1Click},
    });

    bindButtons({{RzButton85, &TfrmMaim::RzButton85Click}});
    connect(GenRzPageControl, &QTabWidget::currentChanged, this,
            [this] { runCommand([this] { GenRzPageControlChange(); }); });
    // Every item of PopupMenu4 passes itself to Before1Numbers1Click, which reads from the item's
    // data how many past drawings to take.
    for (QAction *item : PopupMenu4->actions()) {
        connect(item, &QAction::triggered, this, [this, item] { runCommand([&] { Before1Numbers1Click(item); }); });
    }
}

// The row's list is emptied, the clicked button's colour flips (0 becomes SelectedDigitColor, any
// other colour becomes 0), and the list is rebuilt from every visible selected button of that row
// in digitButtons order. For example, with 3 and 7 selected, clicking 5 gives "3", "5", "7".
void TfrmMaim::RzButton1Click(DigitButton *sender)
{
    const int p = sender->position();
    g_vSelected[p - 1].clear();
    sender->setFontColor(sender->fontColor() == 0 ? SelectedDigitColor : 0);
    for (const DigitButton *button : digitButtons) {
        if (button->position() == p && !button->isHidden() && button->isSelected())
            g_vSelected[p - 1].append(button->text());
    }
}

void TfrmMaim::RzButton83Click()
{
    // Every position's list is emptied, so a hidden button that stays coloured is no longer in
    // g_vSelected.
    for (QStringList &list : g_vSelected)
        list.clear();
    // A hidden selected button keeps its colour.
    for (DigitButton *button : digitButtons) {
        if (button->isSelected() && !button->isHidden())
            button->setFontColor(0);
    }
}

// Unlike the clear-all, this also resets hidden buttons of the row, and it sets colours directly
// without going through the toggle.
void TfrmMaim::clearPosition(int position)
{
    g_vSelected[position - 1].clear();
    for (DigitButton *button : digitButtons) {
        if (button->position() == position && button->isSelected())
            button->setFontColor(0);
    }
}

void TfrmMaim::RzButton43Click()
{
    clearPosition(2);
}

void TfrmMaim::RzButton46Click()
{
    clearPosition(3);
}

void TfrmMaim::RzButton49Click()
{
    clearPosition(4);
}

// Position 0 means every row. Only visible, unselected buttons are clicked, so each click selects
// and the toggle rebuilds the row's list.
void TfrmMaim::selectAllOfPosition(int position)
{
    for (DigitButton *button : digitButtons) {
        if ((position == 0 || button->position() == position) && !button->isHidden() && !button->isSelected())
            button->click();
    }
}

void TfrmMaim::charRzBitBtnClick()
{
    selectAllOfPosition(1);
}

void TfrmMaim::RzBitBtn2Click()
{
    selectAllOfPosition(2);
}

void TfrmMaim::RzBitBtn3Click()
{
    selectAllOfPosition(3);
}

void TfrmMaim::RzBitBtn4Click()
{
    selectAllOfPosition(4);
}

void TfrmMaim::SelectAllNumbers1Click()
{
    selectAllOfPosition(0);
}

// Row 1's Clear clears every position; the other rows clear their own.
void TfrmMaim::pressRowClear(int position)
{
    // The index is position minus one, so position 1 presses RzButton83, which resets all four
    // rows.
    QPushButton *clear[4] = {RzButton83, RzButton43, RzButton46, RzButton49};
    clear[position - 1]->click();
}

// Clicking runs each button's toggle. setSelection then overwrites the list the toggles built, so
// g_vSelected keeps the entered order rather than digit order.
void TfrmMaim::pressDigits(int position, const std::vector<int> &numbers)
{
    for (const int n : numbers) {
        for (DigitButton *button : digitButtons) {
            if (button->position() == position && button->text().toInt() == n)
                button->click();
        }
    }
    setSelection(position, numbers);
}

// Colours are set directly with no click, so nothing else is unselected here. Each caller resets
// the rows first.
void TfrmMaim::markSelected(int position, const std::vector<int> &numbers)
{
    for (const int n : numbers) {
        for (DigitButton *button : digitButtons) {
            if (button->position() == position && button->text().toInt() == n)
                button->setFontColor(SelectedDigitColor);
        }
    }
    setSelection(position, numbers);
}

// The position is 1 to 4, and the numbers are stored as decimal strings in the given order.
void TfrmMaim::setSelection(int position, const std::vector<int> &numbers)
{
    QStringList &list = g_vSelected[position - 1];
    list.clear();
    for (const int n : numbers)
        list.append(QString::number(n));
}

// The dialog's edit box starts with the text stored under section and key in the current lottery's
// settings file. The caller gets the parsed list, or no value when the dialog was not accepted.
std::optional<std::vector<int>> TfrmMaim::askNumberList(const QString &caption, const QString &format,
                                                        const QString &section, const QString &key)
{
    const ScopedForm<TrandomForm> dialog(randomForm, lotterySettingsFile(), this);
    dialog->setWindowTitle(caption);
    dialog->Label1->setText(QStringLiteral("Please inpute your numbers:"));
    dialog->Label2->setText(format);
    // The ini reader is pointed at the current lottery's settings file before each read, because
    // the lottery can change between calls.
    RzRegIniFile.setFileName(lotterySettingsFile());
    dialog->Edit1->setText(RzRegIniFile.readString(section, key, {}));
    dialog->exec();
    if (!dialog->Result)
        return std::nullopt;
    return ParseNumberList(dialog->Edit1->text().trimmed());
}

void TfrmMaim::inputForPosition(int position)
{
    // A list that cannot be read ends the command before anything is cleared.
    const std::optional<std::vector<int>> numbers
        = askNumberList(QStringLiteral("Input Numbers"), QStringLiteral("Formate: 0 4 7 9"), QStringLiteral("Select"),
                        QStringLiteral("SelectNumbers"));
    if (!numbers)
        return;
    // The row is reset before the digits are pressed, so every press selects rather than
    // unselects.
    pressRowClear(position);
    pressDigits(position, *numbers);
}

void TfrmMaim::RzButton82Click()
{
    inputForPosition(1);
}

void TfrmMaim::RzButton42Click()
{
    inputForPosition(2);
}

void TfrmMaim::RzButton45Click()
{
    inputForPosition(3);
}

void TfrmMaim::RzButton48Click()
{
    inputForPosition(4);
}

void TfrmMaim::quickPick(int position)
{
    QComboBox *boxes[4] = {RzComboBox1, RzComboBox2, RzComboBox3, RzComboBox4};
    const QString item = boxes[position - 1]->currentText();
    // Any item other than "Random" is turned into digits by quickPickDigits. An item that yields
    // no digits leaves the row untouched.
    if (item != QLatin1String("Random")) {
        const std::optional<std::vector<int>> numbers = quickPickDigits(item);
        if (!numbers)
            return;
        pressRowClear(position);
        pressDigits(position, *numbers);
        return;
    }

    int count = 0;
    {
        const ScopedForm<TrandomForm> dialog(randomForm, lotterySettingsFile(), this);
        RzRegIniFile.setFileName(lotterySettingsFile());
        dialog->Edit1->setText(RzRegIniFile.readString(QStringLiteral("Ramdom"), QStringLiteral("RamdomNumbers"), {}));
        dialog->exec();
        if (!dialog->Result)
            return;
        // The dialog is closed before the row changes. If this conversion throws, the row has not
        // yet been cleared.
        count = StrToInt(dialog->Edit1->text().trimmed());
    }
    pressRowClear(position);

    // A draw is accepted by a visible, unselected button of its value.
    std::array<DigitButton *, 10> buttons {};
    std::array<bool, 10> available {};
    for (DigitButton *button : digitButtons) {
        // Tag runs on across rows, so (Tag - 1) % 10 gives the digit within a row. For example,
        // Tag 14 gives digit 3, and Tag 11 gives 0.
        const int digit = (button->Tag - 1) % 10;
        if (button->position() == position) {
            buttons[std::size_t(digit)] = button;
            // The flags are taken after the row has been reset, so only hidden buttons are
            // excluded.
            available[std::size_t(digit)] = !button->isHidden() && !button->isSelected();
        }
    }
    // Each drawn digit is clicked through the toggle, so the row's list ends in digitButtons
    // order.
    for (const int digit : randomQuickPick(count, g_iMaxNumber, available))
        buttons[std::size_t(digit)]->click();
}

void TfrmMaim::RzComboBox1Change()
{
    quickPick(1);
}

void TfrmMaim::RzComboBox2Change()
{
    quickPick(2);
}

void TfrmMaim::RzComboBox3Change()
{
    quickPick(3);
}

void TfrmMaim::RzComboBox4Change()
{
    quickPick(4);
}

void TfrmMaim::SaveSelectedNumbers1Click()
{
    expSaveDialog.setFilter(NumbersFileFilter);
    if (!expSaveDialog.execute())
        return;
    // All four rows of g_vSelected are written, in their stored order.
    writeSelectionFile(selectionFileName(expSaveDialog.fileName()), g_vSelected);
}

void TfrmMaim::LoadSelectedNumbers1Click()
{
    impOpenDialog.setFilter(NumbersFileFilter);
    if (!impOpenDialog.execute())
        return;
    // Every line is read before anything changes: a file that is not a
    // selection file leaves the selection as it was.
    Selections lists;
    try {
        lists = readSelectionFile(impOpenDialog.fileName());
    } catch (const EConvertError &error) {
        MessageBox::show(this, error.message(), QStringLiteral("Error"), MessageBox::Ok | MessageBox::IconInformation);
        return;
    }

    // The row clears reset positions 2 to 4 including their hidden buttons, and the clear-all
    // empties every list before the file's numbers are marked.
    RzButton83->click();
    RzButton43->click();
    RzButton46->click();
    RzButton49->click();
    RzButton83->click();
    // Marking sets each row's list to the file's numbers in their file order.
    for (int p = 0; p < 4; ++p)
        markSelected(p + 1, lists[std::size_t(p)]);
}

void TfrmMaim::GenRzPageControlChange()
{
    // Tab 0 builds a new pool and tab 1 adds to it. Any other tab leaves the caption as it was.
    if (GenRzPageControl->currentIndex() == 0)
        BitBtnBuild->setText(QStringLiteral("Generate Tickets >>"));
    else if (GenRzPageControl->currentIndex() == 1)
        BitBtnBuild->setText(QStringLiteral("Add to Tickets >>"));
}

void TfrmMaim::RzButton85Click()
{
    randomRzListBox->clear();
    // The box shows the new lines before they are saved, so a failed save still leaves them
    // listed.
    const QStringList lines = makeRandomLines(StrToInt(randomRzComboBox->currentText()), g_iPositions);
    randomRzListBox->addItems(lines);
    QString error;
    const QString file = randomLinesFile();
    if (!FileUtil::saveLines(file, lines, &error))
        throw Exception(QStringLiteral("Cannot create file \"") + file + QStringLiteral("\". ") + error);
}

std::vector<std::vector<int>> TfrmMaim::GetBeforeDrawingsNumbers(int count)
{
    // The drawings file is read afresh on every call instead of using m_drawings.
    return beforeDrawingsNumbers(DrawingsFile::read(g_sDrawingsFile, g_iMaxNumber), count, g_iPositions);
}

void TfrmMaim::Before1Numbers1Click(QAction *sender)
{
    // Everything is read before the selection changes.
    const std::vector<std::vector<int>> numbers = GetBeforeDrawingsNumbers(sender->data().toInt());
    // RzButton41 runs the clear-all. Positions past the end of the returned list are marked with
    // an empty list, which just leaves them empty.
    RzButton41->click();
    for (int p = 0; p < 4; ++p)
        markSelected(p + 1, p < int(numbers.size()) ? numbers[std::size_t(p)] : std::vector<int>());
}
