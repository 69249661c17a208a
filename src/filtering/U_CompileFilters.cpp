// The main window's compilation of the ticked filter rows before a run.

#include "MessageBox.h"
#include "U_DataMod.h"
#include "U_FilterCompile.h"
#include "U_Main.h"

// Rebuilds FiltersList from the checked rows of table Filters, in table order. It returns false at
// the first row with an empty or unreadable condition after showing that row's message;
// FiltersList then keeps the records of the rows before it.
bool TfrmMaim::CompileFiltersList()
{
    FiltersList.clear();
    DataQuery *rows = DataMod->tmpQuery;
    rows->close();
    rows->setSql(QStringLiteral("select * from Filters where Checked='1'"));
    rows->open();
    for (int row = 0; row < rows->recordCount(); ++row) {
        // Reads a field of the loop's current row by name.
        const auto text = [&](const char *field) { return rows->text(row, QLatin1String(field)); };
        const CompiledRow compiled
            = compileFilterRow({text("Condition_Type"), text("Condition_Tag"), text("Condition_Caption"),
                                text("Condition"), text("Condition_Memo"), text("IncludePos"), text("HoldRemove")});
        switch (compiled.status) {
        case CompileStatus::Compiled:
            FiltersList.push_back(compiled.record);
            break;
        case CompileStatus::Skipped:
            // Rows of any type other than "1", "2" or "3" are left out without a message.
            break;
        case CompileStatus::EmptyCondition:
            MessageBox::show(this, emptyConditionMessage(text("Condition_Caption")), QStringLiteral("Tip"),
                             MessageBox::Ok | MessageBox::IconInformation);
            return false;
        case CompileStatus::UnreadableCondition:
            MessageBox::show(this, unreadableConditionMessage(text("Condition_Caption")), QStringLiteral("Tip"),
                             MessageBox::Ok | MessageBox::IconInformation);
            return false;
        }
    }
    return true;
}
