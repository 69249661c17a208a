// Ticket generation from the selections or the random lines, the page view
// of the pool in the ticket grid, and the ticket commands that rewrite the
// pool or open the ticket tools (printing, formatted export, statistics).

#include "Command.h"
#include "Convert.h"
#include "Exception.h"
#include "FileUtil.h"
#include "MessageBox.h"
#include "ScopedForm.h"
#include "U_AddBonus.h"
#include "U_CheckWinningForm.h"
#include "U_DataMod.h"
#include "U_DrawingsFile.h"
#include "U_Frequency.h"
#include "U_Globals.h"
#include "U_GotoPage.h"
#include "U_GridCopy.h"
#include "U_Main.h"
#include "U_NumberSelection.h"
#include "U_NumbersFrequency.h"
#include "U_PoolFormat.h"
#include "U_PoolOps.h"
#include "U_PrintForm.h"
#include "U_TicketPool.h"
#include "U_UumberStat.h"
#include "U_formateexp.h"

#include <QFile>

namespace {

// Filter strings for the save and open dialogs: the tickets filter serves both saving and loading
// a .Tck pool, and the text filter serves both text export and text import.
const QString TicketsFileFilter = QStringLiteral("Tickets file(*.Tck)|*.Tck");
const QString TextFileFilter = QStringLiteral("Txt file(*.Txt)|*.Txt");

// Copies a tickets file whole over the target, which stays as it was when
// the copy fails.
void copyTicketsFile(const QString &source, const QString &target)
{
    QString error;
    // The error text filled in by the copy ends the exception message, after the quoted source and
    // target.
    if (!FileUtil::copyFileAtomically(source, target, &error))
        throw Exception(QStringLiteral("Cannot copy \"%1\" to \"%2\". %3").arg(source, target, error));
}

// A number as two digits at least: 5 gives 05, 12 stays 12.
QString twoDigits(int number)
{
    const QString text = QString::number(number);
    return text.size() == 1 ? u'0' + text : text;
}

// The lines of the numbers frequency window: the numbers that occur, most
// often first, and how often each occurs.
QStringList frequencyLines(const std::array<FrequencyPair, 80> &pairs)
{
    // The numbers line grows by one entry per counted number, in the order the pairs come; each
    // count becomes a line of its own, added after the header block.
    QString numbers = QStringLiteral(" Numbers: ");
    QStringList counts;
    for (const FrequencyPair &pair : pairs) {
        // Pairs with a zero or negative count are left out of both the numbers line and the
        // counts, so an all-zero array yields only the header lines. Example: pair {7, 3} adds "07
        // " to the numbers line and " 07: 3  " to the counts.
        if (pair.Count <= 0)
            continue;
        numbers += twoDigits(pair.Number) + u' ';
        counts.append(u' ' + twoDigits(pair.Number) + QStringLiteral(": %1  ").arg(pair.Count));
    }
    // The result is a blank line, the heading, the numbers line and a rule of 77 '=' characters,
    // followed by one line per counted number.
    return QStringList {QString(), QStringLiteral("The numbers appears times (Big->Small): "), numbers,
                        QString(77, u'=')}
    + counts;
}

} // namespace

void TfrmMaim::bindTicketView()
{
    // Build is reachable from its button and from two menu actions, and all of them run the same
    // handler.
    bindButtons({
        {BitBtnBuild, &TfrmMaim::BitBtnBuildClick},
        {BitBtnPrior, &TfrmMaim::BitBtnPriorClick},
        {BitBtnNext, &TfrmMaim::BitBtnNextClick},
    });
    bindActions({
        {"buildTickets1", &TfrmMaim::BitBtnBuildClick},
        {"BuildeTickets1", &TfrmMaim::BitBtnBuildClick},
        {"Goto1", &TfrmMaim::Goto1Click},
    });
}

void TfrmMaim::bindTicketCommands()
{
    // The grid's menu, then menu Tickets.
    bindActions({
        {"SavetoTicketsFile1", &TfrmMaim::SavetoTicketsFile1Click},
        {"SaveTicketsFile1", &TfrmMaim::SavetoTicketsFile1Click},
        {"LoadTicketsFile1", &TfrmMaim::LoadTicketsFile1Click},
        {"LoadTicketsFile2", &TfrmMaim::LoadTicketsFile1Click},
        {"LoadDrawings1", &TfrmMaim::LoadDrawings1Click},
        {"LoadDrawings2", &TfrmMaim::LoadDrawings1Click},
        {"SaveToTxtFile1", &TfrmMaim::SaveToTxtFile1Click},
        {"LoadFromTxtFile2", &TfrmMaim::SaveToTxtFile1Click},
        {"LoadFromTxtFile1", &TfrmMaim::LoadFromTxtFile1Click},
        {"LoadFromTxtFile3", &TfrmMaim::LoadFromTxtFile1Click},
        {"AddaTicket1", &TfrmMaim::AddaTicket1Click},
        {"DeleteaTicket1", &TfrmMaim::DeleteaTicket1Click},
        {"ArraySmallBig1", &TfrmMaim::ArraySmallBig1Click},
        {"ArraySmallBig2", &TfrmMaim::ArraySmallBig1Click},
        {"CopySelected1", &TfrmMaim::CopySelected1Click},
        {"StatNumbersCont1", &TfrmMaim::StatNumbersCont1Click},
        {"NumbersFrequency1", &TfrmMaim::StatNumbersCont1Click},
        {"DeleteTagX1", &TfrmMaim::DeleteTagX1Click},
        {"DeleteTag2", &TfrmMaim::DeleteTagX1Click},
        {"DeleteTag1", &TfrmMaim::DeleteTag1Click},
        {"DeleteTag3", &TfrmMaim::DeleteTag1Click},
        {"ClearTickets1", &TfrmMaim::ClearTickets1Click},
        {"ClearTickets2", &TfrmMaim::ClearTickets1Click},
        {"FormateExport1", &TfrmMaim::RzBitBtn13Click},
        {"NumbersStatistics1", &TfrmMaim::RzBitBtn11Click},
        {"PrintTickets1", &TfrmMaim::BitBtnPrintClick},
        {"PrintTickets2", &TfrmMaim::BitBtnPrintClick},
        {"BtnPrint", &TfrmMaim::BitBtnPrintClick},
        {"AddBonusNumber1", &TfrmMaim::AddBonusNumber1Click},
        {"AddBounsNumber1", &TfrmMaim::AddBonusNumber1Click},
        {"CheckWinning1", &TfrmMaim::BtnOKClick},
        {"BtnOK", &TfrmMaim::BtnOKClick},
    });
    // The toolbar buttons share handlers with the menu actions above: RzBitBtn14 runs the same
    // removal as DeleteTagX1, and three buttons all open the print dialog.
    bindButtons({
        {RzBitBtn11, &TfrmMaim::RzBitBtn11Click},
        {RzBitBtn13, &TfrmMaim::RzBitBtn13Click},
        {RzBitBtn14, &TfrmMaim::DeleteTagX1Click},
        {RzBitBtn8, &TfrmMaim::LoadTicketsFile1Click},
        {RzBitBtn6, &TfrmMaim::SavetoTicketsFile1Click},
        {RzBitBtn12, &TfrmMaim::AddaTicket1Click},
        {RzBitBtn9, &TfrmMaim::DeleteaTicket1Click},
        {RzBitBtn10, &TfrmMaim::ClearTickets1Click},
        {RzBitBtn7, &TfrmMaim::BitBtnPrintClick},
        {RzBitBtn1, &TfrmMaim::BitBtnPrintClick},
        {BitBtnPrint, &TfrmMaim::BitBtnPrintClick},
        {RzBitBtn5, &TfrmMaim::BtnOKClick},
    });
    // The grid popup's items are re-enabled or disabled each time it is about to show, so their
    // state follows the rows loaded at that moment.
    connect(PopupMenu3, &QMenu::aboutToShow, this, [this] { runCommand([this] { PopupMenu3Popup(); }); });
}

void TfrmMaim::emptyTicketsTable()
{
    // Deletes every row of the Tickets table that the grid shows; the pool file is not touched
    // here. Callers run this before loading a page or rewriting the pool.
    DataQuery *tickets = DataMod->QueTickets;
    tickets->close();
    tickets->setSql(QStringLiteral("delete from Tickets"));
    try {
        tickets->execSql();
    } catch (...) {
        // The grid goes on showing the rows the table still holds.
        tickets->setSql(QStringLiteral("select * from Tickets"));
        tickets->open();
        // The error is rethrown after the select query is reopened, so the caller's later steps,
        // such as rewriting the pool, do not run.
        throw;
    }
}

void TfrmMaim::loadPage(int page)
{
    // The table is emptied first, so the page's rows replace the previous page instead of being
    // added to it.
    emptyTicketsTable();
    LoadTicketPage(page, DataMod->QueTickets, g_sTicketsFile, QStringLiteral("Tickets"));
    // The page number is recorded only after loading succeeds, so a failed load leaves
    // g_iCurrentPage on the old page.
    g_iCurrentPage = page;
}

void TfrmMaim::BitBtnBuildClick()
{
    Label1->setText(QStringLiteral("Positon 1:"));
    Label2->setText(QStringLiteral("Positon 2:"));
    Label3->setText(QStringLiteral("Positon 3:"));
    Label4->setText(QStringLiteral("Positon 4:"));

    // Only games of 3 or 4 positions require every position to have selected numbers; other
    // position counts skip this check.
    if (g_iPositions == 3 || g_iPositions == 4) {
        for (int p = 0; p < g_iPositions; ++p) {
            if (g_vSelected[p].isEmpty()) {
                MessageBox::show(this, QStringLiteral("Positon %1 can't empty.").arg(p + 1),
                                 QStringLiteral("Information"), MessageBox::Ok | MessageBox::IconInformation);
                return;
            }
        }
    }

    // Tab index 1 of the generator pages means building from the random lines file instead of the
    // per-position selections.
    const bool fromRandomLines = GenRzPageControl->currentIndex() == 1;
    const QString randomLines = randomLinesFile();
    // Without random lines there is nothing to build from: the pool stays as it is.
    if (fromRandomLines && !holdsRandomLines(randomLines)) {
        MessageBox::show(this, QStringLiteral("No random lines yet: press \"Generate\" on the Random tab first."),
                         QStringLiteral("Information"), MessageBox::Ok | MessageBox::IconInformation);
        return;
    }

    // The table is cleared only after every check has passed, so a refused build leaves the grid
    // as it was.
    emptyTicketsTable();
    // Both paths write the new pool into g_sTicketsFile, which the refresh below then counts and
    // shows.
    if (fromRandomLines)
        ImportTicketsFromText(randomLines, g_sTicketsFile);
    else
        BuildPositionTickets(g_iPositions, g_vSelected[0], g_vSelected[1], g_vSelected[2], g_vSelected[3],
                             g_sTicketsFile);
    // RefreshTicketView recounts the pool, so iz_Count in the message below is the number of
    // tickets just written.
    RefreshTicketView();

    MessageBox::show(
        this, QStringLiteral("Total generated: %1 lines!\nYou can use filters to further optimize!").arg(iz_Count),
        QStringLiteral("Tip"), MessageBox::Ok | MessageBox::IconInformation);
}

void TfrmMaim::RefreshTicketView()
{
    refreshTicketView(QStringLiteral("Total: "));
}

// The prefix starts both labels: "Total: " gives "Total: 3 Pages.", while adding bonus numbers
// passes "Total " without the colon.
void TfrmMaim::refreshTicketView(const QString &total)
{
    emptyTicketsTable();
    // Pages and tickets in one reading of the pool.
    const TicketPoolCounts counts = countTicketPool(g_sTicketsFile);
    i_TotalPage = counts.pages;
    LabelPage->setText(total + QStringLiteral("%1 Pages.").arg(i_TotalPage));
    iz_Count = counts.tickets;
    LabelTotal->setText(total + QStringLiteral("%1 Tickets.").arg(iz_Count));
    // The view always returns to page 1 after a recount.
    g_iCurrentPage = 1;
    try {
        // A failed load of page 1 is swallowed so the caller goes on and the labels still show the
        // new counts.
        LoadTicketPage(1, DataMod->QueTickets, g_sTicketsFile, QStringLiteral("Tickets"));
    } catch (const std::exception &) {
        // The labels show the recounted pool; the grid shows what was loaded.
    }
    loadTicketPageAndShowHint();
}

// Unlike refreshTicketView, this keeps the current page when it is in range and reports an
// unreadable pool in a message instead of throwing; the counts then stay zero and no page is
// loaded.
void TfrmMaim::showTicketPoolAsItIs()
{
    QString unreadable;
    TicketPoolCounts counts {0, 0};
    // An existing file that cannot be opened is reported without counting; a missing file goes on
    // to be counted.
    if (QFile pool(g_sTicketsFile); pool.exists() && !pool.open(QIODevice::ReadOnly))
        unreadable = pool.errorString();
    if (unreadable.isEmpty()) {
        try {
            counts = countTicketPool(g_sTicketsFile);
        } catch (const std::exception &error) {
            unreadable = QString::fromUtf8(error.what());
        }
    }
    if (!unreadable.isEmpty())
        MessageBox::show(this,
                         QStringLiteral("The ticket file ") + g_sTicketsFile + QStringLiteral(" cannot be read (")
                             + unreadable + QStringLiteral("). No ticket is shown, and the file is left as it is."),
                         QStringLiteral("Error"), MessageBox::Ok | MessageBox::IconInformation);
    i_TotalPage = counts.pages;
    iz_Count = counts.tickets;
    // Example: with 4 pages and current page 6, or with an unreadable pool giving 0 pages, the
    // view falls back to page 1.
    if (g_iCurrentPage < 1 || g_iCurrentPage > i_TotalPage)
        g_iCurrentPage = 1;
    LabelPage->setText(QStringLiteral("Total: %1 Pages.").arg(i_TotalPage));
    LabelTotal->setText(QStringLiteral("Total: %1 Tickets.").arg(iz_Count));
    emptyTicketsTable();
    if (unreadable.isEmpty())
        LoadTicketPage(g_iCurrentPage, DataMod->QueTickets, g_sTicketsFile, QStringLiteral("Tickets"));
    loadTicketPageAndShowHint();
}

// Loads no rows: it shows the current page number as tooltip and status tip and puts the cursor on
// the first row of what is already in the table.
void TfrmMaim::loadTicketPageAndShowHint()
{
    DBGridEhTickets->setToolTip(QStringLiteral("Current Page: %1").arg(g_iCurrentPage));
    DBGridEhTickets->setStatusTip(DBGridEhTickets->toolTip());
    DataMod->QueTickets->first();
    DBGridEhTickets->selectRow(0);
}

// Reloads the current page after the pool was changed in place, without recounting pages or
// tickets.
void TfrmMaim::ShowTicketPage()
{
    loadPage(g_iCurrentPage);
    loadTicketPageAndShowHint();
}

void TfrmMaim::BitBtnPriorClick()
{
    // On the first page nothing is reloaded; only the hint and the cursor are reset.
    if (g_iCurrentPage > 1)
        loadPage(g_iCurrentPage - 1);
    loadTicketPageAndShowHint();
}

void TfrmMaim::BitBtnNextClick()
{
    // On the last page, or when i_TotalPage is 0, nothing is reloaded; only the hint and the
    // cursor are reset.
    if (g_iCurrentPage < i_TotalPage)
        loadPage(g_iCurrentPage + 1);
    loadTicketPageAndShowHint();
}

void TfrmMaim::Goto1Click()
{
    int page = 0;
    {
        const ScopedForm<TgotoForm> dialog(gotoForm, this);
        // The combo lists pages 1 to i_TotalPage, so an item's index is its page minus one, which
        // the line below relies on.
        for (int page = 1; page <= i_TotalPage; ++page)
            dialog->ComboPage->addItem(QString::number(page));
        dialog->ComboPage->setCurrentIndex(g_iCurrentPage - 1);
        dialog->exec();
        // A false Result means the dialog was cancelled, and the current page stays.
        if (!dialog->Result)
            return;
        // The page is read inside the block, so the dialog's scope ends before the page is loaded.
        page = StrToInt(dialog->ComboPage->currentText());
    }
    loadPage(page);
    loadTicketPageAndShowHint();
}

void TfrmMaim::DeleteTagX1Click()
{
    // Nothing is done when the grid shows no rows on the current page.
    if (DataMod->QueTickets->isEmpty())
        return;
    DeleteXTagTickets(g_sTicketsFile);
    RefreshTicketView();
}

void TfrmMaim::DeleteTag1Click()
{
    if (DataMod->QueTickets->isEmpty())
        return;
    DeleteBlankTagTickets(g_sTicketsFile);
    RefreshTicketView();
}

void TfrmMaim::SavetoTicketsFile1Click()
{
    expSaveDialog.setFilter(TicketsFileFilter);
    // A cancelled dialog ends the command before any file is touched.
    if (!expSaveDialog.execute())
        return;
    // The .Tck extension is applied to the chosen name; the copy then replaces the target whole.
    const QString target = FileUtil::withExtension(expSaveDialog.fileName(), QStringLiteral(".Tck"));
    // Without a pool there is nothing to save, and nothing is said.
    if (!QFile::exists(g_sTicketsFile))
        return;
    copyTicketsFile(g_sTicketsFile, target);
}

void TfrmMaim::LoadTicketsFile1Click()
{
    impOpenDialog.setFilter(TicketsFileFilter);
    if (!impOpenDialog.execute())
        return;
    // The table is emptied before the copy, so the grid holds no stale rows of the old pool.
    emptyTicketsTable();
    // Whatever the file holds becomes the pool; the counts are what is found in it.
    copyTicketsFile(impOpenDialog.fileName(), g_sTicketsFile);
    RefreshTicketView();
}

void TfrmMaim::LoadDrawings1Click()
{
    // Without a drawings file the command does nothing, and the grid keeps its rows.
    if (!QFile::exists(g_sDrawingsFile))
        return;
    emptyTicketsTable();
    const DrawingsFile drawings = DrawingsFile::read(g_sDrawingsFile, g_iMaxNumber);
    drawings.requireRead();
    // A drawing's numbers without its date, as lines of text in memory.
    QStringList lines;
    lines.reserve(drawings.count());
    for (const QString &line : drawings.lines())
        lines.append(DrawingsFile::numbersTextOf(line.trimmed()));
    // The lines build the pool straight from memory, with no temporary text file.
    ImportTicketsFromLines(lines, g_sTicketsFile);
    RefreshTicketView();
}

void TfrmMaim::SaveToTxtFile1Click()
{
    // With no pool file no dialog is shown.
    if (!QFile::exists(g_sTicketsFile))
        return;
    expSaveDialog.setFilter(TextFileFilter);
    if (!expSaveDialog.execute())
        return;
    ExportTicketsToText(g_sTicketsFile, FileUtil::withExtension(expSaveDialog.fileName(), QStringLiteral(".Txt")));
}

void TfrmMaim::LoadFromTxtFile1Click()
{
    impOpenDialog.setFilter(TextFileFilter);
    if (!impOpenDialog.execute())
        return;
    emptyTicketsTable();
    ImportTicketsFromText(impOpenDialog.fileName(), g_sTicketsFile);
    RefreshTicketView();
}

void TfrmMaim::AddaTicket1Click()
{
    const std::optional<std::vector<int>> numbers
        = askNumberList(QStringLiteral("Add a Ticket"), QStringLiteral("Formate: 4 7 13 16 6 52"),
                        QStringLiteral("AddSelect"), QStringLiteral("AddNumbers"));
    // With no value returned, nothing is added and the page is not reloaded.
    if (!numbers)
        return;
    AppendTicket(g_sTicketsFile, *numbers);
    ShowTicketPage();
}

void TfrmMaim::DeleteaTicket1Click()
{
    // The question comes before the emptiness check, so an empty page still asks.
    if (MessageBox::show(this, QStringLiteral("Delete current line?"), QStringLiteral("Delete ?"),
                         MessageBox::YesNo | MessageBox::IconInformation)
        != MessageBox::IdYes)
        return;
    if (DataMod->QueTickets->isEmpty())
        return;
    // The ticket under the grid's cursor; a selection of several rows does not count.
    const QModelIndex current = DBGridEhTickets->currentIndex();
    // Without a current index, the first row of the page is taken.
    const int row = current.isValid() ? current.row() : 0;
    // The position in the whole pool is one-based. Example: were TicketsPerPage 50, row 4 on page
    // 3 would give (3-1)*50+4+1 = 105.
    DeleteTicket(g_sTicketsFile, (g_iCurrentPage - 1) * TicketPool::TicketsPerPage + row + 1);
    ShowTicketPage();
}

void TfrmMaim::ArraySmallBig1Click()
{
    // The pool is rewritten, then the current page is reloaded to show the result.
    SortTicketNumbers(g_sTicketsFile, true);
    ShowTicketPage();
}

void TfrmMaim::CopySelected1Click()
{
    CopyGridSelection(DBGridEhTickets->selectionModel());
}

void TfrmMaim::StatNumbersCont1Click()
{
    const ScopedForm<TfrequencyForm> dialog(frequencyForm, this);
    // Zero-initialised, so entries the count never fills are dropped by frequencyLines.
    std::array<FrequencyPair, 80> pairs {};
    try {
        // Any error is swallowed; the pairs keep whatever was counted before it.
        CountNumbersFrequency(g_sTicketsFile, pairs, false);
    } catch (...) {
        // What was counted is listed; a pool that cannot be read lists nothing.
    }
    dialog->Memo->setPlainText(frequencyLines(pairs).join(u'\n'));
    dialog->Memo->moveCursor(QTextCursor::Start);
    dialog->exec();
}

void TfrmMaim::ClearTickets1Click()
{
    if (MessageBox::show(this, QStringLiteral("Clear All Tickets? "), QStringLiteral("Information"),
                         MessageBox::YesNo | MessageBox::IconInformation)
        != MessageBox::IdYes)
        return;
    // A missing pool counts as cleared; only a file that exists and cannot be removed raises, and
    // then the view is not refreshed.
    if (QFile pool(g_sTicketsFile); pool.exists() && !pool.remove())
        throw Exception(
            QStringLiteral("Cannot delete the ticket file \"%1\". %2").arg(g_sTicketsFile, pool.errorString()));
    RefreshTicketView();
}

void TfrmMaim::BitBtnPrintClick()
{
    // Only the rows of the current page are checked, not the pool file.
    if (DataMod->QueTickets->isEmpty()) {
        MessageBox::show(this, QStringLiteral("Tickets is emptry!"), QStringLiteral("Information"),
                         MessageBox::Ok | MessageBox::IconInformation);
        return;
    }
    const ScopedForm<TprintForm> dialog(printForm, g_sAppPath, g_sLotteryPath, g_sTicketsFile, this);
    dialog->exec();
}

void TfrmMaim::RzBitBtn13Click()
{
    const ScopedForm<TforexpForm> dialog(forexpForm, g_sTicketsFile, this);
    dialog->exec();
}

void TfrmMaim::RzBitBtn11Click()
{
    const ScopedForm<TnumstatForm> dialog(numstatForm, DataMod->nsADOQuery, g_sTicketsFile, lotterySettingsFile(),
                                          this);
    dialog->exec();
}

void TfrmMaim::PopupMenu3Popup()
{
    // Every listed command depends only on whether the current page holds at least one row.
    const bool hasRows = DataMod->QueTickets->recordCount() >= 1;
    for (const char *name :
         {"Goto1", "SavetoTicketsFile1", "SaveToTxtFile1", "DeleteaTicket1", "ArraySmallBig1", "CopySelected1",
          "AddBonusNumber1", "StatNumbersCont1", "DeleteTagX1", "DeleteTag1", "ClearTickets1"})
        enableCommand(QLatin1String(name), hasRows);
    // Adding bonus numbers is offered only when g_iBonusCount is at least 1, overriding the row
    // check above.
    if (g_iBonusCount < 1)
        enableCommand(QStringLiteral("AddBonusNumber1"), false);
}

void TfrmMaim::AddBonusNumber1Click()
{
    const QString settings = lotterySettingsFile();
    const ScopedForm<TbounsForm> dialog(bounsForm, settings, this);
    RzRegIniFile.setFileName(settings);
    const QString section = QStringLiteral("AddBouns");
    // Defaults apply when the settings have no AddBouns section: Count 0, empty numbers, and
    // RandomChecked 1, which leaves the box checked.
    dialog->RzComboBox1->setCurrentIndex(RzRegIniFile.readInteger(section, QStringLiteral("Count"), 0));
    dialog->RzEdit1->setText(RzRegIniFile.readString(section, QStringLiteral("Bumbers"), QString()));
    dialog->RzCheckBox1->setChecked(RzRegIniFile.readInteger(section, QStringLiteral("RandomChecked"), 1) != 0);
    dialog->exec();
    // Unless the dialog sets OkFlag, the pool and the view stay as they are.
    if (!dialog->OkFlag)
        return;
    dialog->AddBonusNumbers(g_sTicketsFile);
    // A full recount follows, since adding bonus numbers rewrites the pool file.
    refreshTicketView(QStringLiteral("Total "));
}

void TfrmMaim::BtnOKClick()
{
    TcheckForm::Lottery lottery;
    lottery.drawingsFile = g_sDrawingsFile;
    lottery.ticketsFile = g_sTicketsFile;
    lottery.positions = g_iPositions;
    lottery.bonusCount = g_iBonusCount;
    lottery.maxNumber = g_iMaxNumber;
    // The ticket count is iz_Count from the last recount, not from the current page.
    lottery.ticketCount = iz_Count;
    const ScopedForm<TcheckForm> dialog(checkForm, DataMod->checkQuery, DataMod->QueTickets, lottery, this);
    dialog->exec();
}
