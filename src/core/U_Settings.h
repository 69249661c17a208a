// The two settings files of the main window as values: "Lottery_Set.ini",
// which names the current lottery and the update server, and a lottery
// folder's "Current_Set.ini", which holds its working state. Reading takes
// each key's default where the file lacks it; writing rewrites the keys the
// main window saves and keeps every other line of the file.
#pragma once

#include <QString>

#include <array>

// Section PlayLottery of "Lottery_Set.ini".
struct LotterySet
{
    QString lotteryName;
    int maxNumber = 9; // From
    int positions = 4; // Match
    int bonusCount = 1; // Bouns
    QString lotteryFile; // the drawings file's name in "Drawings/"
};

// The program holds lotteries of 1 to 4 positions (the rows of the selection
// panel), 0 to 10 bonus positions and a highest number from 0 to 79 (the
// number panel's buttons).
inline constexpr int MaxPositions = 4;
inline constexpr int MaxBonusCount = 10;
inline constexpr int MaxHighestNumber = 79;

// Throws Exception naming the file and the key when a parameter lies outside
// what the program holds.
LotterySet readLotterySet(const QString &fileName);

// Section Update of "Lottery_Set.ini", key Host: the base address (scheme and
// host) of the server that drawings files are downloaded from, without a
// trailing slash; the default where the key is missing or empty.
inline constexpr const char *DefaultUpdateHost = "https://www.stelvane.example";
QString readUpdateHost(const QString &fileName);

// A lottery's "Current_Set.ini": mostly section LotteryParam.
struct CurrentSet
{
    int drawingIndex = -1; // DraingsIndex: the line chosen in the drawings box
    std::array<QString, 4> selectedNumbers; // SelectedNumbers_1 to _4, number-list texts
    QString programName;
    QString websiteurl;
    QString websitehelpurl;
    QString watchVideoTutorialurl;
    QString mailtourl;
    QString facebook;
    QString twritter;
    QString rightCountValue = QStringLiteral("AND"); // the logical rule
    int totalPage = 0; // i_TotalPage
    int currentPage = 0; // g_iCurrentPage
    int ticketCount = 0; // iz_Count
    int width = 0; // of the main window; written, never read
    int height = 0;
    int generatorPage = 0; // GenActivePageIndex/PageIndex
    int randomLineCount = 0; // randomComboBox/ranComboBox: the index of the count chosen
};

CurrentSet readCurrentSet(const QString &fileName);

// Writes the selections, the chosen drawing, the rule, the page counters, the
// window size, the generator tab and the random-line count, in this order.
// The program name and addresses are never written. Throws Exception when the
// file cannot be written.
void writeCurrentSet(const QString &fileName, const CurrentSet &settings);

// What keeps the file from being a lottery's working state as a project
// saves it: a settings text (no NUL byte) holding every key that
// writeCurrentSet writes. Empty when it is one; the file must exist.
QString currentSetProblem(const QString &fileName);
