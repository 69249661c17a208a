// The filter grids of the main window ("Setup 2"): base filters on one page,
// advanced filters on the other, both over the data module's QueFilters. A
// filter is ticked in the grid; its condition changes only through the
// condition editor's button. Every change is written to the row at once.
// Also the default conditions of the base filters from the last drawings.

#include "Command.h"
#include "Convert.h"
#include "MessageBox.h"
#include "ScopedForm.h"
#include "U_Adv3Form.h"
#include "U_AssistantRequest.h"
#include "U_BaseFilters.h"
#include "U_ConditionText.h"
#include "U_DataMod.h"
#include "U_DefaultConditions.h"
#include "U_Globals.h"
#include "U_Main.h"
#include "U_ProgressForm.h"
#include "U_adv1filtersForm.h"
#include "U_adv2Form.h"
#include "WinColor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QThread>

namespace {

const QString BaseFilters = QStringLiteral("Select * from Filters where Condition_Type = '1'");
const QString AdvancedFilters
    = QStringLiteral("Select * from Filters where Condition_Type = '2' or Condition_Type = '3'");

// A cleared condition is the empty text, never NULL: filter sets and projects copy the rows.
const QString EmptyText = QStringLiteral("");

// The focused cell of a filter grid is painted sky blue.
constexpr int FocusedCellColor = 15780518;

int columnOf(const QAbstractItemModel *model, const QString &field)
{
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal, Qt::UserRole).toString() == field)
            return column;
    }
    return -1;
}

// The tag of an advanced row's dialog, compared as the exact texts "22" to
// "39" (a leading zero or blank opens nothing); 0 for any other text.
int advancedDialogTag(const QString &tagText)
{
    for (int tag = 22; tag <= 39; ++tag) {
        if (tagText == QString::number(tag))
            return tag;
    }
    return 0;
}

bool hasConditionDialog(DataQuery *filters, int row)
{
    if (filters->text(row, QStringLiteral("Condition_Type")) == QLatin1String("1"))
        return true;
    return advancedDialogTag(filters->text(row, QStringLiteral("Condition_Tag"))) != 0;
}

// The editor's button shows an ellipsis: three dots.
QIcon ellipsisIcon(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (const int x : {3, 8, 13})
        painter.drawEllipse(QPointF(x, 11), 1.4, 1.4);
    return QIcon(pixmap);
}

} // namespace

void TfrmMaim::bindFilterGrids()
{
    condDBEditEh = new QLineEdit(TabSheet4);
    condDBEditEh->setObjectName(QStringLiteral("condDBEditEh"));
    condDBEditEh->setReadOnly(true);
    condDBEditEh->setToolTip(QStringLiteral("Set Condition"));
    condDBEditEh->setStatusTip(condDBEditEh->toolTip());
    condDBEditEh->hide();
    condEditButton = condDBEditEh->addAction(ellipsisIcon(palette().color(QPalette::ButtonText)),
                                             QLineEdit::TrailingPosition);
    condEditButton->setObjectName(QStringLiteral("condDBEditEhEditButtons0"));
    condEditButton->setText(QStringLiteral("..."));
    condDBEditEh->installEventFilter(this);
    connect(condEditButton, &QAction::triggered, this,
            [this] { runCommand([this] { condDBEditEhEditButtons0Click(); }); });

    for (QTableView *grid : {DBGridEhFBase, DBGridEhAdv1}) {
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Highlight, fromWinColor(FocusedCellColor));
        palette.setColor(QPalette::HighlightedText, Qt::black);
        grid->setPalette(palette);
        grid->setSelectionBehavior(QAbstractItemView::SelectItems);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        connect(grid, &QTableView::clicked, this,
                [this](const QModelIndex &index) { runCommand([&] { DBGridEhFBaseCellClick(index); }); });
        connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &TfrmMaim::placeConditionEditor);
        connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TfrmMaim::placeConditionEditor);
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, &TfrmMaim::placeConditionEditor);
    }

    connect(DBGridEhFBase, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { runCommand([&] { DBGridEhFBaseDblClick(index); }); });

    connect(RzPageControl2, &QTabWidget::currentChanged, this, [this] {
        // The editor stands on the page that was entered last.
        hideConditionEditor();
        condDBEditEh->setParent(RzPageControl2->currentWidget());
        runCommand([this] { RzPageControl2Change(); });
    });

    bindActions({
        {"SelectAllFilters1", &TfrmMaim::SelectAllFilters1Click},
        {"SelectAllFilters2", &TfrmMaim::SelectAllFilters1Click},
        {"UnselectAllFilters1", &TfrmMaim::UnselectAllFilters1Click},
        {"UnselectAllFilters2", &TfrmMaim::UnselectAllFilters1Click},
        {"ClearFiltersValue1", &TfrmMaim::ClearFiltersValue1Click},
        {"ClearFiltersValue2", &TfrmMaim::ClearFiltersValue1Click},
        {"Default1", &TfrmMaim::Default1Click},
        {"BuildDefaultValue1", &TfrmMaim::Default1Click},
    });
}

QTableView *TfrmMaim::visibleFilterGrid() const
{
    return RzPageControl2->currentWidget() == TabSheet5 ? DBGridEhAdv1 : DBGridEhFBase;
}

void TfrmMaim::placeConditionEditor()
{
    QTableView *grid = visibleFilterGrid();
    const QModelIndex current = grid->selectionModel() ? grid->currentIndex() : QModelIndex();
    if (!current.isValid() || current.column() != columnOf(grid->model(), QStringLiteral("Condition"))
        || !grid->selectionModel()->isSelected(current)) {
        hideConditionEditor();
        return;
    }
    const QRect cell = grid->visualRect(current);
    if (!grid->viewport()->rect().intersects(cell)) {
        hideConditionEditor();
        return;
    }
    condEditButton->setEnabled(hasConditionDialog(DataMod->QueFilters, current.row()));
    const QPoint topLeft = grid->viewport()->mapTo(condDBEditEh->parentWidget(), cell.topLeft());
    condDBEditEh->setGeometry(QRect(topLeft, cell.size()));
    condDBEditEh->setText(current.data().toString());
    condDBEditEh->show();
    condDBEditEh->raise();
    // The editor takes the focus from its grid, not from whatever else the user is in.
    if (grid->hasFocus())
        condDBEditEh->setFocus(Qt::OtherFocusReason);
}

void TfrmMaim::hideConditionEditor()
{
    if (condDBEditEh->hasFocus())
        visibleFilterGrid()->setFocus(Qt::OtherFocusReason);
    condDBEditEh->hide();
}

bool TfrmMaim::eventFilter(QObject *watched, QEvent *event)
{
    // The read-only editor claims no shortcut but copying: the window's own
    // (Ctrl+A opens a statistics page) work while it has the focus.
    if (watched == condDBEditEh && event->type() == QEvent::ShortcutOverride
        && !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
        return true;
    // The editor holds the focus over its cell, but moving keys still move
    // through the grid: the text cannot be typed into.
    if (watched == condDBEditEh && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            QTableView *grid = visibleFilterGrid();
            grid->setFocus(Qt::OtherFocusReason);
            QCoreApplication::sendEvent(grid, event);
            return true;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMaim::RzPageControl2Change()
{
    QString sql;
    if (RzPageControl2->currentWidget() == TabSheet4)
        sql = BaseFilters;
    else if (RzPageControl2->currentWidget() == TabSheet5)
        sql = AdvancedFilters;
    else
        return;
    DataMod->QueFilters->close();
    DataMod->QueFilters->setSql(sql);
    DataMod->QueFilters->open();
    for (QTableView *grid : {DBGridEhFBase, DBGridEhAdv1}) {
        if (grid->selectionModel()) {
            connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &TfrmMaim::placeConditionEditor,
                    Qt::UniqueConnection);
            // A mouse press makes the cell current before it selects it.
            connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    &TfrmMaim::placeConditionEditor, Qt::UniqueConnection);
        }
    }
    placeConditionEditor();
}

void TfrmMaim::DBGridEhFBaseColumns1UpdateData(int row, bool checked)
{
    DataQuery *filters = DataMod->QueFilters;
    QString value = checked ? QStringLiteral("1") : QStringLiteral("0");
    // The thousands digit cannot be used in a game of three positions.
    if (filters->text(row, QStringLiteral("Condition_Tag")) == QLatin1String("41") && g_iPositions == 3)
        value = QStringLiteral("0");
    filters->updateRow(row, {{QStringLiteral("Checked"), value}});
    filters->setCurrentRow(row);

    DataQuery *all = DataMod->tmpQuery;
    all->close();
    all->setSql(QStringLiteral("select * from Filters"));
    all->open();
    int count = 0;
    for (int i = 0; i < all->recordCount(); ++i)
        count += all->text(i, QStringLiteral("Checked")) == QLatin1String("1") ? 1 : 0;
    const QString hint = QStringLiteral("Total Selected: %1 Filters").arg(count);
    QTableView *grid = RzPageControl2->currentIndex() == 0 ? DBGridEhFBase : DBGridEhAdv1;
    grid->setToolTip(hint);
    grid->setStatusTip(hint);
}

void TfrmMaim::DBGridEhFBaseCellClick(const QModelIndex &index)
{
    if (index.model()->headerData(index.column(), Qt::Horizontal).toString() != QLatin1String("Filter Name"))
        return;
    const QString hint
        = QStringLiteral("Filter Name: ") + DataMod->QueFilters->text(index.row(), QStringLiteral("Condition_Caption"));
    for (QTableView *grid : {DBGridEhFBase, DBGridEhAdv1}) {
        grid->setToolTip(hint);
        grid->setStatusTip(hint);
    }
}

void TfrmMaim::DBGridEhTicketsColEnter()
{
    for (QTableView *grid : {DBGridEhFBase, DBGridEhAdv1}) {
        const QModelIndex current = grid->currentIndex();
        if (current.isValid() && current.column() == columnOf(grid->model(), QStringLiteral("Condition")))
            grid->setCurrentIndex(
                current.siblingAtColumn(columnOf(grid->model(), QStringLiteral("Condition_Caption"))));
    }
    placeConditionEditor();
}

void TfrmMaim::setAllChecked(bool checked)
{
    const bool base = RzPageControl2->currentWidget() == TabSheet4;
    RzPageControl2Change(); // the rows of the visible page, read anew
    DataQuery *filters = DataMod->QueFilters;
    for (int row = 0; row < filters->recordCount(); ++row) {
        QString value = checked ? QStringLiteral("1") : QStringLiteral("0");
        // Selecting reads every row's tag as an integer, on either page; a
        // tag that is none stops the command at its row.
        if (checked) {
            const int tag = StrToInt(filters->text(row, QStringLiteral("Condition_Tag")));
            if (base && g_iPositions == 3 && tag == 41)
                value = QStringLiteral("0");
        }
        filters->updateRow(row, {{QStringLiteral("Checked"), value}});
    }
    filters->first();
}

void TfrmMaim::SelectAllFilters1Click()
{
    setAllChecked(true);
}

void TfrmMaim::UnselectAllFilters1Click()
{
    setAllChecked(false);
}

void TfrmMaim::ClearFiltersValue1Click()
{
    if (MessageBox::show(this, QStringLiteral("Really clear filters value ?"), QStringLiteral("Clear ?"),
                         MessageBox::YesNo | MessageBox::IconInformation)
        != MessageBox::IdYes)
        return;
    const bool base = RzPageControl2->currentWidget() == TabSheet4;
    RzPageControl2Change(); // the rows of the visible page, read anew
    DataQuery *filters = DataMod->QueFilters;
    for (int row = 0; row < filters->recordCount(); ++row) {
        if (base) {
            filters->updateRow(
                row, {{QStringLiteral("Condition"), EmptyText}, {QStringLiteral("IncludePos"), QStringLiteral(" ")}});
        } else {
            filters->updateRow(row,
                               {{QStringLiteral("Condition"), EmptyText},
                                {QStringLiteral("Condition_Memo"), EmptyText},
                                {QStringLiteral("IncludePos"), QStringLiteral(" ")}});
        }
    }
    filters->first();
}

void TfrmMaim::BuildFiltersDefaultValue()
{
    buildFiltersDefaultValue(DrawingsFile::read(g_sDrawingsFile, g_iMaxNumber));
}

void TfrmMaim::buildFiltersDefaultValue(const DrawingsFile &drawings)
{
    if (!drawings.exists())
        return;
    drawings.requireRead();
    if (drawings.isEmpty())
        return;

    RzPageControl2->setCurrentWidget(TabSheet4);
    // Every measure reads every position: a shorter drawing is named here, not met inside a series.
    const QStringList newest = drawings.lastNumbersTexts(DefaultConditionDrawings, g_iPositions);

    // Whatever happens on the way, the window comes down and the grids follow the rows again.
    const QList<QTableView *> grids = {DBGridEhFBase, DBGridEhAdv1};
    for (QTableView *grid : grids)
        grid->setUpdatesEnabled(false);
    const auto restore = qScopeGuard([&grids] {
        for (QTableView *grid : grids)
            grid->setUpdatesEnabled(true);
    });
    const ScopedForm<TprogresForm> progress(progresForm, this);
    progress->Panel->setVisible(true);
    progress->Panel->setText(QStringLiteral("Building filters default value now, please wait..."));
    progress->ProgressBar->setRange(0, 23);
    progress->show();
    progress->paintNow();
    QThread::msleep(200);

    BuildDefaultConditions(DataMod->QueFilters, newest, g_iPositions, [&progress](int tag) {
        progress->step();
        if (tag == 8 || tag == 19)
            QThread::msleep(200);
    });
}

void TfrmMaim::Default1Click()
{
    BuildFiltersDefaultValue();
}

void TfrmMaim::condDBEditEhEditButtons0Click()
{
    DataQuery *filters = DataMod->QueFilters;
    if (!filters->isOpen() || filters->isEmpty())
        return;
    const QModelIndex current = visibleFilterGrid()->currentIndex();
    const int row = current.isValid() ? current.row() : std::max(filters->currentRow(), 0);
    if (filters->text(row, QStringLiteral("Condition_Type")) != QLatin1String("1")) {
        const int tag = advancedDialogTag(filters->text(row, QStringLiteral("Condition_Tag")));
        if (tag >= 22 && tag <= 27)
            openAdv1Dialog(row, tag);
        else if (tag >= 28 && tag <= 37)
            openAdv2Dialog(row, tag);
        else if (tag == 38 || tag == 39)
            openAdv3Dialog(row, tag);
        // The editor shows the condition as the dialog left it.
        placeConditionEditor();
        return;
    }
    const int tag = StrToInt(filters->text(row, QStringLiteral("Condition_Tag")));
    // The thousands digit has no filter in a game of three positions.
    if (tag == 41 && g_iPositions == 3)
        return;
    {
        const ScopedForm<TbasefiltersForm> dialog(basefiltersForm, this);
        dialog->filters = filters;
        dialog->row = row;
        dialog->positions = g_iPositions;
        dialog->bonusCount = g_iBonusCount;
        dialog->videoTutorialUrl = WatchVideoTutorialurl;
        dialog->openAssistant = [this](const AssistantRequest &request) { openFilterAssistant(request); };
        if (tag >= 41 && tag <= 44)
            dialog->seposCheckList->setEnabled(false);
        dialog->setWindowTitle(dialog->windowTitle() + QStringLiteral(": ")
                               + filters->text(row, QStringLiteral("Condition_Name")));
        dialog->filterEdit->setText(filters->text(row, QStringLiteral("Condition")));
        dialog->exec();
    }
    // The editor shows the condition as the dialog left it.
    condDBEditEh->setReadOnly(true);
    hideConditionEditor();
    placeConditionEditor();
}

void TfrmMaim::DBGridEhFBaseDblClick(const QModelIndex &index)
{
    DataQuery *filters = DataMod->QueFilters;
    if (!index.isValid() || index.row() >= filters->recordCount())
        return;
    AssistantRequest request;
    request.owner = this;
    // A tag that is no number is refused before anything opens.
    request.conditionTag = StrToInt(filters->text(index.row(), QStringLiteral("Condition_Tag")));
    request.captionSuffix = QStringLiteral(" - ") + filters->text(index.row(), QStringLiteral("Condition_Caption"));
    QList<QPair<QString, bool>> positions;
    for (int n = 1; n <= g_iPositions + g_iBonusCount; ++n)
        positions.append({QString::number(n), n <= g_iPositions});
    request.positions = positions;
    openFilterAssistant(request);
}

namespace {

// What every condition list dialog is handed by its opener.
void prepareListDialog(ConditionListForm *dialog, int row, const QString &videoTutorialUrl)
{
    dialog->filters = DataMod->QueFilters;
    dialog->row = row;
    dialog->positions = g_iPositions;
    dialog->bonusCount = g_iBonusCount;
    dialog->maxNumber = g_iMaxNumber;
    dialog->settingsFile = lotterySettingsFile();
    dialog->videoTutorialUrl = videoTutorialUrl;
}

} // namespace

void TfrmMaim::openAdv1Dialog(int row, int tag)
{
    const ScopedForm<Tadv1Form> dialog(adv1Form, this);
    prepareListDialog(dialog.get(), row, WatchVideoTutorialurl);
    dialog->openAssistant = [this](const AssistantRequest &request) { openFilterAssistant(request); };
    dialog->prepareKind(tag);
    // A memo whose rule part cannot be read is reported, and the dialog is not shown.
    dialog->loadMemo(DataMod->QueFilters->text(row, QStringLiteral("Condition_Memo")));
    dialog->exec();
}

void TfrmMaim::openAdv2Dialog(int row, int tag)
{
    const ScopedForm<Tadv2Form> dialog(adv2Form, this);
    prepareListDialog(dialog.get(), row, WatchVideoTutorialurl);
    dialog->openAssistant = [this](const AssistantRequest &request) { openFilterAssistant(request); };
    dialog->openStatistics = [this](int page, int divisor) { openStatistics(page, divisor); };
    dialog->prepareKind(tag);
    dialog->loadMemo(DataMod->QueFilters->text(row, QStringLiteral("Condition_Memo")));
    dialog->exec();
}

void TfrmMaim::openAdv3Dialog(int row, int tag)
{
    DataQuery *filters = DataMod->QueFilters;
    const ScopedForm<Tadv3Form> dialog(adv3Form, this);
    dialog->filters = filters;
    dialog->row = row;
    dialog->positions = g_iPositions;
    dialog->bonusCount = g_iBonusCount;
    dialog->maxNumber = g_iMaxNumber;
    dialog->drawingsFile = g_sDrawingsFile;
    dialog->lotteryPath = g_sLotteryPath;
    dialog->videoTutorialUrl = WatchVideoTutorialurl;
    dialog->openStatistics = [this](int page, int divisor) { openStatistics(page, divisor); };
    const QString memo = filters->text(row, QStringLiteral("Condition_Memo"));
    if (tag == 38) {
        dialog->setWindowTitle(QStringLiteral("Delete History Drawings"));
        // Show puts the drawings of the saved range in their place.
        if (!memo.isEmpty())
            dialog->conListBox->addItems(ConditionText::readHistoryMemo(memo).drawings);
    } else {
        for (QWidget *control : std::initializer_list<QWidget *> {
                 dialog->Label6, dialog->tjLabel, dialog->Label7, dialog->tjLabel2, dialog->RzEdit1, dialog->RzEdit2,
                 dialog->StatisticBitBtn, dialog->fconditionEdit, dialog->fconditionEdit2})
            control->show();
        dialog->Label5->hide();
        dialog->setWindowTitle(QStringLiteral("Hot-Cold Filter"));
        if (const auto stored = ConditionText::readHotColdMemo(memo)) {
            dialog->RzEdit1->setText(stored->hot.numbers);
            dialog->fconditionEdit->setText(stored->hot.counts);
            dialog->RzEdit2->setText(stored->cold.numbers);
            dialog->fconditionEdit2->setText(stored->cold.counts);
        }
    }
    dialog->exec();
}
