/*
 * Drives the Check Winning dialog: it fills the drawing, operator and count boxes, puts the chosen
 * drawing's numbers in the edit, and on Post gathers a WinningCheck from the boxes and the
 * lottery, runs CheckWinningTickets under a progress window and reopens the grid's query on
 * CheckWinning. m_check is shared by the grid and by Clear, which swaps its SQL to a delete;
 * reopen puts the select back before the grid shows rows again, after a failure too. The drawings
 * file is read afresh on every show and every change of drawing, so the boxes follow the file as
 * it is then.
 */
#include "U_CheckWinningForm.h"

#include "Colours.h"
#include "Command.h"
#include "Convert.h"
#include "Exception.h"
#include "MessageBox.h"
#include "ReadableText.h"
#include "ScopedForm.h"
#include "U_DrawingsFile.h"
#include "U_ExportGrid.h"
#include "U_ProgressForm.h"
#include "U_WinningCheck.h"
#include "WinColor.h"
#include "generalunit.h"

#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QThread>

#include <optional>

TcheckForm *checkForm = nullptr;

namespace {

// Messages of the dialog, as the user sees them.
const QString TicketsEmpty = QStringLiteral("Tickets is emptry!");
const QString WinNumberError = QStringLiteral("Win number formate error!");
const QString TotalMessage = QStringLiteral("Total: %1 tickets.");

const QSize DesignedSize(682, 401);

} // namespace

TcheckForm::TcheckForm(DataQuery *check, DataQuery *tickets, const Lottery &lottery, QWidget *owner)
    : QDialog(owner)
    , m_check(check)
    , m_tickets(tickets)
    , m_lottery(lottery)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(DesignedSize);
    {
        const QSignalBlocker blocker(winfhRzComboBox);
        // The item order gives the index stored as WinningCheck::comparison, and index 2, "=", is
        // the starting choice; the blocker keeps the filling from calling winfhRzComboBoxChange.
        winfhRzComboBox->addItems({QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("="), QStringLiteral(">="),
                                   QStringLiteral("<=")});
        winfhRzComboBox->setCurrentIndex(2);
    }

    checkSource = new DataSource(QStringLiteral("checkSource"), m_check, this);
    checkDBGridEh->setModel(checkSource);
    checkDBGridEh->verticalHeader()->hide();
    checkDBGridEh->verticalHeader()->setDefaultSectionSize(checkDBGridEh->fontMetrics().height() + 6);
    checkDBGridEh->horizontalHeader()->setStretchLastSection(true);
    setFixedGridColors(checkDBGridEh, fromWinColor(SelectedDigitColor), QColor(0, 0, 128));

    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName(QStringLiteral("editPopupMenu"));
    // The entry with null text and handler stands for a separator, setting Clear apart from the
    // three exports.
    const std::pair<const char *, void (TcheckForm::*)()> items[] = {
        {"Save To Html", &TcheckForm::SaveGridToHtmlH1Click},
        {"Save To Txt", &TcheckForm::SaveGridToTxtT1Click},
        {"Save To Excel", &TcheckForm::SaveToExcel1Click},
        {nullptr, nullptr},
        {"Clear...", &TcheckForm::Clear1Click},
    };
    for (const auto &[text, handler] : items) {
        if (!text) {
            editPopupMenu->addSeparator();
            continue;
        }
        connect(editPopupMenu->addAction(QString::fromLatin1(text)), &QAction::triggered, this,
                [this, handler = handler] { runCommand([&] { (this->*handler)(); }); });
    }
    checkDBGridEh->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(checkDBGridEh, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { editPopupMenu->popup(checkDBGridEh->viewport()->mapToGlobal(at)); });

    connect(fromComboBox, &QComboBox::currentIndexChanged, this,
            [this] { runCommand([this] { fromComboBoxChange(); }); });
    // Both boxes call the same handler, which does nothing; their values are read only when a
    // check runs.
    for (QComboBox *box : {winfhRzComboBox, winRzComboBox})
        connect(box, &QComboBox::currentIndexChanged, this,
                [this] { runCommand([this] { winfhRzComboBoxChange(); }); });
    const std::pair<QToolButton *, void (TcheckForm::*)()> buttons[] = {
        {BtnPost, &TcheckForm::BtnPostClick},
        {BtnHelp, &TcheckForm::BtnHelpClick},
        {BtnCancel, &TcheckForm::BtnCancelClick},
    };
    for (const auto &[button, handler] : buttons) {
        connect(button, &QToolButton::clicked, this,
                [this, handler = handler] { runCommand([&] { (this->*handler)(); }); });
    }
}

void TcheckForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for reloads the boxes; a spontaneous one from the window system
    // keeps them as they are.
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
    fromComboBox->setFocus();
}

void TcheckForm::FormShow()
{
    const DrawingsFile drawings = DrawingsFile::read(m_lottery.drawingsFile, m_lottery.maxNumber);
    {
        const QSignalBlocker blocker(fromComboBox);
        fromComboBox->clear();
        fromComboBox->addItems(drawings.labels());
        // The last drawing is selected, or -1 when the file gives no labels; the blocker stops a
        // call here, and the one below runs only when a drawing is selected.
        fromComboBox->setCurrentIndex(int(fromComboBox->count()) - 1);
    }
    if (fromComboBox->currentIndex() >= 0)
        fromComboBoxChange();
    {
        const QSignalBlocker blocker(winRzComboBox);
        winRzComboBox->clear();
        // Counts run from the positions down to 0, so index 0 is the full count: with 4 positions
        // the box reads 4, 3, 2, 1, 0 and starts at 4.
        for (int count = m_lottery.positions; count >= 0; --count)
            winRzComboBox->addItem(QString::number(count));
        winRzComboBox->setCurrentIndex(0);
    }
    // The boxes as wide as what they now hold; the numbers take the rest of the toolbar.
    for (QComboBox *box : {fromComboBox, winfhRzComboBox, winRzComboBox})
        box->setFixedWidth(box->sizeHint().width());
    // The grid shows the rows of the last check, kept in the table between runs.
    reopen();
    m_check->first();
    // The boxes stand; a drawings file that is there but cannot be read is said so.
    if (drawings.status() == DrawingsFile::Status::Unreadable)
        drawings.requireRead();
}

void TcheckForm::fromComboBoxChange()
{
    const DrawingsFile drawings = DrawingsFile::read(m_lottery.drawingsFile, m_lottery.maxNumber);
    // Without a file the edit keeps what it holds; a file that exists but cannot be read throws
    // from requireRead.
    if (!drawings.exists())
        return;
    drawings.requireRead();
    const int index = fromComboBox->currentIndex();
    // A file that lost lines since the box was filled has nothing to show there.
    if (index >= 0 && index < drawings.count())
        winRzEdit->setText(drawings.numbersText(index));
}

void TcheckForm::winfhRzComboBoxChange()
{
    // The operator and the count are read when a check runs.
}

void TcheckForm::BtnPostClick()
{
    CheckTickets();
}

void TcheckForm::BtnHelpClick() { }

void TcheckForm::BtnCancelClick()
{
    close();
}

void TcheckForm::CheckTickets()
{
    // Both are needed: the page query can hold rows while the pool file is gone.
    if (m_tickets->recordCount() < 1 || !QFile::exists(m_lottery.ticketsFile)) {
        MessageBox::show(this, TicketsEmpty, QStringLiteral("Information"),
                         MessageBox::Ok | MessageBox::IconInformation);
        return;
    }
    WinningCheck check;
    // The count is taken from the box's text, not its index, since the items run downward.
    check.matches = StrToInt(winRzComboBox->currentText());
    try {
        // A typed drawing that does not parse stops the check before the progress window or the
        // table is touched.
        check.drawing = ParseNumberList(winRzEdit->text().trimmed());
    } catch (const Exception &) {
        MessageBox::show(this, WinNumberError, QStringLiteral("Error"), MessageBox::Ok | MessageBox::IconInformation);
        winRzEdit->setFocus();
        return;
    }
    check.comparison = winfhRzComboBox->currentIndex();
    check.positions = m_lottery.positions;
    check.bonusCount = m_lottery.bonusCount;

    std::optional<int> kept;
    {
        // The window exists only from onStart on; onTicket dereferences it, relying on
        // CheckWinningTickets calling onStart once the pool is open and before any ticket.
        std::optional<ScopedForm<TprogresForm>> progress;
        const auto onStart = [&] {
            progress.emplace(progresForm, this);
            (*progress)->ProgressBar->setRange(0, m_lottery.ticketCount);
            (*progress)->show();
            (*progress)->paintNow();
            // Pauses 200 ms with the window painted, before the table changes.
            QThread::msleep(200);
        };
        // Capped at ticketCount, the range's end, since the pool may now hold more tickets than
        // last counted: with ticketCount 100 and 120 tickets read, the bar stays at 100.
        const auto onTicket = [&](int tickets) { (*progress)->advanceTo(std::min(tickets, m_lottery.ticketCount)); };
        try {
            kept = CheckWinningTickets(*m_check->connection(), m_lottery.ticketsFile, check, onStart, onTicket);
        } catch (...) {
            // The grid shows what the table holds, the last check's rows after a failure.
            progress.reset();
            reopen();
            throw;
        }
    }
    // An empty pool is checked without a word; the table keeps its rows.
    if (!kept)
        return;
    // The total is counted from the rows of the reopened query, not from the value returned.
    reopen();
    MessageBox::show(this, TotalMessage.arg(m_check->recordCount()), QStringLiteral("Information"),
                     MessageBox::Ok | MessageBox::IconInformation);
    m_check->first();
}

void TcheckForm::reopen()
{
    // Closed before the SQL changes; after Clear the query holds a delete, so this also puts the
    // select back.
    m_check->close();
    m_check->setSql(QStringLiteral("select * from CheckWinning"));
    m_check->open();
    checkDBGridEh->resizeColumnsToContents();
}

void TcheckForm::Clear1Click()
{
    // The delete runs on the grid's own query; reopen on both paths turns it back into the select,
    // so the grid does not stay on a closed query.
    m_check->close();
    m_check->setSql(QStringLiteral("delete from CheckWinning"));
    try {
        m_check->execSql();
    } catch (...) {
        reopen();
        throw;
    }
    reopen();
}

void TcheckForm::SaveGridToHtmlH1Click()
{
    // The format number follows the menu item: 3 for HTML here, 1 for text and 2 for Excel below.
    ExportGridToFile(checkDBGridEh, true, 3);
}

void TcheckForm::SaveGridToTxtT1Click()
{
    ExportGridToFile(checkDBGridEh, true, 1);
}

void TcheckForm::SaveToExcel1Click()
{
    ExportGridToFile(checkDBGridEh, true, 2);
}
