// The names of the program's own files, each built in one place. Paths join
// with "/" and keep the letter case the program has always used; a folder
// ends in "/".
#pragma once

#include <QString>

namespace ProgramFiles {

// In the program folder.
QString ticketsFile(const QString &programFolder); // the one ticket pool of all lotteries
QString mainDatabase(const QString &programFolder);
QString filtersDatabase(const QString &programFolder); // staging copy of table Filters
QString lotterySetFile(const QString &programFolder); // the current lottery
QString settingsTemplate(const QString &programFolder); // template of every lottery's Current_Set.ini
QString randomLinesFile(const QString &programFolder);
// The lottery's drawings file in "Drawings/"; empty when its name is not plain.
QString drawingsFile(const QString &programFolder, const QString &lotteryFile);
// The journal of a set of files being replaced together (a project opened or saved).
QString replacementJournal(const QString &programFolder);
// Held while the program runs on the folder, so that a second copy does not.
QString lockFile(const QString &programFolder);

// Whether the name is one plain path component (no "/", "\\", control
// character, "." or ".."), so that a folder or file of that name in a folder
// of the program reaches nowhere else: a lottery's folder, its drawings file.
bool isPlainName(const QString &name);
// The lottery's own folder; empty when its name cannot be a folder name.
QString lotteryFolder(const QString &programFolder, const QString &lotteryName);
// The lottery folder's working state; empty for an empty folder path.
QString currentSetFile(const QString &lotteryFolder);

} // namespace ProgramFiles
