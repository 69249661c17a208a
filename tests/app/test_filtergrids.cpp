// The filter grids of the main window, driven through the real widgets.

#include "IniFile.h"
#include "MainWindowTest.h"
#include "U_Globals.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <memory>

class FilterGridsTest : public MainWindowTest
{
    Q_OBJECT

private:
    static QMap<int, QString> column(const QString &field) { return filterColumn(field); }

    int rowOfTag(int tag) const
    {
        for (int row = 0; row < DataMod->QueFilters->recordCount(); ++row) {
            if (DataMod->QueFilters->text(row, QStringLiteral("Condition_Tag")).toInt() == tag)
                return row;
        }
        return -1;
    }

    QModelIndex cell(QTableView *grid, int row, const QString &field) const
    {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString() == field)
                return grid->model()->index(row, column);
        }
        return {};
    }

    void tick(QTableView *grid, int tag, bool on)
    {
        grid->model()->setData(cell(grid, rowOfTag(tag), QStringLiteral("Checked")), on ? Qt::Checked : Qt::Unchecked,
                               Qt::CheckStateRole);
    }

private slots:
    void pagesShowTheirKindsOfFilters()
    {
        start();
        QCOMPARE(DataMod->QueFilters->recordCount(), 26);
        frmMaim->RzPageControl2->setCurrentIndex(1);
        QCOMPARE(DataMod->QueFilters->recordCount(), 18);
        for (int row = 0; row < 18; ++row)
            QVERIFY(DataMod->QueFilters->text(row, QStringLiteral("Condition_Type")) != QLatin1String("1"));
        frmMaim->RzPageControl2->setCurrentIndex(0);
        QCOMPARE(DataMod->QueFilters->recordCount(), 26);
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
        QCoreApplication::processEvents();
        for (const int page : {0, 1}) {
            frmMaim->RzPageControl2->setCurrentIndex(page);
            QTableView *grid = page == 0 ? frmMaim->DBGridEhFBase : frmMaim->DBGridEhAdv1;
            QCoreApplication::processEvents();
            QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
            const int captions = cell(grid, 0, QStringLiteral("Condition_Caption")).column();
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                const QString caption = grid->model()->index(row, captions).data().toString();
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
        tick(frmMaim->DBGridEhAdv1, 25, true);
        tick(frmMaim->DBGridEhAdv1, 26, true);
        frmMaim->RzPageControl2->setCurrentIndex(0);
        for (int tag : {1, 2, 3})
            tick(frmMaim->DBGridEhFBase, tag, true);
        const QString advancedHint = frmMaim->DBGridEhAdv1->toolTip();
        tick(frmMaim->DBGridEhFBase, 6, true);
        QCOMPARE(frmMaim->DBGridEhFBase->toolTip(), QStringLiteral("Total Selected: 6 Filters"));
        QCOMPARE(frmMaim->DBGridEhAdv1->toolTip(), advancedHint);
        QCOMPARE(column(QStringLiteral("Checked")).value(6), QStringLiteral("1"));
        tick(frmMaim->DBGridEhFBase, 6, false);
        QCOMPARE(column(QStringLiteral("Checked")).value(6), QStringLiteral("0"));
        QCOMPARE(frmMaim->DBGridEhFBase->model()->data(
                     cell(frmMaim->DBGridEhFBase, rowOfTag(1), QStringLiteral("Checked")), Qt::CheckStateRole),
                 QVariant(Qt::Checked));
    }

    void thousandsDigitCannotBeTickedWithThreePositions()
    {
        playLottery(QStringLiteral("Georgia Midday Pick-3"), 3, QStringLiteral("Georgia_Midday_Pick-3.dat"));
        start();
        tick(frmMaim->DBGridEhFBase, 41, true);
        QCOMPARE(column(QStringLiteral("Checked")).value(41), QStringLiteral("0"));

        frmMaim->action(QStringLiteral("SelectAllFilters1"))->trigger();
        const QMap<int, QString> checked = column(QStringLiteral("Checked"));
        const QMap<int, QString> types = column(QStringLiteral("Condition_Type"));
        for (auto it = checked.begin(); it != checked.end(); ++it) {
            const QString expected
                = types[it.key()] == QLatin1String("1") && it.key() != 41 ? QStringLiteral("1") : QStringLiteral("0");
            QCOMPARE(it.value(), expected);
        }
    }

    void unselectAndClearWorkOnTheVisiblePageOnly()
    {
        start();
        frmMaim->action(QStringLiteral("SelectAllFilters2"))->trigger(); // the main menu's twin
        frmMaim->RzPageControl2->setCurrentIndex(1);
        frmMaim->action(QStringLiteral("SelectAllFilters1"))->trigger();
        frmMaim->action(QStringLiteral("UnselectAllFilters1"))->trigger();
        QMap<int, QString> checked = column(QStringLiteral("Checked"));
        const QMap<int, QString> types = column(QStringLiteral("Condition_Type"));
        for (auto it = checked.begin(); it != checked.end(); ++it)
            QCOMPARE(it.value(), types[it.key()] == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));

        // Give every row a condition, then clear the base page.
        DataQuery *all = DataMod->tmpQuery;
        all->setSql(QStringLiteral("select * from Filters"));
        all->open();
        for (int row = 0; row < all->recordCount(); ++row)
            all->updateRow(row,
                           {{QStringLiteral("Condition"), QStringLiteral("1-2")},
                            {QStringLiteral("Condition_Memo"), QStringLiteral("$1AND")},
                            {QStringLiteral("IncludePos"), QStringLiteral("1 2")}});
        frmMaim->RzPageControl2->setCurrentIndex(0);
        MessageBox::setNextAnswer(MessageBox::IdNo);
        frmMaim->action(QStringLiteral("ClearFiltersValue1"))->trigger();
        QCOMPARE(column(QStringLiteral("Condition")).value(1), QStringLiteral("1-2"));
        MessageBox::setNextAnswer(MessageBox::IdYes);
        frmMaim->action(QStringLiteral("ClearFiltersValue1"))->trigger();
        QCOMPARE(MessageBox::shown().last().text, QStringLiteral("Really clear filters value ?"));
        QCOMPARE(MessageBox::shown().last().caption, QStringLiteral("Clear ?"));
        QCOMPARE(MessageBox::shown().last().flags, unsigned(MessageBox::YesNo | MessageBox::IconInformation));
        const QMap<int, QString> conditions = column(QStringLiteral("Condition"));
        const QMap<int, QString> memos = column(QStringLiteral("Condition_Memo"));
        const QMap<int, QString> positions = column(QStringLiteral("IncludePos"));
        QCOMPARE(conditions.value(1), QString());
        QCOMPARE(nullInFilterColumn(QStringLiteral("Condition")), QList<int>()); // the empty text, not NULL
        QCOMPARE(positions.value(1), QStringLiteral(" "));
        QCOMPARE(memos.value(1), QStringLiteral("$1AND")); // a base row's memo is left alone
        QCOMPARE(conditions.value(25), QStringLiteral("1-2")); // the advanced page is untouched
    }

    void filterNameClickSetsBothHintsAndTheEditorFollowsTheConditionCell()
    {
        start();
        QTableView *grid = frmMaim->DBGridEhFBase;
        const int row = rowOfTag(6);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(cell(grid, row, QStringLiteral("Condition_Caption"))).center());
        QCOMPARE(grid->toolTip(), QStringLiteral("Filter Name: Number Sum"));
        QCOMPARE(frmMaim->DBGridEhAdv1->toolTip(), QStringLiteral("Filter Name: Number Sum"));
        QVERIFY(frmMaim->condDBEditEh->isHidden());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(cell(grid, row, QStringLiteral("ID"))).center());
        QCOMPARE(grid->toolTip(), QStringLiteral("Filter Name: Number Sum"));

        grid->setCurrentIndex(cell(grid, row, QStringLiteral("Condition")));
        QVERIFY(!frmMaim->condDBEditEh->isHidden());
        QVERIFY(frmMaim->condDBEditEh->isReadOnly());
        grid->setCurrentIndex(cell(grid, row, QStringLiteral("Condition_Caption")));
        QVERIFY(frmMaim->condDBEditEh->isHidden());

        // A column change in the ticket grid takes the filter grid off its condition cell.
        grid->setCurrentIndex(cell(grid, row, QStringLiteral("Condition")));
        QVERIFY(!frmMaim->condDBEditEh->isHidden());
        DataMod->QueTickets->setSql(QStringLiteral("insert into Tickets values (1, '1 2 3 4', ' ')"));
        DataMod->QueTickets->execSql();
        DataMod->QueTickets->setSql(QStringLiteral("select * from Tickets"));
        DataMod->QueTickets->open();
        QAbstractItemModel *tickets = frmMaim->DBGridEhTickets->model();
        frmMaim->DBGridEhTickets->setCurrentIndex(tickets->index(0, 0));
        frmMaim->DBGridEhTickets->setCurrentIndex(tickets->index(0, 1));
        QVERIFY(frmMaim->condDBEditEh->isHidden());
        QCOMPARE(grid->model()->headerData(grid->currentIndex().column(), Qt::Horizontal, Qt::UserRole).toString(),
                 QStringLiteral("Condition_Caption"));
    }
};

QTEST_MAIN(FilterGridsTest)
#include "test_filtergrids.moc"
