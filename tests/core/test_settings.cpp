// The settings files as values: the current lottery, a lottery's working
// state written and read back, and the names that may become a lottery folder.

#include "Exception.h"
#include "IniFile.h"
#include "TestSupport.h"
#include "U_ProgramFiles.h"
#include "U_Settings.h"

#include <gtest/gtest.h>

namespace {

TEST(LotterySettings, ReadsTheCurrentLotteryWithItsDefaults)
{
    // Nothing is written into the folder before this read, so it finds no Lottery_Set.ini and
    // every field takes its default.
    TempFolder folder;
    const LotterySet none = readLotterySet(folder.file(QStringLiteral("Lottery_Set.ini")));
    EXPECT_EQ(none.lotteryName, QStringLiteral("Delaware Midday Pick-4"));
    EXPECT_EQ(none.lotteryFile, QStringLiteral("Delaware_Midday_Pick-4.dat"));
    EXPECT_EQ(none.maxNumber, 9);
    EXPECT_EQ(none.positions, 4);
    EXPECT_EQ(none.bonusCount, 1);

    // From is left out of this file, so maxNumber must keep its default 9 while Match=3 sets three
    // positions. Bouns=two is not a number.
    folder.write(QStringLiteral("Lottery_Set.ini"),
                 "[PlayLottery]\r\nLotteryName=Georgia Midday Pick-3\r\nMatch=3\r\n"
                 "Bouns=two\r\nLotteryFile=Georgia_Midday_Pick-3.dat\r\n");
    const LotterySet georgia = readLotterySet(folder.file(QStringLiteral("Lottery_Set.ini")));
    EXPECT_EQ(georgia.lotteryName, QStringLiteral("Georgia Midday Pick-3"));
    EXPECT_EQ(georgia.lotteryFile, QStringLiteral("Georgia_Midday_Pick-3.dat"));
    EXPECT_EQ(georgia.positions, 3);
    EXPECT_EQ(georgia.maxNumber, 9);
    EXPECT_EQ(georgia.bonusCount, 1); // not a number: the default
}

// A lottery the program cannot hold is refused, naming the file and the key.
TEST(LotterySettings, ParametersOutsideWhatTheProgramHoldsAreRefused)
{
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("Lottery_Set.ini"));
    // Each pair is one key line and the text that must end its refusal. The values lie just past a
    // bound or at the int maximum, so an overflowing value is refused as well.
    const std::pair<const char *, const char *> refused[] = {
        {"Match=2147483647", "Match=2147483647: a lottery has positions from 1 to 4."},
        {"Match=0", "Match=0: a lottery has positions from 1 to 4."},
        {"From=2147483647", "From=2147483647: the highest number of a lottery lies from 0 to 79."},
        {"From=-1", "From=-1: the highest number of a lottery lies from 0 to 79."},
        {"Bouns=11", "Bouns=11: a lottery has bonus positions from 0 to 10."},
    };
    // The common tail of every LotteryFile refusal. The full expected text is the key line itself
    // followed by this sentence.
    const char *const plainNameRule = ": the drawings file must be named by a plain file name, without a slash, a "
                                      "backslash or a control character, and not \".\" or \"..\".";
    // Writes a single [PlayLottery] entry and reads the file. The read must throw an Exception
    // whose message is the file path, the bracketed section and then the expected text. A read
    // that succeeds is recorded as a failure that names the entry.
    const auto expectRefused = [&](const QByteArray &entry, const QString &message) {
        folder.write(QStringLiteral("Lottery_Set.ini"), QByteArray("[PlayLottery]\r\n") + entry + "\r\n");
        try {
            readLotterySet(file);
            ADD_FAILURE() << entry.toStdString();
        } catch (const Exception &error) {
            EXPECT_EQ(error.message(), file + QStringLiteral(": [PlayLottery] ") + message);
        }
    };
    for (const auto &[entry, message] : refused)
        expectRefused(entry, QString::fromLatin1(message));
    // The drawings file's name is joined to the drawings folder: it reaches no other.
    for (const char *name : {"../../evil.dat", "..", ".", "", "sub/d.dat", "..\\d.dat", "tab\td.dat"}) {
        // The names try ways out of the drawings folder: parent steps, the dot names, an empty
        // name, either kind of slash, and a tab as a control character.
        const QByteArray entry = QByteArray("LotteryFile=") + name;
        expectRefused(entry, QString::fromUtf8(entry) + QString::fromLatin1(plainNameRule));
    }
    // These values are accepted: From=79, Match=1 and Bouns=0 sit on the edges of their ranges.
    // The name ..d.dat passes because it is neither . nor .. and holds no slash.
    folder.write(QStringLiteral("Lottery_Set.ini"),
                 "[PlayLottery]\r\nFrom=79\r\nMatch=1\r\nBouns=0\r\nLotteryFile=..d.dat\r\n");
    EXPECT_EQ(readLotterySet(file).maxNumber, 79);
    EXPECT_EQ(readLotterySet(file).lotteryFile, QStringLiteral("..d.dat"));
}

// The update server comes from Host under [Update]. A missing section or an empty value gives the
// built-in base address.
TEST(LotterySettings, TheUpdateServerIsABaseAddressWithoutTrailingSlash)
{
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("Lottery_Set.ini"));
    // The cases are no [Update] section, an empty Host, a value with blanks around it and two
    // trailing slashes (trimmed and stripped), and a lower-case section and key that still match.
    const std::pair<const char *, const char *> hosts[] = {
        {"", "https://www.stelvane.example"},
        {"[Update]\r\nHost=\r\n", "https://www.stelvane.example"},
        {"[Update]\r\nHost= http://127.0.0.1:8080// \r\n", "http://127.0.0.1:8080"},
        {"[update]\r\nhost=https://mirror.example.org\r\n", "https://mirror.example.org"},
    };
    for (const auto &[content, host] : hosts) {
        // Each case follows a minimal valid [PlayLottery] section, and the case text is appended
        // after it.
        folder.write(QStringLiteral("Lottery_Set.ini"), QByteArray("[PlayLottery]\r\nMatch=3\r\n") + content);
        EXPECT_EQ(readUpdateHost(file), QString::fromUtf8(host)) << content;
    }
    // The template kept in the source tree must give the built-in address as well.
    EXPECT_EQ(readUpdateHost(QStringLiteral(STELVANE_SOURCE_DIR "/data/templates/Lottery_Set.ini")),
              QStringLiteral("https://www.stelvane.example"));
}

// Writing the working state must read back its own fields and keep keys it does not own, such as
// ProgramName and the [Select] entry.
TEST(CurrentSettings, WrittenStateReadsBackAndTheRestOfTheFileStays)
{
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("Current_Set.ini"));
    // With no file present, drawingIndex is -1, the right-count rule is AND, and the page and
    // ticket counts add up to 0.
    const CurrentSet defaults = readCurrentSet(file);
    EXPECT_EQ(defaults.drawingIndex, -1);
    EXPECT_EQ(defaults.rightCountValue, QStringLiteral("AND"));
    EXPECT_EQ(defaults.totalPage + defaults.currentPage + defaults.ticketCount, 0);

    // These are keys the write must leave alone: ProgramName and Mailtourl under [LotteryParam],
    // and an unrelated SelectNumbers under [Select].
    folder.write(QStringLiteral("Current_Set.ini"),
                 "[LotteryParam]\r\nProgramName=Mine\r\nMailtourl=me@example.org\r\n[Select]\r\nSelectNumbers=1 2\r\n");
    CurrentSet written;
    // There are four selections, one per position. The third is empty, and the first has a
    // trailing blank that the file keeps but a read trims.
    written.selectedNumbers = {QStringLiteral("1 3 5 "), QStringLiteral("0 "), QString(), QStringLiteral("9 ")};
    written.drawingIndex = 7;
    written.rightCountValue = QStringLiteral("2 3");
    written.totalPage = 100;
    written.currentPage = 2;
    written.ticketCount = 10000;
    written.width = 848;
    written.height = 577;
    written.generatorPage = 1;
    written.randomLineCount = 3;
    // programName is set only to show that writeCurrentSet leaves the file's ProgramName alone:
    // Mine is what is read back.
    written.programName = QStringLiteral("Never written");
    writeCurrentSet(file, written);

    const CurrentSet read = readCurrentSet(file);
    // Values are read trimmed, as every settings read is.
    EXPECT_EQ(read.selectedNumbers[0], QStringLiteral("1 3 5"));
    EXPECT_EQ(read.selectedNumbers[2], QString());
    EXPECT_EQ(read.drawingIndex, 7);
    EXPECT_EQ(read.rightCountValue, QStringLiteral("2 3"));
    EXPECT_EQ(read.totalPage, 100);
    EXPECT_EQ(read.currentPage, 2);
    EXPECT_EQ(read.ticketCount, 10000);
    EXPECT_EQ(read.generatorPage, 1);
    EXPECT_EQ(read.randomLineCount, 3);
    EXPECT_EQ(read.programName, QStringLiteral("Mine"));
    EXPECT_EQ(read.mailtourl, QStringLiteral("me@example.org"));
    // Width is checked through IniFile directly, under [LotteryParam], because the read-back above
    // does not compare it.
    const IniFile ini(file);
    EXPECT_EQ(ini.readInteger(QStringLiteral("LotteryParam"), QStringLiteral("Width"), 0), 848);
    EXPECT_EQ(ini.readString(QStringLiteral("Select"), QStringLiteral("SelectNumbers"), {}), QStringLiteral("1 2"));
    // The raw bytes hold the untrimmed value with its trailing blank and a CRLF line end.
    EXPECT_TRUE(folder.read(QStringLiteral("Current_Set.ini")).contains("SelectedNumbers_1=1 3 5 \r\n"));
}

// A project's settings text must be a lottery's state as a save writes it.
TEST(CurrentSettings, OnlyWhatASaveWritesIsALotterysState)
{
    // currentSetProblem gives an empty string for a file exactly as writeCurrentSet leaves it.
    // Otherwise it gives a sentence naming what is wrong.
    TempFolder folder;
    const QString file = folder.file(QStringLiteral("proj.pr2"));
    writeCurrentSet(file, CurrentSet {});
    EXPECT_EQ(currentSetProblem(file), QString());
    const QByteArray saved = folder.read(QStringLiteral("proj.pr2"));

    // The refusals are bytes holding none of the saved keys, a renamed key, a renamed section, and
    // a saved file with a NUL byte appended.
    const QList<QPair<QByteArray, QString>> refused = {
        {"\x8f\x03zq\x7f!\x01\xe4*^\x10",
         QStringLiteral(
             "it is no saved lottery state: the key SelectedNumbers_1 of section [LotteryParam] is missing")},
        {QByteArray(saved).replace("iz_Count", "iz_Cnt"),
         QStringLiteral("it is no saved lottery state: the key iz_Count of section [LotteryParam] is missing")},
        {QByteArray(saved).replace("[randomComboBox]", "[random]"),
         QStringLiteral("it is no saved lottery state: the key ranComboBox of section [randomComboBox] is missing")},
        {saved + QByteArray("\0", 1), QStringLiteral("it is no settings text: it holds a NUL byte")},
    };
    for (const auto &[bytes, problem] : refused) {
        folder.write(QStringLiteral("proj.pr2"), bytes);
        EXPECT_EQ(currentSetProblem(file), problem) << bytes.toStdString();
    }

    // Every key the save writes is one the check wants.
    const QList<QByteArray> lines = saved.split('\n');
    // Walks the saved file and tracks the current section from each bracketed line. Lines without
    // = are neither keys nor sections and are skipped.
    QByteArray section;
    int keys = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith('[')) {
            // Drops both brackets: [LotteryParam] gives LotteryParam.
            section = line.mid(1, line.size() - 2);
            continue;
        }
        if (!line.contains('='))
            continue;
        ++keys;
        // The file is rewritten with only this line removed. Splitting on \n leaves each \r in
        // place, so joining restores the CRLF endings.
        QList<QByteArray> without = lines;
        without.removeAt(i);
        folder.write(QStringLiteral("proj.pr2"), without.join('\n'));
        // The expected message names the key (the text before = on the trimmed line) and the
        // section seen last.
        EXPECT_EQ(currentSetProblem(file),
                  QStringLiteral("it is no saved lottery state: the key %1 of section [%2] is missing")
                      .arg(QString::fromLatin1(line.left(line.indexOf('='))), QString::fromLatin1(section)));
    }
    // Guards against a save that writes no keys, in which case the loop would check nothing.
    EXPECT_GT(keys, 0);
}

// A lottery name becomes a folder under the program folder only when it is a plain name; any other
// name gives an empty string.
TEST(ProgramFiles, OnlyAPlainNameBecomesALotteryFolder)
{
    const QString program = QStringLiteral("/opt/stelvane/");
    // Spaces, parentheses and a name of three dots are all plain. The folder is the program path,
    // then the name, then a slash.
    for (const char *name : {"New York Midday Pick-4", "...", "Ontario Pick-3 (Evening)"})
        EXPECT_EQ(ProgramFiles::lotteryFolder(program, QString::fromUtf8(name)),
                  program + QString::fromUtf8(name) + u'/')
            << name;
    // Empty, the dot names, either slash, and control characters (tab and \x7f) are refused by
    // both isPlainName and lotteryFolder.
    for (const char *name : {"", ".", "..", "../escape", "a/b", "a\\b", "tab\there", "bell\x7f"}) {
        EXPECT_FALSE(ProgramFiles::isPlainName(QString::fromUtf8(name))) << name;
        EXPECT_EQ(ProgramFiles::lotteryFolder(program, QString::fromUtf8(name)), QString()) << name;
    }
    // drawingsFile puts a plain name under Drawings and gives an empty string for a name that
    // climbs out.
    EXPECT_EQ(ProgramFiles::drawingsFile(program, QStringLiteral("d.dat")), program + QStringLiteral("Drawings/d.dat"));
    EXPECT_EQ(ProgramFiles::drawingsFile(program, QStringLiteral("../d.dat")), QString());
    // An empty lottery folder gives no settings path. Otherwise Current_Set.ini is appended to the
    // folder, which already ends in a slash.
    EXPECT_EQ(ProgramFiles::currentSetFile(QString()), QString());
    EXPECT_EQ(ProgramFiles::currentSetFile(program + QStringLiteral("A/")),
              program + QStringLiteral("A/Current_Set.ini"));
}

} // namespace
