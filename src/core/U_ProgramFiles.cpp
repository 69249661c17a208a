/*
 * Builds each path by plain concatenation, so the program folder must already end in "/". Paths
 * that take a lottery's name first pass it through isPlainName and come back empty when the name
 * could reach outside its folder.
 */
#include "U_ProgramFiles.h"

namespace ProgramFiles {

QString ticketsFile(const QString &programFolder)
{
    return programFolder + QStringLiteral("Data/Tickets.Txt");
}

QString mainDatabase(const QString &programFolder)
{
    return programFolder + QStringLiteral("Data/Quarvel_data.mdb");
}

QString filtersDatabase(const QString &programFolder)
{
    return programFolder + QStringLiteral("Data/Filters_Data.mdb");
}

QString lotterySetFile(const QString &programFolder)
{
    return programFolder + QStringLiteral("Lottery_Set.ini");
}

QString settingsTemplate(const QString &programFolder)
{
    return programFolder + QStringLiteral("Current_Set.ini");
}

QString randomLinesFile(const QString &programFolder)
{
    return programFolder + QStringLiteral("randomlines.txt");
}

QString drawingsFile(const QString &programFolder, const QString &lotteryFile)
{
    // "Lotto.txt" gives the program folder + "Drawings/Lotto.txt", while "../x" gives an empty
    // path.
    return isPlainName(lotteryFile) ? programFolder + QStringLiteral("Drawings/") + lotteryFile : QString();
}

QString replacementJournal(const QString &programFolder)
{
    return programFolder + QStringLiteral("Data/Replacing.journal");
}

QString lockFile(const QString &programFolder)
{
    return programFolder + QStringLiteral("Stelvane.lock");
}

bool isPlainName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        // Rejects both separators, the C0 control characters and DEL; every other character
        // passes, spaces and inner dots included.
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

QString lotteryFolder(const QString &programFolder, const QString &lotteryName)
{
    return isPlainName(lotteryName) ? programFolder + lotteryName + u'/' : QString();
}

QString currentSetFile(const QString &lotteryFolder)
{
    // The empty result lotteryFolder gives for a name that is not plain therefore stays empty
    // here.
    return lotteryFolder.isEmpty() ? QString() : lotteryFolder + QStringLiteral("Current_Set.ini");
}

} // namespace ProgramFiles
