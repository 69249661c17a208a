// Generating the pool from the main window, paging through it, random lines
// and the Pick menu, on a program folder made from the build's.

#include "DigitButton.h"
#include "FileUtil.h"
#include "IniFile.h"
#include "MainWindowTest.h"
#include "U_Globals.h"
#include "U_GotoPage.h"
#include "generalunit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>
#include <set>

// Each slot relies on a freshly started window: the expected IDs start at 1, the pool is empty
// until generated, and the random lines repeat from one run to the next.
class GenerateTest : public MainWindowTest
{
    Q_OBJECT

public:
    GenerateTest()
        : MainWindowTest(Start::BeforeEachTest)
    { }

private:
    // Rows are indexes into the page now on screen, not into the whole pool, so row 0 on page 2 is
    // the ticket with ID 101.
    QString cell(int row, const QString &field) const { return DataMod->QueTickets->text(row, field); }

    // BitBtnBuild builds from the chosen digits on tab 0 and adds the random lines on tab 1; the
    // button text shows which, as the asserts below check.
    void generate() { QTest::mouseClick(frmMaim->BitBtnBuild, Qt::LeftButton); }

private slots:
    // Every test starts the random source anew, as a new process does.
    void randomLinesFillTheListAndTheFile()
    {
        // The combo's text sets how many lines one click of RzButton85 makes: one line here, then
        // five.
        frmMaim->randomRzComboBox->setCurrentText(QStringLiteral("1"));
        QTest::mouseClick(frmMaim->RzButton85, Qt::LeftButton);
        QCOMPARE(frmMaim->randomRzListBox->count(), 1);
        // The exact line can only be asserted because the random source starts the same way in
        // every test.
        QCOMPARE(frmMaim->randomRzListBox->item(0)->text(), QStringLiteral("9 4 6 4"));

        frmMaim->randomRzComboBox->setCurrentText(QStringLiteral("5"));
        QTest::mouseClick(frmMaim->RzButton85, Qt::LeftButton);
        QCOMPARE(frmMaim->randomRzListBox->count(), 5);
        const QByteArray file = folder().read(QStringLiteral("randomlines.txt"));
        // Five line ends after the second click show that the file holds only the latest five
        // lines, not the six made in all.
        QCOMPARE(file.count("\r\n"), 5);
        // The part before the first CR is one line, for example "9 4 6 4", which is seven
        // characters long.
        QCOMPARE(file.split('\r').first().size(), 7); // four digits, three blanks

        // Generating on the Random tab replaces the pool with the lines.
        frmMaim->GenRzPageControl->setCurrentIndex(1);
        QCOMPARE(frmMaim->BitBtnBuild->text(), QStringLiteral("Add to Tickets >>"));
        QTest::mouseClick(frmMaim->RzButton51, Qt::LeftButton); // every position needs a digit
        generate();
        // The pool is now just the five random lines, not the 10000 that the selected digits would
        // give.
        QCOMPARE(iz_Count, 5);
        QCOMPARE(cell(0, QStringLiteral("Tickets")), frmMaim->randomRzListBox->item(0)->text());
        frmMaim->GenRzPageControl->setCurrentIndex(0);
        QCOMPARE(frmMaim->BitBtnBuild->text(), QStringLiteral("Generate Tickets >>"));
    }

    void oneDigitPerPositionMakesOneTicket()
    {
        // Position p gets digit p + 2, so positions 1 to 4 get 3, 4, 5 and 6, and the only ticket
        // is "3 4 5 6".
        for (int p = 1; p <= 4; ++p)
            QTest::mouseClick(digit(p, p + 2), Qt::LeftButton);
        // Earlier messages are cleared so that exactly one message, the tip, can be counted after
        // generating.
        MessageBox::clearShown();
        generate();
        QCOMPARE(frmMaim->LabelPage->text(), QStringLiteral("Total: 1 Pages."));
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: 1 Tickets."));
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text,
                 QStringLiteral("Total generated: 1 lines!\nYou can use filters to further optimize!"));
        QCOMPARE(MessageBox::shown()[0].caption, QStringLiteral("Tip"));
        QCOMPARE(DataMod->QueTickets->recordCount(), 1);
        QCOMPARE(cell(0, QStringLiteral("ID")), QStringLiteral("1"));
        QCOMPARE(cell(0, QStringLiteral("Tickets")), QStringLiteral("3 4 5 6"));
        // A ticket that no filter has marked carries a single blank as its tag; filtering later
        // marks failed tickets with "x".
        QCOMPARE(cell(0, QStringLiteral("Tag")), QStringLiteral(" "));
        QCOMPARE(frmMaim->Label1->text(), QStringLiteral("Positon 1:"));
    }

    void everyDigitMakesTenThousandTicketsAndThePagerWalksThem()
    {
        QTest::mouseClick(frmMaim->RzButton51, Qt::LeftButton);
        generate();
        // With all ten digits in each of four positions there are 10^4 tickets, at 100 per page,
        // which gives 100 pages.
        QCOMPARE(iz_Count, 10000);
        QCOMPARE(i_TotalPage, 100);
        QCOMPARE(frmMaim->LabelPage->text(), QStringLiteral("Total: 100 Pages."));
        QCOMPARE(DataMod->QueTickets->recordCount(), 100);
        QCOMPARE(cell(0, QStringLiteral("Tickets")), QStringLiteral("0 0 0 0"));
        QCOMPARE(cell(99, QStringLiteral("ID")), QStringLiteral("100"));

        // Prior on the first page does not go below page 1.
        QTest::mouseClick(frmMaim->BitBtnPrior, Qt::LeftButton); // page 1 stays
        QCOMPARE(g_iCurrentPage, 1);
        QTest::mouseClick(frmMaim->BitBtnNext, Qt::LeftButton);
        QCOMPARE(g_iCurrentPage, 2);
        QCOMPARE(cell(0, QStringLiteral("ID")), QStringLiteral("101"));
        // Tickets come in numeric order with position 1 as the most significant digit: index 100,
        // with ID 101, is 0100, which is "0 1 0 0".
        QCOMPARE(cell(0, QStringLiteral("Tickets")), QStringLiteral("0 1 0 0"));
        QCOMPARE(frmMaim->DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 2"));

        // The zero-delay timer fires once the modal Goto dialog is running its own event loop; it
        // chooses index 99, which is page 100, and confirms. A failed QVERIFY here only leaves the
        // lambda early.
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<TgotoForm *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->ComboPage->count(), 100);
            QCOMPARE(dialog->ComboPage->currentText(), QStringLiteral("2"));
            dialog->ComboPage->setCurrentIndex(99);
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
        });
        // Goto1Click does not return until the dialog above has been closed.
        frmMaim->Goto1Click();
        QCOMPARE(g_iCurrentPage, 100);
        // Page 100 starts at (100 - 1) * 100 + 1 = 9901.
        QCOMPARE(cell(0, QStringLiteral("ID")), QStringLiteral("9901"));
        QCOMPARE(cell(99, QStringLiteral("Tickets")), QStringLiteral("9 9 9 9"));
        // The grid writes the number as it stands on a desktop with a
        // thousands separator too, not "9.901".
        QTableView *grid = frmMaim->DBGridEhTickets;
        const QModelIndex id = grid->model()->index(0, 0);
        const auto *delegate = qobject_cast<const QStyledItemDelegate *>(grid->itemDelegateForIndex(id));
        QVERIFY(delegate);
        // A German locale would group the number as "9.901"; the grid's delegate must show the ID
        // as plain digits whatever the locale.
        QCOMPARE(delegate->displayText(id.data(), QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("9901"));
        QTest::mouseClick(frmMaim->BitBtnNext, Qt::LeftButton); // the last page stays
        QCOMPARE(g_iCurrentPage, 100);

        // Generating again shows page 1.
        generate();
        // A new generation always goes back to page 1, even from the last page.
        QCOMPARE(g_iCurrentPage, 1);
        QCOMPARE(cell(0, QStringLiteral("ID")), QStringLiteral("1"));
    }

    void anEmptyPositionStopsGeneration()
    {
        QTest::mouseClick(frmMaim->RzButton51, Qt::LeftButton);
        generate();
        // The bytes of the pool file are saved so that the failed generation below can be shown to
        // leave the file untouched.
        const QByteArray pool = folder().read(QStringLiteral("Data/Tickets.Txt"));
        QTest::mouseClick(frmMaim->RzButton43, Qt::LeftButton); // clear position 2
        MessageBox::clearShown();
        generate();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("Positon 2 can't empty."));
        QCOMPARE(MessageBox::shown()[0].caption, QStringLiteral("Information"));
        QCOMPARE(folder().read(QStringLiteral("Data/Tickets.Txt")), pool);
        // The grid keeps the page it showed before the refused generation.
        QCOMPARE(DataMod->QueTickets->recordCount(), 100);
    }

    // A fresh install has no random lines; a file of blank lines holds none either.
    void randomTabWithoutRandomLinesKeepsThePool()
    {
        QTest::mouseClick(frmMaim->RzButton51, Qt::LeftButton);
        generate();
        const QByteArray pool = folder().read(QStringLiteral("Data/Tickets.Txt"));
        QVERIFY(!QFile::exists(folder().file(QStringLiteral("randomlines.txt"))));
        frmMaim->GenRzPageControl->setCurrentIndex(1);
        // Three cases: a null array, meaning the file is never written; an empty file; and a file
        // with only a blank and empty lines.
        for (const QByteArray &lines : {QByteArray(), QByteArray(""), QByteArray(" \r\n\r\n")}) {
            // QByteArray("") is empty but not null, so only the first case skips writing the file.
            if (!lines.isNull())
                folder().write(QStringLiteral("randomlines.txt"), lines);
            MessageBox::clearShown();
            generate();
            QCOMPARE(MessageBox::shown().size(), 1);
            QVERIFY(MessageBox::shown()[0].text.startsWith(QStringLiteral("No random lines yet")));
            QCOMPARE(folder().read(QStringLiteral("Data/Tickets.Txt")), pool);
            // The pool is never replaced, so the count stays at the 10000 generated above.
            QCOMPARE(iz_Count, 10000);
        }
    }

    // A database that cannot be written is said so in the user's words, and
    // the grid goes on showing its page.
    void aReadOnlyDatabaseLeavesThePageOnScreen()
    {
        QTest::mouseClick(frmMaim->RzButton51, Qt::LeftButton);
        generate();
        // With query_only on, SQLite refuses every write on this connection, so the page change
        // that follows cannot be saved.
        QSqlQuery(DataMod->daConnect->database()).exec(QStringLiteral("PRAGMA query_only = ON"));
        MessageBox::clearShown();
        QTest::mouseClick(frmMaim->BitBtnNext, Qt::LeftButton);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text,
                 QStringLiteral("Cannot save to the database ") + folder().file(QStringLiteral("Data/Quarvel_data.mdb"))
                     + QStringLiteral(": it is read-only."));
        QCOMPARE(g_iCurrentPage, 1);
        // After the failed save the grid still shows page 1 with its three columns and 100 rows.
        QCOMPARE(frmMaim->DBGridEhTickets->model()->columnCount(), 3);
        QCOMPARE(frmMaim->DBGridEhTickets->model()->rowCount(), 100);
        QCOMPARE(cell(0, QStringLiteral("ID")), QStringLiteral("1"));

        // Once writes are allowed again, the same click moves on to page 2.
        QSqlQuery(DataMod->daConnect->database()).exec(QStringLiteral("PRAGMA query_only = OFF"));
        QTest::mouseClick(frmMaim->BitBtnNext, Qt::LeftButton);
        QCOMPARE(g_iCurrentPage, 2);
        QCOMPARE(cell(0, QStringLiteral("ID")), QStringLiteral("101"));
    }

    // The page on screen is kept in memory: generating and paging write
    // nothing to the user's database, and the next start, with an empty page
    // table, opens again on the page saved at closing.
    void pagingLeavesTheDatabaseAsItIsAndTheNextStartReturnsToThePage()
    {
        const QString database = folder().file(QStringLiteral("Data/Quarvel_data.mdb"));
        // The database file's bytes, modification time and companions are compared before and
        // after, to show that generating and paging change nothing in that file.
        const FileState before = FileState::of(database);
        QTest::mouseClick(frmMaim->RzButton51, Qt::LeftButton);
        generate();
        // The clicks go 1→2→3→4→3→4→3, so the page ends at 3.
        for (QAbstractButton *button : {frmMaim->BitBtnNext, frmMaim->BitBtnNext, frmMaim->BitBtnNext,
                                        frmMaim->BitBtnPrior, frmMaim->BitBtnNext, frmMaim->BitBtnPrior})
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(g_iCurrentPage, 3);
        const FileState after = FileState::of(database);
        QVERIFY(after.bytes == before.bytes);
        QCOMPARE(after.modifiedNs, before.modifiedNs);
        QCOMPARE(after.companions, before.companions);
        stop();

        start();
        // After a restart the window opens on page 3, the page saved at closing, and shows IDs 201
        // to 300.
        QCOMPARE(g_iCurrentPage, 3);
        QCOMPARE(frmMaim->DBGridEhTickets->toolTip(), QStringLiteral("Current Page: 3"));
        QCOMPARE(frmMaim->DBGridEhTickets->model()->rowCount(), 100);
        QCOMPARE(cell(0, QStringLiteral("ID")), QStringLiteral("201"));
        QCOMPARE(cell(0, QStringLiteral("Tickets")), QStringLiteral("0 2 0 0"));
        QCOMPARE(cell(99, QStringLiteral("ID")), QStringLiteral("300"));
        QCOMPARE(DataMod->QueTickets->currentRow(), 0);
        DataMod->tmpQuery->setSql(QStringLiteral("select count(*) as n from main.Tickets"));
        DataMod->tmpQuery->open();
        // The database's own Tickets table stays empty; the page shown is held in memory.
        QCOMPARE(DataMod->tmpQuery->text(0, QStringLiteral("n")), QStringLiteral("0"));
    }

    // The pool may change between two runs: the next start counts it anew.
    void theNextStartShowsThePoolAsItIs()
    {
        QTest::mouseClick(frmMaim->RzButton51, Qt::LeftButton);
        generate();
        QTest::mouseClick(frmMaim->BitBtnNext, Qt::LeftButton);
        QTest::mouseClick(frmMaim->BitBtnNext, Qt::LeftButton);
        QCOMPARE(g_iCurrentPage, 3);
        stop();

        QByteArray pool;
        // 250 records are written, with "p" added after every hundredth record and after the last
        // one.
        for (int ticket = 1; ticket <= 250; ++ticket)
            pool += QByteArray("1k2k3k4ktw") + (ticket % 100 == 0 || ticket == 250 ? "p" : "");
        folder().write(QStringLiteral("Data/Tickets.Txt"), pool);
        start();
        // 250 tickets at 100 per page make ceil(2.5) = 3 pages.
        QCOMPARE(frmMaim->LabelPage->text(), QStringLiteral("Total: 3 Pages."));
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: 250 Tickets."));
        QCOMPARE(g_iCurrentPage, 3);
        // The saved page 3 still exists, and it holds the remaining 250 - 200 = 50 tickets.
        QCOMPARE(DataMod->QueTickets->recordCount(), 50);
        QCOMPARE(cell(0, QStringLiteral("ID")), QStringLiteral("201"));
        stop();

        // An empty pool file is no error: the window opens with no message and falls back to page
        // 1.
        folder().write(QStringLiteral("Data/Tickets.Txt"), "");
        MessageBox::clearShown();
        start();
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: 0 Tickets."));
        QCOMPARE(g_iCurrentPage, 1);
        QVERIFY(DataMod->QueTickets->isEmpty());
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void aPoolThatCannotBeReadIsSaidSoAndLeftAsItIs()
    {
        // The window is stopped first, so the pool path can be swapped for a directory while
        // nothing has it open.
        stop();
        const QString pool = folder().file(QStringLiteral("Data/Tickets.Txt"));
        QFile::remove(pool);
        // A directory of the same name cannot be read as the ticket file, which makes loading
        // fail.
        QVERIFY(QDir().mkdir(pool));
        MessageBox::clearShown();
        start();
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::shown()[0].text.startsWith(QStringLiteral("The ticket file ") + pool));
        QCOMPARE(frmMaim->LabelTotal->text(), QStringLiteral("Total: 0 Tickets."));
        QVERIFY(DataMod->QueTickets->isEmpty());
        stop();
        // Closing must not remove or overwrite the unreadable path, and it shows no second
        // message.
        QVERIFY(QFileInfo(pool).isDir());
        QCOMPARE(MessageBox::shown().size(), 1);
    }

    void pickSelectsTheDigitsOfTheLastDrawings()
    {
        // The expected digits come from the last three lines of the drawings file; each line's
        // numbers begin after the first blank, and position p takes the p-th of them.
        const QStringList lines = FileUtil::loadLines(g_sDrawingsFile);
        // A set for each position merges a digit that occurs in several drawings, and it keeps the
        // digits in ascending order, as g_vSelected is compared below.
        std::set<int> expected[4];
        for (int i = 1; i <= 3; ++i) {
            const QString line = lines[lines.size() - i];
            const std::vector<int> numbers = ParseNumberList(line.mid(line.indexOf(u' ') + 1));
            for (int p = 0; p < 4; ++p)
                expected[p].insert(numbers[std::size_t(p)]);
        }
        // Digit 0 in position 1 is selected beforehand, so the check below also shows that picking
        // drops it when no recent drawing has a 0 there.
        QTest::mouseClick(digit(1, 0), Qt::LeftButton);
        frmMaim->PopupMenu4->actions()[2]->trigger(); // "Before 3 Drawings Numbers"
        for (int p = 0; p < 4; ++p) {
            QStringList texts;
            for (int n : expected[p])
                texts.append(QString::number(n));
            QCOMPARE(g_vSelected[p], texts);
            for (int v = 0; v < 10; ++v)
                QCOMPARE(digit(p + 1, v)->isSelected(), expected[p].count(v) == 1);
        }
    }

    void pickBeyondTheDrawingsChangesNothing()
    {
        // The file holds only two drawings, and the newest one has just two numbers, so both picks
        // below must fail.
        folder().write(QStringLiteral("Drawings/New_York_Midday_Pick-4.dat"), "1/1/2026 1 2 3 4\r\n1/2/2026 5 6\r\n");
        QTest::mouseClick(digit(2, 7), Qt::LeftButton);
        MessageBox::clearShown();
        // Each failed pick adds one message and leaves the earlier choice of 7 in position 2
        // selected.
        frmMaim->PopupMenu4->actions()[9]->trigger(); // ten drawings from a file of two
        QCOMPARE(MessageBox::shown().size(), 1);
        frmMaim->PopupMenu4->actions()[0]->trigger(); // the newest line is too short
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(g_vSelected[1], QStringList {QStringLiteral("7")});
        QVERIFY(digit(2, 7)->isSelected());
    }
};

QTEST_MAIN(GenerateTest)
#include "test_generate.moc"
