/*
 * Defines the current lottery's program-wide state with its starting values, and three helpers
 * that derive the settings file, the random-lines file and the logic's parameters from that state.
 */
#include "U_Globals.h"

#include "U_ProgramFiles.h"

int g_iMaxNumber = 0;
int g_iPositions = 0;
int g_iBonusCount = 0;
QString g_sAppPath;
QString g_sLotteryName;
QString g_sLotteryPath;
QString g_sDrawingsFile;
QString g_sTicketsFile;
std::array<QStringList, 4> g_vSelected;
int g_iCurrentPage = 0;
int i_TotalPage = 0;
int iz_Count = 0;
std::vector<int> g_vLastDrawn;
int g_bStatisticOpen = 0;

QString lotterySettingsFile()
{
    return ProgramFiles::currentSetFile(g_sLotteryPath);
}

QString randomLinesFile()
{
    return ProgramFiles::randomLinesFile(g_sAppPath);
}

LotteryParameters currentLotteryParameters()
{
    return {g_iPositions, g_iMaxNumber, g_vLastDrawn};
}
