/*
 * Reads and writes the lottery's settings text through IniFile. readLotterySet takes the lottery
 * from section [PlayLottery], with a default for each missing key, then checks its numbers and its
 * drawings file name. readUpdateHost gives the update server's host, and readCurrentSet the
 * working state from [LotteryParam] and two sections of their own. savedValues lists the keys a
 * save writes, in order: writeCurrentSet writes them, and currentSetProblem checks that a file
 * holds each of them.
 */
#include "U_Settings.h"

#include "Exception.h"
#include "IniFile.h"
#include "U_ProgramFiles.h"

#include <QFile>

namespace {

const QString PlayLottery = QStringLiteral("PlayLottery");
const QString LotteryParam = QStringLiteral("LotteryParam");
// The section and key names stay exactly as they stand in the files, spellings included, so that
// files written before are still read.
const QString GeneratorSection = QStringLiteral("GenActivePageIndex");
const QString GeneratorKey = QStringLiteral("PageIndex");
const QString RandomCountSection = QStringLiteral("randomComboBox");
const QString RandomCountKey = QStringLiteral("ranComboBox");

// Positions are counted from 1: selectionKey(1) gives "SelectedNumbers_1".
QString selectionKey(int position)
{
    return QStringLiteral("SelectedNumbers_%1").arg(position);
}

// Both bounds are allowed. With fileName "a.ini", key "Match", value 0, low 1 and high 6 the
// message reads "a.ini: [PlayLottery] Match=0: a lottery has positions from 1 to 6."
void checkRange(const QString &fileName, const char *key, int value, int low, int high, const char *what)
{
    if (value < low || value > high)
        throw Exception(fileName
                        + QStringLiteral(": [PlayLottery] %1=%2: %3 from %4 to %5.")
                              .arg(QLatin1String(key))
                              .arg(value)
                              .arg(QLatin1String(what))
                              .arg(low)
                              .arg(high));
}

} // namespace

// A missing key takes the default shown, so an empty or missing settings file gives the default
// lottery. Only the three numbers and the drawings file name are checked; the lottery's name is
// taken as it is.
LotterySet readLotterySet(const QString &fileName)
{
    const IniFile ini(fileName);
    LotterySet set;
    set.lotteryName
        = ini.readString(PlayLottery, QStringLiteral("LotteryName"), QStringLiteral("Delaware Midday Pick-4"));
    set.maxNumber = ini.readInteger(PlayLottery, QStringLiteral("From"), 9);
    set.positions = ini.readInteger(PlayLottery, QStringLiteral("Match"), 4);
    // The key is spelled "Bouns" in the file and is read under that name.
    set.bonusCount = ini.readInteger(PlayLottery, QStringLiteral("Bouns"), 1);
    set.lotteryFile
        = ini.readString(PlayLottery, QStringLiteral("LotteryFile"), QStringLiteral("Delaware_Midday_Pick-4.dat"));
    checkRange(fileName, "From", set.maxNumber, 0, MaxHighestNumber, "the highest number of a lottery lies");
    checkRange(fileName, "Match", set.positions, 1, MaxPositions, "a lottery has positions");
    checkRange(fileName, "Bouns", set.bonusCount, 0, MaxBonusCount, "a lottery has bonus positions");
    // The name is joined to the drawings folder: it must reach no other.
    if (!ProgramFiles::isPlainName(set.lotteryFile))
        throw Exception(fileName
                        + QStringLiteral(": [PlayLottery] LotteryFile=%1: the drawings file must be named by a plain "
                                         "file name, without a slash, a backslash or a control character, and not "
                                         "\".\" or \"..\".")
                              .arg(set.lotteryFile));
    return set;
}

// Trailing slashes are chopped, so "example.org//" becomes "example.org". A host that is missing,
// or nothing but slashes, falls back to DefaultUpdateHost.
QString readUpdateHost(const QString &fileName)
{
    const IniFile ini(fileName);
    QString host = ini.readString(QStringLiteral("Update"), QStringLiteral("Host"), {});
    // The paths on the server are appended with their own slash.
    while (host.endsWith(u'/'))
        host.chop(1);
    return host.isEmpty() ? QString::fromLatin1(DefaultUpdateHost) : host;
}

CurrentSet readCurrentSet(const QString &fileName)
{
    const IniFile ini(fileName);
    CurrentSet set;
    // -1 when the key is missing.
    set.drawingIndex = ini.readInteger(LotteryParam, QStringLiteral("DraingsIndex"), -1);
    // The four selections are keys 1 to 4, held at indexes 0 to 3.
    for (int p = 0; p < 4; ++p)
        set.selectedNumbers[std::size_t(p)] = ini.readString(LotteryParam, selectionKey(p + 1), {});
    set.programName = ini.readString(LotteryParam, QStringLiteral("ProgramName"), {});
    set.websiteurl = ini.readString(LotteryParam, QStringLiteral("Websiteurl"), {});
    set.websitehelpurl = ini.readString(LotteryParam, QStringLiteral("Websitehelpurl"), {});
    set.watchVideoTutorialurl = ini.readString(LotteryParam, QStringLiteral("WatchVideoTutorialurl"), {});
    set.mailtourl = ini.readString(LotteryParam, QStringLiteral("Mailtourl"), {});
    set.facebook = ini.readString(LotteryParam, QStringLiteral("Facebook"), {});
    set.twritter = ini.readString(LotteryParam, QStringLiteral("Twritter"), {});
    set.rightCountValue = ini.readString(LotteryParam, QStringLiteral("RightCountValue"), QStringLiteral("AND"));
    set.totalPage = ini.readInteger(LotteryParam, QStringLiteral("i_TotalPage"), 0);
    set.currentPage = ini.readInteger(LotteryParam, QStringLiteral("g_iCurrentPage"), 0);
    set.ticketCount = ini.readInteger(LotteryParam, QStringLiteral("iz_Count"), 0);
    set.generatorPage = ini.readInteger(GeneratorSection, GeneratorKey, 0);
    set.randomLineCount = ini.readInteger(RandomCountSection, RandomCountKey, 0);
    return set;
}

namespace {

// One key of the saved state with its value, already as text.
struct SavedValue
{
    QString section;
    QString key;
    QString value;
};

// Every key a lottery's state is saved under, by section, in the order
// written, with its value: what writeCurrentSet writes and what
// currentSetProblem looks for.
QList<SavedValue> savedValues(const CurrentSet &set)
{
    // The order here is the order writeCurrentSet writes the keys in.
    QList<SavedValue> values;
    for (int p = 0; p < 4; ++p)
        values.append({LotteryParam, selectionKey(p + 1), set.selectedNumbers[std::size_t(p)]});
    const auto number = [&](const char *key, int value) {
        values.append({LotteryParam, QLatin1String(key), QString::number(value)});
    };
    number("DraingsIndex", set.drawingIndex);
    values.append({LotteryParam, QStringLiteral("RightCountValue"), set.rightCountValue});
    number("i_TotalPage", set.totalPage);
    number("g_iCurrentPage", set.currentPage);
    number("iz_Count", set.ticketCount);
    number("Width", set.width);
    number("Height", set.height);
    values.append({GeneratorSection, GeneratorKey, QString::number(set.generatorPage)});
    values.append({RandomCountSection, RandomCountKey, QString::number(set.randomLineCount)});
    return values;
}

} // namespace

// Returns the empty text when the file could be opened as a project's settings, else the reason,
// phrased to follow the file's name.
QString currentSetProblem(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read: ") + file.errorString();
    // A settings text is read a line at a time: a NUL byte only comes with other kinds of file.
    while (!file.atEnd()) {
        // Read in pieces of 65536 bytes, so a large file of another kind is never held whole.
        const QByteArray piece = file.read(1 << 16);
        // An empty piece with an error set means the read failed, not that the file ended.
        if (piece.isEmpty() && file.error() != QFile::NoError)
            return QStringLiteral("it cannot be read: ") + file.errorString();
        if (piece.contains('\0'))
            return QStringLiteral("it is no settings text: it holds a NUL byte");
    }
    const IniFile ini(fileName);
    // A default CurrentSet is enough here: only the sections and keys are looked for, never their
    // values.
    for (const SavedValue &saved : savedValues(CurrentSet())) {
        if (!ini.valueExists(saved.section, saved.key))
            return QStringLiteral("it is no saved lottery state: the key %1 of section [%2] is missing")
                .arg(saved.key, saved.section);
    }
    return {};
}

// Writes every key of savedValues in its order. Keys already in the file that the list does not
// name are left to IniFile.
void writeCurrentSet(const QString &fileName, const CurrentSet &set)
{
    IniFile ini(fileName);
    for (const SavedValue &saved : savedValues(set))
        ini.writeString(saved.section, saved.key, saved.value);
}
