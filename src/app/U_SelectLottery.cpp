/*
 * Lets the user pick the current lottery from the catalogue, narrowed by group and then by state,
 * in a grid over the shared QueLottery query. The grid sees the query through LotterySource, and
 * the grid's current row is copied into the query's current row, which the other methods read.
 * Showing the window lists the states, opens the list and then restores the group, state and
 * record saved in the lottery set file. Ok writes the chosen lottery and these positions to that
 * file before the main window reloads its settings. Every way of closing ends in done, which
 * closes the two lottery queries.
 */
#include "U_SelectLottery.h"

#include "Command.h"
#include "ProgramFolder.h"
#include "ScopedForm.h"
#include "U_DataMod.h"
#include "U_Main.h"
#include "U_NewLottery.h"
#include "U_ProgramFiles.h"
#include "WinColor.h"

#include <QFile>
#include <QHeaderView>
#include <QPainter>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

TLotteryForm *LotteryForm = nullptr;

namespace {

// The colour of the grid's focused cell.
constexpr int FocusedCellColor = 32768;

// The focused cell on green; the catalogue's numbers centred.
class LotteryCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Columns whose header names the field Match in its UserRole data are centred; a focused cell
    // gets its background before the base class paints.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A copy, because the option passed in is const; the changed alignment applies to this
        // cell only.
        QStyleOptionViewItem cell = option;
        if (index.model()->headerData(index.column(), Qt::Horizontal, Qt::UserRole).toString()
            == QLatin1String("Match"))
            cell.displayAlignment = Qt::AlignCenter;
        // Filled first so that the text the base class then draws stays on top of it.
        if (option.state & QStyle::State_HasFocus)
            painter->fillRect(option.rect, fromWinColor(FocusedCellColor));
        QStyledItemDelegate::paint(painter, cell, index);
    }
};

} // namespace

TLotteryForm::TLotteryForm(QWidget *owner)
    : QDialog(owner)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The grid shows the shared QueLottery, so each reopen of that query with other SQL changes
    // what the grid lists.
    DBGridEhFBase->setModel(DataMod->LotterySource);
    DBGridEhFBase->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEhFBase->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEhFBase->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGridEhFBase->setItemDelegate(new LotteryCellDelegate(DBGridEhFBase));
    DBGridEhFBase->verticalHeader()->setDefaultSectionSize(20);
    // The model's header UserRole data carry the field names. Only Lottery_Name (259 pixels wide)
    // and Match (42 pixels) stay visible, and every other column is hidden.
    const auto layColumns = [this] {
        const QAbstractItemModel *model = DBGridEhFBase->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString field = model->headerData(column, Qt::Horizontal, Qt::UserRole).toString();
            DBGridEhFBase->setColumnHidden(column,
                                           field != QLatin1String("Lottery_Name") && field != QLatin1String("Match"));
            if (field == QLatin1String("Lottery_Name"))
                DBGridEhFBase->setColumnWidth(column, 259);
            else if (field == QLatin1String("Match"))
                DBGridEhFBase->setColumnWidth(column, 42);
        }
    };
    // Applied again after every reset of the source, since a reset can bring a new set of columns.
    connect(DataMod->LotterySource, &QAbstractItemModel::modelReset, this, layColumns);
    layColumns();
    // Keeps the query's current row equal to the grid's, because recordNumber and RzBitBtn2Click
    // read the query, not the grid.
    connect(DBGridEhFBase->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [](const QModelIndex &current) { DataMod->QueLottery->setCurrentRow(current.row()); });

    // activated is emitted only when the user picks an entry, not on setCurrentIndex, so code that
    // sets an index calls the change handler itself, as FormShow does.
    connect(ComboGroups, &QComboBox::activated, this, [this] { runCommand([this] { ComboGroupsChange(); }); });
    connect(ComboBoxState, &QComboBox::activated, this, [this] { runCommand([this] { ComboBoxStateChange(); }); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn1Click(); }); });
    connect(RzBitBtn2, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn2Click(); }); });
    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn3Click(); }); });
    DBGridEhFBase->setFocus();
}

// Lists each Country_State of the group once, through the group by. The box's signals are blocked
// while it is cleared and refilled; a group with no lotteries leaves the box empty.
void TLotteryForm::fillStates(DataQuery *query, const QString &group, QComboBox *box)
{
    // Closed before its SQL is replaced and the new value is bound.
    query->close();
    query->setSql(QStringLiteral("select Country_State from lottery where Groups = :group group by Country_State"));
    query->bindValue(QStringLiteral(":group"), group);
    query->open();
    const QSignalBlocker blocker(box);
    box->clear();
    for (int row = 0; row < query->recordCount(); ++row)
        box->addItem(query->value(row, 0).toString());
}

// Opens the lotteries of the group and state shown in the two boxes and makes the first one
// current.
void TLotteryForm::openLotteryList()
{
    DataQuery *query = DataMod->QueLottery;
    query->close();
    query->setSql(QStringLiteral("select * from lottery where Groups = :group and Country_State = :state"));
    query->bindValue(QStringLiteral(":group"), ComboGroups->currentText());
    query->bindValue(QStringLiteral(":state"), ComboBoxState->currentText());
    query->open();
    moveToRecord(1);
}

// Example: recNo 3 in a list of 5 gives row 2. recNo 0, the default when nothing was saved, gives
// row 0. Any recNo in an empty list gives row -1 and leaves the grid's index alone.
void TLotteryForm::moveToRecord(int recNo)
{
    DataQuery *query = DataMod->QueLottery;
    const int row = recNo >= 1 && recNo <= query->recordCount() ? recNo - 1 : (query->isEmpty() ? -1 : 0);
    query->setCurrentRow(row);
    if (row >= 0)
        DBGridEhFBase->setCurrentIndex(DBGridEhFBase->model()->index(row, 0));
}

// 1-based, so it is 0 when moveToRecord left no row current.
int TLotteryForm::recordNumber() const
{
    return DataMod->QueLottery->currentRow() + 1;
}

void TLotteryForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example a restore from minimized, so
    // only the program's own show runs FormShow.
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
}

// First lists the states of the shown group and opens the list, so the window is filled even when
// no lottery set file exists. With that file, the saved positions are applied on top.
void TLotteryForm::FormShow()
{
    fillStates(DataMod->QueLottery, ComboGroups->currentText(), ComboBoxState);
    ComboBoxState->setCurrentIndex(0);
    openLotteryList();

    const QString lotterySet = ProgramFiles::lotterySetFile(ProgramFolder::path());
    if (!QFile::exists(lotterySet))
        return;
    RzRegIniFile.setFileName(lotterySet);
    // Indexes the lists no longer hold fall back to the first entry.
    const auto restore
        = [](QComboBox *box, int index) { box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0); };
    // The group comes first because ComboGroupsChange refills the state box, and the saved state
    // index must be checked against that refilled list.
    restore(ComboGroups, RzRegIniFile.readInteger(QStringLiteral("SelectForm"), QStringLiteral("Group"), 0));
    ComboGroupsChange();
    restore(ComboBoxState, RzRegIniFile.readInteger(QStringLiteral("SelectForm"), QStringLiteral("State"), 0));
    ComboBoxStateChange();
    // Stored by RzBitBtn2Click as row + 1; a missing key reads as 0, which selects the first
    // record.
    moveToRecord(RzRegIniFile.readInteger(QStringLiteral("SelectForm"), QStringLiteral("RecNo"), 0));
}

// Sets the label to suit the group, refills the states and opens the list for the first state.
void TLotteryForm::ComboGroupsChange()
{
    Label1->setText(ComboGroups->currentText() == QLatin1String("United States") ? QStringLiteral("State:")
                                                                                 : QStringLiteral("Country:"));
    fillStates(DataMod->QueLottery, ComboGroups->currentText(), ComboBoxState);
    if (ComboBoxState->count() == 0) {
        // A group without lotteries lists none.
        DataMod->QueLottery->close();
        // The condition 0 is false for every row, so the grid stays empty but keeps the
        // catalogue's columns.
        DataMod->QueLottery->setSql(QStringLiteral("select * from lottery where 0"));
        DataMod->QueLottery->open();
        return;
    }
    ComboBoxState->setCurrentIndex(0);
    openLotteryList();
}

void TLotteryForm::ComboBoxStateChange()
{
    openLotteryList();
}

// Gives the new-lottery dialog the same group and state lists, indexes and label as this window,
// with its box signals blocked so that none of its change handlers runs. After the dialog closes,
// the list is reopened and the former record made current again.
void TLotteryForm::RzBitBtn1Click()
{
    {
        // The inner block ends the dialog's scope before the list is reopened.
        const ScopedForm<TNewLotteryForm> dialog(NewLotteryForm, this);
        const QSignalBlocker groups(dialog->ComboGroups);
        const QSignalBlocker states(dialog->ComboBoxState);
        dialog->ComboGroups->clear();
        for (int i = 0; i < ComboGroups->count(); ++i)
            dialog->ComboGroups->addItem(ComboGroups->itemText(i));
        for (int i = 0; i < ComboBoxState->count(); ++i)
            dialog->ComboBoxState->addItem(ComboBoxState->itemText(i));
        dialog->ComboGroups->setCurrentIndex(ComboGroups->currentIndex());
        dialog->ComboBoxState->setCurrentIndex(ComboBoxState->currentIndex());
        dialog->Label1->setText(Label1->text());
        dialog->exec();
    }
    // Read before the reopen, which moves to the first record. moveToRecord falls back to the
    // first record if the number is now out of range.
    const int recNo = recordNumber();
    ComboBoxStateChange();
    moveToRecord(recNo);
}

// Writes nothing when the list is empty. Otherwise the current lottery goes to the PlayLottery
// section and the window's positions go to SelectForm, and then the main window reloads its
// settings.
void TLotteryForm::RzBitBtn2Click()
{
    // The window closes in every case, a failed load of the lottery included.
    const auto closeAfter = qScopeGuard([this] { close(); });
    // The guard runs close() on every way out of this method, an exception thrown while loading
    // included.
    const DataQuery *query = DataMod->QueLottery;
    if (!query->isEmpty()) {
        // With no current row (-1), the first record is taken.
        const int row = std::max(0, query->currentRow());
        RzRegIniFile.setFileName(ProgramFiles::lotterySetFile(ProgramFolder::path()));
        const QString playLottery = QStringLiteral("PlayLottery");
        RzRegIniFile.writeString(playLottery, QStringLiteral("LotteryName"),
                                 query->text(row, QStringLiteral("Lottery_Name")));
        RzRegIniFile.writeInteger(playLottery, QStringLiteral("From"),
                                  query->value(row, QStringLiteral("From")).toInt());
        RzRegIniFile.writeInteger(playLottery, QStringLiteral("Match"),
                                  query->value(row, QStringLiteral("Match")).toInt());
        RzRegIniFile.writeInteger(playLottery, QStringLiteral("Bouns"),
                                  query->value(row, QStringLiteral("Bouns")).toInt());
        RzRegIniFile.writeString(playLottery, QStringLiteral("LotteryFile"),
                                 query->text(row, QStringLiteral("Lottery_File")));
        const QString selectForm = QStringLiteral("SelectForm");
        RzRegIniFile.writeInteger(selectForm, QStringLiteral("Group"), ComboGroups->currentIndex());
        RzRegIniFile.writeInteger(selectForm, QStringLiteral("State"), ComboBoxState->currentIndex());
        // 1-based, as moveToRecord reads it back in FormShow.
        RzRegIniFile.writeInteger(selectForm, QStringLiteral("RecNo"), row + 1);
        if (frmMaim)
            frmMaim->LoadLotterySettings();
    }
}

void TLotteryForm::RzBitBtn3Click()
{
    close();
}

// A QDialog's close, its Escape key, accept and reject all end here, so FormClose runs on every
// way out, before the base class hides the dialog.
void TLotteryForm::done(int result)
{
    runCommand([this] { FormClose(); });
    QDialog::done(result);
}

// Leaves both shared lottery queries closed for their next user.
void TLotteryForm::FormClose()
{
    DataMod->QueLottery->close();
    DataMod->QueLotteryEdit->close();
}
