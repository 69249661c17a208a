// The filter assistant window on a copy of the build's main database: the
// range it lists, the analysis it shows, paging, saving and printing its
// chart, and the column chart of a statistics page.

#include "ChartWidget.h"
#include "CurrentPrinter.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "TestSupport.h"
#include "U_AssistantFilter.h"
#include "U_DataMod.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QSqlQuery>
#include <QTableView>

namespace {

// Each test starts from a fresh copy of the main database in a temporary folder and a new data
// module installed as the global DataMod. Message boxes are recorded instead of shown. The lottery
// reads drawings.dat in that folder, which a test writes with writeDrawings before it opens the
// window.
class AssistantFilterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here stops the test before its body runs, so no test works without its
        // own copy.
        ASSERT_TRUE(folder.copyMainDatabase());
        // The program folder points at the copy before the data module is built.
        ProgramFolder::setOverride(folder.path());
        data = std::make_unique<TDataMod>();
        // DataMod is a raw global pointer into data. TearDown clears it before data is reset, so
        // it never outlives the module.
        DataMod = data.get();
        MessageBox::setTestMode(true);
        // Tests check MessageBox::shown() for emptiness, so each test starts with no recorded
        // boxes.
        MessageBox::clearShown();
        lottery.drawingsFile = folder.file(QStringLiteral("drawings.dat"));
        lottery.programFolder = folder.path();
    }
    void TearDown() override
    {
        // The window goes first, while the data module and the folder it was opened on still
        // exist.
        form.reset();
        // Tests hand in a QPrinter on their own stack, which is gone after the test, so the
        // pointer is cleared.
        CurrentPrinter::setTestPrinter(nullptr);
        // A file name a test queued but no dialog consumed must not answer the next test's dialog.
        FileDialog::clearQueuedFileNames();
        MessageBox::setTestMode(false);
        DataMod = nullptr;
        data.reset();
        ProgramFolder::setOverride(QString());
    }

    // Lines "1/n/2026 a b c d" for n = 1 to count, the digits from n.
    void writeDrawings(int count)
    {
        // For n = 6 the line is "1/6/2026 6 8 2 0": 6 % 10, 18 % 10, 42 % 10, 6 / 10. That is the
        // first drawing the window lists for 25 drawings.
        QByteArray bytes;
        for (int n = 1; n <= count; ++n)
            bytes += QStringLiteral("1/%1/2026 %2 %3 %4 %5\r\n")
                         .arg(n)
                         .arg(n % 10)
                         .arg(n * 3 % 10)
                         .arg(n * 7 % 10)
                         .arg(n / 10)
                         .toUtf8();
        // The same name that lottery.drawingsFile points at, so the window reads these lines.
        folder.write(QStringLiteral("drawings.dat"), bytes);
    }

    // The window as an opener leaves it: positions 1 to 4 of 5 ticked.
    TassistantfilterForm *open(int tag, QList<int> ticked = {1, 2, 3, 4})
    {
        // Assigning replaces any window opened earlier in the same test, destroying it.
        form = std::make_unique<TassistantfilterForm>(lottery, nullptr);
        QList<QPair<QString, bool>> items;
        // Five position items named "1" to "5", each ticked when its number is in the list.
        for (int p = 1; p <= 5; ++p)
            items.append({QString::number(p), ticked.contains(p)});
        form->setPositionItems(items);
        // The tag chooses the analysis. It is set before show(), after which the tests read the
        // window's results.
        form->ConditionTag = tag;
        form->show();
        return form.get();
    }

    static QList<QStringList> tableRows(const QString &table)
    {
        QSqlQuery query(DataMod->daConnect->database());
        // Ordering by rowid gives rows in insertion order. A failed query is reported and yields
        // an empty list.
        EXPECT_TRUE(query.exec(QStringLiteral("select * from ") + table + QStringLiteral(" order by rowid")));
        QList<QStringList> rows;
        while (query.next()) {
            QStringList cells;
            // record().count() is the number of columns, so every cell of a row is read as text.
            for (int c = 0; c < query.record().count(); ++c)
                cells.append(query.value(c).toString());
            rows.append(cells);
        }
        return rows;
    }

    // Members are destroyed in reverse order, so the folder outlives the module and the window.
    TempFolder folder;
    std::unique_ptr<TDataMod> data;
    TassistantfilterForm::Lottery lottery;
    std::unique_ptr<TassistantfilterForm> form;
};

TEST_F(AssistantFilterTest, ShowsTheLastTwentyDrawingsAndTheirAnalysis)
{
    // With 25 drawings the window lists the last twenty: 25 - 20 + 1 = 6, so 1/6 to 1/25.
    writeDrawings(25);
    TassistantfilterForm *window = open(1, {1, 3});
    EXPECT_EQ(window->fromComboBox->currentText(), QStringLiteral("1/6/2026"));
    EXPECT_EQ(window->toComboBox->currentText(), QStringLiteral("1/25/2026"));
    EXPECT_EQ(window->Label->text(), QStringLiteral("Total: 20 Drawings"));
    const QList<QStringList> drawings = tableRows(QStringLiteral("tmpDrawings"));
    ASSERT_EQ(drawings.size(), 20);
    EXPECT_EQ(drawings.first(), (QStringList {QStringLiteral("1/6/2026"), QStringLiteral("6 8 2 0")}));
    EXPECT_EQ(g_vAnalysePositions, (std::vector<int> {1, 3}));
    EXPECT_EQ(window->Chart->titleLines(), QStringList {QStringLiteral("Odd (Position: 1,3)")});
    EXPECT_EQ(window->DBGridEhFBase->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Odd"));
    // mid(0, 1) keeps only the first cell of the last row, the summary's label.
    EXPECT_EQ(tableRows(QStringLiteral("tmp")).last().mid(0, 1), QStringList {QStringLiteral("Average")});
    EXPECT_EQ(window->DBGridEhFBase->columnWidth(2), 90);
    EXPECT_EQ(window->DBGridEhdrawings->columnWidth(1), 120);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Filters Assistant"));

    // A change of the checks analyses again, over the same drawings.
    window->seposCheckList->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(window->Chart->titleLines(), QStringList {QStringLiteral("Odd (Position: 1)")});
    // So does a change of the range.
    window->toComboBox->setCurrentIndex(9);
    EXPECT_EQ(window->Label->text(), QStringLiteral("Total: 5 Drawings"));
    EXPECT_EQ(tableRows(QStringLiteral("tmpDrawings")).last().first(), QStringLiteral("1/10/2026"));
    EXPECT_TRUE(MessageBox::shown().isEmpty());
}

TEST_F(AssistantFilterTest, FewerThanTwentyDrawingsStartWithAnEmptyRange)
{
    writeDrawings(12);
    // With 12 drawings there are not twenty to take, so the from-list selects nothing (index -1).
    TassistantfilterForm *window = open(6);
    EXPECT_EQ(window->fromComboBox->currentIndex(), -1);
    EXPECT_EQ(window->Label->text(), QStringLiteral("Total: 0 Drawings"));
    // The table holds the summary without figures: nothing to divide.
    for (const QStringList &row : tableRows(QStringLiteral("tmp")))
        EXPECT_FALSE(row.join(u' ').contains(QStringLiteral("nan"))) << row.join(u'|').toStdString();
    // Index 2 is 1/3/2026. With the to-list at the last drawing, 1/3 to 1/12 is ten drawings.
    window->fromComboBox->setCurrentIndex(2);
    EXPECT_EQ(window->Label->text(), QStringLiteral("Total: 10 Drawings"));
}

TEST_F(AssistantFilterTest, KindsWithoutAnAnalysisKeepTheChartAndEmptyTheTable)
{
    writeDrawings(25);
    // Built without open(), so no position items are set and the chart keeps the seeded point
    // through show().
    form = std::make_unique<TassistantfilterForm>(lottery, nullptr);
    form->Chart->addPoint(0, 7, QStringLiteral("earlier"));
    // Tag 27 runs no analysis. The chart keeps its one point and tmp is empty, yet the twenty
    // drawings are still listed.
    form->ConditionTag = 27;
    form->show();
    EXPECT_EQ(form->Chart->pointCount(), 1);
    EXPECT_TRUE(tableRows(QStringLiteral("tmp")).isEmpty());
    EXPECT_EQ(tableRows(QStringLiteral("tmpDrawings")).size(), 20);

    // The places name the whole window.
    TassistantfilterForm *window = open(101);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hundred"));
    EXPECT_EQ(window->Chart->titleLines(), QStringList {QStringLiteral("Position 2 Number (Position 2)")});
}

TEST_F(AssistantFilterTest, PreAndNextTurnBothChartsWithinTheirPages)
{
    writeDrawings(25);
    TassistantfilterForm *window = open(0);
    // 120 points on Chart and 60 on Chart2 give them three and two pages.
    for (int i = 0; i < 120; ++i)
        window->Chart->addPoint(i, 1, QString::number(i));
    for (int i = 0; i < 60; ++i)
        window->Chart2->addPoint(i, 1, QString::number(i));
    // Each step is a button and the pages Chart and Chart2 must show after it. Left stops at page
    // 1, and Right stops at each chart's last page independently.
    const QList<std::tuple<QAction *, int, int>> steps = {
        {window->BtnLeft, 1, 1},  {window->BtnRight, 2, 2}, {window->BtnRight, 3, 2},
        {window->BtnRight, 3, 2}, {window->BtnLeft, 2, 1},  {window->BtnLeft, 1, 1},
    };
    for (const auto &[button, chartPage, chart2Page] : steps) {
        button->trigger();
        EXPECT_EQ(window->Chart->page(), chartPage);
        EXPECT_EQ(window->Chart2->page(), chart2Page);
    }
}

TEST_F(AssistantFilterTest, SaveWritesTheVisibleChartUnderItsExtension)
{
    writeDrawings(25);
    TassistantfilterForm *window = open(6);
    // A fixed window size fixes the chart's size, which each saved image must match.
    window->resize(718, 432);
    // ".Bmp" is appended unless the chosen name already ends in exactly ".Bmp". The check is
    // case-sensitive, so "c.bmp" becomes "c.bmp.Bmp".
    const QList<QPair<QString, QString>> names = {
        {QStringLiteral("a"), QStringLiteral("a.Bmp")},
        {QStringLiteral("b.Bmp"), QStringLiteral("b.Bmp")},
        {QStringLiteral("c.bmp"), QStringLiteral("c.bmp.Bmp")},
        {QStringLiteral("d.BMP"), QStringLiteral("d.BMP.Bmp")},
    };
    for (const auto &[chosen, saved] : names) {
        FileDialog::setNextFileName(folder.file(chosen));
        window->BtnSave->trigger();
        const QImage image(folder.file(saved), "BMP");
        EXPECT_EQ(image.size(), window->Chart->size()) << saved.toStdString();
        // When the extension was added, no file appears under the bare chosen name.
        EXPECT_FALSE(QFileInfo::exists(folder.file(chosen)) && chosen != saved) << chosen.toStdString();
    }
    EXPECT_TRUE(MessageBox::shown().isEmpty());

    // Cancel writes nothing; an existing file is replaced only on Yes.
    FileDialog::setNextFileName(QString());
    window->BtnSave->trigger();
    // An existing a.Bmp with other content. On No it keeps "mine", after exactly one Yes/No
    // question owned by the window.
    folder.write(QStringLiteral("a.Bmp"), "mine");
    MessageBox::setNextAnswer(MessageBox::IdNo);
    FileDialog::setNextFileName(folder.file(QStringLiteral("a")));
    window->BtnSave->trigger();
    EXPECT_EQ(folder.read(QStringLiteral("a.Bmp")), QByteArray("mine"));
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].text, QStringLiteral("File exists replace it? "));
    EXPECT_EQ(MessageBox::shown()[0].caption, QStringLiteral("Replace?"));
    EXPECT_EQ(MessageBox::shown()[0].flags, unsigned(MessageBox::YesNo | MessageBox::IconExclamation));
    EXPECT_EQ(MessageBox::shown()[0].owner, window);
    MessageBox::setNextAnswer(MessageBox::IdYes);
    FileDialog::setNextFileName(folder.file(QStringLiteral("a")));
    // On Yes the same name is overwritten with a readable BMP.
    window->BtnSave->trigger();
    EXPECT_FALSE(QImage(folder.file(QStringLiteral("a.Bmp")), "BMP").isNull());

    // A folder that cannot be written says so and leaves nothing behind.
    MessageBox::clearShown();
    // The folder "missing" does not exist, so the write fails and a message starting "Cannot
    // create " is shown.
    FileDialog::setNextFileName(folder.file(QStringLiteral("missing/e")));
    window->BtnSave->trigger();
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_TRUE(MessageBox::shown()[0].text.startsWith(QStringLiteral("Cannot create ")));
}

TEST_F(AssistantFilterTest, PrintsTheChartInsideItsRectangle)
{
    writeDrawings(25);
    TassistantfilterForm *window = open(6);
    // A high-resolution PDF printer stands in for the current printer, so printing produces a
    // file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.file(QStringLiteral("chart.pdf")));
    CurrentPrinter::setTestPrinter(&printer);
    window->BtnPrint->trigger();
    EXPECT_TRUE(MessageBox::shown().isEmpty());
    EXPECT_TRUE(folder.read(QStringLiteral("chart.pdf")).startsWith("%PDF"));
    // The busy cursor set during printing must be removed once printing ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The same page drawn on an image: every mark of the chart within
    // (W/5, H/3) to (W - W/5, H - H/5), its plot area among them.
    QImage page(1000, 1500, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        window->drawChartPage(painter);
    }
    // For 1000 by 1500: 1000/5 = 200, 1500/3 = 500, 1000 - 200 = 800, 1500 - 300 = 1200. QRect's
    // inclusive corner makes these 799 and 1199.
    const QRect area = TassistantfilterForm::chartPageArea(1000, 1500);
    EXPECT_EQ(area, QRect(QPoint(200, 500), QPoint(799, 1199)));
    int outside = 0;
    int inside = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                ++(area.contains(x, y) ? inside : outside);
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 1000);
}

TEST_F(AssistantFilterTest, APrintThatCannotRunIsShownAndTheCursorComesBack)
{
    writeDrawings(25);
    TassistantfilterForm *window = open(6);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A PDF into a folder that does not exist cannot be written. The failure shows one exception
    // box, and the cursor still comes back.
    printer.setOutputFileName(folder.file(QStringLiteral("missing/chart.pdf")));
    CurrentPrinter::setTestPrinter(&printer);
    window->BtnPrint->trigger();
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].kind, MessageBox::Kind::Exception);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    CurrentPrinter::setTestPrinter(nullptr);
    // With no test printer the window asks for the machine's default printer. The rest of the test
    // only applies where there is none.
    if (CurrentPrinter::get())
        GTEST_SKIP() << "this machine has a printer";
    MessageBox::clearShown();
    window->BtnPrint->trigger();
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].text, QStringLiteral("There is no default printer currently selected."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

class ColumnChartTest : public AssistantFilterTest
{
protected:
    // A page of rows: the label and one value column.
    DataQuery *page(const QStringList &values)
    {
        // SumA is emptied, then tmpStatistic is reopened over it and filled. The returned query
        // belongs to the data module.
        QSqlQuery(DataMod->daConnect->database()).exec(QStringLiteral("delete from SumA"));
        DataQuery *rows = DataMod->tmpStatistic;
        rows->setSql(QStringLiteral("select * from SumA"));
        rows->open();
        QList<QVariantList> table;
        for (int i = 0; i < values.size(); ++i)
            table.append({QStringLiteral("1/%1/2026").arg(i + 1), QStringLiteral("1 2 3 4"), values[i]});
        rows->appendRows(table);
        return rows;
    }
};

TEST_F(ColumnChartTest, ChartsTheColumnAsALineWithItsTable)
{
    writeDrawings(25);
    form = std::make_unique<TassistantfilterForm>(lottery, nullptr);
    // Column 2 of the page is charted as "Sum" under the title "Sum Analyze". Setup happens before
    // show(), and show() then loads no drawings.
    chartColumn(form.get(), page({"3", "3", "10", "2"}), 2, QStringLiteral("Sum"), QStringLiteral("Sum Analyze"));
    form->show();

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Chart - Sum Analyze"));
    EXPECT_TRUE(form->RzPanel1->isHidden());
    EXPECT_TRUE(form->DBGridEhdrawings->isHidden());
    EXPECT_TRUE(form->Chart->isHidden());
    EXPECT_TRUE(form->Chart2->isVisible());
    EXPECT_EQ(form->RzPanel3->width(), 200);
    // Only Chart2 is shown, so it is the chart that Save and the pages act on.
    EXPECT_EQ(form->visibleChart(), form->Chart2);
    // Showing loaded no drawings: the range is not this window's business.
    EXPECT_EQ(form->fromComboBox->count(), 0);
    EXPECT_TRUE(tableRows(QStringLiteral("tmpDrawings")).isEmpty());

    EXPECT_EQ(form->Chart2->titleLines(), QStringList {QStringLiteral("Sum Analyze (Sum)")});
    // One red point per row: x is the row's index, y its value, and the label its date.
    EXPECT_EQ(form->Chart2->points(),
              (QList<ChartPoint> {{0, 3, QStringLiteral("1/1/2026"), ChartWidget::Red},
                                  {1, 3, QStringLiteral("1/2/2026"), ChartWidget::Red},
                                  {2, 10, QStringLiteral("1/3/2026"), ChartWidget::Red},
                                  {3, 2, QStringLiteral("1/4/2026"), ChartWidget::Red}}));
    const QList<QStringList> table = tableRows(QStringLiteral("tmp"));
    ASSERT_EQ(table.size(), 9);
    // The value 10 occurs once among four rows, which is 25.00%.
    EXPECT_EQ(table[0], (QStringList {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("25.00%")}));
    EXPECT_EQ(table[8], (QStringList {QStringLiteral("Average"), QStringLiteral("5.00"), QString()}));
    EXPECT_EQ(DataMod->tmpQuery->currentRow(), 0);

    // Save takes the line chart.
    FileDialog::setNextFileName(folder.file(QStringLiteral("line")));
    // The saved image has Chart2's size, since Chart2 is the visible chart.
    form->BtnSave->trigger();
    EXPECT_EQ(QImage(folder.file(QStringLiteral("line.Bmp")), "BMP").size(), form->Chart2->size());
}

TEST_F(ColumnChartTest, AnEmptyColumnOpensWithAnEmptyTable)
{
    form = std::make_unique<TassistantfilterForm>(lottery, nullptr);
    // Two empty cells give no points and an empty table, as does a page with no rows at all.
    chartColumn(form.get(), page({"", ""}), 2, QStringLiteral("Sum"), QStringLiteral("Sum Analyze"));
    EXPECT_EQ(form->Chart2->pointCount(), 0);
    EXPECT_TRUE(tableRows(QStringLiteral("tmp")).isEmpty());
    form = std::make_unique<TassistantfilterForm>(lottery, nullptr);
    chartColumn(form.get(), page({}), 2, QStringLiteral("Sum"), QStringLiteral("Sum Analyze"));
    EXPECT_TRUE(tableRows(QStringLiteral("tmp")).isEmpty());
}

} // namespace
