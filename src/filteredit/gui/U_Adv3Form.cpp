/*
 * Implements the dialog that edits a condition built from past drawings; its kind, history or
 * hot-cold, is read from the window title. When the program shows the dialog, FormShow reads the
 * drawings file, fills the From and To boxes, and restores the saved range and position ticks from
 * the kind's ini section. It then refills the list of drawings. While the hot and cold edits are
 * visible, changes to the range, the list or the ticks recompute the numbers. Every handler runs
 * through runCommand. Ok saves the range and ticks, then writes a memo into the query row with
 * "......" as its condition.
 */
#include "U_Adv3Form.h"

#include "Command.h"
#include "DataQuery.h"
#include "Exception.h"
#include "MessageBox.h"
#include "ReadableText.h"
#include "Shell.h"
#include "U_ConditionText.h"
#include "U_DrawingsFile.h"
#include "U_FilterTextEditer.h"
#include "U_HotColdNumbers.h"
#include "U_StatisticPages.h"
#include "WinColor.h"
#include "generalunit.h"

#include <QMouseEvent>
#include <QShowEvent>
#include <QSignalBlocker>

Tadv3Form *adv3Form = nullptr;

namespace {

const QString HistoryCaption = QStringLiteral("Delete History Drawings");
const QString HotColdCaption = QStringLiteral("Hot-Cold Filter");
const QString FflFilter = QStringLiteral("Filter file(*.Ffl)|*.Ffl");

// The statistics page of the hot and cold numbers.
constexpr int HotColdPage = 3;

// The face of the dialog's buttons.
constexpr int ButtonColor = 15791348;

// A saved index that names no drawing selects none.
void selectIndex(QComboBox *box, int index)
{
    // Index -1 clears the selection. For example, a saved 25 with only 20 labels selects nothing
    // rather than the last label.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

} // namespace

Tadv3Form::Tadv3Form(QWidget *owner)
    : QDialog(owner)
{
    setupUi(this);
    keepTextsReadable(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QString face
        = QStringLiteral("QPushButton { background-color: %1; color: navy; } QPushButton:disabled { color: gray; }")
              .arg(fromWinColor(ButtonColor).name());
    for (QPushButton *button : {selallBitBtn, clearBitBtn, delBitBtn, delallBitBtn, editBitBtn, StatisticBitBtn,
                                saveBitBtn, loadBitBtn, RzBitBtn2, BitBtnOk, BitBtnCnacel})
        button->setStyleSheet(face);
    RzBitBtn2->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    // The Hot-Cold kind's controls show only when the opener asks for them.
    for (QWidget *control : std::initializer_list<QWidget *> {Label6, tjLabel, Label7, tjLabel2, RzEdit1, RzEdit2,
                                                              StatisticBitBtn, fconditionEdit, fconditionEdit2})
        control->hide();

    // bind wraps each handler in runCommand, so every click goes through the same runner. The
    // member pointer lets one lambda serve all eleven buttons.
    const auto bind = [this](QPushButton *button, void (Tadv3Form::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { runCommand([this, handler] { (this->*handler)(); }); });
    };
    bind(selallBitBtn, &Tadv3Form::selallBitBtnClick);
    bind(clearBitBtn, &Tadv3Form::clearBitBtnClick);
    bind(delBitBtn, &Tadv3Form::delBitBtnClick);
    bind(delallBitBtn, &Tadv3Form::delallBitBtnClick);
    bind(editBitBtn, &Tadv3Form::editBitBtnClick);
    bind(StatisticBitBtn, &Tadv3Form::StatisticBitBtnClick);
    bind(saveBitBtn, &Tadv3Form::saveBitBtnClick);
    bind(loadBitBtn, &Tadv3Form::loadBitBtnClick);
    bind(RzBitBtn2, &Tadv3Form::RzBitBtn2Click);
    bind(BitBtnOk, &Tadv3Form::BitBtnOkClick);
    bind(BitBtnCnacel, &Tadv3Form::BitBtnCnacelClick);
    // To is bound only once Show has filled and set both boxes.
    connect(fromComboBox, &QComboBox::currentIndexChanged, this,
            [this] { runCommand([this] { fromComboBoxChange(); }); });
    connect(RzEdit2, &QLineEdit::textChanged, this, [this] { runCommand([this] { RzEdit2Change(); }); });
    // The event filter turns a left-button release on RzEdit1 into RzEdit1Click, since a line edit
    // has no clicked signal.
    RzEdit1->installEventFilter(this);
}

void Tadv3Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example when a minimized window is
    // restored; only a show the program asks for reloads the dialog.
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
}

bool Tadv3Form::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == RzEdit1 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        runCommand([this] { RzEdit1Click(); });
    // The event still goes on to the base filter, so the edit handles the release as usual.
    return QDialog::eventFilter(watched, event);
}

Tadv3Form::Kind Tadv3Form::kind() const
{
    // The kind rests on an exact caption match. Any other title gives None, which skips the ini
    // file and leaves the memo empty on Ok.
    if (windowTitle() == HistoryCaption)
        return Kind::History;
    if (windowTitle() == HotColdCaption)
        return Kind::HotCold;
    return Kind::None;
}

bool Tadv3Form::isHotCold() const
{
    // This follows RzEdit1's visibility rather than kind(), so the numbers are recomputed only
    // when the opener has shown the Hot-Cold controls.
    return !RzEdit1->isHidden();
}

QString Tadv3Form::settingsFile() const
{
    // lotteryPath is joined without a separator, so it must already end with one for the file to
    // land inside the lottery folder.
    return lotteryPath
        + (kind() == Kind::History ? QStringLiteral("Delete History Drawings.ini")
                                   : QStringLiteral("Hot-Cold Filter.ini"));
}

QString Tadv3Form::settingsSection() const
{
    return kind() == Kind::History ? QStringLiteral("DHD") : QStringLiteral("HCF");
}

std::vector<int> Tadv3Form::tickedPositions() const
{
    std::vector<int> ticked;
    // Positions are 1-based here, as isTicked and tickPositions use them.
    for (int position = 1; position <= seposCheckList->count(); ++position) {
        if (seposCheckList->isTicked(position))
            ticked.push_back(position);
    }
    return ticked;
}

QStringList Tadv3Form::listLines() const
{
    QStringList lines;
    for (int i = 0; i < conListBox->count(); ++i)
        lines.append(conListBox->item(i)->text());
    return lines;
}

void Tadv3Form::showTotal()
{
    totalLabel->setText(QStringLiteral("Total: ") + QString::number(conListBox->count()));
}

void Tadv3Form::FormShow()
{
    // items counts the drawn and bonus positions together; the ticks are set later, from the
    // settings.
    const int items = positions + bonusCount;
    seposCheckList->setPositions(items, 0);

    const DrawingsFile drawings = DrawingsFile::read(drawingsFile, maxNumber);
    bool readable = true;
    try {
        drawings.requireRead();
    } catch (const std::exception &error) {
        // The positions do not depend on the drawings: the dialog opens with
        // them and with the list as the opener filled it, so Ok keeps both.
        MessageBox::showException(error);
        readable = false;
    }
    {
        // Both boxes are blocked while cleared and refilled, so their index changes do not start a
        // range refill against half-filled boxes.
        const QSignalBlocker fromBlocker(fromComboBox);
        const QSignalBlocker toBlocker(toComboBox);
        fromComboBox->clear();
        toComboBox->clear();
        if (readable) {
            const QStringList labels = drawings.labels();
            fromComboBox->addItems(labels);
            toComboBox->addItems(labels);
        }
    }
    // To's signal is connected on the first show only, after both boxes hold labels. m_toBound
    // keeps later shows from connecting it again, which would run each refill twice.
    if (!m_toBound) {
        connect(toComboBox, &QComboBox::currentIndexChanged, this,
                [this] { runCommand([this] { fromComboBoxChange(); }); });
        m_toBound = true;
    }

    if (kind() != Kind::None) {
        RzRegIniFile.setFileName(settingsFile());
        const QString section = settingsSection();
        // The defaults select the last 20 drawings: with 100 lines, From reads index 80 and To
        // reads index 99. With fewer than 20 lines, From's default is negative and selectIndex
        // leaves From empty.
        const int lines = int(drawings.count());
        {
            const QSignalBlocker fromBlocker(fromComboBox);
            const QSignalBlocker toBlocker(toComboBox);
            selectIndex(fromComboBox, RzRegIniFile.readInteger(section, QStringLiteral("fromdate"), lines - 20));
            selectIndex(toComboBox, RzRegIniFile.readInteger(section, QStringLiteral("todate"), lines - 1));
        }
        std::vector<int> ticked;
        // The keys pos0, pos1 and so on are 0-based, while the ticks are 1-based. Without a saved
        // value only the drawn positions start ticked; for example, 4 positions and 1 bonus tick 1
        // to 4 and leave 5 clear.
        for (int i = 0; i < items; ++i) {
            if (RzRegIniFile.readInteger(section, QStringLiteral("pos") + QString::number(i), i < positions ? 1 : 0)
                != 0)
                ticked.push_back(i + 1);
        }
        seposCheckList->tickPositions(ticked);

        if (kind() == Kind::History) {
            // The history kind takes its list afresh from the restored range, replacing whatever
            // the opener had filled.
            if (readable)
                fromComboBoxChange();
        } else {
            // The numbers edits keep what the opener loaded from the row.
            if (readable)
                walkRange();
            showTotal();
            // The ticks are connected once, and only after tickPositions above, so restoring the
            // saved ticks does not recompute the numbers.
            if (!m_ticksBound) {
                connect(seposCheckList, &QListWidget::itemChanged, this,
                        [this] { runCommand([this] { seposCheckListChange(); }); });
                m_ticksBound = true;
            }
        }
    }
    showTotal();
}

void Tadv3Form::walkRange()
{
    // The list is cleared before the file is read, so a file that fails requireRead leaves the
    // list empty and the exception passes to the caller.
    conListBox->clear();
    const DrawingsFile drawings = DrawingsFile::read(drawingsFile, maxNumber);
    drawings.requireRead();
    // The range bounds are passed as the boxes' label texts, not as their indexes.
    for (const StatisticRow &drawing :
         drawingsInRange(drawings.lines(), fromComboBox->currentText(), toComboBox->currentText()))
        conListBox->addItem(drawing.numbers.toString());
}

void Tadv3Form::fromComboBoxChange()
{
    walkRange();
    showTotal();
    if (isHotCold())
        UpdateHotColdNumbers();
}

void Tadv3Form::delBitBtnClick()
{
    const QList<QListWidgetItem *> selected = conListBox->selectedItems();
    if (!selected.isEmpty()) {
        // Only the first selected item is removed. The current row moves to the item that took its
        // place, or to none when the last row went.
        const int at = conListBox->row(selected.first());
        delete conListBox->takeItem(at);
        conListBox->clearSelection();
        if (at < conListBox->count())
            conListBox->setCurrentRow(at);
        else
            conListBox->setCurrentRow(-1);
    }
    showTotal();
    if (isHotCold())
        UpdateHotColdNumbers();
}

void Tadv3Form::delallBitBtnClick()
{
    conListBox->clear();
    showTotal();
    if (isHotCold())
        UpdateHotColdNumbers();
}

void Tadv3Form::editBitBtnClick()
{
    // editListAsText is given the list and the total label; only the numbers are recomputed here.
    editListAsText(this, conListBox, totalLabel);
    if (isHotCold())
        UpdateHotColdNumbers();
}

void Tadv3Form::seposCheckListChange()
{
    if (isHotCold())
        UpdateHotColdNumbers();
}

void Tadv3Form::setAllTicks(bool ticked)
{
    // Blocking the list's signals keeps itemChanged from recomputing once per item; both callers
    // run seposCheckListChange once afterwards.
    const QSignalBlocker blocker(seposCheckList);
    for (int i = 0; i < seposCheckList->count(); ++i)
        seposCheckList->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void Tadv3Form::selallBitBtnClick()
{
    setAllTicks(true);
    seposCheckListChange();
}

void Tadv3Form::clearBitBtnClick()
{
    setAllTicks(false);
    seposCheckListChange();
}

void Tadv3Form::RzEdit1Click()
{
    RzEdit1->setToolTip(RzEdit1->text());
}

void Tadv3Form::RzEdit2Change()
{
    RzEdit2->setToolTip(RzEdit2->text());
}

void Tadv3Form::UpdateHotColdNumbers()
{
    // Both edits keep their text when a line is no number list.
    const HotColdNumbers numbers = hotColdNumbers(listLines(), tickedPositions(), maxNumber);
    RzEdit1->setText(numbers.hot);
    RzEdit2->setText(numbers.cold);
}

void Tadv3Form::BitBtnOkClick()
{
    const std::vector<int> ticked = tickedPositions();
    QString memo;
    if (kind() != Kind::None) {
        RzRegIniFile.setFileName(settingsFile());
        const QString section = settingsSection();
        // Indexes are saved as they stand, -1 when a box is empty. On the next show, selectIndex
        // turns such a value back into no selection.
        RzRegIniFile.writeInteger(section, QStringLiteral("fromdate"), fromComboBox->currentIndex());
        RzRegIniFile.writeInteger(section, QStringLiteral("todate"), toComboBox->currentIndex());
        // FormShow reads these keys back with readInteger and treats any nonzero value as ticked.
        for (int i = 0; i < seposCheckList->count(); ++i)
            RzRegIniFile.writeBool(section, QStringLiteral("pos") + QString::number(i),
                                   seposCheckList->isTicked(i + 1));
    }
    if (kind() == Kind::History)
        memo = ConditionText::historyMemo(listLines(), ConditionText::positionsText(ticked));
    else if (kind() == Kind::HotCold)
        memo = ConditionText::hotColdMemo(
            {{RzEdit1->text(), fconditionEdit->text()}, {RzEdit2->text(), fconditionEdit2->text()}}, ticked);
    // The row gets the memo and the "......" condition for every kind, including None, where the
    // memo is empty.
    filters->updateRow(
        row, {{QStringLiteral("Condition_Memo"), memo}, {QStringLiteral("Condition"), QStringLiteral("......")}});
    accept();
}

void Tadv3Form::BitBtnCnacelClick()
{
    reject();
}

void Tadv3Form::saveBitBtnClick()
{
    expSaveDialog.setFilter(FflFilter);
    if (!expSaveDialog.execute())
        return;
    ConditionText::FflFile file;
    file.positions = ConditionText::positionsText(tickedPositions());
    file.lines = listLines();
    ConditionText::writeFfl(ConditionText::fflFileName(expSaveDialog.fileName()), file);
}

void Tadv3Form::loadBitBtnClick()
{
    impOpenDialog.setFilter(FflFilter);
    if (!impOpenDialog.execute())
        return;
    // The whole file is checked before the dialog changes.
    const ConditionText::DialogFfl file
        = ConditionText::readDialogFfl(impOpenDialog.fileName(), seposCheckList->count(), false);
    // All ticks are cleared first, so only the file's positions end up ticked.
    setAllTicks(false);
    seposCheckList->tickPositions(file.positions);
    conListBox->clear();
    conListBox->addItems(file.lines);
    showTotal();
}

void Tadv3Form::RzBitBtn2Click()
{
    Shell::openWebAddress(videoTutorialUrl, this);
}

void Tadv3Form::StatisticBitBtnClick()
{
    // Without an opener function the button does nothing; page 3 with divisor 0 asks for the
    // Hot-Cold statistics.
    if (openStatistics)
        openStatistics(HotColdPage, 0);
}
