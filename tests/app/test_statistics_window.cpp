// The statistics window on a program folder made from the build's: its
// openers, the range and positions it refills its pages from, and the
// columns each page hides.

#include "MainWindowTest.h"
#include "U_GridPrint.h"
#include "U_ProgressForm.h"
#include "U_StatisticCellDelegate.h"
#include "U_StatisticForm.h"
#include "U_StatisticGridRules.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QProgressBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>

class StatisticsWindowTest : public MainWindowTest
{
    Q_OBJECT

public:
    StatisticsWindowTest()
        : MainWindowTest(Start::BeforeEachTest)
    { }

private:
    static QStringList column(int index)
    {
        QStringList texts;
        for (int row = 0; row < DataMod->tmpStatistic->recordCount(); ++row)
            texts.append(DataMod->tmpStatistic->value(row, index).toString());
        return texts;
    }

    static int rowsIn(const QString &table)
    {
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
        const QStringList labels = DrawingsFile::read(g_sDrawingsFile, 9).labels();
        QCOMPARE(statisticForm->fromComboBox->currentText(), labels[labels.size() - 20]);
        QCOMPARE(statisticForm->toComboBox->currentText(), labels.last());
        QCOMPARE(column(0), labels.mid(labels.size() - 20));
        QCOMPARE(g_sStatTable, QStringLiteral("ComprehensiveAnalyze"));
        QCOMPARE(g_vStatPositions, (std::vector<int> {1, 2, 3, 4}));
        QCOMPARE(statisticForm->seposCheckList->count(), 4 + g_iBonusCount);

        // Every page refills from the same range; Hot-Cold adds its closing row.
        for (int page = 1; page < StatisticPageCount; ++page) {
            statisticForm->RzPageControl->setCurrentIndex(page);
            QCOMPARE(g_sStatTable, statisticPages()[std::size_t(page)].table);
            QCOMPARE(DataMod->tmpStatistic->recordCount(), page == 3 ? 21 : 20);
        }
    }

    void fewerThanTwentyDrawingsLeaveFromEmpty()
    {
        writeNumberedDrawings(12);
        frmMaim->action(QStringLiteral("BtnInsertImage"))->trigger();
        QCOMPARE(statisticForm->fromComboBox->currentIndex(), -1);
        QCOMPARE(statisticForm->totalLabel->text(), QStringLiteral("Total: 0 Drawings"));
        statisticForm->fromComboBox->setCurrentIndex(2);
        QCOMPARE(statisticForm->totalLabel->text(), QStringLiteral("Total: 10 Drawings"));
        QCOMPARE(column(1).first(), QStringLiteral("3 0 1 2"));
        statisticForm->toComboBox->setCurrentIndex(4);
        QCOMPARE(column(0),
                 (QStringList {QStringLiteral("1/3/2026"), QStringLiteral("1/4/2026"), QStringLiteral("1/5/2026")}));

        // No position checked: the page still lists the drawings.
        for (int i = 0; i < statisticForm->seposCheckList->count(); ++i)
            statisticForm->seposCheckList->item(i)->setCheckState(Qt::Unchecked);
        QVERIFY(g_vStatPositions.empty());
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 3);
    }

    // The window exists once; asking for the page on screen only brings it to the front.
    void openersKeepOneWindow()
    {
        frmMaim->action(QStringLiteral("SumAnalyze1"))->trigger();
        TstatisticForm *window = statisticForm;
        QCOMPARE(window->RzPageControl->currentIndex(), 7);
        QCOMPARE(g_sStatTable, QStringLiteral("SumA"));

        DataMod->tmpQuery->setSql(QStringLiteral("delete from SumA"));
        DataMod->tmpQuery->execSql();
        frmMaim->action(QStringLiteral("SumAnalyze1"))->trigger();
        QCOMPARE(statisticForm, window);
        QCOMPARE(rowsIn(QStringLiteral("SumA")), 0);

        // Pages without a tab are shown when asked for.
        frmMaim->action(QStringLiteral("SameTheTimeAppearCountAnalyze1"))->trigger();
        QCOMPARE(window->RzPageControl->currentIndex(), 13);
        QVERIFY(!window->RzPageControl->isTabVisible(13));
        QVERIFY(!window->RzPageControl->isTabVisible(3));
        QCOMPARE(g_sStatTable, QStringLiteral("AppearCount"));

        QTest::mouseClick(window->RzToolbar1->widgetForAction(window->BtnExit), Qt::LeftButton);
        QTRY_COMPARE(statisticForm, nullptr);
        QCOMPARE(g_bStatisticOpen, 0);
        frmMaim->action(QStringLiteral("BtnInsertImage"))->trigger();
        QVERIFY(statisticForm);
        QCOMPARE(statisticForm->RzPageControl->currentIndex(), 0);
    }

    void theRangeAndDividedPagesHideColumns()
    {
        frmMaim->action(QStringLiteral("IntervalAnalyze1"))->trigger();
        QCOMPARE(hiddenColumns(statisticForm->intervalDBGridEh).size(), 4);
        for (const int column : hiddenColumns(statisticForm->intervalDBGridEh))
            QVERIFY(DataMod->tmpStatistic->fieldNames()[column].startsWith(QLatin1String("Tmp")));

        frmMaim->action(QStringLiteral("ResidueAnalyze1"))->trigger();
        QCOMPARE(hiddenColumns(statisticForm->divDBGridEh), (QList<int> {6, 7, 8, 9, 10, 11, 12}));
        statisticForm->divRzComboBox->setCurrentText(QStringLiteral("10"));
        QCOMPARE(hiddenColumns(statisticForm->divDBGridEh), QList<int>());
        // A divisor set by a program with the page on screen refreshes it.
        frmMaim->openStatistics(11, 5);
        QCOMPARE(statisticForm->divRzComboBox->currentText(), QStringLiteral("5"));
        QCOMPARE(hiddenColumns(statisticForm->divDBGridEh), (QList<int> {8, 9, 10, 11, 12}));
    }

    // Zoom, colour and Undo act on every grid at once.
    void zoomColourAndUndo()
    {
        frmMaim->action(QStringLiteral("BtnInsertImage"))->trigger();
        TstatisticForm *window = statisticForm;
        const QList<int> in = {10, 12, 14, 16, 19, 22, 26, 31, 37, 44, 52, 62, 74, 88, 105, 126, 126};
        for (const int expected : in) {
            window->BtnInsertRecord->trigger();
            for (const QTableView *grid : window->grids)
                QCOMPARE(TstatisticForm::gridPoints(grid), expected);
        }
        window->BtnDeleteRecord->trigger();
        QCOMPARE(TstatisticForm::gridPoints(window->sumDBGridEh), 126);

        window->RzColorComboBox1->setCurrentText(QStringLiteral("Teal"));
        emit window->RzColorComboBox1->activated(window->RzColorComboBox1->currentIndex());
        for (const QTableView *grid : window->grids)
            QCOMPARE(grid->palette().color(QPalette::Base), QColor(0, 128, 128));

        window->BtnUndo->trigger();
        QCOMPARE(window->RzColorComboBox1->currentIndex(), 16);
        QCOMPARE(window->RzColorComboBox1->currentText(), QStringLiteral("White"));
        for (const QTableView *grid : window->grids) {
            QCOMPARE(TstatisticForm::gridPoints(grid), 9);
            QCOMPARE(TstatisticForm::titlePoints(grid), 9);
            QCOMPARE(grid->palette().color(QPalette::Base), QColor(Qt::white));
        }
        const QList<int> out = {7, 5, 3, 2, 1, 0, 0};
        for (const int expected : out) {
            window->BtnDeleteRecord->trigger();
            QCOMPARE(TstatisticForm::gridPoints(window->acDBGridEh), expected);
        }
        QVERIFY(window->acDBGridEh->font().pointSize() >= 1);
    }

    void thePrintedPageNamesTheLotteryAndThePage()
    {
        frmMaim->action(QStringLiteral("IntervalAnalyze1"))->trigger();
        const GridPrintTexts texts = statisticForm->printTexts();
        QCOMPARE(texts.title, QStringLiteral("New York Midday Pick-4: Range Analysis Report"));
        QCOMPARE(texts.headerCentre, frmMaim->ProgramName + QStringLiteral(" - Lottery Software"));
        QCOMPARE(texts.footerLeft, frmMaim->Websiteurl);
        const QString pdf = folder().file(QStringLiteral("range.pdf"));
        {
            QPdfWriter writer(pdf);
            PrintGrid(statisticForm->intervalDBGridEh, texts, writer);
        }
        QVERIFY(QFileInfo(pdf).size() > 1000);
        QVERIFY(folder().read(QStringLiteral("range.pdf")).startsWith("%PDF"));
    }

    // The pages that show the drawings title, colour, size and hide their
    // grids' columns as their figures say, and every refresh starts afresh.
    void theDrawingPagesSetUpTheirGrids()
    {
        frmMaim->action(QStringLiteral("ComprehensiveAnalyze1"))->trigger();
        TstatisticForm *window = statisticForm;
        QCOMPARE(hiddenColumns(window->comDBGridEh), (QList<int> {9, 10}));
        QCOMPARE(window->comDBGridEh->columnWidth(1), 60);
        QCOMPARE(titles(window->comDBGridEh, 0, 2),
                 (QStringList {QStringLiteral("Date"), QStringLiteral("Numbers"), QStringLiteral("Odd")}));
        QCOMPARE(column(22).first(), QStringLiteral("0"));

        frmMaim->action(QStringLiteral("DrawingsDistributing1"))->trigger();
        QTableView *distributing = window->distributingDBGridEh;
        QCOMPARE(hiddenColumns(distributing), columnRange(42, 81));
        QCOMPARE(distributing->columnWidth(1), 60);
        QStringList digits;
        for (int c = 2; c <= 41; ++c)
            digits.append(QString::number((c - 2) % 10));
        QCOMPARE(titles(distributing, 2, 41), digits);
        QCOMPARE(titles(distributing, 0, 1), (QStringList {QStringLiteral("Date"), QStringLiteral("Numbers")}));
        const auto *cells = qobject_cast<StatisticCellDelegate *>(distributing->itemDelegate());
        QVERIFY(cells);
        QCOMPARE(cells->columnColors().value(2), 128);
        QCOMPARE(cells->columnColors().value(21), 32768);
        QCOMPARE(cells->columnColors().value(22), 8388608);
        QCOMPARE(cells->columnColors().value(41), 8421376);
        // Each row shows its four digits, one in each block.
        for (int row = 0; row < DataMod->tmpStatistic->recordCount(); ++row) {
            const QStringList numbers = DataMod->tmpStatistic->value(row, 1).toString().split(u' ');
            for (int b = 1; b <= 4; ++b) {
                for (int d = 0; d <= 9; ++d) {
                    const QString cell = DataMod->tmpStatistic->value(row, 10 * b - 8 + d).toString();
                    QCOMPARE(cell, numbers[b - 1].toInt() == d ? QString::number(d) : QString());
                }
            }
        }

        // Position 2 unchecked: three numbers, the rest hidden.
        frmMaim->action(QStringLiteral("DrawingsNumber1"))->trigger();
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
        QCOMPARE(titles(window->oddevenDBGridEh, 2, 2), QStringList {QStringLiteral("OddNumbers")});
        QCOMPARE(column(8).first().size(), 3);
        frmMaim->action(QStringLiteral("DrawingsDistributing1"))->trigger();
        QCOMPARE(hiddenColumns(distributing), columnRange(42, 81));
        QCOMPARE(titles(distributing, 2, 3), (QStringList {QStringLiteral("0"), QStringLiteral("1")}));
    }

    // Hot-Cold, asked for by its menu item, closes with the groups for the
    // next drawing; its bar runs over every row written.
    void theHotColdPageEndsWithTheNextDrawing()
    {
        frmMaim->action(QStringLiteral("BtnInsertImage"))->trigger();
        struct BarPaints : QObject
        {
            QSet<int> values;
            int maximum = -1;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Paint && progresForm && watched == progresForm->ProgressBar) {
                    values.insert(progresForm->ProgressBar->value());
                    maximum = progresForm->ProgressBar->maximum();
                }
                return false;
            }
        } paints;
        qApp->installEventFilter(&paints);
        frmMaim->action(QStringLiteral("HotColdAnalyze1"))->trigger();
        qApp->removeEventFilter(&paints);
        QVERIFY(!progresForm);
        QCOMPARE(statisticForm->RzPageControl->currentIndex(), 3);
        QCOMPARE(statisticForm->totalLabel->text(), QStringLiteral("Total: 20 Drawings"));
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 21);
        QCOMPARE(column(0).last(), QStringLiteral("Next Drawing"));
        QCOMPARE(column(1).last(), QStringLiteral(" ============== "));
        QCOMPARE(column(5).last(), QStringLiteral("0"));
        QCOMPARE(column(2).first(), QStringLiteral("0"));
        QCOMPARE(column(2)[1], QStringLiteral("0"));
        QCOMPARE(column(2)[2].split(u' ').size(), 3);
        QCOMPARE(column(4)[2].split(u' ').size(), 4);
        // Every row's numbers fall into the groups, 0 included.
        for (int row = 2; row < 20; ++row)
            QCOMPARE(column(5)[row].toInt() + column(6)[row].toInt() + column(7)[row].toInt(), 4);
        QTableView *grid = statisticForm->hotcoldDBGridEh;
        QCOMPARE((QList<int> {grid->columnWidth(1), grid->columnWidth(2), grid->columnWidth(3), grid->columnWidth(4)}),
                 (QList<int> {60, 270, 270, 270}));
        QCOMPARE(paints.maximum, 21);
        QVERIFY2(paints.values.size() >= 21, qPrintable(QString::number(paints.values.size())));
        QVERIFY(paints.values.contains(21));
    }

    // A drawing that cannot be read leaves the page empty and says why.
    void anUnreadableDrawingLeavesThePageEmpty()
    {
        QStringList lines;
        for (int i = 1; i <= 25; ++i)
            lines.append(QStringLiteral("1/%1/2026 %2 0 1 2").arg(i).arg(i % 10));
        lines[20] = QStringLiteral("1/21/2026 1 x 3 4");
        writeDrawings(QStringLiteral("New_York_Midday_Pick-4.dat"), lines);
        MessageBox::clearShown();
        // The window opens on the Base page, which meets the drawing first.
        frmMaim->action(QStringLiteral("OddEvenAnalyze1"))->trigger();
        QCOMPARE(MessageBox::shown().size(), 2);
        for (const auto &shown : MessageBox::shown())
            QCOMPARE(shown.text, QStringLiteral("'x' is not a valid integer value."));
        QCOMPARE(statisticForm->RzPageControl->currentIndex(), 4);
        QVERIFY(!progresForm);
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 0);
        QCOMPARE(statisticForm->totalLabel->text(), QStringLiteral("Total: 0 Drawings"));
        // A range without it fills the page again.
        statisticForm->toComboBox->setCurrentIndex(19);
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 15);
        QCOMPARE(column(2).first(), QStringLiteral("01 "));
    }

    void anUnreadableDrawingsFileLeavesThePageEmpty()
    {
        frmMaim->action(QStringLiteral("BtnInsertImage"))->trigger();
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 20);
        QFile::remove(g_sDrawingsFile);
        QVERIFY(QDir().mkdir(g_sDrawingsFile));
        MessageBox::clearShown();
        statisticForm->RzPageControl->setCurrentIndex(4);
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown()[0].text.startsWith(QStringLiteral("Cannot open file ")));
        QCOMPARE(DataMod->tmpStatistic->recordCount(), 0);
        QCOMPARE(statisticForm->totalLabel->text(), QStringLiteral("Total: 0 Drawings"));
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "test_statistics_window.moc"
