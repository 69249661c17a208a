// Ticket generation from the selections or the random lines, the page view
// of the pool in the ticket grid, the random lines and the Pick menu.

#include "Command.h"
#include "Convert.h"
#include "DigitButton.h"
#include "Exception.h"
#include "FileUtil.h"
#include "MessageBox.h"
#include "U_DataMod.h"
#include "U_Globals.h"
#include "U_GotoPage.h"
#include "U_Main.h"
#include "U_PoolOps.h"
#include "U_RandomSource.h"
#include "U_TicketPool.h"
#include "generalunit.h"

#include <QFile>

#include <memory>
#include <set>

void TfrmMaim::bindTicketView()
{
    // Both menu actions, buildTickets1 and BuildeTickets1, run the same build as the button.
    bindButtons({
        {BitBtnBuild, &TfrmMaim::BitBtnBuildClick},
        {BitBtnPrior, &TfrmMaim::BitBtnPriorClick},
        {BitBtnNext, &TfrmMaim::BitBtnNextClick},
        {RzButton85, &TfrmMaim::RzButton85Click},
    });
    bindActions({
        {"buildTickets1", &TfrmMaim::BitBtnBuildClick},
        {"BuildeTickets1", &TfrmMaim::BitBtnBuildClick},
        {"Goto1", &TfrmMaim::Goto1Click},
    });
    connect(GenRzPageControl, &QTabWidget::currentChanged, this,
            [this] { runCommand([this] { GenRzPageControlChange(); }); });
    for (QAction *item : PopupMenu4->actions()) {
        // The item is captured by value, so each menu entry passes itself to Before1Numbers1Click,
        // which reads the drawing count from the entry's data.
        connect(item, &QAction::triggered, this, [this, item] { runCommand([&] { Before1Numbers1Click(item); }); });
    }
}

void TfrmMaim::emptyTicketsTable()
{
    // The query is closed before its SQL is replaced by a delete of every Tickets row.
    DataMod->QueTickets->close();
    DataMod->QueTickets->setSql(QStringLiteral("delete from Tickets"));
    DataMod->QueTickets->execSql();
}

void TfrmMaim::BitBtnBuildClick()
{
    Label1->setText(QStringLiteral("Positon 1:"));
    Label2->setText(QStringLiteral("Positon 2:"));
    Label3->setText(QStringLiteral("Positon 3:"));
    Label4->setText(QStringLiteral("Positon 4:"));

    // Only with 3 or 4 positions must every position have a selection; the first empty one stops
    // the build with a message.
    if (g_iPositions == 3 || g_iPositions == 4) {
        for (int p = 0; p < g_iPositions; ++p) {
            if (g_vSelected[p].isEmpty()) {
                MessageBox::show(this, QStringLiteral("Positon %1 can't empty.").arg(p + 1),
                                 QStringLiteral("Information"), MessageBox::Ok | MessageBox::IconInformation);
                return;
            }
        }
    }

    // Tab 1 builds from the random lines; any other tab builds from the position selections.
    const bool fromRandomLines = GenRzPageControl->currentIndex() == 1;
    const QString randomLines = g_sAppPath + QStringLiteral("randomlines.txt");
    // Without random lines there is nothing to build from: the pool stays as it is.
    if (fromRandomLines && !QFile::exists(randomLines)) {
        MessageBox::show(this, QStringLiteral("No random lines yet: press \"Generate\" on the Random tab first."),
                         QStringLiteral("Information"), MessageBox::Ok | MessageBox::IconInformation);
        return;
    }

    // The table is emptied only after both checks, so a rejected build leaves the table as it was.
    emptyTicketsTable();
    if (fromRandomLines)
        ImportTicketsFromText(randomLines, g_sTicketsFile);
    else
        BuildPositionTickets(g_iPositions, g_vSelected[0], g_vSelected[1], g_vSelected[2], g_vSelected[3],
                             g_sTicketsFile);
    // This recounts the pool and loads page 1, which also sets iz_Count for the message below.
    RefreshTicketView();

    MessageBox::show(
        this, QStringLiteral("Total generated: %1 lines!\nYou can use filters to further optimize!").arg(iz_Count),
        QStringLiteral("Tip"), MessageBox::Ok | MessageBox::IconInformation);
}

void TfrmMaim::RefreshTicketView()
{
    refreshTicketView(QStringLiteral("Total: "));
}

void TfrmMaim::refreshTicketView(const QString &total)
{
    emptyTicketsTable();
    // Pages and tickets in one reading of the pool.
    const TicketPoolCounts counts = countTicketPool(g_sTicketsFile);
    // The page and ticket totals come from the same counting, so they agree.
    i_TotalPage = counts.pages;
    LabelPage->setText(total + QStringLiteral("%1 Pages.").arg(i_TotalPage));
    iz_Count = counts.tickets;
    LabelTotal->setText(total + QStringLiteral("%1 Tickets.").arg(iz_Count));
    g_iCurrentPage = 1;
    // An exception from loading page 1 goes no further, so the hint and the first-row selection
    // still follow.
    try {
        LoadTicketPage(1, DataMod->QueTickets, g_sTicketsFile, QStringLiteral("Tickets"));
    } catch (const std::exception &) {
        // The labels show the recounted pool; the grid shows what was loaded.
    }
    loadTicketPageAndShowHint();
}

void TfrmMaim::loadTicketPageAndShowHint()
{
    DBGridEhTickets->setToolTip(QStringLiteral("Current Page: %1").arg(g_iCurrentPage));
    DBGridEhTickets->setStatusTip(DBGridEhTickets->toolTip());
    DataMod->QueTickets->first();
    DBGridEhTickets->selectRow(0);
}

void TfrmMaim::ShowTicketPage()
{
    emptyTicketsTable();
    LoadTicketPage(g_iCurrentPage, DataMod->QueTickets, g_sTicketsFile, QStringLiteral("Tickets"));
    loadTicketPageAndShowHint();
}

void TfrmMaim::BitBtnPriorClick()
{
    // On the first page only the hint is refreshed; no page is reloaded.
    if (g_iCurrentPage > 1) {
        --g_iCurrentPage;
        emptyTicketsTable();
        LoadTicketPage(g_iCurrentPage, DataMod->QueTickets, g_sTicketsFile, QStringLiteral("Tickets"));
    }
    loadTicketPageAndShowHint();
}

void TfrmMaim::BitBtnNextClick()
{
    // At the last page nothing reloads; i_TotalPage comes from the last refreshTicketView.
    if (g_iCurrentPage < i_TotalPage) {
        ++g_iCurrentPage;
        emptyTicketsTable();
        LoadTicketPage(g_iCurrentPage, DataMod->QueTickets, g_sTicketsFile, QStringLiteral("Tickets"));
    }
    loadTicketPageAndShowHint();
}

void TfrmMaim::Goto1Click()
{
    // The global pointer names the dialog only while it runs; the unique_ptr deletes the dialog
    // when the method returns.
    gotoForm = new TgotoForm(this);
    const std::unique_ptr<TgotoForm> dialog(gotoForm);
    for (int page = 1; page <= i_TotalPage; ++page)
        dialog->ComboPage->addItem(QString::number(page));
    // The entries hold pages 1 to i_TotalPage, so page n sits at index n - 1.
    dialog->ComboPage->setCurrentIndex(g_iCurrentPage - 1);
    dialog->exec();
    gotoForm = nullptr;
    if (!dialog->Result)
        return;
    // The page number comes from the chosen entry's text.
    g_iCurrentPage = StrToInt(dialog->ComboPage->currentText());
    ShowTicketPage();
}

void TfrmMaim::GenRzPageControlChange()
{
    if (GenRzPageControl->currentIndex() == 0)
        BitBtnBuild->setText(QStringLiteral("Generate Tickets >>"));
    else if (GenRzPageControl->currentIndex() == 1)
        BitBtnBuild->setText(QStringLiteral("Add to Tickets >>"));
}

void TfrmMaim::RzButton85Click()
{
    randomRzListBox->clear();
    // Each of the count lines holds one RandomBelow(10) value per position, joined by spaces, and
    // trimming drops the trailing space; for example, three positions give "4 0 7".
    const int count = StrToInt(randomRzComboBox->currentText());
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        QString line;
        for (int p = 0; p < g_iPositions; ++p)
            line += QString::number(RandomBelow(10)) + u' ';
        lines.append(line.trimmed());
    }
    randomRzListBox->addItems(lines);
    QString error;
    const QString file = g_sAppPath + QStringLiteral("randomlines.txt");
    // The lines are saved to randomlines.txt, which BitBtnBuildClick checks for and imports; a
    // failed save raises an exception naming the file.
    if (!FileUtil::saveLines(file, lines, &error))
        throw Exception(QStringLiteral("Cannot create file \"") + file + QStringLiteral("\". ") + error);
}

// Reads the last count drawings, newest first. Each line loses its text up to the first blank, and
// its first g_iPositions numbers go one per position into sets. For example, three positions and
// the drawings "a 1 2 3" and "b 1 5 3" give {1}, {2, 5} and {3}, sorted and without duplicates.
std::vector<std::vector<int>> TfrmMaim::GetBeforeDrawingsNumbers(int count)
{
    bool ok = false;
    const QStringList lines = FileUtil::loadLines(g_sDrawingsFile, &ok);
    if (!ok)
        throw Exception(QStringLiteral("Cannot open file ") + g_sDrawingsFile);
    if (count > lines.size())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(lines.size() - count));
    std::vector<std::set<int>> places(std::size_t(qMax(0, g_iPositions)));
    for (int i = 1; i <= count; ++i) {
        const QString &line = lines[lines.size() - i];
        const qsizetype blank = line.indexOf(u' ');
        const std::vector<int> numbers = ParseNumberList(blank < 0 ? line : line.mid(blank + 1));
        // A drawing with fewer numbers than positions stops the read with an exception.
        if (numbers.size() < places.size())
            throw Exception(QStringLiteral("The drawing \"") + line
                            + QStringLiteral("\" holds fewer numbers than the lottery has positions."));
        for (std::size_t j = 0; j < places.size(); ++j)
            places[j].insert(numbers[j]);
    }
    std::vector<std::vector<int>> result;
    for (const std::set<int> &place : places)
        result.emplace_back(place.begin(), place.end());
    return result;
}

void TfrmMaim::Before1Numbers1Click(QAction *sender)
{
    // Everything is read before the selection changes.
    const std::vector<std::vector<int>> numbers = GetBeforeDrawingsNumbers(sender->data().toInt());
    RzButton41->click();
    // Positions beyond those read are given an empty list, so all four positions are set.
    for (int p = 0; p < 4; ++p)
        markSelected(p + 1, p < int(numbers.size()) ? numbers[std::size_t(p)] : std::vector<int>());
}
