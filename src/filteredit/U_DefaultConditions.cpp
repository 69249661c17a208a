// Default conditions of the base filters from the lottery's last drawings:
// for every measure the range of values it took over the last 20 drawings,
// for every place the digits that stood there.

#include "Convert.h"
#include "Exception.h"
#include "FileUtil.h"
#include "U_DataMod.h"
#include "U_Globals.h"
#include "U_Main.h"
#include "U_ProgressForm.h"
#include "U_series.h"
#include "generalunit.h"

#include <QFile>
#include <QScopeGuard>
#include <QTableView>
#include <QThread>

#include <algorithm>
#include <memory>
#include <set>

namespace {

using Series = QStringList (*)(const QStringList &, std::span<const int>);

// The series of the measure that a base filter of tags 1 to 21 tests.
Series seriesOf(int tag)
{
    static const Series byTag[] = {
        GetOddSeries,
        GetEvenSeries,
        GetHighSeries,
        GetLowSeries,
        GetPrimeSeries,
        GetNumberSumSeries,
        GetAverageValueSeries,
        GetUnitNumberSumSeries,
        GetUnitNumberDifferentSeries,
        GetSuccessiveSeries,
        GetSuccessiveGroupsSeries,
        GetOddSuccessiveSeries,
        GetEvenSuccessiveSeries,
        GetMinimumNumberSeries,
        GetMaximumNumberSeries,
        GetFirstLastDistanceSeries,
        GetMaxDistanceSeries,
        GetSmallestDistanceSeries,
        GetDifferentDistanceSeries,
        GetACSeries,
        GetSameLastDrawnSeries,
    };
    return tag >= 1 && tag <= 21 ? byTag[tag - 1] : nullptr;
}

// The text of a line after its date, without blanks or control characters at either end.
QString drawingText(const QString &line)
{
    const qsizetype blank = line.indexOf(u' ');
    QStringView text = blank < 0 ? QStringView(line) : QStringView(line).mid(blank + 1);
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text = text.mid(1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text.toString();
}

} // namespace

void TfrmMaim::BuildFiltersDefaultValue()
{
    if (!QFile::exists(g_sDrawingsFile))
        return;
    bool ok = false;
    const QStringList lines = FileUtil::loadLines(g_sDrawingsFile, &ok);
    if (!ok)
        throw Exception(QStringLiteral("Cannot open file ") + g_sDrawingsFile);
    if (lines.isEmpty())
        return;

    RzPageControl2->setCurrentWidget(TabSheet4);

    const qsizetype first = lines.size() > 20 ? lines.size() - 20 : 0;
    QStringList drawings;
    for (qsizetype i = first; i < lines.size(); ++i)
        drawings.append(drawingText(lines[i]));

    QString positionsText;
    for (int p = 1; p <= g_iPositions; ++p)
        positionsText += QString::number(p) + u' ';
    positionsText.chop(positionsText.isEmpty() ? 0 : 1);
    const std::vector<int> positions = ParseNumberList(positionsText);

    DataQuery *filters = DataMod->QueFilters;
    filters->first();

    // Whatever happens on the way, the window comes down and the grids follow the rows again.
    const QList<QTableView *> grids = {DBGridEhFBase, DBGridEhAdv1};
    for (QTableView *grid : grids)
        grid->setUpdatesEnabled(false);
    progresForm = new TprogresForm(this);
    const std::unique_ptr<TprogresForm> progress(progresForm);
    const auto restore = qScopeGuard([&grids] {
        progresForm = nullptr;
        for (QTableView *grid : grids)
            grid->setUpdatesEnabled(true);
    });
    progress->Panel->setVisible(true);
    progress->Panel->setText(QStringLiteral("Building filters default value now, please wait..."));
    progress->show();
    progress->Label->repaint();
    progress->ProgressBar->setRange(0, 23);
    QThread::msleep(200);

    for (int row = 0; row < filters->recordCount(); ++row) {
        const int tag = StrToInt(filters->text(row, QStringLiteral("Condition_Tag")));
        QString condition;
        if (tag >= 1 && tag <= 21) {
            progress->step();
            if (tag == 8 || tag == 19)
                QThread::msleep(200);
            const QStringList values = seriesOf(tag)(drawings, positions);
            // One drawing gives the series of tag 21 no value: the row keeps its condition.
            if (values.isEmpty())
                continue;
            int low = StrToInt(values.first());
            int high = low;
            for (const QString &value : values) {
                const int v = StrToInt(value);
                low = std::min(low, v);
                high = std::max(high, v);
            }
            condition = QString::number(low) + u'-' + QString::number(high);
        } else if (tag >= 41 && tag <= 44) {
            if (!(tag == 41 && g_iPositions == 3)) {
                progress->step();
                const QStringList values = tag == 41 ? GetThousandSeries(drawings)
                    : tag == 42                      ? GetHundredSeries(drawings, g_iPositions)
                    : tag == 43                      ? GetTenSeries(drawings, g_iPositions)
                                                     : GetUnitsSeries(drawings, g_iPositions);
                const std::set<QString> digits(values.begin(), values.end());
                for (const QString &digit : digits)
                    condition += digit + u' ';
                condition.chop(condition.isEmpty() ? 0 : 1);
            }
        } else {
            continue;
        }
        filters->updateRow(row,
                           {{QStringLiteral("IncludePos"), positionsText}, {QStringLiteral("Condition"), condition}});
    }
    filters->first();
}

void TfrmMaim::Default1Click()
{
    BuildFiltersDefaultValue();
}
