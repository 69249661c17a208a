// Helpers of the filter engine's tests: the lottery globals that some
// predicates read, set for one test and put back afterwards.
#pragma once

#include "U_Globals.h"

#include <vector>

class LotteryGlobals
{
public:
    LotteryGlobals(int maxNumber, std::vector<int> lastDrawn = {})
    {
        g_iMaxNumber = maxNumber;
        g_vLastDrawn = std::move(lastDrawn);
    }
    ~LotteryGlobals()
    {
        g_iMaxNumber = m_maxNumber;
        g_vLastDrawn = m_lastDrawn;
    }
    LotteryGlobals(const LotteryGlobals &) = delete;
    LotteryGlobals &operator=(const LotteryGlobals &) = delete;

private:
    int m_maxNumber = g_iMaxNumber;
    std::vector<int> m_lastDrawn = g_vLastDrawn;
};
