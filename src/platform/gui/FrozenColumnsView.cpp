#include "FrozenColumnsView.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

FrozenColumnsView::FrozenColumnsView(QWidget *parent)
    : QTableView(parent)
    , m_frozen(new QTableView(this))
{
    m_frozen->setObjectName(QStringLiteral("frozenColumns"));
    // Keys and the focused-cell painting belong to this view; a click on the
    // frozen columns gives it the focus.
    m_frozen->setFocusProxy(this);
    m_frozen->verticalHeader()->hide();
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->hide();
    // Per-item scrolling would slide whole columns under the frozen ones.
    setHorizontalScrollMode(ScrollPerPixel);
    viewport()->stackUnder(m_frozen);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int) {
        if (column < m_frozenCount)
            syncColumns();
    });
    connect(m_frozen->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // A title dragged wider on the frozen side widens the column here too.
        if (column < m_frozenCount && !isColumnHidden(column) && !m_frozen->isColumnHidden(column)
            && columnWidth(column) != size)
            setColumnWidth(column, size);
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int size) { m_frozen->setRowHeight(row, size); });
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    // Clicks and menus on the frozen columns reach this view's users.
    connect(m_frozen, &QAbstractItemView::pressed, this, &QAbstractItemView::pressed);
    connect(m_frozen, &QAbstractItemView::clicked, this, &QAbstractItemView::clicked);
    connect(m_frozen, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
    connect(m_frozen, &QAbstractItemView::activated, this, &QAbstractItemView::activated);
    connect(m_frozen, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        emit customContextMenuRequested(viewport()->mapFromGlobal(m_frozen->viewport()->mapToGlobal(pos)));
    });
    horizontalHeader()->installEventFilter(this);
}

void FrozenColumnsView::setFrozenColumnCount(int count)
{
    m_frozenCount = qMax(0, count);
    syncColumns();
}

void FrozenColumnsView::setModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *old = this->model())
        disconnect(old, nullptr, this, nullptr);
    QTableView::setModel(model);
    m_frozen->setModel(model);
    m_frozen->setSelectionModel(selectionModel());
    if (model) {
        // Connected after both views: a reset or a new column shows columns
        // of the frozen view that must stay hidden there.
        const auto resync = [this] { syncColumns(); };
        connect(model, &QAbstractItemModel::modelReset, this, resync);
        connect(model, &QAbstractItemModel::layoutChanged, this, resync);
        connect(model, &QAbstractItemModel::columnsInserted, this, resync);
        connect(model, &QAbstractItemModel::columnsRemoved, this, resync);
        connect(model, &QAbstractItemModel::columnsMoved, this, resync);
    }
    syncColumns();
}

void FrozenColumnsView::setSelectionModel(QItemSelectionModel *selectionModel)
{
    QTableView::setSelectionModel(selectionModel);
    // Setting a model sets a selection model before the frozen view has the model.
    if (selectionModel && m_frozen->model() == selectionModel->model())
        m_frozen->setSelectionModel(selectionModel);
}

void FrozenColumnsView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const int horizontal = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || m_frozenCount == 0)
        return;
    if (index.column() < m_frozenCount) {
        // A frozen cell is always in view: only the rows may scroll.
        horizontalScrollBar()->setValue(horizontal);
        return;
    }
    const int hiddenBy = frozenWidth() - visualRect(index).left();
    if (hiddenBy > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hiddenBy);
}

void FrozenColumnsView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    placeFrozenView();
}

void FrozenColumnsView::paintEvent(QPaintEvent *event)
{
    syncSettings();
    QTableView::paintEvent(event);
}

void FrozenColumnsView::updateGeometries()
{
    QTableView::updateGeometries();
    // Hiding a column tells its header only after the resize signal; the
    // layout that follows every change of the columns catches it.
    syncColumns();
}

bool FrozenColumnsView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == horizontalHeader() && event->type() == QEvent::FontChange) {
        m_frozen->horizontalHeader()->setFont(horizontalHeader()->font());
        placeFrozenView();
    }
    return QTableView::eventFilter(watched, event);
}

void FrozenColumnsView::syncColumns()
{
    const int columns = model() ? model()->columnCount(rootIndex()) : 0;
    for (int column = 0; column < columns; ++column) {
        const bool frozen = column < m_frozenCount;
        const bool hidden = !frozen || isColumnHidden(column);
        if (m_frozen->isColumnHidden(column) != hidden)
            m_frozen->setColumnHidden(column, hidden);
        if (frozen && !hidden && m_frozen->columnWidth(column) != columnWidth(column))
            m_frozen->setColumnWidth(column, columnWidth(column));
    }
    // Rows come at the default height on both sides, a model reset included;
    // a row resized here is resized there as it happens. Setting a height
    // touches every row, so only a changed one is set.
    QHeaderView *rows = m_frozen->verticalHeader();
    if (rows->minimumSectionSize() != verticalHeader()->minimumSectionSize())
        rows->setMinimumSectionSize(verticalHeader()->minimumSectionSize());
    if (rows->defaultSectionSize() != verticalHeader()->defaultSectionSize())
        rows->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    placeFrozenView();
}

// The settings a caller may change on this view between two layouts; each is
// set only when it differs, since most of them repaint.
void FrozenColumnsView::syncSettings()
{
    if (m_frozen->selectionMode() != selectionMode())
        m_frozen->setSelectionMode(selectionMode());
    if (m_frozen->selectionBehavior() != selectionBehavior())
        m_frozen->setSelectionBehavior(selectionBehavior());
    if (m_frozen->editTriggers() != editTriggers())
        m_frozen->setEditTriggers(editTriggers());
    if (m_frozen->verticalScrollMode() != verticalScrollMode())
        m_frozen->setVerticalScrollMode(verticalScrollMode());
    if (m_frozen->showGrid() != showGrid())
        m_frozen->setShowGrid(showGrid());
    if (m_frozen->gridStyle() != gridStyle())
        m_frozen->setGridStyle(gridStyle());
    if (m_frozen->wordWrap() != wordWrap())
        m_frozen->setWordWrap(wordWrap());
    if (m_frozen->alternatingRowColors() != alternatingRowColors())
        m_frozen->setAlternatingRowColors(alternatingRowColors());
    if (m_frozen->contextMenuPolicy() != contextMenuPolicy())
        m_frozen->setContextMenuPolicy(contextMenuPolicy());
    if (m_frozen->itemDelegate() != itemDelegate())
        m_frozen->setItemDelegate(itemDelegate());
    for (int column = 0; column < m_frozenCount; ++column) {
        if (m_frozen->itemDelegateForColumn(column) != itemDelegateForColumn(column))
            m_frozen->setItemDelegateForColumn(column, itemDelegateForColumn(column));
    }
}

void FrozenColumnsView::placeFrozenView()
{
    const int width = frozenWidth();
    if (m_frozenCount == 0 || width == 0) {
        m_frozen->hide();
        return;
    }
    syncSettings();
    const bool titles = !horizontalHeader()->isHidden();
    m_frozen->horizontalHeader()->setVisible(titles);
    if (titles)
        m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    const QRect cells = viewport()->geometry();
    const int top = titles ? horizontalHeader()->y() : cells.top();
    m_frozen->setGeometry(cells.left(), top, qMin(width, cells.width()), cells.bottom() + 1 - top);
    m_frozen->verticalScrollBar()->setValue(verticalScrollBar()->value());
    m_frozen->show();
}

int FrozenColumnsView::frozenWidth() const
{
    const int columns = model() ? qMin(m_frozenCount, model()->columnCount(rootIndex())) : 0;
    int width = 0;
    for (int column = 0; column < columns; ++column) {
        if (!isColumnHidden(column))
            width += columnWidth(column);
    }
    return width;
}
