/*
 * Builds the frequency table of a list of values, draws it as one red bar per entry on the chart,
 * appends its rows through the data module's tmpQuery and heads the grid's first column with the
 * display name.
 */
#include "U_statisticGui.h"

#include "ChartWidget.h"
#include "U_DataMod.h"
#include "U_statistic.h"

#include <QTableView>

void ShowValueDistribution(ChartWidget *chart, QTableView *grid, QStringList values, const QString &displayName,
                           const QString &qualifier)
{
    const ValueDistribution distribution = valueDistribution(values);

    chart->clearSeries();
    for (qsizetype i = 0; i < qsizetype(distribution.bars.size()); ++i) {
        const DistributionBar &bar = distribution.bars[i];
        // Bars sit at x = 0, 1, 2 and so on, in the order of distribution.bars.
        chart->addPoint(double(i), bar.count, bar.label, ChartWidget::Red);
    }
    chart->setTitleLines({displayName + QStringLiteral(" (") + qualifier + u')'});

    QList<QVariantList> rows;
    rows.reserve(qsizetype(distribution.rows.size()));
    for (const DistributionRow &row : distribution.rows)
        rows.append({row.value, row.count, row.share});
    DataQuery *query = DataMod->tmpQuery;
    query->appendRows(rows);
    // The rows counted before a failing value are appended first, so the error is raised only
    // after they are written, and the query is then left unmoved.
    if (distribution.failure)
        throw *distribution.failure;
    query->first();

    // A grid whose model is not a DataSource keeps its heading.
    if (auto *source = qobject_cast<DataSource *>(grid->model()))
        source->setDisplayLabel(query->fieldNames().value(0), displayName);
}
