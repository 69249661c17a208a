// The main window's settings: the current lottery from "Lottery_Set.ini" and
// its working state in the lottery folder's "Current_Set.ini".

#include "Exception.h"
#include "FileUtil.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "ScopedForm.h"
#include "U_EditDrawings.h"
#include "U_Globals.h"
#include "U_Main.h"
#include "U_ProgramFiles.h"
#include "U_SelectLottery.h"
#include "U_Settings.h"
#include "generalunit.h"

#include <QDir>
#include <QFile>
#include <QSignalBlocker>

void TfrmMaim::LoadLotterySettings()
{
    g_sAppPath = ProgramFolder::path();
    g_sTicketsFile = ProgramFiles::ticketsFile(g_sAppPath);

    const LotterySet lottery = readLotterySet(ProgramFiles::lotterySetFile(g_sAppPath));
    g_sLotteryName = lottery.lotteryName;
    g_iMaxNumber = lottery.maxNumber;
    g_iPositions = lottery.positions;
    g_iBonusCount = lottery.bonusCount;
    g_sDrawingsFile = ProgramFiles::drawingsFile(g_sAppPath, lottery.lotteryFile);

    // Read once for the whole load: the defaults of a new folder and the drawings box.
    const DrawingsFile drawings = DrawingsFile::read(g_sDrawingsFile, g_iMaxNumber);

    g_sLotteryPath = ProgramFiles::lotteryFolder(g_sAppPath, g_sLotteryName);
    if (!g_sLotteryPath.isEmpty()) {
        // A folder without its settings file was never completed: complete it now.
        if (!QFile::exists(lotterySettingsFile()))
            completeLotteryFolder(drawings);
    } else {
        // No folder, so no working state: nothing is read from or written outside the program folder.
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

    // Without a drawings file the box keeps what it lists, but no line of it is the lottery's.
    m_drawings = drawings;
    if (m_drawings.exists()) {
        listDrawings();
        showSelectedDrawing(m_drawings);
    }

    setPositionCaptions(QStringLiteral("Position"));
}

void TfrmMaim::completeLotteryFolder(const DrawingsFile &drawings)
{
    const QDir folder(g_sLotteryPath);
    const bool made = !folder.exists();
    try {
        if (made && !QDir().mkdir(g_sLotteryPath))
            throw Exception(QStringLiteral("Cannot create the lottery folder ") + g_sLotteryPath);
        buildFiltersDefaultValue(drawings);
        QString error;
        if (!FileUtil::copyFileAtomically(ProgramFiles::settingsTemplate(g_sAppPath), lotterySettingsFile(), &error))
            throw Exception(QStringLiteral("Cannot create ") + lotterySettingsFile() + QStringLiteral(": ") + error);
    } catch (const std::exception &failure) {
        // The next load tries again; the rest of this load goes on.
        if (made)
            QDir().rmdir(g_sLotteryPath);
        MessageBox::showException(failure);
    }
}

void TfrmMaim::MnuWelcomeClick()
{
    {
        // A lottery chosen there is written and loaded before the chooser closes.
        const ScopedForm<TLotteryForm> chooser(LotteryForm, this);
        chooser->exec();
    }
    LoadCurrentSet();
}

void TfrmMaim::BtnNewClick()
{
    action(QStringLiteral("MnuWelcome"))->trigger();
}

void TfrmMaim::EditDraingsClick()
{
    // The editor reloads the lottery itself when it closes with more drawings.
    const ScopedForm<TDrawingsForm> editor(DrawingsForm, this);
    editor->exec();
}

void TfrmMaim::listDrawings()
{
    const QSignalBlocker blocker(ComboDrawndata);
    ComboDrawndata->clear();
    ComboDrawndata->addItems(m_drawings.labels());
    ComboDrawndata->setCurrentIndex(int(m_drawings.count()) - 1);
}

void TfrmMaim::refillDrawingsBox()
{
    m_drawings = DrawingsFile::read(g_sDrawingsFile, g_iMaxNumber);
    if (!m_drawings.exists())
        return;
    listDrawings();
    ComboDrawndataChange();
}

void TfrmMaim::ComboDrawndataChange()
{
    showSelectedDrawing(DrawingsFile::read(g_sDrawingsFile, g_iMaxNumber));
}

void TfrmMaim::showSelectedDrawing(const DrawingsFile &drawings)
{
    if (!drawings.exists())
        return;
    const int index = ComboDrawndata->currentIndex();
    if (index < 0 || index >= drawings.count())
        return;
    RzGlyphStatus1->setText(ComboDrawndata->currentText() + QStringLiteral(" - ") + drawings.numbersText(index));
    try {
        g_vLastDrawn = drawings.numbers(index);
    } catch (const EConvertError &) {
        // A line that is not a number list leaves the last drawn numbers as they were.
    }
}

void TfrmMaim::LoadCurrentSet()
{
    const QString settingsFile = lotterySettingsFile();
    if (!settingsFile.isEmpty() && QFile::exists(settingsFile)) {
        // Until the whole state is read, nothing of it is saved.
        m_settingsRead.clear();
        const CurrentSet settings = readCurrentSet(settingsFile);
        if (settings.drawingIndex >= 0 && settings.drawingIndex < ComboDrawndata->count()) {
            const QSignalBlocker blocker(ComboDrawndata);
            ComboDrawndata->setCurrentIndex(settings.drawingIndex);
        }

        ProgramName = settings.programName;
        Websiteurl = settings.websiteurl;
        Websitehelpurl = settings.websitehelpurl;
        WatchVideoTutorialurl = settings.watchVideoTutorialurl;
        Mailtourl = settings.mailtourl;
        Facebook = settings.facebook;
        Twritter = settings.twritter;

        // A selection that cannot be read leaves it and every later one empty.
        std::vector<int> lists[4];
        try {
            for (int p = 0; p < 4; ++p)
                lists[p] = ParseNumberList(settings.selectedNumbers[std::size_t(p)].trimmed());
        } catch (const EConvertError &) { }

        RzButton83Click();
        for (int p = 0; p < 4; ++p)
            markSelected(p + 1, lists[p]);

        ComboRight->setCurrentText(settings.rightCountValue);
        g_iCurrentPage = settings.currentPage;

        // The box lists the drawings read when the lottery was loaded.
        showSelectedDrawing(m_drawings);

        // The pool is counted, not taken from the settings: it may have changed since they were saved.
        showTicketPoolAsItIs();

        {
            const QSignalBlocker tabs(GenRzPageControl);
            const QSignalBlocker count(randomRzComboBox);
            GenRzPageControl->setCurrentIndex(settings.generatorPage);
            randomRzComboBox->setCurrentIndex(settings.randomLineCount);
        }

        RzPageControl2Change();

        setWindowTitle(ProgramName);
        RzFieldStatus->setText(ProgramName);
        MessageBox::setApplicationTitle(ProgramName);
        m_settingsRead = settingsFile;
    }

    const QString randomLines = randomLinesFile();
    if (QFile::exists(randomLines)) {
        randomRzListBox->clear();
        randomRzListBox->addItems(FileUtil::loadLines(randomLines));
    }
}

void TfrmMaim::SaveCurrentSet()
{
    // A lottery whose state was not read is never saved over its settings:
    // its load has said why.
    if (g_sLotteryPath.isEmpty() || lotterySettingsFile() != m_settingsRead)
        return;

    CurrentSet settings;
    for (int p = 0; p < 4; ++p) {
        for (const QString &entry : std::as_const(g_vSelected[std::size_t(p)]))
            settings.selectedNumbers[std::size_t(p)] += entry + u' ';
    }
    settings.drawingIndex = ComboDrawndata->currentIndex();
    settings.rightCountValue = ComboRight->currentText();
    settings.totalPage = i_TotalPage;
    settings.currentPage = g_iCurrentPage;
    settings.ticketCount = iz_Count;
    settings.width = width();
    settings.height = height();
    settings.generatorPage = GenRzPageControl->currentIndex();
    settings.randomLineCount = randomRzComboBox->currentIndex();
    writeCurrentSet(lotterySettingsFile(), settings);
}
