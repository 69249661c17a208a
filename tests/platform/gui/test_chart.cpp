// The chart: pages of fifty points, the colour and label of every point,
// saving as a bitmap and drawing onto a PDF page.

#include "ChartWidget.h"
#include "TestSupport.h"
#include "WinColor.h"

#include <gtest/gtest.h>

#include <QBarSet>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QStackedBarSeries>
#include <QTextDocumentFragment>

// Found by GoogleTest beside the type, in the global namespace.
void PrintTo(const QColor &color, std::ostream *out)
{
    *out << color.name().toStdString();
}

namespace {

// Each chart test loops over both kinds, so bar and line charts are held to the same expectations.
const ChartWidget::SeriesKind Kinds[] = {ChartWidget::SeriesKind::Bar, ChartWidget::SeriesKind::Line};

const char *kindName(ChartWidget::SeriesKind kind)
{
    // Gives SCOPED_TRACE a name, so a failure says which kind of series it came from.
    return kind == ChartWidget::SeriesKind::Bar ? "bars" : "line";
}

// What the Qt chart shows of the page on screen, bars or line alike.
struct Shown
{
    // Three parallel lists with one entry per point on the current page: labels from the axis text
    // items, values and colours from the series.
    QStringList labels;
    QList<double> values;
    QList<QColor> colors;
};

// The labels under the x axis: text items of the chart's own, in point order.
QStringList labels(QChart *chart)
{
    // Collects every simple text item that is a direct child of the chart, in childItems order,
    // which the tests expect to match point order.
    QStringList texts;
    for (QGraphicsItem *child : chart->childItems()) {
        if (auto *label = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(child))
            texts.append(label->text());
    }
    return texts;
}

// Reads the page back from the chart's single series. Stacked bars are read column by column, with
// exactly one nonzero set per column giving both value and colour. A column that is zero in every
// set gives 0 and an invalid colour.
Shown shown(ChartWidget &widget)
{
    QChart *chart = widget.chart();
    Shown s;
    // Any series count other than one records a failure and returns an empty Shown, so the
    // caller's comparisons fail without a crash.
    if (chart->series().size() != 1) {
        ADD_FAILURE() << "a chart shows one series";
        return s;
    }
    s.labels = labels(chart);
    if (auto *bars = qobject_cast<QStackedBarSeries *>(chart->series().first())) {
        // The point count comes from the first bar set. With no sets the page has no points.
        const int count = bars->barSets().isEmpty() ? 0 : int(bars->barSets().first()->count());
        for (int i = 0; i < count; ++i) {
            double value = 0;
            QColor color;
            for (QBarSet *set : bars->barSets()) {
                // A zero counts as no bar. A second nonzero set for the same column is reported,
                // because the colour was already set.
                if (set->at(i) != 0) {
                    EXPECT_FALSE(color.isValid()) << "bar " << i << " stands in one set only";
                    value = set->at(i);
                    color = set->color();
                }
            }
            s.values.append(value);
            s.colors.append(color);
        }
    } else if (auto *line = qobject_cast<QLineSeries *>(chart->series().first())) {
        for (int i = 0; i < line->count(); ++i) {
            s.values.append(line->at(i).y());
            // A point with no Color entry gives an empty QVariant, so the colour comes back
            // invalid.
            s.colors.append(line->pointConfiguration(i).value(QXYSeries::PointConfiguration::Color).value<QColor>());
        }
    } else {
        ADD_FAILURE() << "the series is neither stacked bars nor a line";
    }
    return s;
}

// Inclusive at both ends: numbers(0, 49) gives the fifty strings "0" to "49".
QStringList numbers(int first, int last)
{
    QStringList list;
    for (int i = first; i <= last; ++i)
        list.append(QString::number(i));
    return list;
}

TEST(Chart, ShowsFiftyPointsAPage)
{
    for (const auto kind : Kinds) {
        SCOPED_TRACE(kindName(kind));
        ChartWidget chart(kind);
        // Counts pageChanged. Only the two nextPage calls and the one previousPage call that
        // succeed emit it, which gives 3 at the end.
        QSignalSpy turned(&chart, &ChartWidget::pageChanged);
        // The values i % 7 + 1 run from 1 to 7 and are never 0, which shown() would read as an
        // empty bar.
        for (int i = 0; i < 120; ++i)
            chart.addPoint(i, i % 7 + 1, QString::number(i));

        // 120 points make pages of 50, 50 and 20, and the last page holds points 100 to 119.
        EXPECT_EQ(chart.pageCount(), 3);
        EXPECT_EQ(chart.page(), 1);
        EXPECT_EQ(shown(chart).labels, numbers(0, 49));
        EXPECT_FALSE(chart.previousPage());
        EXPECT_EQ(chart.page(), 1);

        EXPECT_TRUE(chart.nextPage());
        EXPECT_EQ(shown(chart).labels, numbers(50, 99));
        EXPECT_TRUE(chart.nextPage());
        const Shown last = shown(chart);
        EXPECT_EQ(last.labels, numbers(100, 119));
        ASSERT_EQ(last.values.size(), 20);
        // 100 % 7 + 1 = 3 and 119 % 7 + 1 = 1.
        EXPECT_EQ(last.values.first(), 100 % 7 + 1);
        EXPECT_EQ(last.values.last(), 119 % 7 + 1);
        EXPECT_FALSE(chart.nextPage());
        EXPECT_EQ(chart.page(), 3);
        EXPECT_TRUE(chart.previousPage());
        EXPECT_EQ(chart.page(), 2);
        EXPECT_EQ(turned.count(), 3);

        // Clearing goes back to one empty page, so there is nowhere to turn to.
        chart.clearSeries();
        EXPECT_EQ(chart.page(), 1);
        EXPECT_EQ(chart.pageCount(), 1);
        EXPECT_TRUE(shown(chart).values.isEmpty());
        EXPECT_FALSE(chart.nextPage());
    }

    // Pages are points / 50 rounded up, with at least one page: 0 points give 1 page, 51 give 2,
    // 101 give 3.
    const std::pair<int, int> pages[] = {{0, 1}, {1, 1}, {50, 1}, {51, 2}, {100, 2}, {101, 3}};
    for (const auto &[points, count] : pages) {
        ChartWidget chart;
        for (int i = 0; i < points; ++i)
            chart.addPoint(i, 1, QString());
        EXPECT_EQ(chart.pageCount(), count) << points << " points";
    }
}

TEST(Chart, EveryPointHasItsOwnColourAndLabel)
{
    // These integers must show as Qt::blue and Qt::green below, so they are read in the chart's
    // own colour order, not as Qt RGB.
    const int Blue = 0xFF0000;
    const int Green = 0x00FF00;
    for (const auto kind : Kinds) {
        SCOPED_TRACE(kindName(kind));
        ChartWidget chart(kind);
        chart.addPoint(0, 3, QStringLiteral("10"), ChartWidget::Red);
        chart.addPoint(1, 5, QStringLiteral("2"), Blue);
        // An empty label still takes its slot, so labels stay aligned with the points.
        chart.addPoint(2, 2, QString(), Green);
        chart.addPoint(3, 4, QString(), ChartWidget::Red);
        // "a<b" checks that the title text survives the HTML round trip below.
        chart.setTitleLines({QStringLiteral("Odd (Position: 1,3)"), QStringLiteral("a<b")});

        const Shown s = shown(chart);
        EXPECT_EQ(s.labels, (QStringList {QStringLiteral("10"), QStringLiteral("2"), QString(), QString()}));
        EXPECT_EQ(s.values, (QList<double> {3, 5, 2, 4}));
        EXPECT_EQ(s.colors, (QList<QColor> {Qt::red, Qt::blue, Qt::green, Qt::red}));
        const QString title = QTextDocumentFragment::fromHtml(chart.chart()->title()).toPlainText();
        // Title lines come back separated by QChar::LineSeparator, which is changed to '\n' for
        // the comparison.
        EXPECT_EQ(QString(title).replace(QChar::LineSeparator, u'\n'), QStringLiteral("Odd (Position: 1,3)\na<b"));
        EXPECT_EQ(chart.chart()->titleBrush().color(), QColor(0, 0, 128));
        EXPECT_EQ(chart.chart()->plotAreaBackgroundBrush().color(), QColor(251, 249, 227));
    }
}

TEST(Chart, SavesABitmapOfItsSizeOnWhite)
{
    TempFolder folder;
    ChartWidget chart;
    chart.resize(480, 320);
    for (int i = 0; i < 12; ++i)
        chart.addPoint(i, i + 1, QString::number(i * 3));
    chart.setTitleLines({QStringLiteral("Sum (Position: 1,2,3)")});
    // An older file with the same name is written first, so saveBitmap has to replace it.
    const QString path = folder.file(QStringLiteral("chart.Bmp"));
    folder.write(QStringLiteral("chart.Bmp"), "an older file");

    QString error;
    ASSERT_TRUE(chart.saveBitmap(path, &error)) << error.toStdString();
    // "BM" is the signature at the start of a BMP file.
    EXPECT_TRUE(folder.read(QStringLiteral("chart.Bmp")).startsWith("BM"));
    const QImage image(path, "BMP");
    ASSERT_EQ(image.size(), QSize(480, 320));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(479, 319), QColor(Qt::white));
    // Scans the middle row for the back wall colour after conversion through fromWinColor.
    bool backWall = false;
    for (int x = 0; x < image.width() && !backWall; ++x)
        backWall = image.pixelColor(x, image.height() / 2) == fromWinColor(ChartWidget::BackWallColor);
    EXPECT_TRUE(backWall);
    // Only the bitmap is left in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {QStringLiteral("chart.Bmp")});

    // The parent folder does not exist. The save must fail, fill in the error and not create the
    // folder.
    const QString nowhere = folder.file(QStringLiteral("missing/chart.Bmp"));
    error.clear();
    EXPECT_FALSE(chart.saveBitmap(nowhere, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("missing"))));
}

TEST(Chart, DrawsOntoAPdfPageAsLinesAndText)
{
    TempFolder folder;
    ChartWidget chart(ChartWidget::SeriesKind::Line);
    for (int i = 0; i < 30; ++i)
        chart.addPoint(i, i % 9, QStringLiteral("2024-%1").arg(i + 1));
    chart.setTitleLines({QStringLiteral("Comprehensive Analyze (Sum)")});
    const QString path = folder.file(QStringLiteral("chart.pdf"));
    {
        // The writer and painter live in this block, so the painting ends and the file is written
        // before it is read below.
        QPdfWriter writer(path);
        QPainter painter(&writer);
        const int w = writer.width();
        const int h = writer.height();
        // For a page 1000 wide, the chart covers x from 200 to 800.
        chart.render(&painter, QRectF(QPointF(w / 5, h / 3), QPointF(w - w / 5, h - h / 5)));
    }
    const QByteArray pdf = folder.read(QStringLiteral("chart.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 2000);
    // A chart painted as a widget would arrive as one picture.
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
}

} // namespace
