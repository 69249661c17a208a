// The progress dialog of a filtering run: it runs the worker, closes when the
// run is over, and asks before it aborts.

#include "DataQuery.h"
#include "MessageBox.h"
#include "TestSupport.h"
#include "U_FilteringForm.h"

#include <QTest>

#include <memory>

class FilteringFormTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempFolder> folder;

    QString pool() const { return folder->file(QStringLiteral("Data/Tickets.Txt")); }

    // Writes a pool of the given size, ten bytes a ticket, alternating an all-even and an all-odd
    // ticket and starting with the even one. It returns a run with one Odd filter that holds when
    // all four positions are odd, in a four-number game up to 9.
    FilteringRunInput input(int tickets) const
    {
        QByteArray bytes;
        bytes.reserve(tickets * 10);
        for (int i = 0; i < tickets; ++i)
            bytes += (i % 2 ? "1k3k5k7kyw" : "2k4k6k8ktw");
        folder->write(QStringLiteral("Data/Tickets.Txt"), bytes);
        TFilters_Structure odd;
        odd.Tag = 1;
        odd.Caption = QStringLiteral("Odd");
        odd.Values = {4};
        odd.Positions = {1, 2, 3, 4};
        odd.Hold = true;
        return {pool(),
                QStringLiteral("AND"),
                {odd},
                LotteryParameters {4, 9, {}},
                folder->file(QStringLiteral("Data/Quarvel_data.mdb"))};
    }

    // Counts the rows of FilterReport through a connection of its own, opened on the database the
    // run was given.
    int reportRows() const
    {
        DataConnection connection(QStringLiteral("check"));
        connection.open(folder->file(QStringLiteral("Data/Quarvel_data.mdb")));
        DataQuery query(QStringLiteral("q"), &connection, QStringLiteral("select * from FilterReport"));
        query.open();
        return query.recordCount();
    }

private slots:
    void init()
    {
        // Test mode records each message box in shown() and answers it from setNextAnswer, so no
        // question waits on a user.
        folder = std::make_unique<TempFolder>();
        QVERIFY(folder->copyProgramFolder());
        MessageBox::setTestMode(true);
    }

    void cleanup()
    {
        // A run can outlive its dialog, so the folder it writes into is removed only once the
        // worker's flag says it is done.
        QTRY_VERIFY_WITH_TIMEOUT(TBeginFiltering::Finished.load(), 30000);
        MessageBox::setTestMode(false);
        folder.reset();
    }

    void closesWhenTheRunIsOverAndLeavesItsReport()
    {
        TfilteringForm dialog(input(10));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Filtering..."));
        // A run of ten tickets is over long before the poll's first second:
        // the dialog closes at the run's end, not at the poll.
        int polls = 0;
        connect(dialog.Timer1, &QTimer::timeout, this, [&] { ++polls; });
        dialog.exec();
        QCOMPARE(polls, 0);
        QVERIFY(TBeginFiltering::Finished.load());
        QVERIFY(TBeginFiltering::LastError.isEmpty());
        QVERIFY(MessageBox::shown().isEmpty());
        // The first two tickets come back with their marks exchanged: the even ticket now carries
        // the mark the odd one was written with, and the other way round.
        QCOMPARE(folder->read(QStringLiteral("Data/Tickets.Txt")).left(20), QByteArray("2k4k6k8kyw1k3k5k7ktw"));
        QCOMPARE(reportRows(), 6);
    }

    void noKeepsTheRunGoingAndYesStopsIt()
    {
        {
            // Three million tickets keep the run going while the question is asked; if the run
            // ended first there is nothing to test.
            TfilteringForm dialog(input(3000000));
            dialog.show();
            if (TBeginFiltering::Finished.load())
                QSKIP("the run ended before the question could be asked");
            MessageBox::setNextAnswer(MessageBox::IdNo);
            dialog.close();
            // Answering No leaves the dialog open and the run going; the dialog then closes itself
            // when the run ends.
            QVERIFY(dialog.isVisible());
            QCOMPARE(MessageBox::shown().size(), 1);
            // The text and the caption end in full-width punctuation and are compared with those
            // exact characters.
            QCOMPARE(MessageBox::shown()[0].text, QStringLiteral("Abort filtering？"));
            QCOMPARE(MessageBox::shown()[0].caption, QStringLiteral("Tip！"));
            QCOMPARE(MessageBox::shown()[0].flags,
                     unsigned(MessageBox::YesNo | MessageBox::IconQuestion | MessageBox::DefaultButton2));
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 30000);
            QCOMPARE(reportRows(), 6);
        }
        {
            TfilteringForm dialog(input(3000000));
            dialog.show();
            if (TBeginFiltering::Finished.load())
                QSKIP("the run ended before the question could be asked");
            MessageBox::setNextAnswer(MessageBox::IdYes);
            // Escape asks as well; with Yes the dialog is hidden at once and the worker's flag is
            // already set.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
            QVERIFY(TBeginFiltering::Finished.load());
            // Every ticket is still there; the report is the last complete run's.
            QCOMPARE(folder->read(QStringLiteral("Data/Tickets.Txt")).count('w'), 3000000);
            QCOMPARE(reportRows(), 6);
        }
    }

    void waitingTextAlternatesNavyAndGreen()
    {
        TfilteringForm dialog(input(1));
        const int navy = dialog.labelColor();
        dialog.Timer2Timer();
        QVERIFY(dialog.labelColor() != navy);
        dialog.Timer2Timer();
        QCOMPARE(dialog.labelColor(), navy);
        // The timer leaves a colour outside the alternating pair as it is.
        dialog.setLabelColor(17919);
        dialog.Timer2Timer();
        QCOMPARE(dialog.labelColor(), 17919);
    }
};

QTEST_MAIN(FilteringFormTest)
#include "test_filtering_form.moc"
