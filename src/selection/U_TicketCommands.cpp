// Ticket commands of the main window that rewrite the pool by mark.

#include "Command.h"
#include "U_DataMod.h"
#include "U_Globals.h"
#include "U_Main.h"
#include "U_PoolOps.h"

void TfrmMaim::bindTicketCommands()
{
    const std::pair<const char *, void (TfrmMaim::*)()> items[] = {
        {"DeleteTagX1", &TfrmMaim::DeleteTagX1Click},
        {"DeleteTag2", &TfrmMaim::DeleteTagX1Click},
        {"DeleteTag1", &TfrmMaim::DeleteTag1Click},
        {"DeleteTag3", &TfrmMaim::DeleteTag1Click},
    };
    for (const auto &[name, handler] : items) {
        connect(action(QLatin1String(name)), &QAction::triggered, this,
                [this, handler = handler] { runCommand([&] { (this->*handler)(); }); });
    }
    connect(RzBitBtn14, &QToolButton::clicked, this, [this] { runCommand([this] { DeleteTagX1Click(); }); });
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
