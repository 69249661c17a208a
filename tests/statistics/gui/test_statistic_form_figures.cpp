// The fifteen pages of the statistics window over every drawing of the
// shipped drawings files: every cell the window leaves in the page's table
// and shows, with the titles and hidden columns of its grid, is pinned by a
// digest taken before the pages were made fast. A change that moves any
// figure, an empty cell to an empty text, or a column, breaks it. And the
// pages, rebuilt at every refresh, leave the user's database file alone.

#include "MessageBox.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "U_DataMod.h"
#include "U_StatisticForm.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTableView>

namespace {

const QString ShippedDrawings = QStringLiteral(STELVANE_SOURCE_DIR "/data/drawings/");

// A page's rows as digest input: every cell, NULL told apart from the empty text.
QByteArray rowsText(const DataQuery &query)
{
    QByteArray text;
    for (int row = 0; row < query.recordCount(); ++row) {
        for (int column = 0; column < query.fieldNames().size(); ++column) {
            const QVariant value = query.value(row, column);
            text += value.isNull() ? QByteArray("\x01") : value.toString().toUtf8();
            text += '\x1f';
        }
        text += '\n';
    }
    return text;
}

QByteArray gridText(const QTableView *grid)
{
    QByteArray text;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        text += grid->model()->headerData(column, Qt::Horizontal).toString().toUtf8()
            + (grid->isColumnHidden(column) ? "\x1fhidden\n" : "\x1fshown\n");
    return text;
}

QString digest(const QByteArray &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().left(16));
}

class StatisticFiguresTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.copyMainDatabase());
        ProgramFolder::setOverride(folder.path());
        data = std::make_unique<TDataMod>();
        DataMod = data.get();
        MessageBox::setTestMode(true);
        MessageBox::clearShown();
    }
    void TearDown() override
    {
        form.reset();
        MessageBox::setTestMode(false);
        DataMod = nullptr;
        data.reset();
        ProgramFolder::setOverride(QString());
    }

    TempFolder folder;
    std::unique_ptr<TDataMod> data;
    std::unique_ptr<TstatisticForm> form;
};

struct PageDigest
{
    int rows; // in the page's table
    const char *cells; // of the rows as the grid shows them
    const char *grid; // titles and hidden columns
};

struct ShippedFile
{
    const char *name;
    int positions;
    std::array<PageDigest, StatisticPageCount> pages;
};

TEST_F(StatisticFiguresTest, EveryPageOfTheShippedDrawingsKeepsItsFigures)
{
    const std::array<ShippedFile, 2> files = {{
        {"New_York_Midday_Pick-3.dat",
         3,
         {{
             {8902, "fa6da7bd68044499", "d682934da792d13c"},
             {8902, "fff834ada7866090", "68545583b1880b1f"},
             {8902, "d71be017121ea9d6", "6cc3f85231f80b5c"},
             {8903, "c67688df8c547c5a", "917b540f1df60efa"},
             {8902, "0946736cfc5945f1", "cef8c1994d23933e"},
             {8902, "aae96accfcbb8302", "9fc74afba94415ce"},
             {8902, "e5a31dab86afaca4", "1e48022e5ebbcc52"},
             {8902, "a732a64bfb012cfa", "532c75468df3502a"},
             {8902, "e0fe5d3dbe9418ad", "b85f41e5b13f14b7"},
             {8902, "f95acaea63ecde2f", "f830d2bcbea6679a"},
             {8902, "f5d367e18f5510dc", "f4dc23f50422796f"},
             {8902, "3f1cb8423e5a1fdd", "bab6fd4784b38342"},
             {8902, "1204afceb4337901", "d1f4f08d8b4a106c"},
             {9, "aafdb1ba1d368ee8", "07a2d692ec76206a"},
             {8902, "59fa5ca21467cb3b", "8296d9419c52bc06"},
         }}},
        {"New_York_Midday_Pick-4.dat",
         4,
         {{
             {8866, "f24f1e833bc5a86f", "d682934da792d13c"},
             {8866, "d60eab82654c658a", "b13fd4b0e79d9899"},
             {8866, "1a0bd71c3bd91254", "04bf799461745098"},
             {8867, "0b0e645a27fc9de3", "917b540f1df60efa"},
             {8866, "7941929a4ceda14d", "cef8c1994d23933e"},
             {8866, "f0fbb1d78e54c955", "9fc74afba94415ce"},
             {8866, "4e2de9dd54f5f9e4", "1e48022e5ebbcc52"},
             {8866, "0cdcb7b5fda0365e", "532c75468df3502a"},
             {8866, "7c7316e31103f38a", "b85f41e5b13f14b7"},
             {8866, "fea48cebd2b5949b", "f830d2bcbea6679a"},
             {8866, "053dfec853088172", "f4dc23f50422796f"},
             {8866, "6b9a93ce3581366d", "bab6fd4784b38342"},
             {8866, "b71824ffbf167053", "d1f4f08d8b4a106c"},
             {9, "aafdb1ba1d368ee8", "07a2d692ec76206a"},
             {8866, "67b7855cf8d28e83", "8296d9419c52bc06"},
         }}},
    }};
    for (const ShippedFile &file : files) {
        TstatisticForm::Lottery lottery;
        lottery.drawingsFile = ShippedDrawings + QLatin1String(file.name);
        lottery.positions = file.positions;
        lottery.bonusCount = 1;
        lottery.programFolder = folder.path();
        form = std::make_unique<TstatisticForm>(lottery, nullptr);
        form->show();
        // Every drawing of the file, from its first line to its last.
        form->fromComboBox->setCurrentIndex(0);
        for (int page = 0; page < StatisticPageCount; ++page) {
            form->RzPageControl->setCurrentIndex(page);
            ASSERT_TRUE(MessageBox::shown().isEmpty()) << file.name << " page " << page;
            const PageDigest &expected = file.pages[std::size_t(page)];
            // What the page's table holds, read apart from the window.
            DataQuery *table = DataMod->tmpQuery;
            table->setSql(QStringLiteral("select * from ") + g_sStatTable);
            table->open();
            EXPECT_EQ(table->recordCount(), expected.rows) << file.name << " page " << page;
            EXPECT_EQ(digest(rowsText(*table)), QLatin1String(expected.cells)) << file.name << " page " << page;
            EXPECT_EQ(digest(rowsText(*DataMod->tmpStatistic)), QLatin1String(expected.cells))
                << file.name << " page " << page;
            EXPECT_EQ(digest(gridText(form->grids[std::size_t(page)])), QLatin1String(expected.grid))
                << file.name << " page " << page;
        }
        form.reset();
    }
}

// A refresh keeps its rows out of the database file: the file is not
// written (so never synced), whatever the page; what the file's page table
// held stays there.
TEST_F(StatisticFiguresTest, ARefreshLeavesTheDatabaseFileAsItWas)
{
    const QString file = folder.file(QStringLiteral("Data/Quarvel_data.mdb"));
    {
        QSqlQuery insert(DataMod->daConnect->database());
        ASSERT_TRUE(insert.exec(QStringLiteral("insert into SumA (Date, Numbers) values ('kept', '1 2 3')")));
    }
    const QByteArray before = folder.read(QStringLiteral("Data/Quarvel_data.mdb"));
    const QDateTime modified = QFileInfo(file).lastModified();

    TstatisticForm::Lottery lottery;
    lottery.drawingsFile = ShippedDrawings + QStringLiteral("Georgia_Midday_Pick-3.dat");
    lottery.positions = 3;
    lottery.programFolder = folder.path();
    form = std::make_unique<TstatisticForm>(lottery, nullptr);
    form->show();
    form->fromComboBox->setCurrentIndex(0);
    for (const int page : {7, 13, 1, 7})
        form->RzPageControl->setCurrentIndex(page);
    ASSERT_TRUE(MessageBox::shown().isEmpty());
    EXPECT_EQ(g_sStatTable, QStringLiteral("SumA"));
    const int drawings = form->fromComboBox->count();
    EXPECT_EQ(DataMod->tmpStatistic->recordCount(), drawings);
    form.reset();

    EXPECT_EQ(QFileInfo(file).lastModified(), modified);
    EXPECT_TRUE(folder.read(QStringLiteral("Data/Quarvel_data.mdb")) == before);
    // The connection sees the page's rows, the file keeps its own.
    QSqlQuery count(DataMod->daConnect->database());
    ASSERT_TRUE(count.exec(QStringLiteral("select (select count(*) from SumA), (select count(*) from main.SumA)")));
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.value(0).toInt(), drawings);
    EXPECT_EQ(count.value(1).toInt(), 1);
}

} // namespace
