/*
 * The statistics window shows fifteen pages, each with a grid, and every grid shows the one query
 * DataMod->tmpStatistic through StatSource. Any change to the From or To drawing, the ticked
 * positions, the range box, the divisor box or the tab calls RefreshPage. RefreshPage empties the
 * current page's table, reads the drawings file, computes that page's figures, writes them to the
 * table and opens the query on the rows just written. adjustGrid then titles, hides, sizes and
 * colours the current grid's columns. The toolbar zooms, restyles, prints and saves the grids, and
 * a double click charts a column in TassistantfilterForm through chartColumn. Every handler runs
 * inside runCommand.
 */
#include "U_StatisticForm.h"

#include "Command.h"
#include "Convert.h"
#include "DataQuery.h"
#include "Exception.h"
#include "FrozenColumnsView.h"
#include "ReadableText.h"
#include "ScopedForm.h"
#include "Shell.h"
#include "U_AssistantFilter.h"
#include "U_DataMod.h"
#include "U_DrawingsFile.h"
#include "U_ExportGrid.h"
#include "U_ProgressForm.h"
#include "U_StatisticCellDelegate.h"
#include "U_StatisticGridRules.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSqlDriver>
#include <QTableView>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

TstatisticForm *statisticForm = nullptr;
// The table name of the page last refreshed, set by RefreshPage from statisticPages() before any
// database work.
QString g_sStatTable;
// The ticked position numbers, rebuilt by RefreshPage from seposCheckList just before inputs()
// copies them.
std::vector<int> g_vStatPositions;

namespace {

// The object names given to one page's tab sheet and grid.
struct PageWidgets
{
    const char *sheet;
    const char *grid;
};

// The tab sheets and grids of the pages, in page order.
constexpr std::array<PageWidgets, StatisticPageCount> PageNames = {{
    {"comanalyzeTabSheet", "comDBGridEh"},
    {"distributingTabSheet", "distributingDBGridEh"},
    {"drawingsTabSheet", "drawingsDBGridEh"},
    {"hotcoldTabSheet", "hotcoldDBGridEh"},
    {"TabSheet5", "oddevenDBGridEh"},
    {"bigsmallTabSheet", "bigsmallDBGridEh"},
    {"TabSheet7", "bejoinedDBGridEh"},
    {"sumtabSheet", "sumDBGridEh"},
    {"apartTabSheet", "apartDBGridEh"},
    {"TabSheet10", "intervalDBGridEh"},
    {"acTabSheet", "acDBGridEh"},
    {"residueTabSheet", "divDBGridEh"},
    {"multipleTabSheet", "multipleDBGridEh"},
    {"TabSheet14", "appearDBGridEh"},
    {"beforeTabSheet", "beforedrawingsDBGridEh"},
}};

// The page with the Range box, whose columns titled "Tmp…" from the third onward are hidden.
constexpr int RangePage = 9;
// The page with the "Divided by" box, which hides the columns its divisor leaves unused.
constexpr int DividedPage = 11;
// The page whose grid freezes no column, gets fixed widths and hides columns 6 to 8.
constexpr int AppearPage = 13;
// The only page whose grid gets no "Double Click Show Chart" tip.
constexpr int DistributingPage = 1;
// The only page whose grid opens no save menu on a right click.
constexpr int DrawingsPage = 2;
// "Default" is entry 0 and the sixteen basic colours follow as entries 1 to 16, so White, the last
// of them, is entry 16.
constexpr int WhiteEntry = 16; // of the colour box
const QString GridFontFamily = QStringLiteral("MS Sans Serif");
// The cell size that each new grid gets and that Undo restores.
constexpr int DefaultGridPoints = StatisticGridFontSize;
// The dynamic property in which a grid keeps the column of its last valid current cell.
constexpr const char *SelectedColumnProperty = "selectedColumn";

using ChartHandler = void (TstatisticForm::*)();
// The double click of each page's grid, in page order; pages 1 and 13 chart nothing.
constexpr std::array<ChartHandler, StatisticPageCount> ChartHandlers = {
    &TstatisticForm::comDBGridEhDblClick,
    nullptr,
    &TstatisticForm::drawingsDBGridEhDblClick,
    &TstatisticForm::hotcoldDBGridEhDblClick,
    &TstatisticForm::oddevenDBGridEhDblClick,
    &TstatisticForm::bigsmallDBGridEhDblClick,
    &TstatisticForm::bejoinedDBGridEhDblClick,
    &TstatisticForm::sumDBGridEhDblClick,
    &TstatisticForm::apartDBGridEhDblClick,
    &TstatisticForm::intervalDBGridEhDblClick,
    &TstatisticForm::acDBGridEhDblClick,
    &TstatisticForm::divDBGridEhDblClick,
    &TstatisticForm::multipleDBGridEhDblClick,
    nullptr,
    &TstatisticForm::beforedrawingsDBGridEhDblClick,
};

} // namespace

// The order counts: setupUi makes the toolbar and page control, StatSource must exist before
// createPages sets it on every grid, and the signals are connected only after the pages exist, so
// building them runs no refresh.
TstatisticForm::TstatisticForm(const Lottery &lottery, QWidget *owner)
    : QDialog(owner)
    , m_lottery(lottery)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Closing deletes the window, after closeEvent has run FormClose.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The rows of a page shown by an earlier window are no page of this one:
    // fifteen new grids would lay them all out before the first refresh.
    DataMod->tmpStatistic->close();
    StatSource = new DataSource(QStringLiteral("DataSource"), DataMod->tmpStatistic, this);
    createToolBar();
    createPages();

    // Both range boxes lead to the same refresh.
    connect(fromComboBox, &QComboBox::currentIndexChanged, this,
            [this] { runCommand([this] { fromComboBoxChange(); }); });
    connect(toComboBox, &QComboBox::currentIndexChanged, this,
            [this] { runCommand([this] { fromComboBoxChange(); }); });
    connect(RzPageControl, &QTabWidget::currentChanged, this,
            [this] { runCommand([this] { RzPageControlChange(); }); });
    connect(seposCheckList, &QListWidget::itemChanged, this,
            [this] { runCommand([this] { seposCheckListChange(); }); });
    // A change of range or divisor refreshes the current page, whichever page owns the box.
    for (QComboBox *box : {IntervalRzComboBox, divRzComboBox})
        connect(box, &QComboBox::currentIndexChanged, this,
                [this] { runCommand([this] { IntervalRzComboBoxChange(); }); });
}

// The menu actions get object names first, because the loop over `saves` finds them again by those
// names.
void TstatisticForm::createToolBar()
{
    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName(QStringLiteral("editPopupMenu"));
    const auto addMenuAction = [this](const char *name, const char *text) {
        QAction *action = editPopupMenu->addAction(QString::fromUtf8(text));
        action->setObjectName(QLatin1String(name));
        return action;
    };
    addMenuAction("SaveGridToHtmlH1", "Save To Html");
    addMenuAction("SaveGridToTxtT1", "Save To Txt");
    addMenuAction("SaveToExcel1", "Save To Excel");

    RzToolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    RzToolbar1->setIconSize(QSize(16, 16));
    const auto addButton = [this](const char *name, const char *text, QStyle::StandardPixmap icon) {
        QAction *action = RzToolbar1->addAction(style()->standardIcon(icon), QString::fromUtf8(text));
        action->setObjectName(QLatin1String(name));
        return action;
    };
    BtnInsertImage = addButton("BtnInsertImage", "Chart", QStyle::SP_FileDialogInfoView);
    BtnPrint = addButton("BtnPrint", "Print", QStyle::SP_FileIcon);
    BtnInsertRecord = addButton("BtnInsertRecord", "Zoom In", QStyle::SP_ArrowUp);
    BtnDeleteRecord = addButton("BtnDeleteRecord", "Zoom Out", QStyle::SP_ArrowDown);
    RzToolbar1->addWidget(new QLabel(QStringLiteral("Background Color:"), RzToolbar1));
    RzColorComboBox1 = new QComboBox(RzToolbar1);
    RzColorComboBox1->setObjectName(QStringLiteral("RzColorComboBox1"));
    RzColorComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    RzColorComboBox1->setMinimumContentsLength(6);
    RzToolbar1->addWidget(RzColorComboBox1);
    BtnUndo = addButton("BtnUndo", "Undo", QStyle::SP_ArrowBack);
    // Save is a tool button rather than an action, so a click on it opens the save menu at once.
    BtnSave = new QToolButton(RzToolbar1);
    BtnSave->setObjectName(QStringLiteral("BtnSave"));
    BtnSave->setText(QStringLiteral("Save"));
    BtnSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    BtnSave->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BtnSave->setPopupMode(QToolButton::InstantPopup);
    BtnSave->setMenu(editPopupMenu);
    RzToolbar1->addWidget(BtnSave);
    BtnHelp = addButton("BtnHelp", "Help", QStyle::SP_DialogHelpButton);
    BtnExit = addButton("BtnExit", "Exit", QStyle::SP_DialogCloseButton);
    connect(BtnExit, &QAction::triggered, this, [this] { runCommand([this] { BtnExitClick(); }); });
    connect(BtnPrint, &QAction::triggered, this, [this] { runCommand([this] { BtnPrintClick(); }); });
    connect(BtnHelp, &QAction::triggered, this, [this] { runCommand([this] { BtnHelpClick(); }); });
    connect(BtnUndo, &QAction::triggered, this, [this] { runCommand([this] { BtnUndoClick(); }); });
    connect(BtnInsertRecord, &QAction::triggered, this, [this] { runCommand([this] { BtnInsertRecordClick(); }); });
    connect(BtnDeleteRecord, &QAction::triggered, this, [this] { runCommand([this] { BtnDeleteRecordClick(); }); });
    const QList<QPair<QString, void (TstatisticForm::*)()>> saves = {
        {QStringLiteral("SaveGridToHtmlH1"), &TstatisticForm::SaveGridToHtmlH1Click},
        {QStringLiteral("SaveGridToTxtT1"), &TstatisticForm::SaveGridToTxtT1Click},
        {QStringLiteral("SaveToExcel1"), &TstatisticForm::SaveToExcel1Click},
    };
    for (const auto &[name, handler] : saves)
        connect(editPopupMenu->findChild<QAction *>(name), &QAction::triggered, this,
                [this, handler = handler] { runCommand([&] { (this->*handler)(); }); });
    connect(BtnInsertImage, &QAction::triggered, this, [this] { runCommand([this] { BtnInsertImageClick(); }); });
    createColourBox();
    connect(stayRzCheckBox, &QCheckBox::clicked, this, [this] { runCommand([this] { stayRzCheckBoxClick(); }); });
    // The font box is set before its signal is connected, so setting it here changes no grid.
    RzFontComboBox1->setCurrentFont(QFont(QStringLiteral("MS Sans Serif")));
    connect(RzFontComboBox1, &QFontComboBox::currentFontChanged, this,
            [this] { runCommand([this] { RzFontComboBox1Change(); }); });
}

// The colour box lists "Default" (white) at 0, the sixteen basic colours at 1 to 16, seven colours
// of the desktop palette at 17 to 23 and "Custom" last, with no colour as its data.
void TstatisticForm::createColourBox()
{
    const QList<QPair<QString, QColor>> basic = {
        {QStringLiteral("Black"), QColor(0, 0, 0)},        {QStringLiteral("Maroon"), QColor(128, 0, 0)},
        {QStringLiteral("Green"), QColor(0, 128, 0)},      {QStringLiteral("Olive"), QColor(128, 128, 0)},
        {QStringLiteral("Navy"), QColor(0, 0, 128)},       {QStringLiteral("Purple"), QColor(128, 0, 128)},
        {QStringLiteral("Teal"), QColor(0, 128, 128)},     {QStringLiteral("Gray"), QColor(128, 128, 128)},
        {QStringLiteral("Silver"), QColor(192, 192, 192)}, {QStringLiteral("Red"), QColor(255, 0, 0)},
        {QStringLiteral("Lime"), QColor(0, 255, 0)},       {QStringLiteral("Yellow"), QColor(255, 255, 0)},
        {QStringLiteral("Blue"), QColor(0, 0, 255)},       {QStringLiteral("Fuchsia"), QColor(255, 0, 255)},
        {QStringLiteral("Aqua"), QColor(0, 255, 255)},     {QStringLiteral("White"), QColor(255, 255, 255)},
    };
    const QPalette system = QApplication::palette();
    const QList<QPair<QString, QColor>> systemColours = {
        {QStringLiteral("Window"), system.color(QPalette::Window)},
        {QStringLiteral("Window Text"), system.color(QPalette::WindowText)},
        {QStringLiteral("Base"), system.color(QPalette::Base)},
        {QStringLiteral("Alternate Base"), system.color(QPalette::AlternateBase)},
        {QStringLiteral("Button"), system.color(QPalette::Button)},
        {QStringLiteral("Highlight"), system.color(QPalette::Highlight)},
        {QStringLiteral("Tool Tip"), system.color(QPalette::ToolTipBase)},
    };
    // Filling the box and choosing its entry run no handler.
    const QSignalBlocker blocker(RzColorComboBox1);
    RzColorComboBox1->addItem(QStringLiteral("Default"), QColor(Qt::white));
    for (const auto &[name, colour] : basic + systemColours) {
        QPixmap swatch(12, 12);
        swatch.fill(colour);
        RzColorComboBox1->addItem(QIcon(swatch), name, colour);
    }
    // With no data, "Custom" yields an invalid QColor, which RzColorComboBox1Change takes as the
    // signal to ask the user.
    RzColorComboBox1->addItem(QStringLiteral("Custom"));
    // White matches the white base that createPages gives every grid.
    RzColorComboBox1->setCurrentIndex(WhiteEntry);
    // `activated` fires only on a choice by the user, and also when the same entry is chosen
    // again, so "Custom" can be picked again and again.
    connect(RzColorComboBox1, &QComboBox::activated, this,
            [this] { runCommand([this] { RzColorComboBox1Change(); }); });
}

// Builds one tab per page in page order, a combo box row on the range and divided pages, and a
// FrozenColumnsView that shares StatSource, then wires the double clicks and fills the named grid
// members.
void TstatisticForm::createPages()
{
    const auto &pages = statisticPages();
    for (int page = 0; page < StatisticPageCount; ++page) {
        auto *sheet = new QWidget(RzPageControl);
        sheet->setObjectName(QLatin1String(PageNames[std::size_t(page)].sheet));
        auto *layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(2, 2, 2, 2);
        if (page == RangePage || page == DividedPage) {
            auto *row = new QHBoxLayout;
            auto *box = new QComboBox(sheet);
            if (page == RangePage) {
                box->setObjectName(QStringLiteral("IntervalRzComboBox"));
                // inputs() reads the range as this text, 2 to 4.
                box->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
                IntervalRzComboBox = box;
            } else {
                box->setObjectName(QStringLiteral("divRzComboBox"));
                // The divisors 3 to 10, so a divisor's index is divisor - 3 (3 is index 0, 10 is
                // index 7), which setDivisor relies on.
                for (int d = 3; d <= 10; ++d)
                    box->addItem(QString::number(d));
                divRzComboBox = box;
            }
            row->addWidget(
                new QLabel(page == RangePage ? QStringLiteral("Range:") : QStringLiteral("Divided by:"), sheet));
            row->addWidget(box);
            row->addStretch();
            layout->addLayout(row);
        }
        auto *grid = new FrozenColumnsView(sheet);
        // The Hot-Cold and Same-time grids scroll whole.
        grid->setFrozenColumnCount(page == 3 || page == AppearPage ? 0 : 2);
        // Pages 2 and 13 colour nothing; their delegate only measures.
        grid->setItemDelegate(new StatisticCellDelegate(page, m_lottery.positions, grid));
        grid->setObjectName(QLatin1String(PageNames[std::size_t(page)].grid));
        // Every grid shares the one model, so a refresh changes the rows of all of them, while
        // adjustGrid sets the columns of the current grid only.
        grid->setModel(StatSource);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, QColor(0, 0, 128));
        grid->setPalette(palette);
        grid->setFont(QFont(GridFontFamily));
        // Records the size in the grid's "points" property, which zoom reads back.
        setGridPoints(grid, DefaultGridPoints);
        if (page != DistributingPage)
            grid->setToolTip(QStringLiteral("Double Click Show Chart"));
        if (page != DrawingsPage) {
            grid->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(grid, &QWidget::customContextMenuRequested, this,
                    [this, grid](const QPoint &at) { editPopupMenu->popup(grid->viewport()->mapToGlobal(at)); });
        }
        // The selected column outlives the rows: a refilled page keeps it.
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid, [grid](const QModelIndex &current) {
            if (current.isValid())
                grid->setProperty(SelectedColumnProperty, current.column());
        });
        layout->addWidget(grid);
        grids[std::size_t(page)] = grid;
        // A hidden tab that is current is still painted at the strip's start:
        // without a caption nothing of it shows.
        const StatisticPage &shown = pages[std::size_t(page)];
        // A hidden tab gets no caption.
        const int index = RzPageControl->addTab(sheet, shown.tabShown ? shown.caption : QString());
        RzPageControl->setTabVisible(index, shown.tabShown);
    }
    RzPageControl->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RzPageControl, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { editPopupMenu->popup(RzPageControl->mapToGlobal(at)); });
    // The current page's caption in navy, where the desktop's tabs let it be read.
    if (isReadableOn(QColor(0, 0, 128), RzPageControl->tabBar()->palette().color(QPalette::Window)))
        RzPageControl->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab:selected { color: navy; }"));
    // The tab signal is not connected yet, so this shows page 0 without a refresh.
    RzPageControl->setCurrentIndex(0);

    // A double click on a cell charts its column, as the page allows.
    for (int page = 0; page < StatisticPageCount; ++page) {
        // Pages whose handler is null, 1 and 13, get no double click connection.
        if (const ChartHandler handler = ChartHandlers[std::size_t(page)])
            connect(grids[std::size_t(page)], &QAbstractItemView::doubleClicked, this,
                    [this, handler] { runCommand([&] { (this->*handler)(); }); });
    }

    // The named members point into `grids`, in the same page order.
    comDBGridEh = grids[0];
    distributingDBGridEh = grids[1];
    drawingsDBGridEh = grids[2];
    hotcoldDBGridEh = grids[3];
    oddevenDBGridEh = grids[4];
    bigsmallDBGridEh = grids[5];
    bejoinedDBGridEh = grids[6];
    sumDBGridEh = grids[7];
    apartDBGridEh = grids[8];
    intervalDBGridEh = grids[9];
    acDBGridEh = grids[10];
    divDBGridEh = grids[11];
    multipleDBGridEh = grids[12];
    appearDBGridEh = grids[13];
    beforedrawingsDBGridEh = grids[14];
}

// Only the first show that the program makes fills the boxes, since an empty From box marks a
// window not yet filled. A drawings file without labels leaves it empty, so each later show tries
// again, while shows by the system, or by stayRzCheckBoxClick once the box is filled, do not.
void TstatisticForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous() && fromComboBox->count() == 0)
        runCommand([this] { FormShow(); });
}

// Lists positions 1 to positions + bonusCount with only the first `positions` ticked: with 4
// positions and 1 bonus, items 1 to 5 are listed and 1 to 4 ticked.
void TstatisticForm::FormShow()
{
    {
        // Filling the boxes runs no handler: the refresh runs once, at the end.
        const QSignalBlocker positions(seposCheckList);
        const QSignalBlocker from(fromComboBox);
        const QSignalBlocker to(toComboBox);
        seposCheckList->clear();
        for (int p = 1; p <= m_lottery.positions + m_lottery.bonusCount; ++p) {
            auto *item = new QListWidgetItem(QString::number(p), seposCheckList);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(p <= m_lottery.positions ? Qt::Checked : Qt::Unchecked);
        }
        fromComboBox->clear();
        toComboBox->clear();
        const DrawingsFile drawings = DrawingsFile::read(m_lottery.drawingsFile, m_lottery.maxNumber);
        // An unreadable file goes to requireRead before any label is taken from it.
        if (drawings.status() == DrawingsFile::Status::Unreadable)
            drawings.requireRead();
        const QStringList labels = drawings.labels();
        fromComboBox->addItems(labels);
        toComboBox->addItems(labels);
        // With fewer than 20 drawings From names none.
        fromComboBox->setCurrentIndex(int(labels.size()) >= 20 ? int(labels.size()) - 20 : -1);
        toComboBox->setCurrentIndex(int(labels.size()) - 1);
    }
    // The single refresh, after the blockers are released.
    fromComboBoxChange();
}

// Collects what the calculators take. The interval and divisor come from the text of their boxes,
// and the positions from g_vStatPositions, so that list must be rebuilt first.
StatisticInputs TstatisticForm::inputs() const
{
    StatisticInputs inputs;
    inputs.positions = g_vStatPositions;
    inputs.positionCount = m_lottery.positions;
    inputs.bonusCount = m_lottery.bonusCount;
    inputs.maxNumber = m_lottery.maxNumber;
    inputs.interval = IntervalRzComboBox->currentText().toInt();
    inputs.divisor = divRzComboBox->currentText().toInt();
    return inputs;
}

// Recomputes the current page only, in this order: empty its table, read the drawings in the
// From–To range, rebuild the ticked positions, compute, write with a progress bar, then show the
// rows written and fit the grid. With no current page it does nothing.
void TstatisticForm::RefreshPage()
{
    const int page = RzPageControl->currentIndex();
    if (page < 0 || page >= StatisticPageCount)
        return;
    g_sStatTable = statisticPages()[std::size_t(page)].table;
    DataQuery *query = DataMod->tmpStatistic;
    // The table name is quoted by the driver before it goes into SQL text.
    const QString table
        = query->connection()->database().driver()->escapeIdentifier(g_sStatTable, QSqlDriver::TableName);
    // On failure, the query is reopened on whatever the table then holds.
    const auto reopen = [query, table] {
        query->close();
        query->setSql(QStringLiteral("select * from ") + table);
        query->open();
    };
    StatisticTable figures;
    QStringList fields;
    // Stays 0 unless writing the drawings alone after a failed calculation succeeds.
    std::size_t rowsKept = 0; // the drawings a failed refresh leaves on the page
    try {
        // The table is emptied before anything is computed, so a failure never shows the figures
        // of an earlier refresh.
        prepareStatisticTable(*query->connection(), g_sStatTable);
        query->close();
        query->setSql(QStringLiteral("delete from ") + table);
        query->execSql();

        const DrawingsFile drawings = DrawingsFile::read(m_lottery.drawingsFile, m_lottery.maxNumber);
        if (drawings.status() == DrawingsFile::Status::Unreadable)
            drawings.requireRead();
        const StatisticRows rows
            = drawingsInRange(drawings.lines(), fromComboBox->currentText(), toComboBox->currentText());
        // Set to the full count here and corrected in the outer catch if the refresh fails.
        totalLabel->setText(QStringLiteral("Total: %1 Drawings").arg(rows.size()));

        // Rebuilt before inputs() is called in the calculation below.
        g_vStatPositions.clear();
        for (int i = 0; i < seposCheckList->count(); ++i) {
            if (seposCheckList->item(i)->checkState() == Qt::Checked)
                g_vStatPositions.push_back(seposCheckList->item(i)->text().toInt());
        }
        // A failed calculation writes the drawings alone and then rethrows the first error; a
        // failure of that write is dropped and leaves rowsKept at 0.
        try {
            figures = statisticCalculator(page)(rows, inputs());
        } catch (...) {
            // Figures that cannot be made leave the page its drawings, without
            // values; the failure is what the user is told of.
            try {
                writeStatisticTable(*query->connection(), g_sStatTable, drawingsOnly(rows, {}));
                rowsKept = rows.size();
            } catch (...) { }
            throw;
        }
        // The bar runs over the rows written.
        const ScopedForm<TprogresForm> progress(progresForm, this);
        progress->ProgressBar->setRange(0, int(figures.rows.size()));
        progress->show();
        progress->paintNow();
        // Returns the names of the columns written, which openWith gives to the query.
        fields = writeStatisticTable(*query->connection(), g_sStatTable, figures, [&progress] { progress->step(); });
    } catch (...) {
        // The grids show what the table then holds.
        totalLabel->setText(QStringLiteral("Total: %1 Drawings").arg(rowsKept));
        reopen();
        throw;
    }
    // The query shows the rows just written, not read back: reading them
    // back cost as much as writing them.
    query->setSql(QStringLiteral("select * from ") + table);
    // figures.rows is moved away here, and adjustGrid afterwards reads only the titles, hidden
    // columns, widths and colours of `figures`.
    query->openWith(fields, std::make_shared<WrittenStatisticRows>(std::move(figures.rows)));
    query->first();
    // The reopened query's columns come with the grids' own title size.
    for (QTableView *grid : grids)
        setTitlePoints(grid, StatisticGridFontSize);
    adjustGrid(page, figures);
}

// Applies a page's figures to its grid: display titles, hidden columns, fixed widths and column
// colours, plus the page's own rules for the range, divided and appear pages.
void TstatisticForm::adjustGrid(int page, const StatisticTable &figures)
{
    QTableView *grid = grids[std::size_t(page)];
    const QAbstractItemModel *model = grid->model();
    // Titles are the table's column names unless this page's figures name them.
    StatSource->clearDisplayLabels();
    const QStringList &fields = DataMod->tmpStatistic->fieldNames();
    for (auto it = figures.titles.begin(); it != figures.titles.end(); ++it) {
        if (it.key() >= 0 && it.key() < fields.size())
            StatSource->setDisplayLabel(fields[it.key()], it.value());
    }
    // The columns the page hides and sizes itself.
    const int columns = model->columnCount();
    QSet<int> hidden = figures.hidden;
    QMap<int, int> widths = figures.widths;
    if (page == RangePage) {
        for (int column = 2; column < columns; ++column) {
            // Read after the new display labels are set, so a "Tmp" title given by the figures
            // also hides its column.
            if (model->headerData(column, Qt::Horizontal).toString().startsWith(QLatin1String("Tmp")))
                hidden.insert(column);
        }
    } else if (page == DividedPage) {
        const int divisor = divRzComboBox->currentText().toInt();
        // With divisor 5, columns 8 to 12 are hidden; with divisor 10 the loop starts at 13 and
        // hides nothing.
        for (int column = divisor + 3; column <= 12 && column < columns; ++column)
            hidden.insert(column);
    } else if (page == AppearPage) {
        widths.insert(1, 300);
        for (int column = 2; column <= 5; ++column)
            widths.insert(column, 200);
        for (int column = 6; column <= 8; ++column)
            hidden.insert(column);
    }
    // A reopened query rebuilds the columns: nothing of an earlier page
    // stays. Sizing a column reads its cells, so only a column shown at the
    // width of its contents is sized.
    for (int column = 0; column < columns; ++column) {
        const bool hide = hidden.contains(column);
        grid->setColumnHidden(column, hide);
        // Only visible columns without a fixed width are measured, since measuring reads every
        // cell.
        if (!hide && !widths.contains(column))
            grid->resizeColumnToContents(column);
    }
    for (auto it = widths.begin(); it != widths.end(); ++it)
        grid->setColumnWidth(it.key(), it.value());
    // The delegate takes these column colours, and a colour chosen by a cell's value still wins
    // over them.
    if (auto *cells = qobject_cast<StatisticCellDelegate *>(grid->itemDelegate()))
        cells->setColumnColors(figures.colors);
}

// This and the three handlers below refresh only the current page.
void TstatisticForm::fromComboBoxChange()
{
    RefreshPage();
}

void TstatisticForm::RzPageControlChange()
{
    RefreshPage();
}

void TstatisticForm::IntervalRzComboBoxChange()
{
    RefreshPage();
}

void TstatisticForm::seposCheckListChange()
{
    RefreshPage();
}

// Selects divisor - 3 (5 gives index 2) without the change signal, so no refresh runs and the
// caller has to start one.
void TstatisticForm::setDivisor(int divisor)
{
    const QSignalBlocker blocker(divRzComboBox);
    divRzComboBox->setCurrentIndex(divisor - 3);
}

// close() leads to closeEvent and FormClose, and WA_DeleteOnClose then deletes the window.
void TstatisticForm::BtnExitClick()
{
    close();
}

void TstatisticForm::closeEvent(QCloseEvent *event)
{
    // FormClose runs before the base class handles the close.
    runCommand([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void TstatisticForm::FormClose()
{
    // The window frees itself; whoever keeps it learns so from its destruction.
    // The page's rows in memory go with it; its table keeps them.
    DataMod->tmpStatistic->close();
}

QString TstatisticForm::pageCaption() const
{
    const int page = RzPageControl->currentIndex();
    // Empty when no page is current.
    return page >= 0 && page < StatisticPageCount ? statisticPages()[std::size_t(page)].caption : QString();
}

GridPrintTexts TstatisticForm::printTexts() const
{
    GridPrintTexts texts;
    texts.headerCentre = m_lottery.programName + QStringLiteral(" - Lottery Software");
    texts.title = m_lottery.name + QStringLiteral(": ") + pageCaption() + QStringLiteral(" Analysis Report");
    const QLocale locale;
    // The right footer is the current time in the locale's long form, a space, then the short
    // date.
    texts.footerRight = longTimeText(QTime::currentTime(), locale) + u' '
        + locale.toString(QDate::currentDate(), QLocale::ShortFormat);
    texts.footerLeft = m_lottery.websiteUrl;
    return texts;
}

void TstatisticForm::BtnPrintClick()
{
    // Previews the current page's grid with the report texts of printTexts.
    PreviewGrid(grids[std::size_t(RzPageControl->currentIndex())], printTexts(), this);
}

void TstatisticForm::BtnHelpClick()
{
    // A missing manual shows nothing.
    const QString manual = m_lottery.programFolder + QStringLiteral("Manual.html");
    // programFolder is joined with no separator, so it has to end in one for the manual to be
    // found.
    if (QFileInfo::exists(manual))
        Shell::openFile(QFileInfo(manual).absoluteFilePath(), this);
}

// The grid with keyboard focus, or the last page's grid when none has it.
QTableView *TstatisticForm::gridToSave() const
{
    for (QTableView *grid : grids) {
        if (grid->hasFocus())
            return grid;
    }
    return beforedrawingsDBGridEh;
}

void TstatisticForm::SaveGridToHtmlH1Click()
{
    ExportGridToFile(gridToSave(), true, 3);
}

void TstatisticForm::SaveGridToTxtT1Click()
{
    ExportGridToFile(gridToSave(), true, 1);
}

void TstatisticForm::SaveToExcel1Click()
{
    ExportGridToFile(gridToSave(), true, 2);
}

void TstatisticForm::stayRzCheckBoxClick()
{
    // Setting a window flag hides the window, so show() brings it back; the From box is filled by
    // then, so showEvent does not refill it.
    setWindowFlag(Qt::WindowStaysOnTopHint, stayRzCheckBox->isChecked());
    show();
}

// Only the base colour changes, in every grid.
void TstatisticForm::setGridBackground(const QColor &colour)
{
    for (QTableView *grid : grids) {
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Base, colour);
        grid->setPalette(palette);
    }
}

// Cells and titles both take the family and keep their sizes.
void TstatisticForm::setGridFontFamily(const QString &family)
{
    for (QTableView *grid : grids) {
        QFont font = grid->font();
        font.setFamily(family);
        grid->setFont(font);
        QFont title = grid->horizontalHeader()->font();
        title.setFamily(family);
        grid->horizontalHeader()->setFont(title);
    }
}

void TstatisticForm::RzColorComboBox1Change()
{
    // "Custom" carries no colour, so the dialog opens at grid 0's current background, and a cancel
    // changes nothing.
    QColor colour = RzColorComboBox1->currentData().value<QColor>();
    if (!colour.isValid()) {
        // "Custom": the user picks one.
        colour = QColorDialog::getColor(grids[0]->palette().color(QPalette::Base), this);
        if (!colour.isValid())
            return;
    }
    // Reapplies the font box's family to the cells, leaving the titles as they are, before setting
    // the background.
    for (QTableView *grid : grids) {
        QFont font = grid->font();
        font.setFamily(RzFontComboBox1->currentFont().family());
        grid->setFont(font);
    }
    setGridBackground(colour);
}

void TstatisticForm::RzFontComboBox1Change()
{
    setGridFontFamily(RzFontComboBox1->currentFont().family());
}

// Restores the size, family and white background of every grid, then sets both boxes with their
// signals blocked so no handler undoes the reset.
void TstatisticForm::BtnUndoClick()
{
    for (QTableView *grid : grids)
        setGridPoints(grid, DefaultGridPoints);
    setGridFontFamily(GridFontFamily);
    setGridBackground(Qt::white);
    const QSignalBlocker font(RzFontComboBox1);
    const QSignalBlocker colour(RzColorComboBox1);
    RzFontComboBox1->setCurrentFont(QFont(GridFontFamily));
    RzColorComboBox1->setCurrentIndex(WhiteEntry);
}

// Reads the property set by setGridPoints; 0 if it was never set.
int TstatisticForm::gridPoints(const QTableView *grid)
{
    return grid->property("points").toInt();
}

int TstatisticForm::titlePoints(const QTableView *grid)
{
    return grid->horizontalHeader()->property("points").toInt();
}

void TstatisticForm::setGridPoints(QTableView *grid, int points)
{
    // The grid keeps its size whole; Qt takes no size below 1 point.
    grid->setProperty("points", points);
    grid->setFont(statisticPaintFont(grid->font(), points));
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid->font()).height() + 4);
    setTitlePoints(grid, points);
}

void TstatisticForm::setTitlePoints(QTableView *grid, int points)
{
    QHeaderView *titles = grid->horizontalHeader();
    titles->setProperty("points", points);
    titles->setFont(statisticPaintFont(titles->font(), points));
}

// Grids already above StatisticZoomLimit are skipped entirely. For the others, the cells take the
// zoomed size and the titles step from their own size, which a refresh may have reset, so the two
// can differ.
void TstatisticForm::zoom(StatisticZoom direction)
{
    for (QTableView *grid : grids) {
        const int points = gridPoints(grid);
        if (points > StatisticZoomLimit)
            continue;
        const int title = titlePoints(grid);
        setGridPoints(grid, statisticZoomedGridSize(direction, points));
        // The titles take the step whatever their size.
        setTitlePoints(grid, statisticZoomStep(direction, title));
        grid->resizeColumnsToContents();
    }
}

void TstatisticForm::BtnInsertRecordClick()
{
    zoom(StatisticZoom::In);
}

void TstatisticForm::BtnDeleteRecordClick()
{
    zoom(StatisticZoom::Out);
}

// The current cell's column, else the one kept in the property; 0 if neither exists.
int TstatisticForm::selectedColumn(const QTableView *grid)
{
    const QModelIndex current = grid->currentIndex();
    return current.isValid() ? current.column() : grid->property(SelectedColumnProperty).toInt();
}

// Keeps the column and moves the current cell to it, in the current row or row 0, unless the grid
// has no rows or no such column.
void TstatisticForm::selectColumn(QTableView *grid, int column)
{
    grid->setProperty(SelectedColumnProperty, column);
    const QAbstractItemModel *model = grid->model();
    if (model->rowCount() > 0 && column < model->columnCount())
        grid->setCurrentIndex(model->index(std::max(grid->currentIndex().row(), 0), column));
}

// Columns before firstColumn are not charted; a double click there does nothing.
void TstatisticForm::chartFromColumn(QTableView *grid, const QString &pageName, int firstColumn)
{
    if (selectedColumn(grid) >= firstColumn)
        ShowColumnChart(grid, pageName);
}

// Builds the chart window's lottery from this window's, lets chartColumn fill it from the shared
// query, and shows it modally.
void TstatisticForm::ShowColumnChart(QTableView *grid, const QString &pageName)
{
    const int column = selectedColumn(grid);
    DataQuery *rows = DataMod->tmpStatistic;
    {
        TassistantfilterForm::Lottery lottery;
        lottery.drawingsFile = m_lottery.drawingsFile;
        lottery.positions = m_lottery.positions;
        lottery.maxNumber = m_lottery.maxNumber;
        lottery.programFolder = m_lottery.programFolder;
        const ScopedForm<TassistantfilterForm> chart(assistantfilterForm, lottery, this);
        chartColumn(chart.get(), rows, column, grid->model()->headerData(column, Qt::Horizontal).toString(), pageName);
        chart->exec();
    }
    // chartColumn reads through the rows, so the query goes back to its first row after the
    // chart's block ends.
    rows->first();
}

void TstatisticForm::comDBGridEhDblClick()
{
    chartFromColumn(comDBGridEh, QStringLiteral("Comprehensive Analyze"), 2);
}

void TstatisticForm::drawingsDBGridEhDblClick()
{
    chartFromColumn(drawingsDBGridEh, QStringLiteral("Drawings Number"), 2);
}

void TstatisticForm::hotcoldDBGridEhDblClick()
{
    // The Hot-Cold page charts only from column 5 on; every other page starts at column 2.
    chartFromColumn(hotcoldDBGridEh, QStringLiteral("Hot-Cold Analyze"), 5);
}

void TstatisticForm::oddevenDBGridEhDblClick()
{
    chartFromColumn(oddevenDBGridEh, QStringLiteral("Odd-Even Analyze"), 2);
}

void TstatisticForm::bigsmallDBGridEhDblClick()
{
    chartFromColumn(bigsmallDBGridEh, QStringLiteral("Big-Small Analyze"), 2);
}

void TstatisticForm::bejoinedDBGridEhDblClick()
{
    chartFromColumn(bejoinedDBGridEh, QStringLiteral("Be Joined Analyze"), 2);
}

void TstatisticForm::sumDBGridEhDblClick()
{
    chartFromColumn(sumDBGridEh, QStringLiteral("Sum Analyze"), 2);
}

void TstatisticForm::apartDBGridEhDblClick()
{
    chartFromColumn(apartDBGridEh, QStringLiteral("Apart Analyze"), 2);
}

void TstatisticForm::intervalDBGridEhDblClick()
{
    chartFromColumn(intervalDBGridEh, QStringLiteral("Interval Analyze"), 2);
}

void TstatisticForm::acDBGridEhDblClick()
{
    chartFromColumn(acDBGridEh, QStringLiteral("AC Analyze"), 2);
}

void TstatisticForm::divDBGridEhDblClick()
{
    chartFromColumn(divDBGridEh, QStringLiteral("Residue Analyze"), 2);
}

void TstatisticForm::multipleDBGridEhDblClick()
{
    chartFromColumn(multipleDBGridEh, QStringLiteral("Multiple Analyze"), 2);
}

void TstatisticForm::beforedrawingsDBGridEhDblClick()
{
    chartFromColumn(beforedrawingsDBGridEh, QStringLiteral("Drawings Analyze"), 2);
}

// The Chart button runs the same handler as a double click on the current page, so it does nothing
// on pages 1 and 13 or without a current page.
void TstatisticForm::BtnInsertImageClick()
{
    const int page = RzPageControl->currentIndex();
    if (page < 0 || page >= StatisticPageCount)
        return;
    if (const ChartHandler handler = ChartHandlers[std::size_t(page)])
        (this->*handler)();
}
