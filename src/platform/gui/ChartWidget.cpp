#include "ChartWidget.h"

#include "FileUtil.h"
#include "WinColor.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor Navy(0, 0, 128);

// The x axis labels are our own items: Qt's axes cut a label down to "..."
// once it is wider than its share of the axis, which fifty labels a page
// always are. Ours stand whole, turned upright when they do not fit side by
// side, and a label that would overlap the one before it is left out.
constexpr int LabelMark = 0; // item data key: one of our labels
constexpr int LabelX = 1; // item data key: the x value it stands at
constexpr qreal LabelPadding = 4;
constexpr qreal LabelGap = 3;

// A value axis over the values, from 0 or below, with ticks on round steps:
// whole steps for whole values, so counts never read 0.5.
QValueAxis *valueAxis(const QList<ChartPoint> &points)
{
    double low = 0;
    double high = 0;
    bool whole = true;
    for (const ChartPoint &p : points) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
        whole = whole && p.y == std::floor(p.y);
    }
    if (high == low)
        high = low + 1;
    const double raw = (high - low) / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= raw)
            break;
    }
    if (whole)
        step = std::max(step, 1.0);
    auto *axis = new QValueAxis;
    axis->setRange(std::floor(low / step) * step, std::ceil(high / step) * step);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(whole ? QStringLiteral("%d") : QStringLiteral("%g"));
    return axis;
}

void addLabel(QChart *chart, double x, const QString &text, const QAbstractAxis *style)
{
    auto *item = new QGraphicsSimpleTextItem(text, chart);
    item->setFont(style->labelsFont());
    item->setBrush(style->labelsBrush());
    item->setData(LabelMark, true);
    item->setData(LabelX, x);
    item->setVisible(false);
}

void addBars(QChart *chart, const QList<ChartPoint> &points)
{
    // One stacked set per colour: a point's value stands in the set of its
    // colour and is zero in the others, so every bar has its own colour.
    QList<int> colors;
    for (const ChartPoint &p : points) {
        if (!colors.contains(p.color))
            colors.append(p.color);
    }
    auto *series = new QStackedBarSeries;
    series->setBarWidth(0.6);
    for (int color : colors) {
        auto *set = new QBarSet(QString());
        set->setColor(fromWinColor(color));
        set->setBorderColor(fromWinColor(color).darker(130));
        for (const ChartPoint &p : points)
            set->append(p.color == color ? p.y : 0.0);
        series->append(set);
    }
    chart->addSeries(series);

    auto *xAxis = new QBarCategoryAxis;
    xAxis->setLabelsVisible(false);
    chart->addAxis(xAxis, Qt::AlignBottom);
    series->attachAxis(xAxis);
    QValueAxis *yAxis = valueAxis(points);
    chart->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(yAxis);
    for (int i = 0; i < points.size(); ++i)
        addLabel(chart, i, points[i].label, yAxis);
}

void addLine(QChart *chart, const QList<ChartPoint> &points)
{
    auto *series = new QLineSeries;
    series->setPointsVisible(true);
    series->setMarkerSize(3.5);
    // The line takes the first point's colour; every point's mark its own.
    QPen pen(points.isEmpty() ? QColor(Qt::red) : fromWinColor(points.first().color));
    pen.setWidthF(1.5);
    series->setPen(pen);
    double first = 0;
    double last = 0;
    for (int i = 0; i < points.size(); ++i) {
        series->append(points[i].x, points[i].y);
        series->setPointConfiguration(i, QXYSeries::PointConfiguration::Color, fromWinColor(points[i].color));
        first = i ? std::min(first, points[i].x) : points[i].x;
        last = i ? std::max(last, points[i].x) : points[i].x;
    }
    chart->addSeries(series);

    auto *xAxis = new QValueAxis;
    xAxis->setLabelsVisible(false);
    xAxis->setGridLineVisible(false);
    xAxis->setRange(first - 0.5, last + 0.5);
    chart->addAxis(xAxis, Qt::AlignBottom);
    series->attachAxis(xAxis);
    QValueAxis *yAxis = valueAxis(points);
    chart->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(yAxis);
    for (const ChartPoint &p : points)
        addLabel(chart, p.x, p.label, yAxis);
}

QList<QGraphicsSimpleTextItem *> labelItems(const QChart *chart)
{
    QList<QGraphicsSimpleTextItem *> items;
    for (QGraphicsItem *child : chart->childItems()) {
        if (child->data(LabelMark).toBool())
            items.append(static_cast<QGraphicsSimpleTextItem *>(child));
    }
    return items;
}

// Places the labels under the plot area of a laid-out chart. Returns true
// when the chart first needs another layout, with room for them below.
bool placeLabels(QChart *chart)
{
    const QList<QGraphicsSimpleTextItem *> items = labelItems(chart);
    const QRectF plot = chart->plotArea();
    if (items.isEmpty() || chart->series().isEmpty() || plot.isEmpty())
        return false;
    QAbstractSeries *series = chart->series().first();
    QList<qreal> centres;
    qreal widest = 0;
    qreal height = 0;
    for (QGraphicsSimpleTextItem *item : items) {
        centres.append(chart->mapToPosition(QPointF(item->data(LabelX).toDouble(), 0), series).x());
        widest = std::max(widest, item->boundingRect().width());
        height = std::max(height, item->boundingRect().height());
    }
    bool sideBySide = true;
    for (int i = 1; i < items.size() && sideBySide; ++i) {
        const qreal room = std::abs(centres[i] - centres[i - 1]);
        sideBySide = room >= (items[i]->boundingRect().width() + items[i - 1]->boundingRect().width()) / 2 + LabelGap;
    }
    QMarginsF margins = chart->margins();
    const qreal below = std::ceil((sideBySide ? height : widest) + LabelPadding);
    if (margins.bottom() != below) {
        margins.setBottom(below);
        chart->setMargins(margins.toMargins());
        return true;
    }
    qreal taken = -std::numeric_limits<qreal>::infinity();
    for (int i = 0; i < items.size(); ++i) {
        QGraphicsSimpleTextItem *item = items[i];
        const qreal width = item->boundingRect().width();
        const qreal extent = sideBySide ? width : height;
        const qreal left = centres[i] - extent / 2;
        const bool shown = left >= taken + LabelGap && centres[i] >= plot.left() - 1 && centres[i] <= plot.right() + 1;
        item->setVisible(shown);
        if (!shown)
            continue;
        taken = left + extent;
        if (sideBySide) {
            item->setRotation(0);
            item->setPos(left, plot.bottom() + LabelPadding);
        } else {
            // Upright, reading upwards, its end at the axis.
            item->setRotation(-90);
            item->setPos(left, plot.bottom() + LabelPadding + width);
        }
    }
    return false;
}

void setUpLook(QChart *chart)
{
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setPlotAreaBackgroundBrush(fromWinColor(ChartWidget::BackWallColor));
    chart->setPlotAreaBackgroundVisible(true);
    chart->setTitleBrush(Navy);
    QFont font = chart->titleFont();
    font.setBold(true);
    chart->setTitleFont(font);
    chart->setMargins(QMargins(8, 8, 16, 8));
}

} // namespace

ChartWidget::ChartWidget(QWidget *parent)
    : ChartWidget(SeriesKind::Bar, parent)
{ }

ChartWidget::ChartWidget(SeriesKind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_view(new QChartView(this))
    , m_chart(new QChart)
{
    setUpLook(m_chart);
    connect(m_chart, &QChart::plotAreaChanged, m_chart, [chart = m_chart] { placeLabels(chart); });
    // The view lets go of the chart it made itself without deleting it.
    QChart *const madeByTheView = m_view->chart();
    m_view->setChart(m_chart);
    delete madeByTheView;
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setBackgroundBrush(Qt::white);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    updatePage();
}

void ChartWidget::setSeriesKind(SeriesKind kind)
{
    m_kind = kind;
    schedulePageUpdate();
}

void ChartWidget::clearSeries()
{
    m_points.clear();
    const bool turned = m_page != 1;
    m_page = 1;
    schedulePageUpdate();
    if (turned)
        emit pageChanged(m_page);
}

void ChartWidget::addPoint(double x, double y, const QString &label, int color)
{
    m_points.append({x, y, label, color});
    // Only a point of the page on screen changes what it shows.
    if (int(m_points.size()) <= m_page * PointsPerPage)
        schedulePageUpdate();
}

void ChartWidget::setTitleLines(const QStringList &lines)
{
    m_titleLines = lines;
    schedulePageUpdate();
}

int ChartWidget::pageCount() const
{
    return std::max(1, int((m_points.size() + PointsPerPage - 1) / PointsPerPage));
}

bool ChartWidget::nextPage()
{
    if (m_page >= pageCount())
        return false;
    ++m_page;
    schedulePageUpdate();
    emit pageChanged(m_page);
    return true;
}

bool ChartWidget::previousPage()
{
    if (m_page <= 1)
        return false;
    --m_page;
    schedulePageUpdate();
    emit pageChanged(m_page);
    return true;
}

QChart *ChartWidget::chart()
{
    if (m_pageStale)
        updatePage();
    return m_chart;
}

// A caller adds thousands of points one by one: the chart is rebuilt once,
// when control returns to the event loop or someone looks at it.
void ChartWidget::schedulePageUpdate()
{
    if (m_pageStale)
        return;
    m_pageStale = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_pageStale)
                updatePage();
        },
        Qt::QueuedConnection);
}

void ChartWidget::updatePage()
{
    m_pageStale = false;
    fill(m_chart);
    // A new page in the same plot area changes no geometry: place its labels
    // once the chart has taken in the new series.
    QMetaObject::invokeMethod(
        m_chart, [chart = m_chart] { placeLabels(chart); }, Qt::QueuedConnection);
}

void ChartWidget::fill(QChart *chart) const
{
    chart->removeAllSeries();
    qDeleteAll(labelItems(chart));
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    QStringList lines;
    for (const QString &line : m_titleLines)
        lines.append(line.toHtmlEscaped());
    chart->setTitle(lines.isEmpty() ? QString()
                                    : QStringLiteral("<center>") + lines.join(QStringLiteral("<br>"))
                            + QStringLiteral("</center>"));

    const QList<ChartPoint> page = m_points.mid((m_page - 1) * PointsPerPage, PointsPerPage);
    // An empty bar axis draws a stray dot in the corner; an empty page
    // looks the same either way.
    if (m_kind == SeriesKind::Bar && !page.isEmpty())
        addBars(chart, page);
    else
        addLine(chart, page);
}

void ChartWidget::render(QPainter *painter, const QRectF &target) const
{
    // Laid out at screen resolution and scaled up on a finer device, so that
    // on a printer or PDF page the fonts keep their size on paper.
    const qreal dpi = painter->device() ? painter->device()->logicalDpiX() : 96;
    const qreal scale = std::max<qreal>(1, dpi / 96);
    const QRectF layoutRect(QPointF(0, 0), target.size() / scale);

    QGraphicsScene scene;
    auto *chart = new QChart;
    scene.addItem(chart);
    setUpLook(chart);
    fill(chart);
    chart->setGeometry(layoutRect);
    chart->layout()->activate();
    if (placeLabels(chart)) {
        chart->layout()->activate();
        placeLabels(chart);
    }
    scene.render(painter, target, layoutRect, Qt::IgnoreAspectRatio);
}

bool ChartWidget::saveBitmap(const QString &path, QString *error) const
{
    if (width() <= 0 || height() <= 0) {
        if (error)
            *error = QStringLiteral("The chart has no size to draw.");
        return false;
    }
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        render(&painter, QRectF(image.rect()));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP")) {
        if (error)
            *error = QStringLiteral("The chart could not be encoded as a bitmap.");
        return false;
    }
    return FileUtil::writeFileAtomically(path, bytes, error);
}
