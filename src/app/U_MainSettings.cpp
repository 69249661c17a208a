// The main window's settings: the current lottery from "Lottery_Set.ini" and
// its working state in the lottery folder's "Current_Set.ini".

#include "DigitButton.h"
#include "Exception.h"
#include "FileUtil.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "U_Globals.h"
#include "U_Main.h"
#include "generalunit.h"

#include <QDir>
#include <QFile>
#include <QSignalBlocker>

namespace {

const QString LotteryParam = QStringLiteral("LotteryParam");

// The lottery name becomes a folder of the program folder: it must be one
// plain path component, so that no name reaches outside that folder.
bool isPlainFolderName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

// The numbers text of a drawings line: what follows its first blank.
QString numbersOf(const QString &line)
{
    const qsizetype blank = line.indexOf(u' ');
    return blank < 0 ? line : line.mid(blank + 1);
}

} // namespace

void TfrmMaim::LoadLotterySettings()
{
    g_sAppPath = ProgramFolder::path();
    g_sTicketsFile = g_sAppPath + QStringLiteral("Data/Tickets.Txt");

    RzRegIniFile.setFileName(g_sAppPath + QStringLiteral("Lottery_Set.ini"));
    const QString section = QStringLiteral("PlayLottery");
    g_sLotteryName
        = RzRegIniFile.readString(section, QStringLiteral("LotteryName"), QStringLiteral("Delaware Midday Pick-4"));
    g_iMaxNumber = RzRegIniFile.readInteger(section, QStringLiteral("From"), 9);
    g_iPositions = RzRegIniFile.readInteger(section, QStringLiteral("Match"), 4);
    g_iBonusCount = RzRegIniFile.readInteger(section, QStringLiteral("Bouns"), 1);
    g_sDrawingsFile = g_sAppPath + QStringLiteral("Drawings/")
        + RzRegIniFile.readString(section, QStringLiteral("LotteryFile"), QStringLiteral("Delaware_Midday_Pick-4.dat"));

    if (isPlainFolderName(g_sLotteryName)) {
        g_sLotteryPath = g_sAppPath + g_sLotteryName + u'/';
        if (!QDir(g_sLotteryPath).exists()) {
            QDir().mkdir(g_sLotteryPath);
            BuildFiltersDefaultValue();
        }
    } else {
        // No folder, so no working state: nothing is read from or written outside the program folder.
        g_sLotteryPath.clear();
        MessageBox::show(this,
                         QStringLiteral("Lottery Name [") + g_sLotteryName
                             + QStringLiteral("] can't be a folder name, its settings are not kept!"),
                         QStringLiteral("Error"), MessageBox::Ok | MessageBox::IconInformation);
    }

    if (g_iPositions == 3)
        showPositionFourRow(false);
    else if (g_iPositions == 4)
        showPositionFourRow(true);

    LabelLotteryName->setText(QStringLiteral("Lottery  Name: ") + g_sLotteryName);

    if (QFile::exists(g_sDrawingsFile)) {
        const QStringList lines = FileUtil::loadLines(g_sDrawingsFile);
        {
            const QSignalBlocker blocker(ComboDrawndata);
            ComboDrawndata->clear();
            for (const QString &line : lines) {
                const qsizetype blank = line.indexOf(u' ');
                ComboDrawndata->addItem(blank < 0 ? QString() : line.left(blank));
            }
            ComboDrawndata->setCurrentIndex(int(lines.size()) - 1);
        }
        ComboDrawndataChange();
    }

    setPositionCaptions(QStringLiteral("Position"));

    if (!g_sLotteryPath.isEmpty() && !QFile::exists(g_sLotteryPath + QStringLiteral("Current_Set.ini")))
        FileUtil::copyFileAtomically(g_sAppPath + QStringLiteral("Current_Set.ini"),
                                     g_sLotteryPath + QStringLiteral("Current_Set.ini"));
}

void TfrmMaim::ComboDrawndataChange()
{
    if (!QFile::exists(g_sDrawingsFile))
        return;
    const QStringList lines = FileUtil::loadLines(g_sDrawingsFile);
    const int index = ComboDrawndata->currentIndex();
    if (index < 0 || index >= lines.size())
        return;
    const QString numbers = numbersOf(lines[index]);
    RzGlyphStatus1->setText(ComboDrawndata->currentText() + QStringLiteral(" - ") + numbers);
    try {
        g_vLastDrawn = ParseNumberList(numbers);
    } catch (const EConvertError &) {
        // A line that is not a number list leaves the last drawn numbers as they were.
    }
}

void TfrmMaim::LoadCurrentSet()
{
    const QString settings = lotterySettingsFile();
    if (!settings.isEmpty() && QFile::exists(settings)) {
        RzRegIniFile.setFileName(settings);
        const int drawing = RzRegIniFile.readInteger(LotteryParam, QStringLiteral("DraingsIndex"), -1);
        if (drawing >= 0 && drawing < ComboDrawndata->count()) {
            const QSignalBlocker blocker(ComboDrawndata);
            ComboDrawndata->setCurrentIndex(drawing);
        }

        QString selections[4];
        for (int p = 0; p < 4; ++p)
            selections[p] = RzRegIniFile.readString(LotteryParam, QStringLiteral("SelectedNumbers_%1").arg(p + 1), {});
        ProgramName = RzRegIniFile.readString(LotteryParam, QStringLiteral("ProgramName"), {});
        Websiteurl = RzRegIniFile.readString(LotteryParam, QStringLiteral("Websiteurl"), {});
        Websitehelpurl = RzRegIniFile.readString(LotteryParam, QStringLiteral("Websitehelpurl"), {});
        WatchVideoTutorialurl = RzRegIniFile.readString(LotteryParam, QStringLiteral("WatchVideoTutorialurl"), {});
        Mailtourl = RzRegIniFile.readString(LotteryParam, QStringLiteral("Mailtourl"), {});
        Facebook = RzRegIniFile.readString(LotteryParam, QStringLiteral("Facebook"), {});
        Twritter = RzRegIniFile.readString(LotteryParam, QStringLiteral("Twritter"), {});

        // A selection that cannot be read leaves it and every later one empty.
        std::vector<int> lists[4];
        try {
            for (int p = 0; p < 4; ++p)
                lists[p] = ParseNumberList(selections[p].trimmed());
        } catch (const EConvertError &) { }

        RzButton83Click();
        for (int p = 0; p < 4; ++p)
            markSelected(p + 1, lists[p]);

        ComboRight->setCurrentText(
            RzRegIniFile.readString(LotteryParam, QStringLiteral("RightCountValue"), QStringLiteral("AND")));
        i_TotalPage = RzRegIniFile.readInteger(LotteryParam, QStringLiteral("i_TotalPage"), 0);
        g_iCurrentPage = RzRegIniFile.readInteger(LotteryParam, QStringLiteral("g_iCurrentPage"), 0);
        iz_Count = RzRegIniFile.readInteger(LotteryParam, QStringLiteral("iz_Count"), 0);

        ComboDrawndataChange();

        LabelPage->setText(QStringLiteral("Total: %1 Pages.").arg(i_TotalPage));
        LabelTotal->setText(QStringLiteral("Total: %1 Tickets.").arg(iz_Count));
        DBGridEhTickets->setToolTip(QStringLiteral("Current Page: %1").arg(g_iCurrentPage));
        DBGridEhTickets->setStatusTip(DBGridEhTickets->toolTip());

        {
            const QSignalBlocker tabs(GenRzPageControl);
            const QSignalBlocker count(randomRzComboBox);
            GenRzPageControl->setCurrentIndex(
                RzRegIniFile.readInteger(QStringLiteral("GenActivePageIndex"), QStringLiteral("PageIndex"), 0));
            randomRzComboBox->setCurrentIndex(
                RzRegIniFile.readInteger(QStringLiteral("randomComboBox"), QStringLiteral("ranComboBox"), 0));
        }

        RzPageControl2Change();

        setWindowTitle(ProgramName);
        RzFieldStatus->setText(ProgramName);
        QGuiApplication::setApplicationDisplayName(ProgramName);
    }

    const QString randomLines = g_sAppPath + QStringLiteral("randomlines.txt");
    if (QFile::exists(randomLines)) {
        randomRzListBox->clear();
        randomRzListBox->addItems(FileUtil::loadLines(randomLines));
    }
}

void TfrmMaim::SaveCurrentSet()
{
    if (g_sLotteryPath.isEmpty())
        throw Exception(QStringLiteral("Lottery Name [") + g_sLotteryName
                        + QStringLiteral("] can't be a folder name, its settings are not kept!"));

    QString selections[4];
    for (int p = 0; p < 4; ++p) {
        for (const QString &entry : std::as_const(g_vSelected[p]))
            selections[p] += entry + u' ';
    }

    RzRegIniFile.setFileName(lotterySettingsFile());
    for (int p = 0; p < 4; ++p)
        RzRegIniFile.writeString(LotteryParam, QStringLiteral("SelectedNumbers_%1").arg(p + 1), selections[p]);
    RzRegIniFile.writeInteger(LotteryParam, QStringLiteral("DraingsIndex"), ComboDrawndata->currentIndex());
    RzRegIniFile.writeString(LotteryParam, QStringLiteral("RightCountValue"), ComboRight->currentText());
    RzRegIniFile.writeInteger(LotteryParam, QStringLiteral("i_TotalPage"), i_TotalPage);
    RzRegIniFile.writeInteger(LotteryParam, QStringLiteral("g_iCurrentPage"), g_iCurrentPage);
    RzRegIniFile.writeInteger(LotteryParam, QStringLiteral("iz_Count"), iz_Count);
    RzRegIniFile.writeInteger(LotteryParam, QStringLiteral("Width"), width());
    RzRegIniFile.writeInteger(LotteryParam, QStringLiteral("Height"), height());
    RzRegIniFile.writeInteger(QStringLiteral("GenActivePageIndex"), QStringLiteral("PageIndex"),
                              GenRzPageControl->currentIndex());
    RzRegIniFile.writeInteger(QStringLiteral("randomComboBox"), QStringLiteral("ranComboBox"),
                              randomRzComboBox->currentIndex());
}
