/*
 * Base of the main window tests. init gives each test function a fresh copy of the program folder,
 * resets the selection, the last drawing and the random source, and redirects the program folder,
 * message boxes and shell before it optionally starts the windows; cleanup undoes these in
 * reverse. The helpers read table Filters through the data module's scratch query and drive the
 * main window through its buttons and actions.
 */
#include "MainWindowTest.h"

#include "FileDialog.h"
#include "IniFile.h"
#include "ProgramFolder.h"
#include "Shell.h"
#include "U_RandomSource.h"
#include "U_Startup.h"

#include <QTest>

void MainWindowTest::init()
{
    m_folder = std::make_unique<TempFolder>();
    QVERIFY(m_folder->copyProgramFolder());
    // These globals outlive a test function, so they are reset before start-up reads them.
    g_vSelected = {};
    g_vLastDrawn.clear();
    RandomSource::global().reset();
    // Set before start(), so that start-up reads the copied folder.
    ProgramFolder::setOverride(m_folder->path());
    MessageBox::setTestMode(true);
    Shell::setRecording(true);
    if (m_start == Start::BeforeEachTest)
        start();
}

void MainWindowTest::cleanup()
{
    // A test may never start the windows or may stop them itself, so stop() runs only while the
    // main window exists.
    if (frmMaim)
        stop();
    FileDialog::clearQueuedFileNames();
    MessageBox::setTestMode(false);
    Shell::setRecording(false);
    ProgramFolder::setOverride(QString());
    // Released last, once the override no longer points at it.
    m_folder.reset();
}

void MainWindowTest::start()
{
    CreateProgramWindows();
    frmMaim->show();
}

void MainWindowTest::stop()
{
    frmMaim->close();
    DestroyProgramWindows();
}

DigitButton *MainWindowTest::digit(int position, int value)
{
    // Ten buttons to a position: position 2, value 5 is index (2 - 1) * 10 + 5 = 15.
    return frmMaim->digitButtons[std::size_t((position - 1) * 10 + value)];
}

QMap<int, QString> MainWindowTest::filterColumn(const QString &field)
{
    // Reuses the scratch query and replaces any SQL it held; when a tag repeats, the later row's
    // value is kept.
    DataQuery *all = DataMod->tmpQuery;
    all->setSql(QStringLiteral("select * from Filters"));
    all->open();
    QMap<int, QString> values;
    for (int row = 0; row < all->recordCount(); ++row)
        values.insert(all->text(row, QStringLiteral("Condition_Tag")).toInt(), all->text(row, field));
    return values;
}

QList<int> MainWindowTest::nullInFilterColumn(const QString &field)
{
    DataQuery *all = DataMod->tmpQuery;
    all->setSql(QStringLiteral("select * from Filters"));
    all->open();
    QList<int> tags;
    for (int row = 0; row < all->recordCount(); ++row) {
        if (all->value(row, field).isNull())
            tags.append(all->text(row, QStringLiteral("Condition_Tag")).toInt());
    }
    return tags;
}

void MainWindowTest::generateAll()
{
    QTest::mouseClick(frmMaim->RzButton51, Qt::LeftButton);
    QTest::mouseClick(frmMaim->BitBtnBuild, Qt::LeftButton);
    QCOMPARE(iz_Count, 10000);
}

void MainWindowTest::loadText(const QByteArray &lines)
{
    m_folder->write(QStringLiteral("lines.Txt"), lines);
    // Queued before the action is triggered, so the action's file dialog answers with this file.
    FileDialog::setNextFileName(m_folder->file(QStringLiteral("lines.Txt")));
    frmMaim->action(QStringLiteral("LoadFromTxtFile1"))->trigger();
}

void MainWindowTest::playLottery(const QString &name, int match, const QString &drawingsFile) const
{
    IniFile ini(m_folder->file(QStringLiteral("Lottery_Set.ini")));
    ini.writeString(QStringLiteral("PlayLottery"), QStringLiteral("LotteryName"), name);
    ini.writeInteger(QStringLiteral("PlayLottery"), QStringLiteral("Match"), match);
    ini.writeString(QStringLiteral("PlayLottery"), QStringLiteral("LotteryFile"), drawingsFile);
}

void MainWindowTest::writeDrawings(const QString &drawingsFile, const QStringList &lines) const
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    m_folder->write(QStringLiteral("Drawings/") + drawingsFile, bytes);
}
