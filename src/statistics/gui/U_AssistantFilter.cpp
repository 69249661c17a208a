/*
 * A dialog that charts how a filter condition is spread over a range of drawings, and that can
 * instead show a line chart of one column of a statistics page. On its first show FormShow lists
 * the drawing labels in From and To. fromComboBoxChange then refills tmpDrawings with the chosen
 * range, seposCheckListChange gathers the checked positions into g_vAnalysePositions, and
 * AnalyseFilterTag analyses the drawings for ConditionTag and fills the tmp table and Chart. Each
 * step calls the next, so changing the range also redoes the analysis. Every event handler runs
 * inside runCommand, and chartColumn switches the dialog to Chart2 and drops the range handlers.
 */
#include "U_AssistantFilter.h"

#include "Command.h"
#include "CurrentPrinter.h"
#include "DataQuery.h"
#include "Exception.h"
#include "MessageBox.h"
#include "ReadableText.h"
#include "Shell.h"
#include "U_DataMod.h"
#include "U_DrawingsFile.h"
#include "U_StatisticPages.h"
#include "U_statistic.h"
#include "U_statisticGui.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

// seposCheckListChange rebuilds it in the list's order of checked items, and AnalyseFilterTag
// reads it.
std::vector<int> g_vAnalysePositions;
TassistantfilterForm *assistantfilterForm = nullptr;

namespace {

const QString BitmapFilter = QStringLiteral("Bitmap file (*.Bmp)|*.Bmp");
const QString BitmapExtension = QStringLiteral(".Bmp");
const QString ReplaceQuestion = QStringLiteral("File exists replace it? ");
const QString ReplaceCaption = QStringLiteral("Replace?");
const QString NoPrinter = QStringLiteral("There is no default printer currently selected.");
constexpr int ToolButtonWidth = 60;
constexpr int ChartTablePanelWidth = 200;

// The drawings file as every refill reads it anew; a missing file holds no
// drawings, one that cannot be read is reported.
DrawingsFile readDrawings(const TassistantfilterForm::Lottery &lottery)
{
    DrawingsFile drawings = DrawingsFile::read(lottery.drawingsFile, lottery.maxNumber);
    if (drawings.status() == DrawingsFile::Status::Unreadable)
        drawings.requireRead();
    return drawings;
}

void reopenEmpty(DataQuery *query, const QString &table)
{
    // Clears every row of the table through the query, then reopens the query on it. The name goes
    // into the statement as it stands, so callers pass only fixed table names.
    query->close();
    query->setSql(QStringLiteral("delete from ") + table);
    query->execSql();
    query->close();
    query->setSql(QStringLiteral("select * from ") + table);
    query->open();
}

} // namespace

TassistantfilterForm::TassistantfilterForm(const Lottery &lottery, QWidget *owner)
    : QDialog(owner)
    , m_lottery(lottery)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Chart2->setSeriesKind(ChartWidget::SeriesKind::Line);
    SavePictureDialog.setFilter(BitmapFilter);
    createToolBar();

    drawingsDataSource = new DataSource(QStringLiteral("drawingsDataSource"), DataMod->tmpDrawings, this);
    tmpSource = new DataSource(QStringLiteral("tmpSource"), DataMod->tmpQuery, this);
    DBGridEhdrawings->setModel(drawingsDataSource);
    DBGridEhFBase->setModel(tmpSource);
    for (QTableView *grid : {DBGridEhdrawings, DBGridEhFBase}) {
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    }

    // Only the range connections are kept, so removeRangeHandlers can drop them while the position
    // list stays live.
    for (QComboBox *box : {fromComboBox, toComboBox})
        m_rangeConnections.append(connect(box, &QComboBox::currentIndexChanged, this,
                                          [this] { runCommand([this] { fromComboBoxChange(); }); }));
    connect(seposCheckList, &QListWidget::itemChanged, this,
            [this] { runCommand([this] { seposCheckListChange(); }); });
}

void TassistantfilterForm::createToolBar()
{
    RzToolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    RzToolbar1->setIconSize(QSize(16, 16));
    const auto addButton = [this](const char *name, const char *text, QStyle::StandardPixmap icon,
                                  void (TassistantfilterForm::*handler)()) {
        QAction *action = RzToolbar1->addAction(style()->standardIcon(icon), QString::fromUtf8(text));
        action->setObjectName(QLatin1String(name));
        RzToolbar1->widgetForAction(action)->setMinimumWidth(ToolButtonWidth);
        connect(action, &QAction::triggered, this, [this, handler] { runCommand([&] { (this->*handler)(); }); });
        return action;
    };
    BtnSave = addButton("BtnSave", "Save", QStyle::SP_DialogSaveButton, &TassistantfilterForm::BtnSaveClick);
    BtnPrint = addButton("BtnPrint", "Print", QStyle::SP_FileIcon, &TassistantfilterForm::BtnPrintClick);
    BtnLeft = addButton("BtnLeft", "Pre", QStyle::SP_ArrowLeft, &TassistantfilterForm::BtnLeftClick);
    BtnRight = addButton("BtnRight", "Next", QStyle::SP_ArrowRight, &TassistantfilterForm::BtnRightClick);
    BtnHelp = addButton("BtnHelp", "Help", QStyle::SP_DialogHelpButton, &TassistantfilterForm::BtnHelpClick);
    BtnCancel = addButton("BtnCancel", "Close", QStyle::SP_DialogCloseButton, &TassistantfilterForm::BtnCancelClick);
    auto *spacer = new QWidget(RzToolbar1);
    spacer->setFixedWidth(16);
    RzToolbar1->addWidget(spacer);
    Label = new QLabel(RzToolbar1);
    Label->setObjectName(QStringLiteral("Label"));
    QFont font = Label->font();
    font.setPixelSize(12);
    Label->setFont(font);
    setFixedTextColor(Label, QColor(0, 0, 128));
    RzToolbar1->addWidget(Label);
}

void TassistantfilterForm::setPositionItems(const QList<QPair<QString, bool>> &items)
{
    // Blocking itemChanged keeps the clearing and filling from running one analysis per item. An
    // item's text is its position number, read back by toInt.
    const QSignalBlocker blocker(seposCheckList);
    seposCheckList->clear();
    for (const auto &[text, checked] : items) {
        auto *item = new QListWidgetItem(text, seposCheckList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

void TassistantfilterForm::hidePositions()
{
    Label3->hide();
    seposCheckList->hide();
}

void TassistantfilterForm::removeRangeHandlers()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_rangeConnections))
        disconnect(connection);
    m_rangeConnections.clear();
    // With m_showHandler cleared, a first show after this does not run FormShow and refill what
    // the caller set up.
    m_showHandler = false;
}

void TassistantfilterForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising.
    if (!event->spontaneous() && m_showHandler) {
        // The window is shown once; later shows (after minimising) load nothing.
        m_showHandler = false;
        runCommand([this] { FormShow(); });
    }
}

void TassistantfilterForm::FormShow()
{
    reopenEmpty(DataMod->tmpDrawings, QStringLiteral("tmpDrawings"));
    {
        // Filling the boxes runs no handler: the refill runs once, below.
        const QSignalBlocker from(fromComboBox);
        const QSignalBlocker to(toComboBox);
        fromComboBox->clear();
        toComboBox->clear();
        const QStringList labels = readDrawings(m_lottery).labels();
        fromComboBox->addItems(labels);
        toComboBox->addItems(labels);
        // With fewer than 20 drawings From names none, and the range is empty.
        fromComboBox->setCurrentIndex(labels.size() >= 20 ? int(labels.size()) - 20 : -1);
        // With 25 labels From is index 5 and To index 24: the last 20 drawings.
        toComboBox->setCurrentIndex(int(labels.size()) - 1);
    }
    // Called directly, since the blockers kept the index changes from running it.
    fromComboBoxChange();
    DataMod->tmpQuery->first();
}

void TassistantfilterForm::fromComboBoxChange()
{
    DataQuery *drawings = DataMod->tmpDrawings;
    reopenEmpty(drawings, QStringLiteral("tmpDrawings"));
    // The file is read anew, so a change to it on disk shows at the next range change.
    const StatisticRows range
        = drawingsInRange(readDrawings(m_lottery).lines(), fromComboBox->currentText(), toComboBox->currentText());
    QList<QVariantList> rows;
    rows.reserve(qsizetype(range.size()));
    for (const StatisticRow &row : range)
        rows.append({row.label.toString(), row.numbers.toString()});
    drawings->appendRows(rows);
    Label->setText(QStringLiteral("Total: %1 Drawings").arg(drawings->recordCount()));
    // The positions analysis runs on the newly filled drawings.
    seposCheckListChange();
}

void TassistantfilterForm::seposCheckListChange()
{
    g_vAnalysePositions.clear();
    for (int i = 0; i < seposCheckList->count(); ++i) {
        const QListWidgetItem *item = seposCheckList->item(i);
        if (item->checkState() == Qt::Checked)
            g_vAnalysePositions.push_back(item->text().toInt());
    }
    AnalyseFilterTag(this);
}

// Reads column 1 of tmpDrawings, the numbers text, trimmed, so fromComboBoxChange must have filled
// it. tmp is emptied first, so when the analysis is not done the grid shows nothing.
void AnalyseFilterTag(TassistantfilterForm *form)
{
    reopenEmpty(DataMod->tmpQuery, QStringLiteral("tmp"));
    const DataQuery *rows = DataMod->tmpDrawings;
    QStringList drawings;
    drawings.reserve(rows->recordCount());
    for (int row = 0; row < rows->recordCount(); ++row)
        drawings.append(rows->value(row, 1).toString().trimmed());

    // However the analysis ends, the columns keep their widths.
    const auto layout = qScopeGuard([form] {
        // The value column takes the display name whole.
        form->DBGridEhFBase->resizeColumnToContents(0);
        form->DBGridEhFBase->setColumnWidth(2, 90);
        form->DBGridEhdrawings->setColumnWidth(1, 120);
    });
    if (const std::optional<QString> caption = analysisCaption(form->ConditionTag))
        form->setWindowTitle(*caption);
    const FilterAnalysis analysis
        = analyseFilter(form->ConditionTag, drawings, g_vAnalysePositions, form->lottery().positions,
                        form->lottery().maxNumber, form->conditionEntry);
    if (analysis.analysed)
        ShowValueDistribution(form->Chart, form->DBGridEhFBase, analysis.values, analysis.displayName,
                              analysis.qualifier);
}

void TassistantfilterForm::BtnLeftClick()
{
    // Both charts turn pages together, so the hidden one keeps in step with the one shown.
    Chart->previousPage();
    Chart2->previousPage();
}

void TassistantfilterForm::BtnRightClick()
{
    Chart->nextPage();
    Chart2->nextPage();
}

ChartWidget *TassistantfilterForm::visibleChart() const
{
    // Chart is hidden only after chartColumn, whose line chart is Chart2.
    return Chart->isHidden() ? Chart2 : Chart;
}

void TassistantfilterForm::BtnSaveClick()
{
    // A cancelled dialog saves nothing, and so does answering No to replacing the file.
    if (!SavePictureDialog.execute())
        return;
    QString fileName = SavePictureDialog.fileName();
    // Only the exact extension counts: "x.bmp" becomes "x.bmp.Bmp".
    if (!fileName.endsWith(BitmapExtension, Qt::CaseSensitive))
        fileName += BitmapExtension;
    if (QFileInfo::exists(fileName)
        && MessageBox::show(this, ReplaceQuestion, ReplaceCaption, MessageBox::YesNo | MessageBox::IconExclamation)
            != MessageBox::IdYes)
        return;
    QString error;
    // A bitmap that cannot be written raises an Exception carrying the chart's error text.
    if (!visibleChart()->saveBitmap(fileName, &error))
        throw Exception(QStringLiteral("Cannot create ") + fileName + QStringLiteral(": ") + error);
}

QRect TassistantfilterForm::chartPageArea(int width, int height)
{
    // The chart gets the middle three fifths across and the band from one third to four fifths
    // down: a 1000 by 1500 page gives corners (200, 500) and (799, 1199), 600 by 700 units.
    return QRect(QPoint(width / 5, height / 3), QPoint(width - width / 5 - 1, height - height / 5 - 1));
}

void TassistantfilterForm::drawChartPage(QPainter &painter) const
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    painter.setFont(font);
    const QPaintDevice *device = painter.device();
    visibleChart()->render(&painter, QRectF(chartPageArea(device->width(), device->height())));
}

void TassistantfilterForm::BtnPrintClick()
{
    // The guard restores the cursor on every way out, the throws below included.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QPrinter *printer = CurrentPrinter::get();
    if (!printer)
        throw Exception(NoPrinter);
    QPainter painter;
    if (!painter.begin(printer))
        throw Exception(QStringLiteral("The printer ") + printer->printerName() + QStringLiteral(" cannot print."));
    // A failure in drawing or in ending the page runs the handler below and is rethrown unchanged.
    try {
        drawChartPage(painter);
        if (!painter.end())
            throw Exception(QStringLiteral("The page could not be printed."));
    } catch (...) {
        // Nothing half-drawn reaches the paper.
        printer->abort();
        if (painter.isActive())
            painter.end();
        throw;
    }
}

void TassistantfilterForm::BtnCancelClick()
{
    close();
}

void TassistantfilterForm::BtnHelpClick()
{
    // A missing manual shows nothing.
    const QString manual = m_lottery.programFolder + QStringLiteral("Manual.html");
    // programFolder must end with a separator, since the file name is appended to it directly.
    if (QFileInfo::exists(manual))
        Shell::openFile(QFileInfo(manual).absoluteFilePath(), this);
}

void chartColumn(TassistantfilterForm *form, const DataQuery *rows, int column, const QString &columnTitle,
                 const QString &pageName)
{
    // From here the dialog shows one page column only: the drawings grid, the range panel and
    // Chart are hidden, and From and To no longer refill anything.
    form->RzPanel1->hide();
    form->removeRangeHandlers();
    form->DBGridEhdrawings->hide();
    form->Chart->hide();
    form->Chart2->show();
    form->RzPanel3->setFixedWidth(ChartTablePanelWidth);
    // The table takes the whole panel that the drawings shared with it.
    form->DBGridEhFBase->setMinimumHeight(0);
    form->DBGridEhFBase->setMaximumHeight(QWIDGETSIZE_MAX);

    QStringList labels;
    QStringList cells;
    labels.reserve(rows->recordCount());
    cells.reserve(rows->recordCount());
    // Column 0 supplies each row's label and column its cell; both are read as texts.
    for (int row = 0; row < rows->recordCount(); ++row) {
        labels.append(rows->value(row, 0).toString());
        cells.append(rows->value(row, column).toString());
    }
    const ColumnDistribution distribution = columnDistribution(labels, cells);

    ChartWidget *chart = form->Chart2;
    chart->clearSeries();
    for (const ColumnPoint &point : distribution.points)
        chart->addPoint(point.x, point.y, point.label, ChartWidget::Red);
    // tmp is emptied and refilled with the frequency rows; with no non-empty cell it stays empty.
    reopenEmpty(DataMod->tmpQuery, QStringLiteral("tmp"));
    chart->setTitleLines({pageName + QStringLiteral(" (") + columnTitle + u')'});
    QList<QVariantList> table;
    table.reserve(qsizetype(distribution.rows.size()));
    for (const DistributionRow &row : distribution.rows)
        table.append({row.value, row.count, row.share});
    DataMod->tmpQuery->appendRows(table);
    DataMod->tmpQuery->first();
    // A page's cells can be long (the number lists of the Odd-Even page).
    form->DBGridEhFBase->resizeColumnToContents(0);
    form->setWindowTitle(QStringLiteral("Chart - ") + pageName);
}
