// The screenshot tour of docs/: the main window, every statistics page and
// every dialog, on the shipped New York Midday Pick-4 drawings. With
// STELVANE_TOUR_DIR set the pictures are saved there (./docs/make-tour.sh);
// without it the tour still opens every window, so a window that no longer
// opens fails here.
#include "MainWindowTest.h"

#include "U_StatisticForm.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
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

    // Runs a command that opens a modal dialog, saves the dialog and closes it.
    static void saveModal(const std::function<void()> &open, const QString &name)
    {
        bool seen = false;
        QTimer timer;
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            timer.stop();
            seen = true;
            QTest::qWait(100);
            save(dialog, name);
            dialog->close();
        });
        timer.start();
        open();
        QVERIFY2(seen, qPrintable(name));
    }

    void trigger(const char *command) { frmMaim->action(QLatin1String(command))->trigger(); }

private slots:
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
};

QTEST_MAIN(ScreenshotTour)
#include "tour_screenshots.moc"
