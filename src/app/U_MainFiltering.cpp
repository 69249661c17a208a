// "Start Filtering  >>": the ticked filters are compiled and run over the
// whole pool behind the progress dialog; then page 1, the report and the
// offer to delete the failed tickets.

#include "Command.h"
#include "Exception.h"
#include "MessageBox.h"
#include "ScopedForm.h"
#include "U_DataMod.h"
#include "U_FilterCompile.h"
#include "U_FilterRepForm.h"
#include "U_FilteringForm.h"
#include "U_Globals.h"
#include "U_Main.h"
#include "generalunit.h"

void TfrmMaim::bindFilteringCommands()
{
    bindActions({
        {"FilteringNow1", &TfrmMaim::BitBtnFilteringClick},
        {"FilteringNow2", &TfrmMaim::BitBtnFilteringClick},
        {"FiltersReport1", &TfrmMaim::ShowLastFilteringReport1Click},
        {"ShowLastFilteringReport1", &TfrmMaim::ShowLastFilteringReport1Click},
    });
    bindButtons({{BitBtnFiltering, &TfrmMaim::BitBtnFilteringClick}});
}

void TfrmMaim::BitBtnFilteringClick()
{
    if (filterrepForm && filterrepForm->isVisible())
        filterrepForm->close();

    // Ticks and conditions are written as they are made; the grids only leave the condition cell.
    DBGridEhTicketsColEnter();

    const QString rule = ComboRight->currentText();
    const QString trimmedRule = rule.trimmed();
    if (trimmedRule != QLatin1String("AND") && trimmedRule != QLatin1String("OR")) {
        try {
            ParseNumberList(rule);
        } catch (const EConvertError &) {
            MessageBox::show(this, QStringLiteral("[Logical Condition] formate error!"), QStringLiteral("Error"),
                             MessageBox::Ok | MessageBox::IconInformation);
            ComboRight->setFocus();
            return;
        }
    }

    if (DataMod->QueTickets->isEmpty())
        return;
    if (!CompileFiltersList())
        return;

    {
        const ScopedForm<TfilteringForm> dialog(filteringForm,
                                                FilteringRunInput {g_sTicketsFile, rule, FiltersList,
                                                                   currentLotteryParameters(),
                                                                   TDataMod::mainDatabaseFile()},
                                                this);
        dialog->exec();
    }
    // A run that failed left the old pool; the user learns why.
    if (!TBeginFiltering::LastError.isEmpty())
        MessageBox::showException(TBeginFiltering::LastError);

    // After a run the labels read "Total N Pages." without a colon.
    refreshTicketView(QStringLiteral("Total "));
    DataMod->tmpQuery->close();

    filterrepForm->exec();

    if (MessageBox::show(this, QStringLiteral("Delete all failed lines ?"), QStringLiteral("Tip!"),
                         MessageBox::YesNo | MessageBox::IconExclamation)
        == MessageBox::IdYes)
        DeleteTagX1Click();
}

void TfrmMaim::ShowLastFilteringReport1Click()
{
    if (filterrepForm->isVisible()) {
        filterrepForm->raise();
        filterrepForm->activateWindow();
        return;
    }
    filterrepForm->show();
}

bool TfrmMaim::CompileFiltersList()
{
    CompiledFilters compiled = compileCheckedFilters(DataMod->tmpQuery);
    FiltersList = std::move(compiled.filters);
    switch (compiled.status) {
    case CompileStatus::EmptyCondition:
        MessageBox::show(this, emptyConditionMessage(compiled.refusedCaption), QStringLiteral("Tip"),
                         MessageBox::Ok | MessageBox::IconInformation);
        return false;
    case CompileStatus::UnreadableCondition:
        MessageBox::show(this, unreadableConditionMessage(compiled.refusedCaption), QStringLiteral("Tip"),
                         MessageBox::Ok | MessageBox::IconInformation);
        return false;
    default:
        return true;
    }
}
