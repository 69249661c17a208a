// The program on a desktop with a dark palette: every text whose colour the
// program fixes (navy hints and titles, black digits, blue links) stands out
// from what it is drawn on, as drawn.

#include "DarkPalette.h"
#include "MainWindowTest.h"
#include "ReadableText.h"
#include "U_AboutForm.h"
#include "U_AddBonus.h"
#include "U_Adv3Form.h"
#include "U_AssistantFilter.h"
#include "U_BaseFilters.h"
#include "U_CheckWinningForm.h"
#include "U_FilterRepForm.h"
#include "U_StatisticForm.h"
#include "U_UumberStat.h"
#include "U_adv1filtersForm.h"
#include "U_adv2Form.h"

#include <QApplication>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

// Runs the program under a dark application palette and checks that text it colours itself, in the
// main window and its dialogs, stands out from its background as actually drawn. textContrast
// grabs an area of a widget, takes the most frequent pixel colour as the background and returns
// the strongest contrastRatio of any other colour against it. verifyReadable fails below 2.5.
// inModal polls every 50 ms for the active modal widget, so checks run while open() is blocked in
// the dialog's event loop. inConditionDialog picks a tag's filter row on the right page and opens
// its condition dialog through inModal.
class DarkDesktopTest : public MainWindowTest
{
    Q_OBJECT

    // The strongest contrast between the area's most common colour (its
    // background) and any other pixel of it (its text).
    static double textContrast(QWidget *widget, const QRect &area = QRect())
    {
        // A null QRect, the default argument, means the whole widget. Otherwise only the given
        // area is grabbed, so a caller can leave out frames and neighbouring sections.
        const QImage image = widget->grab(area.isNull() ? widget->rect() : area).toImage();
        // Counts exact colours, so each antialiased shade at a glyph's edge is its own entry, and
        // the strongest of them sets the result.
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        }
        // The strict comparison keeps the first colour met on a tie. The map's order is ascending
        // QRgb, so on a tie the lower value is taken as the background.
        QRgb background = 0;
        int most = 0;
        for (const auto &[colour, count] : counts) {
            if (count > most) {
                most = count;
                background = colour;
            }
        }
        // Starting at 1, a colour's ratio to itself, a one-colour area returns 1 and fails the 2.5
        // check instead of passing unnoticed.
        double strongest = 1;
        for (const auto &[colour, count] : counts)
            strongest = std::max(strongest, contrastRatio(QColor(colour), QColor(background)));
        return strongest;
    }

    // Readable by the program's own measure: the tickets' orange red on a
    // dark button stands at 3 as drawn, navy on dark grey at 1.3.
    static void verifyReadable(QWidget *widget, const QString &what, const QRect &area = QRect())
    {
        const double contrast = textContrast(widget, area);
        // The message carries the measured ratio. The threshold lies between the 1.3 that must
        // fail and the 3 that must pass.
        QVERIFY2(contrast >= 2.5, qPrintable(what + QStringLiteral(": ") + QString::number(contrast)));
    }

    // Runs a command that opens a modal dialog, checks the dialog and closes it.
    static void inModal(const std::function<void()> &open, const std::function<void(QWidget *)> &check)
    {
        // The timer keeps firing until it is destroyed, so this flag makes the check run on the
        // first visible modal only once.
        bool seen = false;
        QTimer timer;
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible() || seen)
                return;
            seen = true;
            check(dialog);
            // Closing ends the modal loop so open() returns. A failing QVERIFY inside check
            // returns only from that lambda, so the dialog is still closed here and the test does
            // not hang.
            dialog->close();
        });
        timer.start();
        open();
        // Fails when open() came back without any visible modal dialog having been seen.
        QVERIFY(seen);
    }

    // Looks the action up by its object name through the main window and fires it as a menu click
    // would.
    void trigger(const char *command) { frmMaim->action(QLatin1String(command))->trigger(); }

    // The condition dialog of the filter row of the tag, through its ellipsis.
    static void inConditionDialog(int tag, const std::function<void(QWidget *)> &check)
    {
        // Tags 22 to 39 live on the second page with DBGridEhAdv1 and all others on the first with
        // DBGridEhFBase. For example tag 23 selects page 1 and tag 6 page 0.
        frmMaim->RzPageControl2->setCurrentIndex(tag >= 22 && tag <= 39 ? 1 : 0);
        QTableView *grid
            = frmMaim->RzPageControl2->currentIndex() == 1 ? frmMaim->DBGridEhAdv1 : frmMaim->DBGridEhFBase;
        // Grid rows are matched to QueFilters rows by index, so the grid must show the query's
        // rows in the same order.
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (DataMod->QueFilters->text(row, QStringLiteral("Condition_Tag")).toInt() != tag)
                continue;
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                // The Condition column is found by the header's UserRole data, not its shown
                // title. The matching row's cell becomes current, which is what condEditButton
                // acts on.
                if (grid->model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString()
                    == QLatin1String("Condition"))
                    grid->setCurrentIndex(grid->model()->index(row, column));
            }
        }
        inModal([] { frmMaim->condEditButton->trigger(); }, check);
    }

    // Inside a button's frame, whose edges the style draws light and dark.
    static QRect face(const QWidget *button) { return button->rect().adjusted(3, 3, -3, -3); }

    static QRect firstSection(const QHeaderView *header)
    {
        // The first section in the header's viewport coordinates, over the header's full height,
        // so its title text is measured against the section face.
        return QRect(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height());
    }

private slots:
    // Set once before the first slot. The mid-grey test changes it and puts this palette back
    // itself.
    void initTestCase() { QApplication::setPalette(darkPalette()); }

    void theMainWindowsDigitsShowSelectedOrNot()
    {
        start();
        // The same button face is measured before and after the click, so both the plain and the
        // selected colours must pass.
        verifyReadable(digit(1, 0), QStringLiteral("a digit not selected"), face(digit(1, 0)));
        QTest::mouseClick(digit(1, 0), Qt::LeftButton);
        QVERIFY(digit(1, 0)->isSelected());
        verifyReadable(digit(1, 0), QStringLiteral("a selected digit"), face(digit(1, 0)));
        stop();
    }

    // Where the selection's orange red stands out less (a mid-grey desktop),
    // it is kept all the same: it is all that marks a selected digit.
    void aSelectedDigitKeepsItsColourOnAMidGreyDesktop()
    {
        QPalette grey = darkPalette();
        // Only the Button role is changed. The scope guard restores the dark palette even when a
        // QVERIFY below returns early.
        grey.setColor(QPalette::Button, QColor(96, 96, 96));
        QApplication::setPalette(grey);
        const auto restore = qScopeGuard([] { QApplication::setPalette(darkPalette()); });
        start();
        const auto orangeRedPixels = [](QWidget *button) {
            const QImage image = button->grab(face(button)).toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Counts strongly red pixels: (230, 80, 40) counts, the mid grey (96, 96, 96)
                    // does not.
                    count += c.red() > 180 && c.green() < 110 && c.blue() < 80 ? 1 : 0;
                }
            }
            return count;
        };
        // Zero before the click shows that any orange red counted afterwards comes from the
        // selection alone.
        QCOMPARE(orangeRedPixels(digit(1, 0)), 0);
        QTest::mouseClick(digit(1, 0), Qt::LeftButton);
        QVERIFY(digit(1, 0)->isSelected());
        QVERIFY(orangeRedPixels(digit(1, 0)) > 0);
        stop();
    }

    void theDialogsHintsTitlesAndColumnTitles()
    {
        start();
        // Tags 6, 23, 31 and 38 open the four condition dialogs. Each static_cast relies on that
        // tag opening that dialog class.
        inConditionDialog(6, [](QWidget *dialog) {
            verifyReadable(static_cast<TbasefiltersForm *>(dialog)->Label2, QStringLiteral("base: Formate"));
        });
        inConditionDialog(23, [](QWidget *dialog) {
            auto *adv1 = static_cast<Tadv1Form *>(dialog);
            verifyReadable(adv1->Label4, QStringLiteral("list: Formate"));
            verifyReadable(adv1->totalLabel, QStringLiteral("list: Total"));
        });
        inConditionDialog(31, [](QWidget *dialog) {
            auto *adv2 = static_cast<Tadv2Form *>(dialog);
            verifyReadable(adv2->Label4, QStringLiteral("divided: Formate"));
            verifyReadable(adv2->Label2, QStringLiteral("divided: Conditions"));
        });
        inConditionDialog(38, [](QWidget *dialog) {
            verifyReadable(static_cast<Tadv3Form *>(dialog)->Label5, QStringLiteral("history: title"));
        });
        inModal([] { QTest::mouseClick(frmMaim->RzBitBtn15, Qt::LeftButton); },
                [](QWidget *dialog) {
                    verifyReadable(static_cast<TassistantfilterForm *>(dialog)->Label,
                                   QStringLiteral("assistant: total"));
                });
        inModal([this] { trigger("About1"); },
                [](QWidget *dialog) {
                    auto *about = static_cast<TaboutForm *>(dialog);
                    verifyReadable(about->Label4, QStringLiteral("about: title"));
                    verifyReadable(about->Label5, QStringLiteral("about: home page"));
                });

        generateAll();
        inModal([this] { trigger("AddBonusNumber1"); },
                [](QWidget *dialog) {
                    verifyReadable(static_cast<TbounsForm *>(dialog)->Label2, QStringLiteral("bonus: Example"));
                });
        inModal([this] { trigger("CheckWinning1"); },
                [](QWidget *dialog) {
                    QHeaderView *titles = static_cast<TcheckForm *>(dialog)->checkDBGridEh->horizontalHeader();
                    verifyReadable(titles, QStringLiteral("check winning: column title"), firstSection(titles));
                });
        inModal([this] { trigger("NumbersStatistics1"); },
                [](QWidget *dialog) {
                    auto *statistics = static_cast<TnumstatForm *>(dialog);
                    // The button fills the grid. The row check makes sure the contrast is taken
                    // from drawn cells, the first row across the first two columns, not from an
                    // empty viewport.
                    QTest::mouseClick(statistics->statBitBtn, Qt::LeftButton);
                    QTableView *grid = statistics->nsDBGridEh;
                    QVERIFY(grid->model()->rowCount() > 0);
                    verifyReadable(grid->viewport(), QStringLiteral("number statistics: cells"),
                                   QRect(0, 0, grid->columnWidth(0) + grid->columnWidth(1), grid->rowHeight(0)));
                });

        // The filters report is not modal: trigger returns with it shown, so it is checked
        // directly and closed by hand.
        trigger("FiltersReport1");
        QVERIFY(filterrepForm->isVisible());
        QHeaderView *reportTitles = filterrepForm->DBGridEhFBase->horizontalHeader();
        verifyReadable(reportTitles, QStringLiteral("filters report: column title"), firstSection(reportTitles));
        filterrepForm->close();
        stop();
    }

    void theStatisticsWindowsPageCaption()
    {
        start();
        trigger("ComprehensiveAnalyze1");
        QVERIFY(statisticForm);
        QTabBar *tabs = statisticForm->RzPageControl->tabBar();
        // Only the current tab's rectangle is grabbed, so the caption is measured against its own
        // tab.
        verifyReadable(tabs, QStringLiteral("statistics: page caption"), tabs->tabRect(tabs->currentIndex()));
        statisticForm->close();
        stop();
    }
};

// Creates the QApplication and runs the private slots, initTestCase first.
QTEST_MAIN(DarkDesktopTest)
#include "test_dark_desktop.moc"
