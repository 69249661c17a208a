// The main road in the real window: digits chosen, the pool generated,
// filters ticked, the run, the report, the failed tickets deleted; and the
// report saved in its three kinds.

#include "DigitButton.h"
#include "FileDialog.h"
#include "MainWindowTest.h"
#include "MenuChoice.h"
#include "U_FilterRepForm.h"
#include "U_Globals.h"

#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <memory>

// Each slot starts with a freshly started window, so every test generates its own pool and sets
// its own filters.
class MainRoadTest : public MainWindowTest
{
    Q_OBJECT

public:
    MainRoadTest()
        : MainWindowTest(Start::BeforeEachTest)
    { }

private:
    // Every Filters row whose caption matches is checked and given the condition and all four
    // positions; a caption that matches no row changes nothing.
    void setFilter(const QString &caption, const QString &condition)
    {
        DataQuery *rows = DataMod->tmpQuery;
        rows->setSql(QStringLiteral("select * from Filters"));
        rows->open();
        for (int row = 0; row < rows->recordCount(); ++row) {
            if (rows->text(row, QStringLiteral("Condition_Caption")) == caption)
                rows->updateRow(row,
                                {{QStringLiteral("Checked"), QStringLiteral("1")},
                                 {QStringLiteral("Condition"), condition},
                                 {QStringLiteral("IncludePos"), QStringLiteral("1 2 3 4")}});
        }
        frmMaim->RzPageControl2Change();
    }

    // Closes the report window whenever it shows, as the user would.
    void closeReportWhenShown()
    {
        // The timer is owned by the main window and checks every 50 ms; it deletes itself after
        // the first close, so one call closes the report once.
        auto *closer = new QTimer(frmMaim);
        connect(closer, &QTimer::timeout, closer, [closer] {
            if (filterrepForm->isVisible()) {
                filterrepForm->close();
                closer->deleteLater();
            }
        });
        closer->start(50);
    }

    // The report number, name and count of one report row, compared as a list below.
    QStringList reportRow(int row) const
    {
        DataQuery *report = DataMod->filterrepQuery;
        return {report->text(row, QStringLiteral("Report_No")), report->text(row, QStringLiteral("Report_Name")),
                report->text(row, QStringLiteral("Report_Count"))};
    }

private slots:
    void filteringKeepsExactlyTheTicketsThatMeetEveryFilter()
    {
        QTest::mouseClick(frmMaim->RzButton51, Qt::LeftButton);
        QTest::mouseClick(frmMaim->BitBtnBuild, Qt::LeftButton);
        QCOMPARE(iz_Count, 10000);
        // Two filters are checked: an odd-digit count of 1 to 2 and a digit sum of 10 to 20.
        setFilter(QStringLiteral("Odd"), QStringLiteral("1-2"));
        setFilter(QStringLiteral("Number Sum"), QStringLiteral("10-20"));

        // The tickets of the same filters, counted here independently.
        int expected = 0;
        QStringList first;
        for (int t = 0; t < 10000; ++t) {
            // For example, t = 4732 gives the digits 4, 7, 3, 2: two odd digits and a sum of 16,
            // so it passes. t counts up in the same order as the generated tickets, so first holds
            // the first three survivors.
            const int d[4] = {t / 1000, t / 100 % 10, t / 10 % 10, t % 10};
            const int odd = (d[0] & 1) + (d[1] & 1) + (d[2] & 1) + (d[3] & 1);
            const int sum = d[0] + d[1] + d[2] + d[3];
            if (odd >= 1 && odd <= 2 && sum >= 10 && sum <= 20) {
                ++expected;
                if (first.size() < 3)
                    first.append(QStringLiteral("%1 %2 %3 %4").arg(d[0]).arg(d[1]).arg(d[2]).arg(d[3]));
            }
        }

        MessageBox::clearShown();
        // Answering No keeps all 10000 tickets and only marks the failed ones.
        MessageBox::setNextAnswer(MessageBox::IdNo);
        closeReportWhenShown();
        QTest::mouseClick(frmMaim->BitBtnFiltering, Qt::LeftButton);

        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("Delete all failed lines ?"));
        QCOMPARE(MessageBox::shown()[0].flags, unsigned(MessageBox::YesNo | MessageBox::IconExclamation));
        QCOMPARE(frmMaim->LabelPage->text(), QStringLiteral("Total 100 Pages."));
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total 10000 Tickets."));
        QCOMPARE(DataMod->QueTickets->text(0, QStringLiteral("Tag")), QStringLiteral("x")); // 0 0 0 0 fails

        // Seven rows: two for the filters, the separator row, then the selected, total, passed and
        // failed counts.
        QCOMPARE(DataMod->filterrepQuery->recordCount(), 7);
        QCOMPARE(reportRow(0)[1], QStringLiteral("Odd"));
        QCOMPARE(reportRow(2), (QStringList {"======", QString(42, u'='), QString(18, u'=')}));
        QCOMPARE(reportRow(3), (QStringList {"", "Total Selected", "2"}));
        QCOMPARE(reportRow(4), (QStringList {"", "Total Tickets", "10000"}));
        QCOMPARE(reportRow(5), (QStringList {"", "Total Passed", QString::number(expected)}));
        QCOMPARE(reportRow(6), (QStringList {"", "Total Faild", QString::number(10000 - expected)}));

        // Again, and this time the failed tickets go.
        MessageBox::setNextAnswer(MessageBox::IdYes);
        closeReportWhenShown();
        // Through menu Filters this time, as a user chooses it.
        QVERIFY(chooseFromMenuBar(frmMaim->MainMenu1,
                                  frmMaim->MainMenu1->findChild<QMenu *>(QStringLiteral("menuFilters")),
                                  frmMaim->action(QStringLiteral("FilteringNow2"))));
        QCOMPARE(iz_Count, expected);
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: %1 Tickets.").arg(expected));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(DataMod->QueTickets->text(row, QStringLiteral("Tickets")), first[row]);
        QCOMPARE(folder().read(QStringLiteral("Data/Tickets.Txt")).count('y'), 0);
    }

    void unreadableRuleAndEmptyPageStopBeforeAnyRun()
    {
        // "Filters Report" from the menu button over the filter grids.
        QVERIFY(chooseFromButtonMenu(frmMaim->MenuButtonTwo, frmMaim->action(QStringLiteral("FiltersReport1"))));
        QVERIFY(filterrepForm->isVisible());
        QCOMPARE(filterrepForm->windowTitle(), QStringLiteral("Filters Report"));
        // "or" is refused as the logical condition, while " OR " below is accepted.
        frmMaim->ComboRight->setCurrentText(QStringLiteral("or"));
        QTest::mouseClick(frmMaim->BitBtnFiltering, Qt::LeftButton);
        QVERIFY(!filterrepForm->isVisible()); // closed before anything else
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("[Logical Condition] formate error!"));
        QCOMPARE(MessageBox::shown()[0].caption, QStringLiteral("Error"));

        frmMaim->ComboRight->setCurrentText(QStringLiteral(" OR "));
        QVERIFY(DataMod->QueTickets->isEmpty());
        // No pool was generated in this test, so the page is empty and filtering neither runs nor
        // shows a message.
        QTest::mouseClick(frmMaim->BitBtnFiltering, Qt::LeftButton); // an empty page: nothing happens
        QCOMPARE(MessageBox::shown().size(), 1);
    }

    // The report window shows every column whole, the separator row's included.
    void reportShowsEveryColumnWhole()
    {
        QTest::mouseClick(frmMaim->RzButton51, Qt::LeftButton);
        QTest::mouseClick(frmMaim->BitBtnBuild, Qt::LeftButton);
        setFilter(QStringLiteral("The Unit Number Different"), QStringLiteral("1-4"));
        MessageBox::setNextAnswer(MessageBox::IdNo);
        closeReportWhenShown();
        QTest::mouseClick(frmMaim->BitBtnFiltering, Qt::LeftButton);
        // The last report is shown again, and the events are processed so its layout is settled
        // before it is measured.
        frmMaim->ShowLastFilteringReport1Click();
        QCoreApplication::processEvents();
        QTableView *grid = filterrepForm->DBGridEhFBase;
        // A scroll maximum of 0 means every row and column fits without scrolling.
        QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(grid->verticalScrollBar()->maximum(), 0);
        const QString separator(42, u'=');
        QVERIFY(grid->fontMetrics().horizontalAdvance(separator) < grid->columnWidth(1));
        QVERIFY(filterrepForm->width() >= 369 && filterrepForm->height() >= 382);
        filterrepForm->close();
    }

    void reportSavesInThreeKinds()
    {
        // The row holds markup, an ampersand and a value that looks like a formula, to show that
        // each format writes the text as it stands.
        DataMod->filterrepQuery->setSql(
            QStringLiteral("insert into FilterReport values ('1', '<b>Odd & Even</b>', '=1+1')"));
        DataMod->filterrepQuery->execSql();
        frmMaim->ShowLastFilteringReport1Click();

        // A name without an extension gets ".txt" added.
        FileDialog::setNextFileName(folder().file(QStringLiteral("report")));
        filterrepForm->SaveGridToTxtT1Click();
        // The text file is tab separated with CRLF line ends and starts with a header row.
        QCOMPARE(folder().read(QStringLiteral("report.txt")),
                 QByteArray("Report_No\tReport_Name\tReport_Count\r\n1\t<b>Odd & Even</b>\t=1+1\r\n"));

        FileDialog::setNextFileName(folder().file(QStringLiteral("report.HTML")));
        filterrepForm->SaveGridToHtmlH1Click();
        const QByteArray html = folder().read(QStringLiteral("report.HTML"));
        // In HTML the markup is escaped, so it cannot be read as tags.
        QVERIFY(html.contains("<td>&lt;b&gt;Odd &amp; Even&lt;/b&gt;</td>"));
        QVERIFY(!html.contains("<b>Odd"));

        FileDialog::setNextFileName(folder().file(QStringLiteral("report.xlsx")));
        filterrepForm->SaveToExcel1Click();
        // The chosen "report.xlsx" is saved as "report.xlsx.xls" and read as XML.
        QXmlStreamReader xml(folder().read(QStringLiteral("report.xlsx.xls")));
        QStringList cells;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Data")) {
                // Every cell is typed String, so "=1+1" stays text rather than becoming a formula.
                QCOMPARE(xml.attributes().value(QStringLiteral("ss:Type")).toString(), QStringLiteral("String"));
                cells.append(xml.readElementText());
            }
        }
        QVERIFY(!xml.hasError());
        QCOMPARE(cells, (QStringList {"Report_No", "Report_Name", "Report_Count", "1", "<b>Odd & Even</b>", "=1+1"}));

        // An existing file is replaced only after Yes.
        folder().write(QStringLiteral("old.txt"), "keep");
        // An existing file is kept when the overwrite question is answered No, and replaced only
        // after Yes.
        MessageBox::setNextAnswer(MessageBox::IdNo);
        FileDialog::setNextFileName(folder().file(QStringLiteral("old.txt")));
        filterrepForm->SaveGridToTxtT1Click();
        QCOMPARE(folder().read(QStringLiteral("old.txt")), QByteArray("keep"));
        QCOMPARE(MessageBox::shown().last().text,
                 QStringLiteral("File：") + folder().file(QStringLiteral("old.txt"))
                     + QStringLiteral("Exists Replace ？"));
        MessageBox::setNextAnswer(MessageBox::IdYes);
        FileDialog::setNextFileName(folder().file(QStringLiteral("old.txt")));
        filterrepForm->SaveGridToTxtT1Click();
        QVERIFY(folder().read(QStringLiteral("old.txt")).startsWith("Report_No"));
    }
};

QTEST_MAIN(MainRoadTest)
#include "test_main_road.moc"
