// The filter grids of the main window, driven through the real widgets.

#include "IniFile.h"
#include "MainWindowTest.h"
#include "MenuChoice.h"
#include "ModalDialog.h"
#include "RowIndicatorHeader.h"
#include "U_Adv3Form.h"
#include "U_BaseFilters.h"
#include "U_FilterRepForm.h"
#include "U_Globals.h"
#include "U_StatisticForm.h"
#include "U_adv1filtersForm.h"
#include "U_adv2Form.h"
#include "U_filters.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

// Tests the main window's two filter grids (the base page 0 and the advanced page 1) through real
// clicks, keys, menus and actions. Results are read from the stored filter rows via
// `filterColumn`, keyed by tag, and from `DataMod->QueFilters`, which holds only the shown page's
// rows, so any row lookup depends on the current page. Helpers find a tag's row, locate a cell by
// the field name kept in the header's `UserRole`, and tick a row through the model. Message boxes
// are recorded by `MessageBox::shown` and answered ahead of time with `setNextAnswer`. Dialogs
// opened from the condition editor's ellipsis are inspected while they are modal.
class FilterGridsTest : public MainWindowTest
{
    Q_OBJECT

private:
    // Stored values of one field across every filter row, read by tag as the tests use it.
    static QMap<int, QString> column(const QString &field) { return filterColumn(field); }

    // Searches only the page currently shown and returns the first row whose tag reads as `tag`,
    // or -1 when there is none.
    int rowOfTag(int tag) const
    {
        for (int row = 0; row < DataMod->QueFilters->recordCount(); ++row) {
            if (DataMod->QueFilters->text(row, QStringLiteral("Condition_Tag")).toInt() == tag)
                return row;
        }
        return -1;
    }

    // Matches the field name kept in the `UserRole` header; returns an invalid index when no
    // column has that field. The row itself is not range-checked.
    QModelIndex cell(QTableView *grid, int row, const QString &field) const
    {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString() == field)
                return grid->model()->index(row, column);
        }
        return {};
    }

    // Sets the check state through the model's `CheckStateRole`, so whatever the grid does on a
    // data change follows. The tag must be on the page shown.
    void tick(QTableView *grid, int tag, bool on)
    {
        grid->model()->setData(cell(grid, rowOfTag(tag), QStringLiteral("Checked")), on ? Qt::Checked : Qt::Unchecked,
                               Qt::CheckStateRole);
    }

private slots:
    void pagesShowTheirKindsOfFilters()
    {
        start();
        // The base page is shown first and lists 26 rows.
        QCOMPARE(DataMod->QueFilters->recordCount(), 26);
        frmMaim->RzPageControl2->setCurrentIndex(1);
        // The advanced page shows 18 rows, none of them of type "1", which is the base type.
        QCOMPARE(DataMod->QueFilters->recordCount(), 18);
        for (int row = 0; row < 18; ++row)
            QVERIFY(DataMod->QueFilters->text(row, QStringLiteral("Condition_Type")) != QLatin1String("1"));
        frmMaim->RzPageControl2->setCurrentIndex(0);
        QCOMPARE(DataMod->QueFilters->recordCount(), 26);
        // The header's display text is "Filter Name", while `UserRole` holds the field name used
        // for lookups.
        QCOMPARE(frmMaim->DBGridEhFBase->model()
                     ->headerData(cell(frmMaim->DBGridEhFBase, 0, QStringLiteral("Condition_Caption")).column(),
                                  Qt::Horizontal)
                     .toString(),
                 QStringLiteral("Filter Name"));
    }

    // At the window's default size both filter pages and the ticket grid show
    // every column whole: no caption is cut and nothing needs a scroll sideways.
    // (ctest gives this test a screen with room for that size.)
    void everyColumnShowsWhole()
    {
        start();
        // Lets the layout settle before scroll ranges and column widths are read.
        QCoreApplication::processEvents();
        for (const int page : {0, 1}) {
            frmMaim->RzPageControl2->setCurrentIndex(page);
            QTableView *grid = page == 0 ? frmMaim->DBGridEhFBase : frmMaim->DBGridEhAdv1;
            QCoreApplication::processEvents();
            // A scroll maximum of 0 means nothing needs a sideways scroll.
            QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
            const int captions = cell(grid, 0, QStringLiteral("Condition_Caption")).column();
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                const QString caption = grid->model()->index(row, captions).data().toString();
                // The caption's text width must be strictly smaller than the column width.
                QVERIFY2(grid->fontMetrics().horizontalAdvance(caption) < grid->columnWidth(captions),
                         qPrintable(caption));
            }
        }
        QCOMPARE(frmMaim->DBGridEhTickets->horizontalScrollBar()->maximum(), 0);
    }

    void tickingWritesTheRowAndCountsEveryTickedFilter()
    {
        start();
        frmMaim->RzPageControl2->setCurrentIndex(1);
        // Two advanced ticks, then three base ticks: after tag 6 the hint counts 2 + 3 + 1 = 6
        // across both pages.
        tick(frmMaim->DBGridEhAdv1, 25, true);
        tick(frmMaim->DBGridEhAdv1, 26, true);
        frmMaim->RzPageControl2->setCurrentIndex(0);
        for (int tag : {1, 2, 3})
            tick(frmMaim->DBGridEhFBase, tag, true);
        // The advanced grid's hint is captured after its own ticks, so the next line shows that a
        // base tick leaves it alone.
        const QString advancedHint = frmMaim->DBGridEhAdv1->toolTip();
        tick(frmMaim->DBGridEhFBase, 6, true);
        QCOMPARE(frmMaim->DBGridEhFBase->toolTip(), QStringLiteral("Total Selected: 6 Filters"));
        QCOMPARE(frmMaim->DBGridEhAdv1->toolTip(), advancedHint);
        // The tick is stored as the text "1" or "0".
        QCOMPARE(column(QStringLiteral("Checked")).value(6), QStringLiteral("1"));
        tick(frmMaim->DBGridEhFBase, 6, false);
        QCOMPARE(column(QStringLiteral("Checked")).value(6), QStringLiteral("0"));
        // Unticking tag 6 leaves tag 1 ticked.
        QCOMPARE(frmMaim->DBGridEhFBase->model()->data(
                     cell(frmMaim->DBGridEhFBase, rowOfTag(1), QStringLiteral("Checked")), Qt::CheckStateRole),
                 QVariant(Qt::Checked));
    }

    void thousandsDigitCannotBeTickedWithThreePositions()
    {
        playLottery(QStringLiteral("Georgia Midday Pick-3"), 3, QStringLiteral("Georgia_Midday_Pick-3.dat"));
        start();
        // In the three-number game, ticking tag 41 is refused and its stored value stays "0".
        tick(frmMaim->DBGridEhFBase, 41, true);
        QCOMPARE(column(QStringLiteral("Checked")).value(41), QStringLiteral("0"));

        // Select all ticks every type "1" row except tag 41; every other row, including advanced
        // ones, stays "0".
        frmMaim->action(QStringLiteral("SelectAllFilters1"))->trigger();
        const QMap<int, QString> checked = column(QStringLiteral("Checked"));
        const QMap<int, QString> types = column(QStringLiteral("Condition_Type"));
        for (auto it = checked.begin(); it != checked.end(); ++it) {
            const QString expected
                = types[it.key()] == QLatin1String("1") && it.key() != 41 ? QStringLiteral("1") : QStringLiteral("0");
            QCOMPARE(it.value(), expected);
        }
    }

    // Selecting all reads every row's tag as an integer on either page: a
    // tag that is none stops the command there with the conversion message.
    void selectAllStopsAtATagThatIsNoInteger()
    {
        start();
        DataQuery *all = DataMod->tmpQuery;
        // Corrupts tag 22 directly in the table so that reading it as an integer fails.
        all->setSql(QStringLiteral("update Filters set Condition_Tag = '22x' where Condition_Tag = '22'"));
        all->execSql();
        frmMaim->RzPageControl2->setCurrentIndex(1);
        frmMaim->action(QStringLiteral("SelectAllFilters1"))->trigger();
        // Exactly one message is shown, as an exception, and it quotes the bad text.
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("'22x' is not a valid integer value."));
        QCOMPARE(MessageBox::shown()[0].kind, MessageBox::Kind::Exception);
        // Tag 22 is the advanced page's first row: nothing was ticked.
        for (const QString &checked : column(QStringLiteral("Checked")))
            QCOMPARE(checked, QStringLiteral("0"));
    }

    void unselectAndClearWorkOnTheVisiblePageOnly()
    {
        start();
        // Ticks every base row from the main menu's action.
        frmMaim->action(QStringLiteral("SelectAllFilters2"))->trigger(); // the main menu's twin
        frmMaim->RzPageControl2->setCurrentIndex(1);
        // Select and unselect on the advanced page; afterwards only the base rows ticked above
        // should remain.
        frmMaim->action(QStringLiteral("SelectAllFilters1"))->trigger();
        frmMaim->action(QStringLiteral("UnselectAllFilters1"))->trigger();
        QMap<int, QString> checked = column(QStringLiteral("Checked"));
        const QMap<int, QString> types = column(QStringLiteral("Condition_Type"));
        for (auto it = checked.begin(); it != checked.end(); ++it)
            QCOMPARE(it.value(), types[it.key()] == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));

        // Give every row a condition, then clear the base page.
        DataQuery *all = DataMod->tmpQuery;
        // `tmpQuery` reads all of `Filters` regardless of page, so both pages' rows get a
        // condition.
        all->setSql(QStringLiteral("select * from Filters"));
        all->open();
        for (int row = 0; row < all->recordCount(); ++row)
            all->updateRow(row,
                           {{QStringLiteral("Condition"), QStringLiteral("1-2")},
                            {QStringLiteral("Condition_Memo"), QStringLiteral("$1AND")},
                            {QStringLiteral("IncludePos"), QStringLiteral("1 2")}});
        frmMaim->RzPageControl2->setCurrentIndex(0);
        // Answering No leaves the conditions as they were.
        MessageBox::setNextAnswer(MessageBox::IdNo);
        frmMaim->action(QStringLiteral("ClearFiltersValue1"))->trigger();
        QCOMPARE(column(QStringLiteral("Condition")).value(1), QStringLiteral("1-2"));
        MessageBox::setNextAnswer(MessageBox::IdYes);
        frmMaim->action(QStringLiteral("ClearFiltersValue1"))->trigger();
        QCOMPARE(MessageBox::shown().last().text, QStringLiteral("Really clear filters value ?"));
        QCOMPARE(MessageBox::shown().last().caption, QStringLiteral("Clear ?"));
        // The question is shown with Yes/No buttons and the information icon.
        QCOMPARE(MessageBox::shown().last().flags, unsigned(MessageBox::YesNo | MessageBox::IconInformation));
        const QMap<int, QString> conditions = column(QStringLiteral("Condition"));
        const QMap<int, QString> memos = column(QStringLiteral("Condition_Memo"));
        const QMap<int, QString> positions = column(QStringLiteral("IncludePos"));
        QCOMPARE(conditions.value(1), QString());
        QCOMPARE(nullInFilterColumn(QStringLiteral("Condition")), QList<int>()); // the empty text, not NULL
        // Clearing sets a base row's positions to a single space.
        QCOMPARE(positions.value(1), QStringLiteral(" "));
        QCOMPARE(memos.value(1), QStringLiteral("$1AND")); // a base row's memo is left alone
        QCOMPARE(conditions.value(25), QStringLiteral("1-2")); // the advanced page is untouched
    }

    // What a mouse user does: a click on the condition cell shows the editor
    // over it, a click on its ellipsis opens the row's dialog, a click on the
    // row's name hides it; the arrow keys still move through the grid.
    void conditionCellOpensByMouseOnBothPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("dialogCaption");
        // The base dialog's caption is "Base Filters: " plus the row's `Condition_Name`; only a
        // non-empty caption is required of the advanced dialog.
        QTest::newRow("base") << 0 << 6 << QStringLiteral("Base Filters: ");
        QTest::newRow("advanced") << 1 << 22 << QString();
    }
    void conditionCellOpensByMouseOnBothPages()
    {
        QFETCH(int, page);
        QFETCH(int, tag);
        QFETCH(QString, dialogCaption);
        start();
        // The window must be active for the focus checks below.
        frmMaim->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMaim));
        frmMaim->RzPageControl2->setCurrentIndex(page);
        QTableView *grid = page == 0 ? frmMaim->DBGridEhFBase : frmMaim->DBGridEhAdv1;
        QLineEdit *editor = frmMaim->condDBEditEh;
        const int row = rowOfTag(tag);
        QVERIFY(row >= 0);
        const QRect conditionCell = grid->visualRect(cell(grid, row, QStringLiteral("Condition")));

        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, conditionCell.center());
        QVERIFY(editor->isVisible());
        // The editor covers exactly the condition cell, with the cell's rectangle mapped from the
        // viewport into the editor's parent.
        QCOMPARE(editor->geometry(),
                 QRect(grid->viewport()->mapTo(editor->parentWidget(), conditionCell.topLeft()), conditionCell.size()));
        QVERIFY(editor->hasFocus());

        // The ellipsis is a tool button inside the editor.
        auto *ellipsis = editor->findChild<QToolButton *>();
        QVERIFY(ellipsis && ellipsis->isVisible() && ellipsis->isEnabled());
        QString shownCaption;
        const auto readCaption = [&](QDialog *dialog) { shownCaption = dialog->windowTitle(); };
        if (page == 0) {
            QVERIFY(whileModal<TbasefiltersForm>(
                [&] { QTest::mouseClick(ellipsis, Qt::LeftButton, {}, ellipsis->rect().center()); },
                [&](TbasefiltersForm *dialog) { readCaption(dialog); }));
            QCOMPARE(shownCaption, dialogCaption + DataMod->QueFilters->text(row, QStringLiteral("Condition_Name")));
        } else {
            QVERIFY(whileModal<Tadv1Form>(
                [&] { QTest::mouseClick(ellipsis, Qt::LeftButton, {}, ellipsis->rect().center()); },
                [&](Tadv1Form *dialog) { readCaption(dialog); }));
            QVERIFY(!shownCaption.isEmpty());
        }
        // After the dialog the editor is back over its cell.
        QVERIFY(editor->isVisible());

        // A click on the row's name hides the editor.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(cell(grid, row, QStringLiteral("Condition_Caption"))).center());
        QVERIFY(editor->isHidden());

        // The keyboard: Right onto the condition shows the editor, Left from it hides it.
        QTest::keyClick(grid, Qt::Key_Right);
        QVERIFY(editor->isVisible());
        QCOMPARE(grid->currentIndex(), cell(grid, row, QStringLiteral("Condition")));
        // Down pressed in the editor moves the grid one row down in the same column, and the
        // editor stays shown; this needs a row after `row`.
        QTest::keyClick(editor, Qt::Key_Down);
        QCOMPARE(grid->currentIndex(), cell(grid, row + 1, QStringLiteral("Condition")));
        QVERIFY(editor->isVisible());
        // Left leaves the condition column for the caption column, which hides the editor.
        QTest::keyClick(editor, Qt::Key_Left);
        QVERIFY(editor->isHidden());
        QCOMPARE(grid->currentIndex(), cell(grid, row + 1, QStringLiteral("Condition_Caption")));
    }

    // The other advanced dialogs open from their row's ellipsis by mouse too,
    // on the row that was clicked.
    void theOtherAdvancedDialogsOpenFromTheEllipsisByMouse_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("caption");
        // Tag 33's expected caption is the name held for its filter kind.
        QTest::newRow("sums and divisors")
            << 33 << QStringLiteral("Tadv2Form") << QString::fromLatin1(filterKind(33)->name);
        QTest::newRow("history drawings")
            << 38 << QStringLiteral("Tadv3Form") << QStringLiteral("Delete History Drawings");
        QTest::newRow("hot and cold") << 39 << QStringLiteral("Tadv3Form") << QStringLiteral("Hot-Cold Filter");
    }
    void theOtherAdvancedDialogsOpenFromTheEllipsisByMouse()
    {
        QFETCH(int, tag);
        QFETCH(QString, dialogClass);
        QFETCH(QString, caption);
        start();
        frmMaim->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMaim));
        frmMaim->RzPageControl2->setCurrentIndex(1);
        QTableView *grid = frmMaim->DBGridEhAdv1;
        const int row = rowOfTag(tag);
        QVERIFY(row >= 0);
        // The click shows the editor and its ellipsis over the row's condition cell.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(cell(grid, row, QStringLiteral("Condition"))).center());
        auto *ellipsis = frmMaim->condDBEditEh->findChild<QToolButton *>();
        QVERIFY(ellipsis && ellipsis->isVisible());

        QString shownClass;
        QString shownCaption;
        int shownRow = -1;
        // Catches whatever dialog class opens; the class name, caption and row are read while it
        // is up.
        QVERIFY(whileModal<QDialog>([&] { QTest::mouseClick(ellipsis, Qt::LeftButton, {}, ellipsis->rect().center()); },
                                    [&](QDialog *dialog) {
                                        shownClass = QString::fromLatin1(dialog->metaObject()->className());
                                        shownCaption = dialog->windowTitle();
                                        // `shownRow` stays -1 if the dialog is neither advanced
                                        // type, which then fails the row comparison.
                                        if (auto *sums = qobject_cast<Tadv2Form *>(dialog))
                                            shownRow = sums->row;
                                        else if (auto *drawings = qobject_cast<Tadv3Form *>(dialog))
                                            shownRow = drawings->row;
                                    }));
        QCOMPARE(shownClass, dialogClass);
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownRow, row);
        // No modal window is left once the dialog has closed.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A right click on either grid pops the filters' menu up; its report is
    // not modal.
    void aRightClickOnEitherGridOffersTheFiltersMenu()
    {
        start();
        for (const int page : {0, 1}) {
            frmMaim->RzPageControl2->setCurrentIndex(page);
            QTableView *grid = page == 0 ? frmMaim->DBGridEhFBase : frmMaim->DBGridEhAdv1;
            const QPoint at = grid->visualRect(cell(grid, 0, QStringLiteral("Condition_Caption"))).center();
            QWidget *top = grid->window();
            // As the windowing system makes it, so that the press brings the context menu.
            QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, grid->viewport()->mapTo(top, at));
            QVERIFY(frmMaim->PopupMenu2->isVisible());
            // Picks the report command from the menu that popped up.
            QVERIFY(chooseInOpenMenu(frmMaim->PopupMenu2, frmMaim->action(QStringLiteral("FiltersReport1"))));
            QVERIFY(filterrepForm->isVisible());
            QCOMPARE(filterrepForm->windowTitle(), QStringLiteral("Filters Report"));
            // Closed so the next page starts without a report window.
            filterrepForm->close();
        }
    }

    // The focused editor that goes (its cell scrolled away, another page, a
    // dialog closed) hands the focus back to its grid: the next key moves
    // the grid, never the drawings box beside it. The window's shortcuts work
    // while the editor has the focus.
    void theEditorsFocusStaysWithTheGrids()
    {
        start();
        frmMaim->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMaim));
        QTableView *grid = frmMaim->DBGridEhFBase;
        QLineEdit *editor = frmMaim->condDBEditEh;
        // Kept so the test can show that the drawings box never receives the key.
        const int drawing = frmMaim->ComboDrawndata->currentIndex();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(cell(grid, 0, QStringLiteral("Condition"))).center());
        QVERIFY(editor->hasFocus());
        // Scrolling the condition cell out of view hides the editor, and the focus passes to the
        // grid.
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QVERIFY(editor->isHidden());
        QCOMPARE(QApplication::focusWidget(), grid);
        // Down moves the grid from row 0 to row 1 and leaves the drawings box as it was.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(grid->currentIndex(), cell(grid, 1, QStringLiteral("Condition")));
        QCOMPARE(frmMaim->ComboDrawndata->currentIndex(), drawing);

        // Scrolled back, the editor reappears over the current condition cell with the focus.
        grid->verticalScrollBar()->setValue(0);
        QVERIFY(editor->hasFocus());
        // Ctrl+A is a window shortcut that still reaches the window while the editor has the
        // focus; it opens the statistics window.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(statisticForm && statisticForm->isVisible());
        statisticForm->close();
        // The pointer becomes null only once events have run, so the check is polled.
        QTRY_VERIFY(!statisticForm);

        frmMaim->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMaim));
        // The grid's current cell is still a condition cell, so focusing the grid shows the
        // editor.
        grid->setFocus();
        QVERIFY(editor->isVisible());
        editor->setFocus();
        // Switching page with the editor focused hands the focus to the advanced grid.
        frmMaim->RzPageControl2->setCurrentIndex(1);
        QCOMPARE(QApplication::focusWidget(), frmMaim->DBGridEhAdv1);
    }

    // The grids as drawn: a row indicator marking the current row and plain rows.
    void gridsShowTheRowIndicatorAndNoAlternatingColours()
    {
        start();
        for (QTableView *grid : {frmMaim->DBGridEhFBase, frmMaim->DBGridEhAdv1}) {
            // Each grid's vertical header must be the row indicator header.
            auto *indicator = qobject_cast<RowIndicatorHeader *>(grid->verticalHeader());
            QVERIFY(indicator);
            QVERIFY(!indicator->isHidden());
            QVERIFY(!grid->alternatingRowColors());
        }
        QTableView *grid = frmMaim->DBGridEhFBase;
        // A click on row 3 moves the indicator's mark to row 3.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(cell(grid, 3, QStringLiteral("ID"))).center());
        QCOMPARE(static_cast<RowIndicatorHeader *>(grid->verticalHeader())->markedRow(), 3);
    }

    void filterNameClickSetsBothHintsAndTheEditorFollowsTheConditionCell()
    {
        start();
        QTableView *grid = frmMaim->DBGridEhFBase;
        const int row = rowOfTag(6);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(cell(grid, row, QStringLiteral("Condition_Caption"))).center());
        // A click on the name sets the same hint on both grids.
        QCOMPARE(grid->toolTip(), QStringLiteral("Filter Name: Number Sum"));
        QCOMPARE(frmMaim->DBGridEhAdv1->toolTip(), QStringLiteral("Filter Name: Number Sum"));
        QVERIFY(frmMaim->condDBEditEh->isHidden());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(cell(grid, row, QStringLiteral("ID"))).center());
        // A click on the ID column keeps that hint.
        QCOMPARE(grid->toolTip(), QStringLiteral("Filter Name: Number Sum"));

        grid->setCurrentIndex(cell(grid, row, QStringLiteral("Condition")));
        QVERIFY(!frmMaim->condDBEditEh->isHidden());
        // The editor shown over the condition cell is read-only.
        QVERIFY(frmMaim->condDBEditEh->isReadOnly());
        grid->setCurrentIndex(cell(grid, row, QStringLiteral("Condition_Caption")));
        QVERIFY(frmMaim->condDBEditEh->isHidden());

        // A column change in the ticket grid takes the filter grid off its condition cell.
        grid->setCurrentIndex(cell(grid, row, QStringLiteral("Condition")));
        QVERIFY(!frmMaim->condDBEditEh->isHidden());
        // Adds a ticket and reopens the query so the ticket grid has a row to move in.
        DataMod->QueTickets->setSql(QStringLiteral("insert into Tickets values (1, '1 2 3 4', ' ')"));
        DataMod->QueTickets->execSql();
        DataMod->QueTickets->setSql(QStringLiteral("select * from Tickets"));
        DataMod->QueTickets->open();
        QAbstractItemModel *tickets = frmMaim->DBGridEhTickets->model();
        frmMaim->DBGridEhTickets->setCurrentIndex(tickets->index(0, 0));
        // Moving from column 0 to column 1 of the ticket grid hides the editor and sets the filter
        // grid's current cell to the caption column.
        frmMaim->DBGridEhTickets->setCurrentIndex(tickets->index(0, 1));
        QVERIFY(frmMaim->condDBEditEh->isHidden());
        QCOMPARE(grid->model()->headerData(grid->currentIndex().column(), Qt::Horizontal, Qt::UserRole).toString(),
                 QStringLiteral("Condition_Caption"));
    }
};

QTEST_MAIN(FilterGridsTest)
#include "test_filtergrids.moc"
