// The window half of U_statistic: the frequency table of a list of values
// shown in a grid and a bar chart.
#pragma once

#include <QString>
#include <QStringList>

class ChartWidget;
class QTableView;

// Fills table "tmp" through the data module's tmpQuery, which the caller has
// opened on "select * from tmp" with the table empty, with one row per
// distinct value and the summary rows, and leaves the query on its first
// row; replaces the chart's points with one red bar per distinct value and
// titles it "displayName (qualifier)"; heads the grid's first column with the
// display name. A value that is no integer raises EConvertError once the
// rows before it are written. Database failures raise Exception.
void ShowValueDistribution(ChartWidget *chart, QTableView *grid, QStringList values, const QString &displayName,
                           const QString &qualifier);
