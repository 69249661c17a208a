// Runs the main window as start-up does, on a program folder made from the
// build's, with message boxes answered by the test and nothing launched.
#pragma once

#include "DigitButton.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "Shell.h"
#include "TestSupport.h"
#include "U_DataMod.h"
#include "U_FilterRepForm.h"
#include "U_Globals.h"
#include "U_Main.h"

#include <QMap>

#include <memory>

class MainWindowHarness
{
public:
    MainWindowHarness()
        : m_folder(std::make_unique<TempFolder>())
    {
        m_ready = m_folder->copyProgramFolder();
        // The selection and the chosen drawing start empty, as in a new process.
        g_vSelected = {};
        g_vLastDrawn.clear();
        ProgramFolder::setOverride(m_folder->path());
        MessageBox::setTestMode(true);
        Shell::setRecording(true);
    }

    ~MainWindowHarness()
    {
        if (frmMaim)
            stop();
        MessageBox::setTestMode(false);
        Shell::setRecording(false);
        ProgramFolder::setOverride(QString());
    }

    bool ready() const { return m_ready; }
    const TempFolder &folder() const { return *m_folder; }

    // The data module and the main window, shown: its show sequence runs.
    void start()
    {
        DataMod = new TDataMod;
        frmMaim = new TfrmMaim;
        filterrepForm = new TfilterrepForm;
        frmMaim->show();
    }

    // Closes the main window as the user would (its state is saved), then ends both.
    void stop()
    {
        frmMaim->close();
        delete frmMaim;
        delete filterrepForm;
        filterrepForm = nullptr;
        delete DataMod;
        DataMod = nullptr;
    }

    // The digit button of a position (1 to 4) and value (0 to 9).
    static DigitButton *digit(int position, int value) { return frmMaim->digitButtons[(position - 1) * 10 + value]; }

    // One column of every row of table Filters, by the row's tag.
    static QMap<int, QString> filterColumn(const QString &field)
    {
        DataQuery *all = DataMod->tmpQuery;
        all->setSql(QStringLiteral("select * from Filters"));
        all->open();
        QMap<int, QString> values;
        for (int row = 0; row < all->recordCount(); ++row)
            values.insert(all->text(row, QStringLiteral("Condition_Tag")).toInt(), all->text(row, field));
        return values;
    }

private:
    std::unique_ptr<TempFolder> m_folder;
    bool m_ready = false;
};
