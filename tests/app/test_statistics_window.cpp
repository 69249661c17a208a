// The statistics window on a program folder made from the build's: its
// openers, the range and positions it refills its pages from, and the
// columns each page hides.

#include "MainWindowTest.h"
#include "ModalDialog.h"
#include "U_GridPrint.h"
#include "U_ProgressForm.h"
#include "U_StatisticCellDelegate.h"
#include "U_StatisticForm.h"
#include "U_StatisticGridRules.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolBar>

// Opens the statistics window through the main window's actions and checks, page by page, which
// drawings its range takes and what tmpStatistic holds. It also checks how each page's grid is
// titled, sized and hidden; cleanup removes the window after every test.
class StatisticsWindowTest : public MainWindowTest
{
    Q_OBJECT

public:
    StatisticsWindowTest()
        : MainWindowTest(Start::BeforeEachTest)
    { }

private:
    // Reads one field of every row in DataMod->tmpStatistic as text, that is, the rows the current
    // page was filled with.
    static QStringList column(int index)
    {
        QStringList texts;
        for (int row = 0; row < DataMod->tmpStatistic->recordCount(); ++row)
            texts.append(DataMod->tmpStatistic->value(row, index).toString());
        return texts;
    }

    static int rowsIn(const QString &table)
    {
        // Runs a count through tmpQuery, replacing whatever SQL it held, to see what a page's
        // table still holds.
        DataMod->tmpQuery->setSql(QStringLiteral("select count(*) from ") + table);
        DataMod->tmpQuery->open();
        return DataMod->tmpQuery->value(0, 0).toInt();
    }

    static QList<int> hiddenColumns(const QTableView *grid)
    {
        QList<int> hidden;
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            if (grid->isColumnHidden(c))
                hidden.append(c);
        }
        return hidden;
    }

    // The cells of a row from column `first` to column `last`.
    static QStringList cells(int row, int first, int last)
    {
        QStringList texts;
        for (int c = first; c <= last; ++c)
            texts.append(DataMod->tmpStatistic->value(row, c).toString());
        return texts;
    }

    // Joins with one space per cell, so empty cells show up as extra spaces: "2", "2", "", ""
    // becomes "2 2  ".
    static QString lastRow(int first, int last)
    {
        return cells(DataMod->tmpStatistic->recordCount() - 1, first, last).join(u' ');
    }

    static QString title(const QTableView *grid, int column)
    {
        return grid->model()->headerData(column, Qt::Horizontal).toString();
    }

    // True while any top-level progress window is visible, meaning a page left its progress
    // display on screen.
    static bool progressShown()
    {
        for (const QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<const TprogresForm *>(window) && window->isVisible())
                return true;
        }
        return false;
    }

    void writeNumberedDrawings(int count) const
    {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines.append(QStringLiteral("1/%1/2026 %2 %3 %4 %5").arg(i).arg(i % 10).arg(0).arg(1).arg(2));
        writeDrawings(QStringLiteral("New_York_Midday_Pick-4.dat"), lines);
    }

    static QStringList titles(const QTableView *grid, int first, int last)
    {
        QStringList texts;
        for (int c = first; c <= last; ++c)
            texts.append(grid->model()->headerData(c, Qt::Horizontal).toString());
        return texts;
    }

    // Inclusive at both ends: columnRange(42, 81) holds 40 columns.
    static QList<int> columnRange(int first, int last)
    {
        QList<int> columns;
        for (int c = first; c <= last; ++c)
            columns.append(c);
        return columns;
    }

private slots:
    void cleanup()
    {
        // Deleting the window first means each test opens a new one; deleting a null pointer does
        // nothing when a test never opened it. QtTest runs this slot after every test.
        delete statisticForm;
        MainWindowTest::cleanup();
    }

    void theWindowShowsTheLastTwentyDrawings()
    {
        frmMaim->action(QStringLiteral("BtnInsertImage"))->trigger();
        QVERIFY(statisticForm);
        QCOMPARE(g_bStatisticOpen, 1);
        QCOMPARE(statisticForm->parentWidget(), frmMaim);
        QCOMPARE(statisticForm->windowTitle(), QStringLiteral("Statistics"));
        QCOMPARE(statisticForm->RzPageControl->currentIndex(), 0);
        QCOMPARE(statisticForm->totalLabel->text(), QStringLiteral("Total: 20 Drawings"));
        // The range defaults to the last 20 drawings: From shows the label 20 from the end, and To
        // shows the last one.
        const QStringList labels = DrawingsFile::read(g_sDrawingsFile, 9).labels();
        QCOMPARE(statisticForm->fromComboBox->currentText(), labels[labels.size() - 20]);
        QCOMPARE(statisticForm->toComboBox->currentText(), labels.last());
        QCOMPARE(column(0), labels.mid(labels.size() - 20));
        QCOMPARE(g_sStatTable, QStringLiteral("ComprehensiveAnalyze"));
        QCOMPARE(g_vStatPositions, (std::vector<int> {1, 2, 3, 4}));
        // One check box per position plus one per bonus number.
        QCOMPARE(statisticForm->seposCheckList->count(), 4 + g_iBonusCount);

        // Every page refills from the same range.
        for (int page = 1; page < StatisticPageCount; ++page) {
            statisticForm->RzPageControl->setCurrentIndex(page);
            // Switching the tab alone refills: each page sets g_sStatTable to its own
            // statisticPages() entry.
            QCOMPARE(g_sStatTable, statisticPages()[std::size_t(page)].table);
            // Hot-Cold adds its closing row; the Same-time page has a row per number instead.
            QCOMPARE(DataMod->tmpStatistic->recordCount(), page == 3 ? 21 : page == 13 ? 9 : 20);
        }
    }

    void fewerThanTwentyDrawingsLeaveFromEmpty()
    {
        writeNumberedDrawings(12);
        frmMaim->action(QStringLiteral("BtnInsertImage"))->trigger();
        // With 12 drawings there is no label 20 from the end, so From stays at index -1 and the
        // range counts no drawings.
        QCOMPARE(statisticForm->fromComboBox->currentIndex(), -1);
        QCOMPARE(statisticForm->totalLabel->text(), QStringLiteral("Total: 0 Drawings"));
        statisticForm->fromComboBox->setCurrentIndex(2);
        // From at index 2 takes drawings 3 to 12, ten in all, the first reading "3 0 1 2".
        QCOMPARE(statisticForm->totalLabel->text(), QStringLiteral("Total: 10 Drawings"));
        QCOMPARE(column(1).first(), QStringLiteral("3 0 1 2"));
        // To at index 4 narrows the range to drawings 3, 4 and 5.
        statisticForm->toComboBox->setCurrentIndex(4);
        QCOMPARE(column(0),
                 (QStringList {QStringLiteral("1/3/2026"), QStringLiteral("1/4/2026"), QStringLiteral("1/5/2026")}));

        // No position checked: the page still lists the drawings.
        for (int i = 0; i < statisticForm->seposCheckList->count(); ++i)
            statisticForm->seposCheckList->item(i)->setCheckState(Qt::Unchecked);
        // Unchecking every position empties g_vStatPositions, yet the three rows remain.
        QVERIFY(g_vStatPositions.empty());
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 3);
    }

    // The window exists once; asking for the page on screen only brings it to the front.
    void openersKeepOneWindow()
    {
        // SumAnalyze1 opens the window on page 7 with the SumA table.
        frmMaim->action(QStringLiteral("SumAnalyze1"))->trigger();
        TstatisticForm *window = statisticForm;
        QCOMPARE(window->RzPageControl->currentIndex(), 7);
        QCOMPARE(g_sStatTable, QStringLiteral("SumA"));

        // Emptying SumA directly shows whether a second request refills it: the same window must
        // come back, and the table must stay at zero rows.
        DataMod->tmpQuery->setSql(QStringLiteral("delete from SumA"));
        DataMod->tmpQuery->execSql();
        frmMaim->action(QStringLiteral("SumAnalyze1"))->trigger();
        QCOMPARE(statisticForm, window);
        QCOMPARE(rowsIn(QStringLiteral("SumA")), 0);

        // Pages without a tab are shown when asked for.
        frmMaim->action(QStringLiteral("SameTheTimeAppearCountAnalyze1"))->trigger();
        // Page 13 can be current while its tab stays hidden; page 3's tab is hidden too.
        QCOMPARE(window->RzPageControl->currentIndex(), 13);
        QVERIFY(!window->RzPageControl->isTabVisible(13));
        QVERIFY(!window->RzPageControl->isTabVisible(3));
        QCOMPARE(g_sStatTable, QStringLiteral("AppearCount"));

        // QTRY_COMPARE keeps processing events until the pointer is cleared, so the window may go
        // away after the click returns.
        QTest::mouseClick(window->RzToolbar1->widgetForAction(window->BtnExit), Qt::LeftButton);
        QTRY_COMPARE(statisticForm, nullptr);
        QCOMPARE(g_bStatisticOpen, 0);
        // The page's rows leave memory with the window; its table keeps them.
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 0);
        QCOMPARE(rowsIn(QStringLiteral("AppearCount")), 9);
        // "Statistics" on the main tool bar opens it anew on the first page.
        QTest::mouseClick(frmMaim->TbrMain->widgetForAction(frmMaim->action(QStringLiteral("BtnInsertImage"))),
                          Qt::LeftButton);
        QVERIFY(statisticForm && statisticForm->isVisible());
        QCOMPARE(statisticForm->windowTitle(), QStringLiteral("Statistics"));
        QCOMPARE(statisticForm->RzPageControl->currentIndex(), 0);
    }

    void theRangeAndDividedPagesHideColumns()
    {
        frmMaim->action(QStringLiteral("IntervalAnalyze1"))->trigger();
        // The Interval page starts with two ranges, so its two spare count columns, 4 and 5, are
        // hidden; both have field names starting with "Tmp".
        QCOMPARE(hiddenColumns(statisticForm->intervalDBGridEh), (QList<int> {4, 5}));
        for (const int column : hiddenColumns(statisticForm->intervalDBGridEh))
            QVERIFY(DataMod->tmpStatistic->fieldNames()[column].startsWith(QLatin1String("Tmp")));

        frmMaim->action(QStringLiteral("ResidueAnalyze1"))->trigger();
        // Residue starts with divisor 3, showing columns up to 5 and hiding 6 to 12. The visible
        // columns run up to 2 plus the divisor, so 10 shows them all and 5 hides 8 to 12.
        QCOMPARE(hiddenColumns(statisticForm->divDBGridEh), (QList<int> {6, 7, 8, 9, 10, 11, 12}));
        statisticForm->divRzComboBox->setCurrentText(QStringLiteral("10"));
        QCOMPARE(hiddenColumns(statisticForm->divDBGridEh), QList<int>());
        // A divisor set by a program with the page on screen refreshes it.
        frmMaim->openStatistics(11, 5);
        // openStatistics(11, 5) with page 11 already on screen still sets the divisor box to 5 and
        // refreshes the grid.
        QCOMPARE(statisticForm->divRzComboBox->currentText(), QStringLiteral("5"));
        QCOMPARE(hiddenColumns(statisticForm->divDBGridEh), (QList<int> {8, 9, 10, 11, 12}));
    }

    // Zoom, colour and Undo act on every grid at once.
    void zoomColourAndUndo()
    {
        frmMaim->action(QStringLiteral("BtnInsertImage"))->trigger();
        TstatisticForm *window = statisticForm;
        // Each BtnInsertRecord moves every grid's point size to the next value. The size stops at
        // 126, so the last click changes nothing.
        const QList<int> in = {10, 12, 14, 16, 19, 22, 26, 31, 37, 44, 52, 62, 74, 88, 105, 126, 126};
        for (const int expected : in) {
            window->BtnInsertRecord->trigger();
            for (const QTableView *grid : window->grids)
                QCOMPARE(TstatisticForm::gridPoints(grid), expected);
        }
        window->BtnDeleteRecord->trigger();
        QCOMPARE(TstatisticForm::gridPoints(window->sumDBGridEh), 126);

        window->RzColorComboBox1->setCurrentText(QStringLiteral("Teal"));
        // QComboBox emits activated only on a user's choice, not on setCurrentText, so the test
        // emits it itself to apply the colour.
        emit window->RzColorComboBox1->activated(window->RzColorComboBox1->currentIndex());
        for (const QTableView *grid : window->grids)
            QCOMPARE(grid->palette().color(QPalette::Base), QColor(0, 128, 128));

        // Undo brings back White, at index 16, and 9 points for both cells and titles in every
        // grid.
        window->BtnUndo->trigger();
        QCOMPARE(window->RzColorComboBox1->currentIndex(), 16);
        QCOMPARE(window->RzColorComboBox1->currentText(), QStringLiteral("White"));
        for (const QTableView *grid : window->grids) {
            QCOMPARE(TstatisticForm::gridPoints(grid), 9);
            QCOMPARE(TstatisticForm::titlePoints(grid), 9);
            QCOMPARE(grid->palette().color(QPalette::Base), QColor(Qt::white));
        }
        // Each delete from 9 lowers the size: 7, 5, 3, 2, 1, then 0, where it stays.
        const QList<int> out = {7, 5, 3, 2, 1, 0, 0};
        for (const int expected : out) {
            window->BtnDeleteRecord->trigger();
            QCOMPARE(TstatisticForm::gridPoints(window->acDBGridEh), expected);
        }
        // gridPoints can reach 0 while the grid's actual font keeps at least one point.
        QVERIFY(window->acDBGridEh->font().pointSize() >= 1);
    }

    // "Print" on the window's tool bar previews the page on screen over the window.
    void printOnTheToolBarPreviewsThePageOnScreen()
    {
        frmMaim->action(QStringLiteral("IntervalAnalyze1"))->trigger();
        TstatisticForm *window = statisticForm;
        QString caption;
        int pages = 0;
        // whileModal clicks Print and then hands over the open preview, which must be parented to
        // the statistics window.
        QVERIFY(whileModal<QPrintPreviewDialog>(
            [window] { QTest::mouseClick(window->RzToolbar1->widgetForAction(window->BtnPrint), Qt::LeftButton); },
            [&](QPrintPreviewDialog *preview) {
                QCOMPARE(preview->parentWidget(), window);
                caption = preview->windowTitle();
                const auto *pageView = preview->findChild<QPrintPreviewWidget *>();
                QVERIFY(pageView);
                pages = pageView->pageCount();
            }));
        QCOMPARE(caption, QStringLiteral("Print Preview"));
        QVERIFY(pages >= 1);
        QCOMPARE(statisticForm, window);
    }

    void thePrintedPageNamesTheLotteryAndThePage()
    {
        frmMaim->action(QStringLiteral("IntervalAnalyze1"))->trigger();
        // A default-constructed QLocale copies the current default, so it can be restored right
        // after printTexts runs under US English.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const GridPrintTexts texts = statisticForm->printTexts();
        QLocale::setDefault(previous);
        // The time and the date, as the desktop writes them, without a zone.
        static const QRegularExpression timeAndDate(
            QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d [AP]M \\d{1,2}/\\d{1,2}/\\d\\d$"));
        // Matched rather than compared, since the footer holds the current time; on failure, the
        // message shows the actual text.
        QVERIFY2(timeAndDate.match(texts.footerRight).hasMatch(), qPrintable(texts.footerRight));
        QCOMPARE(texts.title, QStringLiteral("New York Midday Pick-4: Range Analysis Report"));
        QCOMPARE(texts.headerCentre, frmMaim->ProgramName + QStringLiteral(" - Lottery Software"));
        QCOMPARE(texts.footerLeft, frmMaim->Websiteurl);
        const QString pdf = folder().file(QStringLiteral("range.pdf"));
        {
            // The writer lives in its own scope, so its destructor finishes the PDF before the
            // size and the "%PDF" header are read.
            QPdfWriter writer(pdf);
            PrintGrid(statisticForm->intervalDBGridEh, texts, writer);
        }
        QVERIFY(QFileInfo(pdf).size() > 1000);
        QVERIFY(folder().read(QStringLiteral("range.pdf")).startsWith("%PDF"));
    }

    // The last of the shipped drawings, 4/17/2026 5 0 8 1, figured by hand on
    // every page that measures the drawings of the range.
    void theSpreadPagesFigureTheLastDrawing()
    {
        // action is the main-window action, page the tab it must show, lastColumn the last value
        // column compared, and expected those columns joined by spaces.
        struct Case
        {
            const char *action;
            int page;
            int lastColumn;
            QString expected;
        };
        // Worked from 5 0 8 1. The sum is 5 + 0 + 8 + 1 = 14. The ranges 0-4 and 5-9 hold two
        // digits each. The remainders by 3 are 2, 0, 2 and 1, giving counts 1, 1 and 2 and the
        // string "112".
        const QList<Case> cases = {
            {"BeJoinedAnalyze1", 6, 5, QStringLiteral("0 0 0 2")},
            {"SumAnalyze1", 7, 8, QStringLiteral("14 13 1 6 8 5 14")},
            {"ApartAnalyze1", 8, 5, QStringLiteral("8 8 5 3")},
            {"IntervalAnalyze1", 9, 3, QStringLiteral("2 2")},
            {"ResidueAnalyze1", 11, 5, QStringLiteral("112 1 1 2")},
            {"MultipleAnalyze1", 12, 7, QStringLiteral("01011 0 1 0 1 1")},
            {"DraingsAnalyze1", 14, 9, QStringLiteral("2 1 2 2 3 4 4 4")},
        };
        for (const Case &c : cases) {
            frmMaim->action(QLatin1String(c.action))->trigger();
            QCOMPARE(statisticForm->RzPageControl->currentIndex(), c.page);
            QCOMPARE(DataMod->tmpStatistic->recordCount(), 20);
            QCOMPARE(lastRow(0, 1), QStringLiteral("4/17/2026 5 0 8 1"));
            QCOMPARE(lastRow(2, c.lastColumn), c.expected);
            // Every such grid gives the numbers column a width of 60.
            QCOMPARE(statisticForm->grids[std::size_t(c.page)]->columnWidth(1), 60);
            QVERIFY(!progressShown());
        }
    }

    void theRangeAndDividedPagesFollowTheirBoxes()
    {
        frmMaim->action(QStringLiteral("IntervalAnalyze1"))->trigger();
        QTableView *range = statisticForm->intervalDBGridEh;
        // Two ranges are titled 0-4 and 5-9.
        QCOMPARE(title(range, 2), QStringLiteral("0-4"));
        QCOMPARE(title(range, 3), QStringLiteral("5-9"));
        QCOMPARE(hiddenColumns(range), (QList<int> {4, 5}));
        statisticForm->IntervalRzComboBox->setCurrentText(QStringLiteral("3"));
        // Three ranges, the last titled 6-9: 0 and 1 fall in the first, 5 in the second and 8 in
        // the third, giving "2 1 1". Only column 5 stays hidden.
        QCOMPARE(lastRow(2, 4), QStringLiteral("2 1 1"));
        QCOMPARE(title(range, 4), QStringLiteral("6-9"));
        QCOMPARE(hiddenColumns(range), (QList<int> {5}));
        statisticForm->IntervalRzComboBox->setCurrentText(QStringLiteral("4"));
        // Four ranges, 0-1, 2-3, 4-5 and 6-9, hold 0 and 1, nothing, 5, and 8: "2 0 1 1".
        QCOMPARE(lastRow(2, 5), QStringLiteral("2 0 1 1"));
        QCOMPARE(
            (QStringList {title(range, 2), title(range, 3), title(range, 4), title(range, 5)}),
            (QStringList {QStringLiteral("0-1"), QStringLiteral("2-3"), QStringLiteral("4-5"), QStringLiteral("6-9")}));
        QCOMPARE(hiddenColumns(range), QList<int>());
        // Back to two ranges: the two count columns left untitled are hidden and empty.
        statisticForm->IntervalRzComboBox->setCurrentText(QStringLiteral("2"));
        QCOMPARE(lastRow(2, 5), QStringLiteral("2 2  "));
        QCOMPARE(hiddenColumns(range), (QList<int> {4, 5}));
        QCOMPARE(range->columnWidth(1), 60);

        frmMaim->action(QStringLiteral("ResidueAnalyze1"))->trigger();
        statisticForm->divRzComboBox->setCurrentText(QStringLiteral("10"));
        // With divisor 10 the remainders are the digits themselves: one each for 0, 1, 5 and 8.
        // The first cell strings those ten counts together.
        QCOMPARE(lastRow(2, 12), QStringLiteral("1100010010 1 1 0 0 0 1 0 0 1 0"));
        statisticForm->divRzComboBox->setCurrentText(QStringLiteral("3"));
        // Back at 3, the seven unused cells are empty, which gives the seven trailing spaces.
        QCOMPARE(lastRow(2, 12), QStringLiteral("112 1 1 2       "));
        QCOMPARE(hiddenColumns(statisticForm->divDBGridEh), (QList<int> {6, 7, 8, 9, 10, 11, 12}));
    }

    // One row per number instead of the drawings; the 9 of the last 20
    // shipped drawings, counted by hand.
    void theSameTimePageListsCompanionsPerNumber()
    {
        frmMaim->action(QStringLiteral("SameTheTimeAppearCountAnalyze1"))->trigger();
        QCOMPARE(statisticForm->RzPageControl->currentIndex(), 13);
        QCOMPARE(statisticForm->totalLabel->text(), QStringLiteral("Total: 20 Drawings"));
        // The rows are the numbers 1 to 9, zero-padded.
        QCOMPARE(column(0), (QStringList {"01", "02", "03", "04", "05", "06", "07", "08", "09"}));
        // Row 8 is number 09.
        QCOMPARE(cells(8, 1, 5), (QStringList {"02 06 07", "03", "01 04 05", "08", ""}));
        QTableView *grid = statisticForm->appearDBGridEh;
        // Column 1 is 300 wide and columns 2 to 5 are 200 wide, with 6 to 8 hidden.
        QCOMPARE(grid->columnWidth(1), 300);
        for (int c = 2; c <= 5; ++c)
            QCOMPARE(grid->columnWidth(c), 200);
        QCOMPARE(hiddenColumns(grid), (QList<int> {6, 7, 8}));

        // No position: nobody was drawn with anybody.
        for (int i = 0; i < statisticForm->seposCheckList->count(); ++i)
            statisticForm->seposCheckList->item(i)->setCheckState(Qt::Unchecked);
        // With no position checked, the page keeps its nine rows. Number 01's second cell lists
        // every other number, and the other cells are empty.
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 9);
        QCOMPARE(cells(0, 0, 5), (QStringList {"01", "02 03 04 05 06 07 08 09", "", "", "", ""}));
    }

    // A drawing that is no number list: the page keeps its drawings without
    // values and the user is told why.
    void anUnreadableDrawingLeavesTheDrawingsWithoutValues()
    {
        frmMaim->action(QStringLiteral("BtnInsertImage"))->trigger();
        QStringList lines = DrawingsFile::read(g_sDrawingsFile, 9).lines();
        // The last drawing gets an "x" among its numbers, and the data file is rewritten with it.
        lines.last() = QStringLiteral("4/17/2026 5 x 8 1");
        writeDrawings(QFileInfo(g_sDrawingsFile).fileName(), lines);
        // The labels of the last 20 drawings, which are the rows each page must still show.
        const QStringList labels = DrawingsFile::read(g_sDrawingsFile, 9).labels().mid(lines.size() - 20);
        // Each switch to page 7, 13 or 14 gives exactly one message and leaves no progress window.
        // Each page keeps 20 rows with dates and raw numbers but empty value cells, so page 13
        // lists drawings instead of its nine numbers.
        for (const int page : {7, 13, 14}) {
            MessageBox::clearShown();
            statisticForm->RzPageControl->setCurrentIndex(page);
            QCOMPARE(MessageBox::shown().size(), 1);
            QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("'x' is not a valid integer value."));
            QVERIFY(!progressShown());
            QCOMPARE(statisticForm->totalLabel->text(), QStringLiteral("Total: 20 Drawings"));
            QCOMPARE(column(0), labels);
            QCOMPARE(column(1).last(), QStringLiteral("5 x 8 1"));
            QCOMPARE(column(2), QStringList(20, QString()));
            QCOMPARE(statisticForm->grids[std::size_t(page)]->model()->rowCount(), 20);
        }
    }

    // The pages that show the drawings title, colour, size and hide their
    // grids' columns as their figures say, and every refresh starts afresh.
    void theDrawingPagesSetUpTheirGrids()
    {
        frmMaim->action(QStringLiteral("ComprehensiveAnalyze1"))->trigger();
        TstatisticForm *window = statisticForm;
        // Comprehensive hides columns 9 and 10 and titles its first three columns Date, Numbers
        // and Odd.
        QCOMPARE(hiddenColumns(window->comDBGridEh), (QList<int> {9, 10}));
        QCOMPARE(window->comDBGridEh->columnWidth(1), 60);
        QCOMPARE(titles(window->comDBGridEh, 0, 2),
                 (QStringList {QStringLiteral("Date"), QStringLiteral("Numbers"), QStringLiteral("Odd")}));
        QCOMPARE(column(22).first(), QStringLiteral("0"));

        frmMaim->action(QStringLiteral("DrawingsDistributing1"))->trigger();
        QTableView *distributing = window->distributingDBGridEh;
        // Distributing uses 40 digit columns, 2 to 41, as four blocks of 0 to 9, and hides 42 to
        // 81.
        QCOMPARE(hiddenColumns(distributing), columnRange(42, 81));
        QCOMPARE(distributing->columnWidth(1), 60);
        QStringList digits;
        for (int c = 2; c <= 41; ++c)
            digits.append(QString::number((c - 2) % 10));
        QCOMPARE(titles(distributing, 2, 41), digits);
        QCOMPARE(titles(distributing, 0, 1), (QStringList {QStringLiteral("Date"), QStringLiteral("Numbers")}));
        const auto *cells = qobject_cast<StatisticCellDelegate *>(distributing->itemDelegate());
        QVERIFY(cells);
        // Colours are compared at block edges: column 2 opens block 1, 21 ends block 2, 22 opens
        // block 3 and 41 ends block 4.
        QCOMPARE(cells->columnColors().value(2), 128);
        QCOMPARE(cells->columnColors().value(21), 32768);
        QCOMPARE(cells->columnColors().value(22), 8388608);
        QCOMPARE(cells->columnColors().value(41), 8421376);
        // Each row shows its four digits, one in each block.
        for (int row = 0; row < DataMod->tmpStatistic->recordCount(); ++row) {
            const QStringList numbers = DataMod->tmpStatistic->value(row, 1).toString().split(u' ');
            for (int b = 1; b <= 4; ++b) {
                for (int d = 0; d <= 9; ++d) {
                    // Column 10 * b - 8 + d is digit d of block b, so block 1 spans 2 to 11 and
                    // block 4 spans 32 to 41. A cell shows d only when the row's b-th number
                    // equals d.
                    const QString cell = DataMod->tmpStatistic->value(row, 10 * b - 8 + d).toString();
                    QCOMPARE(cell, numbers[b - 1].toInt() == d ? QString::number(d) : QString());
                }
            }
        }

        // Position 2 unchecked: three numbers, the rest hidden.
        frmMaim->action(QStringLiteral("DrawingsNumber1"))->trigger();
        // Unchecking position 2 leaves three number columns, 2 to 4, holding positions 1, 3 and 4,
        // and hides columns 5 to 16.
        window->seposCheckList->item(1)->setCheckState(Qt::Unchecked);
        QCOMPARE(hiddenColumns(window->drawingsDBGridEh), columnRange(5, 16));
        QCOMPARE(window->drawingsDBGridEh->columnWidth(1), 60);
        const QStringList numbers = column(1).last().split(u' ');
        QCOMPARE((QStringList {column(2).last(), column(3).last(), column(4).last()}),
                 (QStringList {numbers[0], numbers[2], numbers[3]}));

        // Another page comes with the table's titles and its own columns.
        frmMaim->action(QStringLiteral("OddEvenAnalyze1"))->trigger();
        QCOMPARE(hiddenColumns(window->oddevenDBGridEh), QList<int>());
        QCOMPARE(window->oddevenDBGridEh->columnWidth(1), 60);
        // OddEven hides nothing and takes its titles from its table, for example OddNumbers.
        QCOMPARE(titles(window->oddevenDBGridEh, 2, 2), QStringList {QStringLiteral("OddNumbers")});
        QCOMPARE(column(8).first().size(), 3);
        // Returning to Distributing sets the grid up again from scratch, with its own hidden
        // columns and titles rather than OddEven's.
        frmMaim->action(QStringLiteral("DrawingsDistributing1"))->trigger();
        QCOMPARE(hiddenColumns(distributing), columnRange(42, 81));
        QCOMPARE(titles(distributing, 2, 3), (QStringList {QStringLiteral("0"), QStringLiteral("1")}));
    }

    // Hot-Cold, asked for by its menu item, closes with the groups for the
    // next drawing; its bar runs over the rows written, from empty to full.
    void theHotColdPageEndsWithTheNextDrawing()
    {
        frmMaim->action(QStringLiteral("BtnInsertImage"))->trigger();
        // Watches every paint of the progress bar through an application-wide filter, noting each
        // value painted and the maximum. It returns false, so painting goes on.
        struct BarPaints : QObject
        {
            QSet<int> values;
            int maximum = -1;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                // progresForm is checked first, since it is null whenever no progress window
                // exists.
                if (event->type() == QEvent::Paint && progresForm && watched == progresForm->ProgressBar) {
                    values.insert(progresForm->ProgressBar->value());
                    maximum = progresForm->ProgressBar->maximum();
                }
                return false;
            }
        } paints;
        // Installed only around the trigger, which fills the page before it returns.
        qApp->installEventFilter(&paints);
        frmMaim->action(QStringLiteral("HotColdAnalyze1"))->trigger();
        qApp->removeEventFilter(&paints);
        // The progress window is gone once the page is filled.
        QVERIFY(!progresForm);
        QCOMPARE(statisticForm->RzPageControl->currentIndex(), 3);
        QCOMPARE(statisticForm->totalLabel->text(), QStringLiteral("Total: 20 Drawings"));
        // 20 drawings plus the closing Next Drawing row.
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 21);
        QCOMPARE(column(0).last(), QStringLiteral("Next Drawing"));
        QCOMPARE(column(1).last(), QStringLiteral(" ============== "));
        QCOMPARE(column(5).last(), QStringLiteral("0"));
        QCOMPARE(column(2).first(), QStringLiteral("0"));
        QCOMPARE(column(2)[1], QStringLiteral("0"));
        // From the third row on, column 2 holds three numbers and column 4 holds four,
        // space-separated.
        QCOMPARE(column(2)[2].split(u' ').size(), 3);
        QCOMPARE(column(4)[2].split(u' ').size(), 4);
        // Every row's numbers fall into the groups, 0 included.
        for (int row = 2; row < 20; ++row)
            QCOMPARE(column(5)[row].toInt() + column(6)[row].toInt() + column(7)[row].toInt(), 4);
        QTableView *grid = statisticForm->hotcoldDBGridEh;
        QCOMPARE((QList<int> {grid->columnWidth(1), grid->columnWidth(2), grid->columnWidth(3), grid->columnWidth(4)}),
                 (QList<int> {60, 270, 270, 270}));
        // The bar's maximum is 21, one step per row written, and both 0 and 21 were painted.
        QCOMPARE(paints.maximum, 21);
        QVERIFY(paints.values.contains(0));
        QVERIFY(paints.values.contains(21));
    }

    // A drawing that cannot be read leaves the page without values and says why.
    void anUnreadableDrawingLeavesThePageWithoutValues()
    {
        QStringList lines;
        for (int i = 1; i <= 25; ++i)
            lines.append(QStringLiteral("1/%1/2026 %2 0 1 2").arg(i).arg(i % 10));
        // Drawing 21 gets the "x". The default range, the last 20 drawings, is drawings 6 to 25,
        // so it includes the bad one.
        lines[20] = QStringLiteral("1/21/2026 1 x 3 4");
        writeDrawings(QStringLiteral("New_York_Midday_Pick-4.dat"), lines);
        MessageBox::clearShown();
        // The window opens on the Base page, which meets the drawing first.
        frmMaim->action(QStringLiteral("OddEvenAnalyze1"))->trigger();
        // Both messages carry the same text; the second comes from page 4, where OddEvenAnalyze1
        // leaves the window.
        QCOMPARE(MessageBox::shown().size(), 2);
        for (const auto &shown : MessageBox::shown())
            QCOMPARE(shown.text, QStringLiteral("'x' is not a valid integer value."));
        QCOMPARE(statisticForm->RzPageControl->currentIndex(), 4);
        QVERIFY(!progresForm);
        // The page keeps its 20 rows, but column 2 is empty in each.
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 20);
        QCOMPARE(column(2), QStringList(20, QString()));
        // A range without it fills the page again.
        statisticForm->toComboBox->setCurrentIndex(19);
        // From stays at index 5 and To moves to index 19, drawing 20. The range is now drawings 6
        // to 20: 15 rows, without the bad one.
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 15);
        QCOMPARE(column(2).first(), QStringLiteral("01 "));
    }

    void anUnreadableDrawingsFileLeavesThePageEmpty()
    {
        frmMaim->action(QStringLiteral("BtnInsertImage"))->trigger();
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 20);
        QFile::remove(g_sDrawingsFile);
        // A directory under the data file's name cannot be opened as a file, so the next refill
        // fails.
        QVERIFY(QDir().mkdir(g_sDrawingsFile));
        MessageBox::clearShown();
        // Refilling on page 4 reports "Cannot open file" once, empties tmpStatistic and sets the
        // total to zero.
        statisticForm->RzPageControl->setCurrentIndex(4);
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown()[0].text.startsWith(QStringLiteral("Cannot open file ")));
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 0);
        QCOMPARE(statisticForm->totalLabel->text(), QStringLiteral("Total: 0 Drawings"));
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot as a test function.
QTEST_MAIN(StatisticsWindowTest)
#include "test_statistics_window.moc"
