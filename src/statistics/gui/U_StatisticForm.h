// The statistics window: fifteen pages of figures over a range of drawings
// and the positions checked, each page refilled into its own table of the
// main database whenever it is shown or its range changes. Modeless; its
// opener keeps it single.
#pragma once

#include "U_GridPrint.h"
#include "U_StatisticGridRules.h"
#include "U_StatisticPages.h"
#include "ui_U_StatisticForm.h"

#include <QDialog>

#include <array>
#include <vector>

class DataSource;
class QAction;
class QComboBox;
class QMenu;
class QTableView;
class QToolButton;

// The table name of the page being refreshed, and the positions checked.
extern QString g_sStatTable;
extern std::vector<int> g_vStatPositions;

class TstatisticForm : public QDialog, public Ui::TstatisticForm
{
    Q_OBJECT
public:
    // What the window shows of the current lottery.
    struct Lottery
    {
        QString drawingsFile;
        QString name;
        int positions = 4;
        int bonusCount = 0;
        int maxNumber = 9;
        QString programName; // for the print header
        QString websiteUrl; // for the print footer
        QString programFolder; // where the manual lies
    };

    TstatisticForm(const Lottery &lottery, QWidget *owner);

    // One grid per page, in page order.
    std::array<QTableView *, StatisticPageCount> grids {};
    QTableView *comDBGridEh = nullptr;
    QTableView *distributingDBGridEh = nullptr;
    QTableView *drawingsDBGridEh = nullptr;
    QTableView *hotcoldDBGridEh = nullptr;
    QTableView *oddevenDBGridEh = nullptr;
    QTableView *bigsmallDBGridEh = nullptr;
    QTableView *bejoinedDBGridEh = nullptr;
    QTableView *sumDBGridEh = nullptr;
    QTableView *apartDBGridEh = nullptr;
    QTableView *intervalDBGridEh = nullptr;
    QTableView *acDBGridEh = nullptr;
    QTableView *divDBGridEh = nullptr;
    QTableView *multipleDBGridEh = nullptr;
    QTableView *appearDBGridEh = nullptr;
    QTableView *beforedrawingsDBGridEh = nullptr;
    QComboBox *IntervalRzComboBox = nullptr;
    QComboBox *divRzComboBox = nullptr;
    DataSource *StatSource = nullptr; // the one source of every grid, on tmpStatistic

    QAction *BtnInsertImage = nullptr; // "Chart"
    QAction *BtnPrint = nullptr;
    QAction *BtnInsertRecord = nullptr; // "Zoom In"
    QAction *BtnDeleteRecord = nullptr; // "Zoom Out"
    QComboBox *RzColorComboBox1 = nullptr;
    QAction *BtnUndo = nullptr;
    QToolButton *BtnSave = nullptr;
    QAction *BtnHelp = nullptr;
    QAction *BtnExit = nullptr;
    QMenu *editPopupMenu = nullptr;

    void FormShow();
    void FormClose();
    void RefreshPage();
    void fromComboBoxChange();
    void RzPageControlChange();
    void IntervalRzComboBoxChange();
    void seposCheckListChange();
    void BtnExitClick();

    // The grid tools: they act on every grid at once.
    void BtnPrintClick();
    void BtnHelpClick();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();
    void stayRzCheckBoxClick();
    void RzColorComboBox1Change();
    void RzFontComboBox1Change();
    void BtnUndoClick();

    // A grid's font size in whole points, as the zoom keeps it.
    static int gridPoints(const QTableView *grid);
    static void setGridPoints(QTableView *grid, int points);
    static int titlePoints(const QTableView *grid);
    static void setTitlePoints(QTableView *grid, int points);
    void BtnInsertRecordClick(); // Zoom In
    void BtnDeleteRecordClick(); // Zoom Out

    // The texts around the printed grid of the page on screen.
    GridPrintTexts printTexts() const;
    // The grid a save writes: the one with the input focus, else the last.
    QTableView *gridToSave() const;

    // Sets the divisor box as a program does, without its handler.
    void setDivisor(int divisor);

    // The chart of one column: the grid's selected column shown as a line
    // over the drawings, with its frequency table, in a modal window.
    void ShowColumnChart(QTableView *grid, const QString &pageName);
    // A double click charts the selected column from the page's first value
    // column on (Hot-Cold: from column 5).
    void comDBGridEhDblClick();
    void drawingsDBGridEhDblClick();
    void hotcoldDBGridEhDblClick();
    void oddevenDBGridEhDblClick();
    void bigsmallDBGridEhDblClick();
    void bejoinedDBGridEhDblClick();
    void sumDBGridEhDblClick();
    void apartDBGridEhDblClick();
    void intervalDBGridEhDblClick();
    void acDBGridEhDblClick();
    void divDBGridEhDblClick();
    void multipleDBGridEhDblClick();
    void beforedrawingsDBGridEhDblClick();
    // "Chart": the double click of the page on screen; pages 1 and 13 have none.
    void BtnInsertImageClick();

    // A grid's selected column: the current cell's, or the last one selected
    // while the grid shows no rows.
    static int selectedColumn(const QTableView *grid);
    static void selectColumn(QTableView *grid, int column);

    const Lottery &lottery() const { return m_lottery; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createPages();
    void zoom(StatisticZoom direction);
    void createColourBox();
    void setGridBackground(const QColor &colour);
    void setGridFontFamily(const QString &family);
    void createToolBar();
    StatisticInputs inputs() const;
    void adjustGrid(int page, const StatisticTable &figures);
    void chartFromColumn(QTableView *grid, const QString &pageName, int firstColumn);

    Lottery m_lottery;
};

extern TstatisticForm *statisticForm;
