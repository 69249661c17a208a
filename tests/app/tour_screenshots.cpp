// The screenshot tour of docs/: the main window, every statistics page and
// every dialog, on the shipped New York Midday Pick-4 drawings. With
// STELVANE_TOUR_DIR set the pictures are saved there (./docs/make-tour.sh);
// without it the tour still opens every window, so a window that no longer
// opens fails here. STELVANE_TOUR_PALETTE=dark takes them with the palette of
// a dark desktop.
#include "DarkPalette.h"
#include "MainWindowTest.h"

#include "U_ProgressForm.h"
#include "U_StatisticForm.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

class ScreenshotTour : public MainWindowTest
{
    Q_OBJECT

    static void save(QWidget *window, const QString &name)
    {
        QVERIFY2(window, qPrintable(name));
        const QString folder = qEnvironmentVariable("STELVANE_TOUR_DIR");
        const QPixmap picture = window->grab();
        QVERIFY2(!picture.isNull(), qPrintable(name));
        if (!folder.isEmpty())
            QVERIFY(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    // Runs a command that opens a modal dialog, saves the dialog and closes
    // it; a dialog the command opens after it is closed unsaved.
    static void saveModal(const std::function<void()> &open, const QString &name)
    {
        bool seen = false;
        QTimer timer;
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            // A task's progress window holds input meanwhile; it is no dialog.
            if (!dialog || !dialog->isVisible() || qobject_cast<TprogresForm *>(dialog))
                return;
            if (!seen) {
                seen = true;
                QTest::qWait(150);
                save(dialog, name);
            }
            dialog->close();
        });
        timer.start();
        open();
        QVERIFY2(seen, qPrintable(name));
    }

    void trigger(const char *command) { frmMaim->action(QLatin1String(command))->trigger(); }

    // The condition dialog of the filter row of the tag, through its ellipsis.
    static void saveConditionDialog(int tag, const QString &name)
    {
        frmMaim->RzPageControl2->setCurrentIndex(tag >= 22 && tag <= 39 ? 1 : 0);
        QTableView *grid
            = frmMaim->RzPageControl2->currentIndex() == 1 ? frmMaim->DBGridEhAdv1 : frmMaim->DBGridEhFBase;
        int row = -1;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            if (DataMod->QueFilters->text(r, QStringLiteral("Condition_Tag")).toInt() == tag)
                row = r;
        }
        QVERIFY2(row >= 0, qPrintable(name));
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString()
                == QLatin1String("Condition"))
                grid->setCurrentIndex(grid->model()->index(row, column));
        }
        saveModal([] { frmMaim->condEditButton->trigger(); }, name);
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable("STELVANE_TOUR_PALETTE") == QLatin1String("dark"))
            QApplication::setPalette(darkPalette());
    }

    void mainWindow()
    {
        start();
        frmMaim->resize(1100, 680);
        generateAll();
        QTest::qWait(100);
        save(frmMaim, QStringLiteral("tour-main-window"));
    }

    void statisticsPages()
    {
        start();
        trigger("ComprehensiveAnalyze1");
        QVERIFY(statisticForm);
        statisticForm->resize(1000, 560);
        for (int page = 0; page < StatisticPageCount; ++page) {
            statisticForm->RzPageControl->setCurrentIndex(page);
            QTest::qWait(50);
            save(statisticForm, QStringLiteral("tour-statistics-%1").arg(page, 2, 10, QLatin1Char('0')));
        }
        statisticForm->close();
    }

    void lotteryDialogs()
    {
        start();
        saveModal([this] { trigger("MnuWelcome"); }, QStringLiteral("tour-select-lottery"));
        saveModal([this] { trigger("EditDraings"); }, QStringLiteral("tour-edit-drawings"));
        saveModal([this] { trigger("DrawingsUpdate2"); }, QStringLiteral("tour-drawings-update"));
        saveModal([this] { trigger("About1"); }, QStringLiteral("tour-about"));
    }

    void conditionDialogs()
    {
        start();
        saveConditionDialog(6, QStringLiteral("tour-condition-base"));
        saveConditionDialog(23, QStringLiteral("tour-condition-list"));
        saveConditionDialog(25, QStringLiteral("tour-condition-range"));
        saveConditionDialog(28, QStringLiteral("tour-condition-locked"));
        saveConditionDialog(31, QStringLiteral("tour-condition-divided"));
        saveConditionDialog(38, QStringLiteral("tour-condition-history"));
        saveConditionDialog(39, QStringLiteral("tour-condition-hot-cold"));
    }

    void analysis()
    {
        start();
        saveModal([] { QTest::mouseClick(frmMaim->RzBitBtn15, Qt::LeftButton); },
                  QStringLiteral("tour-filter-assistant"));
        saveModal([this] { trigger("ChartGraph1"); }, QStringLiteral("tour-column-chart"));
        QVERIFY(statisticForm);
        statisticForm->close();
    }

    void ticketTools()
    {
        start();
        generateAll();
        saveModal([this] { trigger("CheckWinning1"); }, QStringLiteral("tour-check-winning"));
        saveModal([this] { trigger("AddBonusNumber1"); }, QStringLiteral("tour-bonus-numbers"));
        saveModal([this] { trigger("PrintTickets1"); }, QStringLiteral("tour-print"));
        saveModal([this] { trigger("FormateExport1"); }, QStringLiteral("tour-formate-export"));
        saveModal([this] { trigger("NumbersStatistics1"); }, QStringLiteral("tour-number-statistics"));
    }
};

QTEST_MAIN(ScreenshotTour)
#include "tour_screenshots.moc"
