// Helpers of the filter engine's tests.
#pragma once

#include "U_filters.h"

#include <vector>

// The lottery a predicate is handed: its highest number and last drawing.
inline LotteryParameters lotteryOf(int maxNumber, std::vector<int> lastDrawn = {})
{
    return {4, maxNumber, std::move(lastDrawn)};
}
