// The colours that the program's windows share, as the classic colour
// integers that the program stores and compares.
#pragma once

// Orange red: a selected digit, the tickets and the report's rows.
inline constexpr int SelectedDigitColor = 17919;
// Red: a selected number of the number panel.
inline constexpr int SelectedNumberColor = 255;
