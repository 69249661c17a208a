// Our chart component on Qt Charts: one series of bars or of a line whose
// points each carry a label, shown on the x axis, and a colour of their own;
// a title of one or more lines; paging of 50 points a page; drawing into any
// painter (vector output for printers and PDF) and saving as a bitmap.
// The widget keeps the points; its Qt chart shows the points of one page.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QChart;
class QChartView;
class QPainter;

struct ChartPoint
{
    double x;
    double y;
    QString label;
    int color; // 0x00BBGGRR, as WinColor.h keeps colours
    bool operator==(const ChartPoint &) const = default;
};

// Not named Chart: windows name their chart components so, and a member
// named like its own type cannot be declared plainly.
class ChartWidget : public QWidget
{
    Q_OBJECT
public:
    enum class SeriesKind { Bar, Line };

    static constexpr int PointsPerPage = 50;
    static constexpr int BackWallColor = 14940667; // pale cream
    static constexpr int Red = 255;

    explicit ChartWidget(QWidget *parent = nullptr);
    explicit ChartWidget(SeriesKind kind, QWidget *parent = nullptr);

    SeriesKind seriesKind() const { return m_kind; }
    void setSeriesKind(SeriesKind kind);

    // The chart's one series. Clearing it returns to the first page. Bars
    // stand in the order their points were added; a line joins its points
    // at their x values.
    void clearSeries();
    void addPoint(double x, double y, const QString &label, int color = Red);
    int pointCount() const { return int(m_points.size()); }
    const QList<ChartPoint> &points() const { return m_points; }

    void setTitleLines(const QStringList &lines);
    const QStringList &titleLines() const { return m_titleLines; }

    // Pages count from 1: page p shows the points 50(p - 1) to 50p - 1. A
    // chart without points has one empty page. Turning past the first or
    // the last page changes nothing and returns false.
    int page() const { return m_page; }
    int pageCount() const;
    bool nextPage();
    bool previousPage();

    // Draws the page on screen into the rectangle, as lines, shapes and text
    // (a printer or PDF gets vector output), laid out for the rectangle's size.
    // It hides QWidget::render on purpose: that one paints a bitmap.
    void render(QPainter *painter, const QRectF &target) const;

    // Saves the page on screen as a BMP file of the widget's size on white,
    // written beside the target and renamed into place. On failure the
    // target is left as it was, and the error says why.
    bool saveBitmap(const QString &path, QString *error = nullptr) const;

    // The Qt chart on screen, showing the current page.
    QChart *chart();

signals:
    void pageChanged(int page);

private:
    void schedulePageUpdate();
    void updatePage();
    void fill(QChart *chart) const;

    SeriesKind m_kind;
    QList<ChartPoint> m_points;
    QStringList m_titleLines;
    int m_page = 1;
    bool m_pageStale = false;
    QChartView *m_view;
    QChart *m_chart;
};
