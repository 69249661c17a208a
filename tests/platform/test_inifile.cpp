/*
 * Tests IniFile reading and writing. A missing file reads every default without being created.
 * Look-ups ignore letter case and return values trimmed and unquoted. Writes change a key in place
 * or append it to its section, and append new sections while keeping comments and order. The
 * output uses CR-LF, bytes that are not UTF-8 keep their value, and a path that cannot be read or
 * reached throws.
 */
#include "Exception.h"
#include "IniFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

TEST(IniFile, MissingFileReadsEveryDefault)
{
    TempFolder dir;
    IniFile ini(dir.file(QStringLiteral("none.ini")));
    EXPECT_EQ(ini.readString(QStringLiteral("PlayLottery"), QStringLiteral("LotteryName"), QStringLiteral("x")),
              QStringLiteral("x"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("PlayLottery"), QStringLiteral("From"), 9), 9);
    EXPECT_TRUE(ini.readBool(QStringLiteral("S"), QStringLiteral("B"), true));
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("PlayLottery")));
    // Reading alone does not create the file.
    EXPECT_FALSE(QFile::exists(ini.fileName()));
}

TEST(IniFile, ReadsLikeTheClassicFiles)
{
    TempFolder dir;
    // The content mixes CR-LF and LF endings, spaces around key and value, and a quoted value, so
    // the reader must cope with each.
    dir.write(QStringLiteral("a.ini"),
              "[LotteryParam]\r\n"
              "SelectedNumbers_1=1 3 5 \r\n"
              "  Quoted = \"AND\"  \r\n"
              "Count=abc\r\n"
              "Hex=$10\n"
              "Flag=0\n"
              "Empty=\n"
              "[Other]\r\n"
              "Count=5\r\n");
    IniFile ini(dir.file(QStringLiteral("a.ini")));
    const QString section = QStringLiteral("lotteryparam"); // look-ups ignore letter case
    // The trailing space is trimmed, so "1 3 5 " reads as "1 3 5".
    EXPECT_EQ(ini.readString(section, QStringLiteral("SELECTEDNUMBERS_1"), {}), QStringLiteral("1 3 5"));
    // Spaces around the key and "=" are dropped, and the surrounding double quotes are removed.
    EXPECT_EQ(ini.readString(section, QStringLiteral("quoted"), {}), QStringLiteral("AND"));
    EXPECT_EQ(ini.readInteger(section, QStringLiteral("Count"), 7), 7) << "non-numeric reads the default";
    // "$" hex is accepted, so "$10" gives 16.
    EXPECT_EQ(ini.readInteger(section, QStringLiteral("Hex"), 0), 16);
    EXPECT_FALSE(ini.readBool(section, QStringLiteral("Flag"), true));
    // A key present with an empty value reads as empty, not as the default, and valueExists
    // reports it.
    EXPECT_EQ(ini.readString(section, QStringLiteral("Empty"), QStringLiteral("d")), QString());
    // The same key name in another section is a separate value.
    EXPECT_EQ(ini.readInteger(QStringLiteral("Other"), QStringLiteral("Count"), 0), 5);
    EXPECT_TRUE(ini.valueExists(section, QStringLiteral("Empty")));
    EXPECT_FALSE(ini.valueExists(section, QStringLiteral("Absent")));
}

TEST(IniFile, WritesKeepEverythingElseInPlace)
{
    TempFolder dir;
    dir.write(QStringLiteral("c.ini"),
              "; kept comment\n"
              "[LotteryParam]\n"
              "ProgramName=Stelvane For Pick 3/4\n"
              "RightCountValue=AND\n"
              "\n"
              "[Multi-Number Combination of Stat]\n"
              "nsRadioButton1=0\n");
    IniFile ini(dir.file(QStringLiteral("c.ini")));
    // The key is found despite its different case and is rewritten in place under its existing
    // name. The new i_TotalPage goes after the section's last key, ahead of the blank line.
    ini.writeString(QStringLiteral("lotteryparam"), QStringLiteral("rightcountvalue"), QStringLiteral("2 3"));
    ini.writeInteger(QStringLiteral("LotteryParam"), QStringLiteral("i_TotalPage"), 12);
    ini.writeBool(QStringLiteral("Multi-Number Combination of Stat"), QStringLiteral("onlyCheckBox"), true);
    // A section the file lacks is appended at the end after a blank line. The whole file comes
    // back with CR-LF even though it was read with LF.
    ini.writeInteger(QStringLiteral("GenActivePageIndex"), QStringLiteral("PageIndex"), 1);

    EXPECT_EQ(dir.read(QStringLiteral("c.ini")),
              QByteArray("; kept comment\r\n"
                         "[LotteryParam]\r\n"
                         "ProgramName=Stelvane For Pick 3/4\r\n"
                         "RightCountValue=2 3\r\n"
                         "i_TotalPage=12\r\n"
                         "\r\n"
                         "[Multi-Number Combination of Stat]\r\n"
                         "nsRadioButton1=0\r\n"
                         "onlyCheckBox=1\r\n"
                         "\r\n"
                         "[GenActivePageIndex]\r\n"
                         "PageIndex=1\r\n"));
    EXPECT_TRUE(
        ini.readBool(QStringLiteral("Multi-Number Combination of Stat"), QStringLiteral("onlyCheckBox"), false));
}

TEST(IniFile, WriteCreatesTheFileAndRoundTripsTextAsIs)
{
    TempFolder dir;
    IniFile ini(dir.file(QStringLiteral("new.ini")));
    // Values are written without trimming or escaping, so the trailing space, "=", ";" and a
    // literal backslash-n reach the file unchanged.
    ini.writeString(QStringLiteral("LotteryParam"), QStringLiteral("SelectedNumbers_1"), QStringLiteral("1 3 5 "));
    ini.writeString(QStringLiteral("Select"), QStringLiteral("SelectNumbers"), QStringLiteral("a=b;c\\n"));
    EXPECT_EQ(dir.read(QStringLiteral("new.ini")),
              QByteArray("[LotteryParam]\r\nSelectedNumbers_1=1 3 5 \r\n\r\n[Select]\r\nSelectNumbers=a=b;c\\n\r\n"));
    // The value holding "=" and ";" reads back whole, so only the first "=" splits key from value
    // and a ";" inside a value starts no comment.
    EXPECT_EQ(ini.readString(QStringLiteral("Select"), QStringLiteral("SelectNumbers"), {}),
              QStringLiteral("a=b;c\\n"));
}

TEST(IniFile, BytesThatAreNotUtf8ReadAsEightBitTextAndStayAsTheyWere)
{
    TempFolder dir;
    const QByteArray damaged = "[LotteryParam]\r\n"
                               "ProgramName=Caf\xe9\r\n"
                               "Websiteurl=\xff\xfe\x80 \xc3\r\n"
                               "[Other]\r\n"
                               "Name=Zo\xc3\xab\r\n";
    dir.write(QStringLiteral("d.ini"), damaged);
    IniFile ini(dir.file(QStringLiteral("d.ini")));
    // The line that is not valid UTF-8 reads as eight-bit text, while the valid UTF-8 in [Other]
    // decodes as UTF-8.
    EXPECT_EQ(ini.readString(QStringLiteral("LotteryParam"), QStringLiteral("ProgramName"), {}), u"Caf\u00e9");
    EXPECT_EQ(ini.readString(QStringLiteral("Other"), QStringLiteral("Name"), {}), u"Zo\u00eb"); // UTF-8
    ini.writeInteger(QStringLiteral("LotteryParam"), QStringLiteral("iz_Count"), 3);
    // After a write, the untouched lines keep their original bytes, and iz_Count is added at the
    // end of its section.
    EXPECT_EQ(dir.read(QStringLiteral("d.ini")),
              QByteArray("[LotteryParam]\r\nProgramName=Caf\xe9\r\nWebsiteurl=\xff\xfe\x80 \xc3\r\niz_Count=3\r\n"
                         "[Other]\r\nName=Zo\xc3\xab\r\n"));
}

TEST(IniFile, AFileThatCannotBeReadIsReportedAndNeverWrittenOver)
{
    TempFolder dir;
    // A folder by the file's name exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkdir(dir.file(QStringLiteral("x.ini"))));
    IniFile ini(dir.file(QStringLiteral("x.ini")));
    // Reading and writing both throw when the path names a folder, and the folder is still there
    // after the write attempt.
    EXPECT_THROW(ini.readString(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("d")), Exception);
    EXPECT_THROW(ini.writeInteger(QStringLiteral("A"), QStringLiteral("B"), 1), Exception);
    EXPECT_TRUE(QFileInfo(ini.fileName()).isDir());
}

TEST(IniFile, WriteThatCannotReachTheFileThrowsAndLeavesNothing)
{
    TempFolder dir;
    IniFile ini(dir.file(QStringLiteral("missing-folder/x.ini")));
    // A write into a folder that does not exist throws and creates no file.
    EXPECT_THROW(ini.writeInteger(QStringLiteral("A"), QStringLiteral("B"), 1), Exception);
    EXPECT_FALSE(QFile::exists(ini.fileName()));
}

} // namespace
