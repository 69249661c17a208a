// The base of every test of the main window. Each test function starts on a
// fresh program folder made from the build's, with message boxes answered by
// the test and nothing launched, and with the selection, the chosen drawing
// and the random source as in a new process. start() runs the program's own
// start-up (without its splash) and shows the main window.
#pragma once

#include "DigitButton.h"
#include "MessageBox.h"
#include "TestSupport.h"
#include "U_DataMod.h"
#include "U_Globals.h"
#include "U_Main.h"

#include <QMap>
#include <QObject>
#include <QStringList>

#include <memory>

class MainWindowTest : public QObject
{
    Q_OBJECT
protected:
    enum class Start { ByTest, BeforeEachTest };
    explicit MainWindowTest(Start when = Start::ByTest)
        : m_start(when)
    { }

    const TempFolder &folder() const { return *m_folder; }

    // The windows of the program, created as start-up does, and the main window shown.
    void start();
    // Closes the main window as the user would (its state is saved), then ends the windows.
    void stop();

    // The digit button of a position (1 to 4) and value (0 to 9).
    static DigitButton *digit(int position, int value);
    // One column of every row of table Filters, by the row's tag.
    static QMap<int, QString> filterColumn(const QString &field);
    // The rows of table Filters, by tag, where the column holds NULL instead of a text.
    static QList<int> nullInFilterColumn(const QString &field);

    // Every digit in every position: the 10,000 tickets 0 0 0 0 to 9 9 9 9 on 100 pages.
    void generateAll();
    // A pool of the text lines, through the command that loads a text file.
    void loadText(const QByteArray &lines);

    // Makes the lottery the current one in "Lottery_Set.ini".
    void playLottery(const QString &name, int match, const QString &drawingsFile) const;
    // Replaces a drawings file of the program folder by the lines, each ended by CR LF.
    void writeDrawings(const QString &drawingsFile, const QStringList &lines) const;

protected slots:
    void init();
    void cleanup();

private:
    Start m_start;
    std::unique_ptr<TempFolder> m_folder;
};
