// The value distribution in table "tmp", its grid and its chart.

#include "ChartWidget.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "U_DataMod.h"
#include "U_statisticGui.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>

namespace {

// A copy of the build's main database behind the data module, and the
// window's parts as the filter assistant prepares them: table "tmp" emptied,
// tmpQuery open on it and shown in the grid.
class ShowValueDistributionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Setup stops here if the main database cannot be copied, since every later step works on
        // that copy.
        ASSERT_TRUE(folder.copyMainDatabase());
        // The override has to be in place before TDataMod is built, so that the data module opens
        // the copy in the temporary folder.
        ProgramFolder::setOverride(folder.path());
        data = std::make_unique<TDataMod>();
        // The code under test reaches the data module through the global DataMod, so it points at
        // the instance this fixture owns.
        DataMod = data.get();
        DataQuery *query = DataMod->tmpQuery;
        // The query is closed before its SQL changes. The delete leaves table "tmp" empty, so each
        // test sees only the rows the call under test writes.
        query->close();
        query->setSql(QStringLiteral("delete from tmp"));
        query->execSql();
        query->setSql(QStringLiteral("select * from tmp"));
        query->open();
        source = std::make_unique<DataSource>(QStringLiteral("tmpSource"), query);
        grid.setModel(source.get());
    }
    void TearDown() override
    {
        // Teardown runs in reverse. The grid drops its model before the DataSource is destroyed,
        // and DataMod is cleared before the module it points to, so nothing is left pointing at
        // freed objects.
        grid.setModel(nullptr);
        source.reset();
        DataMod = nullptr;
        data.reset();
        ProgramFolder::setOverride(QString());
    }

    // The table's rows as stored, in the order written.
    QList<QStringList> storedRows() const
    {
        // A query of its own on the same connection reads what was stored, apart from what
        // tmpQuery or the grid show. Ordering by rowid gives the rows in insertion order.
        QSqlQuery query(DataMod->daConnect->database());
        EXPECT_TRUE(query.exec(QStringLiteral("select Value, Count, Share from tmp order by rowid")));
        QList<QStringList> rows;
        while (query.next())
            rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
        return rows;
    }

    // The rows the grid shows.
    QList<QStringList> gridRows() const
    {
        QList<QStringList> rows;
        // Every row and column the model reports is read, so an extra row or column shows up as a
        // mismatch.
        const QAbstractItemModel *model = grid.model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells.append(model->index(r, c).data().toString());
            rows.append(cells);
        }
        return rows;
    }

    TempFolder folder;
    std::unique_ptr<TDataMod> data;
    std::unique_ptr<DataSource> source;
    QTableView grid;
    ChartWidget chart;
};

// Summary rows such as "Max" have no share, so the third cell defaults to empty.
QStringList cells(const char *value, const char *count, const char *share = "")
{
    return {QString::fromUtf8(value), QString::fromUtf8(count), QString::fromUtf8(share)};
}

TEST_F(ShowValueDistributionTest, FillsTheTableTheGridAndTheChart)
{
    // A chart left on its second page by an earlier analysis.
    for (int i = 0; i < 60; ++i)
        chart.addPoint(i, 1, QString::number(i), 0xFF0000);
    chart.nextPage();
    // The spy lets the test require exactly one model reset for the whole refill.
    QSignalSpy resets(source.get(), &QAbstractItemModel::modelReset);

    // Four values give shares of 1/4 = 25.00% and 2/4 = 50.00%. The rows run in text order, so
    // "10" sorts before "2". The average is taken over the distinct values: (1 + 10 + 2) / 3 =
    // 4.33, not 15 / 4.
    ShowValueDistribution(&chart, &grid,
                          {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("10")},
                          QStringLiteral("Odd"), QStringLiteral("Position: 1,3"));

    const QList<QStringList> expected
        = {cells("1", "1", "25.00%"),   cells("10", "1", "25.00%"),  cells("2", "2", "50.00%"),
           cells("Total", "4", "100%"), cells("Max Frequency", "2"), cells("Min Frequency", "1"),
           cells("Max", "10"),          cells("Min", "1"),           cells("Average", "4.33")};
    EXPECT_EQ(storedRows(), expected);
    EXPECT_EQ(gridRows(), expected);
    EXPECT_EQ(resets.count(), 1);
    // After the refill the query is left positioned on its first row.
    EXPECT_EQ(DataMod->tmpQuery->currentRow(), 0);
    // The first column header takes the analysis name and the second reads "Count".
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Odd"));
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Count"));

    // One red point per distinct value, in row order. The x values start at 0 and the y value is
    // the count. The sixty earlier points are gone.
    EXPECT_EQ(chart.points(),
              (QList<ChartPoint> {{0, 1, QStringLiteral("1"), ChartWidget::Red},
                                  {1, 1, QStringLiteral("10"), ChartWidget::Red},
                                  {2, 2, QStringLiteral("2"), ChartWidget::Red}}));
    EXPECT_EQ(chart.page(), 1);
    EXPECT_EQ(chart.titleLines(), QStringList {QStringLiteral("Odd (Position: 1,3)")});
}

TEST_F(ShowValueDistributionTest, WithoutValuesTheTableHoldsOnlyTheSummary)
{
    chart.addPoint(0, 4, QStringLiteral("3"));
    // With no values, only the summary rows are written: Total is 0 with 100%, and the other
    // summary rows are empty. The chart's earlier point is removed.
    ShowValueDistribution(&chart, &grid, {}, QStringLiteral("Sum"), QStringLiteral("Position: 1"));

    EXPECT_EQ(storedRows(),
              (QList<QStringList> {cells("Total", "0", "100%"), cells("Max Frequency", ""), cells("Min Frequency", ""),
                                   cells("Max", ""), cells("Min", ""), cells("Average", "")}));
    EXPECT_EQ(chart.pointCount(), 0);
    EXPECT_EQ(chart.titleLines(), QStringList {QStringLiteral("Sum (Position: 1)")});
}

TEST_F(ShowValueDistributionTest, AValueThatIsNoIntegerFailsAfterTheRowsBeforeIt)
{
    // Each share counts all three texts, so each row shows 1/3 = 33.33%. The rows for "1" and "2"
    // are written before "x" raises EConvertError. The chart keeps three points, one more than the
    // rows written.
    EXPECT_THROW(ShowValueDistribution(&chart, &grid, {QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("2")},
                                       QStringLiteral("Odd"), QStringLiteral("Position: 1")),
                 EConvertError);
    const QList<QStringList> written = {cells("1", "1", "33.33%"), cells("2", "1", "33.33%")};
    EXPECT_EQ(storedRows(), written);
    EXPECT_EQ(gridRows(), written);
    EXPECT_EQ(chart.pointCount(), 3);
    EXPECT_EQ(chart.titleLines(), QStringList {QStringLiteral("Odd (Position: 1)")});
}

} // namespace
