// What the measures of a lottery depend on: the current lottery's numbers per
// drawing and highest number, and the numbers of the drawing chosen in the
// main window. Logic is handed this value; it never reads the program's
// globals.
#pragma once

#include <vector>

struct LotteryParameters
{
    int positions = 4; // numbers per drawing (3 or 4)
    int maxNumber = 9; // highest number of a position
    std::vector<int> lastDrawn; // numbers of the drawing chosen in the main window
};
