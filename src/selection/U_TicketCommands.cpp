// Ticket commands of the main window that rewrite the pool by mark.

#include "Command.h"
#include "U_DataMod.h"
#include "U_Globals.h"
#include "U_Main.h"
#include "U_PoolOps.h"

void TfrmMaim::bindTicketCommands()
{
    // DeleteTag2 and DeleteTag3 reuse the handlers of DeleteTagX1 and DeleteTag1, so each pair of
    // actions runs the same pool rewrite.
    bindActions({
        {"DeleteTagX1", &TfrmMaim::DeleteTagX1Click},
        {"DeleteTag2", &TfrmMaim::DeleteTagX1Click},
        {"DeleteTag1", &TfrmMaim::DeleteTag1Click},
        {"DeleteTag3", &TfrmMaim::DeleteTag1Click},
    });
    bindButtons({{RzBitBtn14, &TfrmMaim::DeleteTagX1Click}});
}

void TfrmMaim::DeleteTagX1Click()
{
    // With no tickets in the query, the pool file is left untouched and the view is not refreshed.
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
