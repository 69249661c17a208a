// Program-wide state of the current lottery, read directly by every part of
// the program and changed on the user-interface thread only. The filtering
// worker reads them while that thread serves only the run's modal dialog.
#pragma once

#include "LotteryParameters.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

extern int g_iMaxNumber; // highest number of a position ("From")
extern int g_iPositions; // numbers per drawing, 3 or 4 ("Match")
extern int g_iBonusCount; // extra positions ("Bouns")
extern QString g_sAppPath; // the program folder, ending in "/"
extern QString g_sLotteryName; // the current lottery's name
extern QString g_sLotteryPath; // its folder: g_sAppPath + name + "/"
extern QString g_sDrawingsFile;
extern QString g_sTicketsFile; // g_sAppPath + "Data/Tickets.Txt", one pool for all lotteries
// The digits selected for positions 1 to 4 (index 0 is position 1), as texts.
extern std::array<QStringList, 4> g_vSelected;
extern int g_iCurrentPage; // ticket page on screen, from 1
extern int i_TotalPage; // pages of the pool
extern int iz_Count; // tickets of the pool
extern std::vector<int> g_vLastDrawn; // numbers of the drawing chosen in the drawings box
extern int g_bStatisticOpen; // 1 while the statistics window exists

// The lottery folder's "Current_Set.ini"; empty while no lottery folder can be used.
QString lotterySettingsFile();

// "randomlines.txt" of the program folder.
QString randomLinesFile();

// The current lottery's parameters, as the logic is handed them.
LotteryParameters currentLotteryParameters();
