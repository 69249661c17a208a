// The filter assistant opened from the main window's position buttons, its
// base filter grid and the base filter dialog, and the column chart of the
// statistics window ("Chart", a double click, "Chart/Graph"), on a program
// folder made from the build's.

#include "MainWindowTest.h"
#include "ModalDialog.h"
#include "U_AssistantFilter.h"
#include "U_BaseFilters.h"
#include "U_StatisticForm.h"
#include "U_adv1filtersForm.h"
#include "U_adv2Form.h"

#include <QApplication>
#include <QMap>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <tuple>
#include <type_traits>

// Tests the filter assistant and the statistics window's column chart by driving the main window,
// the condition dialogs and the statistics grids, then inspecting the modal assistant while
// `whileModalUp` holds it open. `throughDialog` chains three steps: it puts the grid on the tag's
// condition cell, opens that row's dialog with `condEditButton`, then presses the dialog's
// Assistant button, so the assistant is nested over a dialog that is itself modal. Expected chart
// bars are counted independently from `DataMod->tmpDrawings`, and the `tmp` table is read back
// while the chart is open. Each test calls `start()` first, and `cleanup` deletes any statistics
// window before the base class cleanup runs.
class FilterAssistantTest : public MainWindowTest
{
    Q_OBJECT

private:
    // Runs the trigger and hands the modal assistant to `inWindow`, first checking that the global
    // `assistantfilterForm` points at the window that came up; callers verify the returned bool to
    // know the assistant opened at all. A failing `QCOMPARE` inside the lambda only returns from
    // the lambda, but QTest still records the failure.
    static bool withAssistant(const std::function<void()> &trigger,
                              const std::function<void(TassistantfilterForm *)> &inWindow)
    {
        return whileModalUp<TassistantfilterForm>(trigger, [&](TassistantfilterForm *window) {
            QCOMPARE(assistantfilterForm, window);
            inWindow(window);
        });
    }

    // A double click as the windowing system makes it: two presses in a row.
    static void doubleClick(QAbstractItemView *view, const QModelIndex &index)
    {
        QWidget *top = view->window();
        // `visualRect` is in viewport coordinates, while the `QWindow` overload of `mouseDClick`
        // takes coordinates of the top-level window, so the cell centre is mapped up to `top`.
        const QPoint at = view->viewport()->mapTo(top, view->visualRect(index).center());
        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, at);
    }

    // The Assistant button has a different member name in each dialog class; `throughDialog` picks
    // the right overload at compile time from its `Dialog` parameter.
    static QAbstractButton *assistantButton(TbasefiltersForm *dialog) { return dialog->RzBitBtn1; }
    static QAbstractButton *assistantButton(Tadv1Form *dialog) { return dialog->assitBtn; }
    static QAbstractButton *assistantButton(Tadv2Form *dialog) { return dialog->assitBtn; }

    // Opens the condition dialog of the tag from the ellipsis of its grid,
    // prepares it and presses its Assistant while inAssistant handles the
    // assistant. False unless both opened.
    template<typename Dialog>
    static bool throughDialog(int tag, const std::function<void(Dialog *)> &prepare,
                              const std::function<void(TassistantfilterForm *)> &inAssistant)
    {
        // Only `TbasefiltersForm` belongs to the base page (0); both advanced dialog types are
        // reached from page 1 and `DBGridEhAdv1`.
        const bool base = std::is_same_v<Dialog, TbasefiltersForm>;
        // The page is switched before `rowOfTag` runs, because `QueFilters` holds only the shown
        // page's rows (26 on the base page, 18 on the advanced one), so a row number is only
        // meaningful on its own page.
        frmMaim->RzPageControl2->setCurrentIndex(base ? 0 : 1);
        QTableView *grid = base ? frmMaim->DBGridEhFBase : frmMaim->DBGridEhAdv1;
        // Columns are matched by the field name kept in the `UserRole` header, so the display
        // captions can change freely; the current cell must be the tag's condition cell, since
        // `condEditButton` acts on the current row.
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString()
                == QLatin1String("Condition"))
                grid->setCurrentIndex(grid->model()->index(rowOfTag(tag), column));
        }
        // Stays false if the dialog never opens, so the result needs both windows to have come up.
        bool assisted = false;
        const bool opened = whileModalUp<Dialog>(
            [] { frmMaim->condEditButton->trigger(); },
            [&](Dialog *dialog) {
                // The Assistant button must already be enabled before `prepare` alters the dialog,
                // so the dialog's own ticks are what gets handed over.
                QVERIFY(assistantButton(dialog)->isEnabled());
                prepare(dialog);
                assisted = withAssistant([dialog] { QTest::mouseClick(assistantButton(dialog), Qt::LeftButton); },
                                         [&](TassistantfilterForm *window) {
                                             // Opened from a dialog, the assistant is parented to
                                             // that dialog rather than to the main window.
                                             QCOMPARE(window->parentWidget(), dialog);
                                             inAssistant(window);
                                         });
            });
        return opened && assisted;
    }

    // Linear scan of the page currently shown; returns the first row whose `Condition_Tag` reads
    // as the integer `tag`, or -1 when no row of this page has it.
    static int rowOfTag(int tag)
    {
        for (int row = 0; row < DataMod->QueFilters->recordCount(); ++row) {
            if (DataMod->QueFilters->text(row, QStringLiteral("Condition_Tag")).toInt() == tag)
                return row;
        }
        return -1;
    }

    // How often each number stands at the index of the drawings of the range.
    static QMap<QString, double> numbersAt(int index)
    {
        // Column 1 of each drawing holds its numbers separated by spaces; `index` picks one
        // position. For example, drawings "1 2 3 4" and "1 5 3 4" at index 0 give {"1": 2}. Counts
        // are doubles so they compare directly with chart y values.
        QMap<QString, double> counts;
        const DataQuery *drawings = DataMod->tmpDrawings;
        for (int row = 0; row < drawings->recordCount(); ++row)
            counts[drawings->value(row, 1).toString().split(u' ').at(index)] += 1;
        return counts;
    }

    static QMap<QString, double> bars(const ChartWidget *chart)
    {
        // Keyed by label in a sorted `QMap`, so the comparison with `numbersAt` ignores the order
        // of the points; if two points share a label, the later one's y wins.
        QMap<QString, double> counts;
        for (const ChartPoint &point : chart->points())
            counts[point.label] = point.y;
        return counts;
    }

    static QStringList ticks(const QListWidget *list)
    {
        // Encodes each item as its text plus "x" when checked and "-" otherwise (a partial check
        // also gives "-"), so "2-" means item 2 is unticked.
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text()
                         + (list->item(i)->checkState() == Qt::Checked ? QStringLiteral("x") : QStringLiteral("-")));
        return texts;
    }

    static QList<QStringList> tmpRows()
    {
        // Reads the first three columns of the `tmp` table in insertion order through the
        // application's own connection; the tests call it while the chart window is still up. A
        // failed query gives an empty list.
        QSqlQuery query(DataMod->daConnect->database());
        query.exec(QStringLiteral("select * from tmp order by rowid"));
        QList<QStringList> rows;
        while (query.next())
            rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
        return rows;
    }

    // Writes the values into column 2 of the page's table, the other rows'
    // cells emptied, and shows the table again as the page's grid does.
    static void writeColumn(const QString &table, const QString &field, const QStringList &values)
    {
        // Every cell of the column is first set to NULL, then the values go into the first
        // `values.size()` rows in rowid order. For example, {"", "7", "8"} on four rows leaves row
        // 1 holding the empty text (not NULL), rows 2 and 3 holding 7 and 8, and row 4 NULL.
        QSqlQuery query(DataMod->daConnect->database());
        QVERIFY(query.exec(QStringLiteral("update %1 set %2 = NULL").arg(table, field)));
        QVERIFY(query.exec(QStringLiteral("select rowid from %1 order by rowid").arg(table)));
        QList<qint64> rowIds;
        while (query.next())
            rowIds.append(query.value(0).toLongLong());
        // Fails the test when the table has fewer rows than values to write.
        QVERIFY(rowIds.size() >= values.size());
        for (int i = 0; i < values.size(); ++i) {
            // Table and field names are pasted in with `arg`; only the value and the rowid are
            // bound.
            query.prepare(QStringLiteral("update %1 set %2 = ? where rowid = ?").arg(table, field));
            query.addBindValue(values[i]);
            query.addBindValue(rowIds[i]);
            QVERIFY(query.exec());
        }
        // The writes bypass `tmpStatistic`, so it is closed and reopened to re-read the table.
        DataMod->tmpStatistic->close();
        DataMod->tmpStatistic->open();
    }

private slots:
    void cleanup()
    {
        // Chart tests leave a statistics window behind; it is destroyed before the base cleanup
        // runs, and deleting a null pointer does nothing when no test opened one.
        delete statisticForm;
        MainWindowTest::cleanup();
    }

    // Worked rows: with four positions, button n opens code 99+n and charts position index n-1.
    // With three positions, button 1 already opens code 101 ("Hundred", index 0), because the
    // first drawn number is then the hundred digit, and buttons 3 and 4 both open code 103
    // ("Units", index 2).
    void thePositionButtonsAnalyseThePlaceOfTheirRow_data()
    {
        QTest::addColumn<bool>("threePositions");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("index"); // of the numbers charted
        QTest::addColumn<QString>("title");
        QTest::newRow("4: 1") << false << 1 << 100 << "Filters Assistant - Position 1" << 0
                              << "Position 1 Number (Position 1)";
        QTest::newRow("4: 2") << false << 2 << 101 << "Hundred" << 1 << "Position 2 Number (Position 2)";
        QTest::newRow("4: 3") << false << 3 << 102 << "Ten" << 2 << "Position 3 Number (Position 3)";
        QTest::newRow("4: 4") << false << 4 << 103 << "Units" << 3 << "Position 4 Number (Position 4)";
        QTest::newRow("3: 1") << true << 1 << 101 << "Hundred" << 0 << "Position 2 Number (Position 2)";
        QTest::newRow("3: 3") << true << 3 << 103 << "Units" << 2 << "Position 4 Number (Position 4)";
        QTest::newRow("3: 4") << true << 4 << 103 << "Units" << 2 << "Position 4 Number (Position 4)";
    }

    void thePositionButtonsAnalyseThePlaceOfTheirRow()
    {
        QFETCH(bool, threePositions);
        QFETCH(int, button);
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(int, index);
        QFETCH(QString, title);
        // The three-number game is chosen before `start()`, so the window opens on it.
        if (threePositions)
            playLottery(QStringLiteral("Georgia Midday Pick-3"), 3, QStringLiteral("Georgia_Midday_Pick-3.dat"));
        start();
        QToolButton *buttons[]
            = {frmMaim->gensteRzBitBtn, frmMaim->RzBitBtn15, frmMaim->RzBitBtn16, frmMaim->RzBitBtn17};
        // Rows number the buttons from 1.
        QToolButton *pressed = buttons[button - 1];
        QVERIFY(pressed->isEnabled());
        QVERIFY(withAssistant([pressed] { QTest::mouseClick(pressed, Qt::LeftButton); },
                              [&](TassistantfilterForm *window) {
                                  QCOMPARE(window->parentWidget(), frmMaim);
                                  QCOMPARE(window->ConditionTag, code);
                                  QCOMPARE(window->windowTitle(), caption);
                                  QVERIFY(window->Label3->isHidden());
                                  QVERIFY(window->seposCheckList->isHidden());
                                  // Position buttons analyse one fixed place, so no analysis
                                  // positions are set and both the position list and its label
                                  // stay hidden.
                                  QVERIFY(g_vAnalysePositions.empty());
                                  QCOMPARE(window->Label->text(), QStringLiteral("Total: 20 Drawings"));
                                  QCOMPARE(window->Chart->titleLines(), QStringList {title});
                                  // The bars must equal the counts computed straight from the
                                  // drawings at the same position.
                                  QCOMPARE(bars(window->Chart), numbersAt(index));
                              }));
        // Once the assistant has closed, the global pointer is back to null.
        QCOMPARE(assistantfilterForm, nullptr);
    }

    void aDoubleClickOnABaseFilterAnalysesItsKind()
    {
        start();
        QTableView *grid = frmMaim->DBGridEhFBase;
        const int row = rowOfTag(6);
        const QString caption = DataMod->QueFilters->text(row, QStringLiteral("Condition_Caption"));
        // Stays 0 if no header carries the caption field.
        int nameColumn = 0;
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString()
                == QLatin1String("Condition_Caption"))
                nameColumn = column;
        }
        QVERIFY(withAssistant(
            [&] { doubleClick(grid, grid->model()->index(row, nameColumn)); },
            [&](TassistantfilterForm *window) {
                QCOMPARE(window->ConditionTag, 6);
                QCOMPARE(window->windowTitle(), QStringLiteral("Filters Assistant - ") + caption);
                // In this four-position game, positions 1 to 4 start ticked and item 5 starts
                // unticked.
                QCOMPARE(ticks(window->seposCheckList), (QStringList {"1x", "2x", "3x", "4x", "5-"}));
                QCOMPARE(window->Chart->titleLines(), QStringList {QStringLiteral("Number Sum (Position: 1,2,3,4)")});
                QCOMPARE(window->Label->text(), QStringLiteral("Total: 20 Drawings"));
                // Fewer positions, another analysis.
                window->seposCheckList->item(3)->setCheckState(Qt::Unchecked);
                QCOMPARE(window->Chart->titleLines(), QStringList {QStringLiteral("Number Sum (Position: 1,2,3)")});
            }));
    }

    // The Assistant of the base filter dialog: place digits by their code,
    // other kinds with the dialog's ticks as they stand.
    void theBaseDialogOpensTheAssistantOverItself()
    {
        playLottery(QStringLiteral("Georgia Midday Pick-3"), 3, QStringLiteral("Georgia_Midday_Pick-3.dat"));
        start();
        // Kept so the test can check afterwards that the assistant wrote nothing to the row.
        const QString positions = filterColumn(QStringLiteral("IncludePos")).value(6);
        // Tag 43 opens the assistant on code 102 ("Ten") and charts index 1, because in the
        // three-number game the ten digit is the second drawn number.
        QVERIFY(throughDialog<TbasefiltersForm>(
            43, [](TbasefiltersForm *) {},
            [](TassistantfilterForm *window) {
                QCOMPARE(window->ConditionTag, 102);
                QCOMPARE(window->windowTitle(), QStringLiteral("Ten"));
                QVERIFY(window->seposCheckList->isHidden());
                QCOMPARE(bars(window->Chart), numbersAt(1));
            }));
        const QString caption = DataMod->QueFilters->text(rowOfTag(6), QStringLiteral("Condition_Caption"));
        // Position 2 is unticked in the dialog before Assistant is pressed; the assistant takes
        // the dialog's ticks over, giving "2-" and a title over positions 1 and 3 only.
        QVERIFY(throughDialog<TbasefiltersForm>(
            6, [](TbasefiltersForm *dialog) { dialog->seposCheckList->item(1)->setCheckState(Qt::Unchecked); },
            [&](TassistantfilterForm *window) {
                QCOMPARE(window->ConditionTag, 6);
                QCOMPARE(window->windowTitle(), QStringLiteral("Filters Assistant - ") + caption);
                QCOMPARE(ticks(window->seposCheckList), (QStringList {"1x", "2-", "3x", "4-"}));
                QCOMPARE(window->Chart->titleLines(), QStringList {QStringLiteral("Number Sum (Position: 1,3)")});
            }));
        // The assistant stored nothing: the dialog was closed without Ok.
        QCOMPARE(filterColumn(QStringLiteral("IncludePos")).value(6), positions);
    }

    // The advanced dialogs hand over the entry being built there.
    void theAdvancedDialogsAnalyseTheEntryBeingBuilt()
    {
        start();
        // Builds one checker per tag; the caption comes from the tag's row, and the expected chart
        // title is the dialog's entry followed by the ticked positions 1, 3 and 4.
        const auto assistant = [](int tag, const QString &title) {
            return [tag, title](TassistantfilterForm *window) {
                QCOMPARE(window->ConditionTag, tag);
                QCOMPARE(window->windowTitle(),
                         QStringLiteral("Filters Assistant - ")
                             + DataMod->QueFilters->text(rowOfTag(tag), QStringLiteral("Condition_Caption")));
                QCOMPARE(ticks(window->seposCheckList), (QStringList {"1x", "2-", "3x", "4x", "5-"}));
                QCOMPARE(window->Chart->titleLines(), QStringList {title + QStringLiteral(" (Position: 1,3,4)")});
                // Every drawing of the range has its value.
                const QList<QStringList> table = tmpRows();
                QVERIFY(!table.isEmpty());
                // The sixth row from the end of `tmp` is the total row: all 20 drawings, 100%.
                QCOMPARE(table.at(table.size() - 6), (QStringList {"Total", "20", "100%"}));
            };
        };
        // A generic lambda, so the same step serves both `Tadv1Form` and `Tadv2Form`, which each
        // have a `seposCheckList`.
        const auto untickTwo = [](auto *dialog) { dialog->seposCheckList->item(1)->setCheckState(Qt::Unchecked); };
        QVERIFY(throughDialog<Tadv1Form>(
            22,
            [&](Tadv1Form *dialog) {
                untickTwo(dialog);
                // The combo choice reaches the chart title: index 4 is expected to show as "Prime"
                // and index 5 (below) as "Successive 3".
                dialog->fnameRzComboBox->setCurrentIndex(4);
            },
            assistant(22, QStringLiteral("Prime"))));
        QVERIFY(throughDialog<Tadv1Form>(
            24,
            [&](Tadv1Form *dialog) {
                untickTwo(dialog);
                dialog->fnameRzComboBox->setCurrentIndex(5);
            },
            assistant(24, QStringLiteral("Successive 3"))));
        // Tag 25 needs no entry beyond the untick; its title carries the dialog's default range.
        QVERIFY(throughDialog<Tadv1Form>(25, untickTwo, assistant(25, QStringLiteral("Range Filter (0-4)"))));
        QVERIFY(throughDialog<Tadv1Form>(
            26,
            [&](Tadv1Form *dialog) {
                untickTwo(dialog);
                // The padded text " 1 3 " is expected to appear trimmed as "(1 3)" in the title.
                dialog->RzEdit1->setText(QStringLiteral(" 1 3 "));
            },
            assistant(26, QStringLiteral("Number Groups Filter (1 3)"))));
        QVERIFY(throughDialog<Tadv2Form>(
            29,
            [&](Tadv2Form *dialog) {
                untickTwo(dialog);
                // Residue items 0 and 2 ticked give the title "(0,2)".
                dialog->residueCheckGroup->item(0)->setChecked(true);
                dialog->residueCheckGroup->item(2)->setChecked(true);
            },
            assistant(29, QStringLiteral("Divided by 3 (0,2)"))));
        QVERIFY(throughDialog<Tadv2Form>(
            37,
            [&](Tadv2Form *dialog) {
                untickTwo(dialog);
                // Here items 2 and 3 ticked give "(3,2)", so the title shows the dialog's values
                // rather than the item indexes.
                dialog->residueCheckGroup->item(2)->setChecked(true);
                dialog->residueCheckGroup->item(3)->setChecked(true);
            },
            assistant(37, QStringLiteral("Multiple Filter (3,2)"))));
    }

    void chartGraphWithoutAWindowOpensTheBasePageOnColumnTwo()
    {
        start();
        QString title;
        // With no statistics window yet, "ChartGraph1" creates one and opens the chart over it.
        QVERIFY(whileModalUp<TassistantfilterForm>(
            [] { frmMaim->action(QStringLiteral("ChartGraph1"))->trigger(); },
            [&](TassistantfilterForm *window) {
                QVERIFY(statisticForm);
                QCOMPARE(window->parentWidget(), statisticForm);
                QCOMPARE(statisticForm->RzPageControl->currentIndex(), 0);
                QCOMPARE(TstatisticForm::selectedColumn(statisticForm->comDBGridEh), 2);
                // The header is captured inside so that the test can also check it outside, after
                // the chart has closed.
                title = statisticForm->comDBGridEh->model()->headerData(2, Qt::Horizontal).toString();
                QCOMPARE(window->windowTitle(), QStringLiteral("Chart - Comprehensive Analyze"));
                QCOMPARE(window->Chart2->titleLines(),
                         QStringList {QStringLiteral("Comprehensive Analyze (") + title + u')'});
                QVERIFY(window->RzPanel1->isHidden());
                QVERIFY(window->Chart2->isVisible());
                // Only non-empty cells of column 2 become points, so the point count equals the
                // number of filled cells.
                int cells = 0;
                for (int row = 0; row < DataMod->tmpStatistic->recordCount(); ++row)
                    cells += DataMod->tmpStatistic->value(row, 2).toString().isEmpty() ? 0 : 1;
                QCOMPARE(window->Chart2->pointCount(), cells);
            }));
        QVERIFY(!title.isEmpty());
        // The statistics window stays registered as open after its chart is closed.
        QCOMPARE(g_bStatisticOpen, 1);
    }

    // The page's own values, written by the test: the chart of the column
    // selected there, with the window left on its page.
    void theChartShowsTheSelectedColumnOfThePageOnScreen()
    {
        start();
        // Opens the statistics window on the Sum page, index 7 (checked below).
        frmMaim->action(QStringLiteral("SumAnalyze1"))->trigger();
        TstatisticForm *window = statisticForm;
        // Values 3, 3, 10, 2 go into the table's third field, column 2 of the page.
        writeColumn(QStringLiteral("SumA"), DataMod->tmpStatistic->fieldNames().at(2), {"3", "3", "10", "2"});
        TstatisticForm::selectColumn(window->sumDBGridEh, 2);
        // The first point's label is taken from column 0 of the first row.
        const QString label = DataMod->tmpStatistic->value(0, 0).toString();
        QVERIFY(whileModalUp<TassistantfilterForm>([] { frmMaim->action(QStringLiteral("ChartGraph1"))->trigger(); },
                                                   [&](TassistantfilterForm *chart) {
                                                       QCOMPARE(chart->windowTitle(),
                                                                QStringLiteral("Chart - Sum Analyze"));
                                                       QCOMPARE(chart->Chart2->pointCount(), 4);
                                                       QCOMPARE(chart->Chart2->points().at(2).y, 10.0);
                                                       QCOMPARE(chart->Chart2->points().at(0).label, label);
                                                       // The value 3 occurs in 2 of the 4 cells, so its
                                                       // line in `tmp` is {"3", "2", "50.00%"}.
                                                       QCOMPARE(tmpRows().size(), 9);
                                                       QCOMPARE(tmpRows().at(2), (QStringList {"3", "2", "50.00%"}));
                                                   }));
        QCOMPARE(statisticForm, window);
        // Charting leaves the window on its page with the first row current.
        QCOMPARE(window->RzPageControl->currentIndex(), 7);
        QCOMPARE(DataMod->tmpStatistic->currentRow(), 0);

        // The Chart button and a double click do the same; a first empty cell
        // keeps its place on the line.
        writeColumn(QStringLiteral("SumA"), DataMod->tmpStatistic->fieldNames().at(2), {"", "7", "8"});
        QVERIFY(whileModalUp<TassistantfilterForm>(
            [window] {
                // Presses the toolbar's button for `BtnInsertImage`, the Chart button.
                QTest::mouseClick(window->RzToolbar1->widgetForAction(window->BtnInsertImage), Qt::LeftButton);
            },
            [](TassistantfilterForm *chart) {
                // The empty first cell gets no point but keeps place 0, so 7 is drawn at x 1; 7 is
                // one of the 2 filled cells, hence 50.00%.
                QCOMPARE(chart->Chart2->points().at(0).x, 1.0);
                QCOMPARE(tmpRows().at(0), (QStringList {"7", "1", "50.00%"}));
            }));
        // A double click on a value cell of the same column charts it too, with the same 2 points.
        const QModelIndex cell = window->sumDBGridEh->model()->index(1, 2);
        QVERIFY(whileModalUp<TassistantfilterForm>(
            [&] { doubleClick(window->sumDBGridEh, cell); },
            [](TassistantfilterForm *chart) { QCOMPARE(chart->Chart2->pointCount(), 2); }));
    }

    // A double click on a value of every page that charts opens the chart of
    // that page; a page's tab may be hidden, as the filter dialogs ask for it.
    void aDoubleClickOnEveryChartingPageChartsIt_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("pageName");
        // Each entry is the page index, the first value column and the page name. Pages 1 and 13
        // are left out; the last test checks that they chart nothing. Hot-Cold's values start at
        // column 5.
        const std::tuple<int, int, const char *> pages[]
            = {{0, 2, "Comprehensive Analyze"}, {2, 2, "Drawings Number"},   {3, 5, "Hot-Cold Analyze"},
               {4, 2, "Odd-Even Analyze"},      {5, 2, "Big-Small Analyze"}, {6, 2, "Be Joined Analyze"},
               {7, 2, "Sum Analyze"},           {8, 2, "Apart Analyze"},     {9, 2, "Interval Analyze"},
               {10, 2, "AC Analyze"},           {11, 2, "Residue Analyze"},  {12, 2, "Multiple Analyze"},
               {14, 2, "Drawings Analyze"}};
        // Each data row is named after its page.
        for (const auto &[page, column, name] : pages)
            QTest::newRow(name) << page << column << QString::fromLatin1(name);
    }
    void aDoubleClickOnEveryChartingPageChartsIt()
    {
        QFETCH(int, page);
        QFETCH(int, column);
        QFETCH(QString, pageName);
        start();
        frmMaim->openStatistics(page);
        TstatisticForm *window = statisticForm;
        QVERIFY(window);
        QCOMPARE(window->RzPageControl->currentIndex(), page);
        // `grids` is indexed by page number.
        QTableView *grid = window->grids[std::size_t(page)];
        QVERIFY(grid->model()->rowCount() > 0);
        const QModelIndex cell = grid->model()->index(0, column);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents(); // the page's layout, before its cells have places
        // The cell is scrolled into view so that the double click lands on it.
        grid->scrollTo(cell);
        QString caption;
        QVERIFY(whileModalUp<TassistantfilterForm>([&] { doubleClick(grid, cell); },
                                                   [&](TassistantfilterForm *chart) {
                                                       QCOMPARE(chart->parentWidget(), window);
                                                       caption = chart->windowTitle();
                                                   }));
        // The caption is compared after the chart closes, from the value captured while it was up.
        QCOMPARE(caption, QStringLiteral("Chart - ") + pageName);
    }

    void columnsBeforeThePagesValuesAndPagesWithoutAChartDoNothing()
    {
        start();
        // The main window's action of this name leaves the statistics window in `statisticForm`.
        frmMaim->action(QStringLiteral("BtnInsertImage"))->trigger();
        TstatisticForm *window = statisticForm;
        // Pairs of page and column that must open no chart: columns 0 and 1 of page 0, which
        // precede its values; columns 2 and 4 of page 3, whose values are in column 5; column 1 of
        // page 14; and pages 1 and 13.
        const QList<QPair<int, int>> nothing = {{0, 0}, {0, 1}, {3, 2}, {3, 4}, {1, 3}, {13, 3}, {14, 1}};
        for (const auto &[page, column] : nothing) {
            window->RzPageControl->setCurrentIndex(page);
            TstatisticForm::selectColumn(window->grids[std::size_t(page)], column);
            // A false result means no assistant came up; the message names the failing pair.
            QVERIFY2(!whileModalUp<TassistantfilterForm>([window] { window->BtnInsertImage->trigger(); },
                                                         [](TassistantfilterForm *) {}),
                     qPrintable(QStringLiteral("page %1 column %2").arg(page).arg(column)));
        }
        // A charting column on the same window does open a chart, so the silent cases above are
        // not simply a trigger that never worked.
        window->RzPageControl->setCurrentIndex(3);
        TstatisticForm::selectColumn(window->hotcoldDBGridEh, 5);
        QVERIFY(whileModalUp<TassistantfilterForm>([window] { window->BtnInsertImage->trigger(); },
                                                   [](TassistantfilterForm *chart) {
                                                       QVERIFY(chart->windowTitle().endsWith(
                                                           QLatin1String("Hot-Cold Analyze")));
                                                   }));
    }
};

QTEST_MAIN(FilterAssistantTest)
#include "test_filter_assistant.moc"
