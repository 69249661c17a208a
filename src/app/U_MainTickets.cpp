// Ticket generation from the selections or the random lines, the page view
// of the pool in the ticket grid, and the ticket commands that rewrite the
// pool.

#include "Command.h"
#include "Convert.h"
#include "MessageBox.h"
#include "ScopedForm.h"
#include "U_DataMod.h"
#include "U_Globals.h"
#include "U_GotoPage.h"
#include "U_Main.h"
#include "U_NumberSelection.h"
#include "U_PoolOps.h"
#include "U_TicketPool.h"

#include <QFile>

void TfrmMaim::bindTicketView()
{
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
    bindActions({
        {"DeleteTagX1", &TfrmMaim::DeleteTagX1Click},
        {"DeleteTag2", &TfrmMaim::DeleteTagX1Click},
        {"DeleteTag1", &TfrmMaim::DeleteTag1Click},
        {"DeleteTag3", &TfrmMaim::DeleteTag1Click},
    });
    bindButtons({{RzBitBtn14, &TfrmMaim::DeleteTagX1Click}});
}

void TfrmMaim::emptyTicketsTable()
{
    DataQuery *tickets = DataMod->QueTickets;
    tickets->close();
    tickets->setSql(QStringLiteral("delete from Tickets"));
    try {
        tickets->execSql();
    } catch (...) {
        // The grid goes on showing the rows the table still holds.
        tickets->setSql(QStringLiteral("select * from Tickets"));
        tickets->open();
        throw;
    }
}

void TfrmMaim::loadPage(int page)
{
    emptyTicketsTable();
    LoadTicketPage(page, DataMod->QueTickets, g_sTicketsFile, QStringLiteral("Tickets"));
    g_iCurrentPage = page;
}

void TfrmMaim::BitBtnBuildClick()
{
    Label1->setText(QStringLiteral("Positon 1:"));
    Label2->setText(QStringLiteral("Positon 2:"));
    Label3->setText(QStringLiteral("Positon 3:"));
    Label4->setText(QStringLiteral("Positon 4:"));

    if (g_iPositions == 3 || g_iPositions == 4) {
        for (int p = 0; p < g_iPositions; ++p) {
            if (g_vSelected[p].isEmpty()) {
                MessageBox::show(this, QStringLiteral("Positon %1 can't empty.").arg(p + 1),
                                 QStringLiteral("Information"), MessageBox::Ok | MessageBox::IconInformation);
                return;
            }
        }
    }

    const bool fromRandomLines = GenRzPageControl->currentIndex() == 1;
    const QString randomLines = randomLinesFile();
    // Without random lines there is nothing to build from: the pool stays as it is.
    if (fromRandomLines && !holdsRandomLines(randomLines)) {
        MessageBox::show(this, QStringLiteral("No random lines yet: press \"Generate\" on the Random tab first."),
                         QStringLiteral("Information"), MessageBox::Ok | MessageBox::IconInformation);
        return;
    }

    emptyTicketsTable();
    if (fromRandomLines)
        ImportTicketsFromText(randomLines, g_sTicketsFile);
    else
        BuildPositionTickets(g_iPositions, g_vSelected[0], g_vSelected[1], g_vSelected[2], g_vSelected[3],
                             g_sTicketsFile);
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
    i_TotalPage = counts.pages;
    LabelPage->setText(total + QStringLiteral("%1 Pages.").arg(i_TotalPage));
    iz_Count = counts.tickets;
    LabelTotal->setText(total + QStringLiteral("%1 Tickets.").arg(iz_Count));
    g_iCurrentPage = 1;
    try {
        LoadTicketPage(1, DataMod->QueTickets, g_sTicketsFile, QStringLiteral("Tickets"));
    } catch (const std::exception &) {
        // The labels show the recounted pool; the grid shows what was loaded.
    }
    loadTicketPageAndShowHint();
}

void TfrmMaim::showTicketPoolAsItIs()
{
    QString unreadable;
    TicketPoolCounts counts {0, 0};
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
    if (g_iCurrentPage < 1 || g_iCurrentPage > i_TotalPage)
        g_iCurrentPage = 1;
    LabelPage->setText(QStringLiteral("Total: %1 Pages.").arg(i_TotalPage));
    LabelTotal->setText(QStringLiteral("Total: %1 Tickets.").arg(iz_Count));
    emptyTicketsTable();
    if (unreadable.isEmpty())
        LoadTicketPage(g_iCurrentPage, DataMod->QueTickets, g_sTicketsFile, QStringLiteral("Tickets"));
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
    loadPage(g_iCurrentPage);
    loadTicketPageAndShowHint();
}

void TfrmMaim::BitBtnPriorClick()
{
    if (g_iCurrentPage > 1)
        loadPage(g_iCurrentPage - 1);
    loadTicketPageAndShowHint();
}

void TfrmMaim::BitBtnNextClick()
{
    if (g_iCurrentPage < i_TotalPage)
        loadPage(g_iCurrentPage + 1);
    loadTicketPageAndShowHint();
}

void TfrmMaim::Goto1Click()
{
    int page = 0;
    {
        const ScopedForm<TgotoForm> dialog(gotoForm, this);
        for (int page = 1; page <= i_TotalPage; ++page)
            dialog->ComboPage->addItem(QString::number(page));
        dialog->ComboPage->setCurrentIndex(g_iCurrentPage - 1);
        dialog->exec();
        if (!dialog->Result)
            return;
        page = StrToInt(dialog->ComboPage->currentText());
    }
    loadPage(page);
    loadTicketPageAndShowHint();
}

void TfrmMaim::DeleteTagX1Click()
{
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
