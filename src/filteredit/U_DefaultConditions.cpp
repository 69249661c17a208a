// Default conditions of the base filters from the last drawings.

#include "U_Main.h"

void TfrmMaim::BuildFiltersDefaultValue() { }

void TfrmMaim::Default1Click()
{
    BuildFiltersDefaultValue();
}
