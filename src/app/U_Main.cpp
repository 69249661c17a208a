/*
 * The main window builds its digit buttons, popup menus, status bar and icons in code, and
 * connects actions and buttons to their handlers, each call wrapped in runCommand. On its first
 * programmatic show it binds the data module's tickets and filters sources to three grids and
 * sizes the window and splitter so their columns show whole. Every such show reopens the queries
 * and loads the lottery settings and the current set; closing saves the set. The other commands
 * open web or mail addresses, the manual, the program folder's updater, or the first text editor
 * or calculator found on the search path. Two timers keep the clock and the memory bar current.
 */
#include "U_Main.h"

#include "Command.h"
#include "DigitButton.h"
#include "MessageBox.h"
#include "RowIndicatorHeader.h"
#include "ScopedForm.h"
#include "Shell.h"
#include "U_AboutForm.h"
#include "U_DataMod.h"
#include "U_DrawingsUpdateForm.h"
#include "U_Globals.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QTimer>
#include <algorithm>

// The one main window, cleared by its destructor only while it still points at the window being
// destroyed.
TfrmMaim *frmMaim = nullptr;

namespace {

// The usual desktops' own programs, looked for in this order on the search path.
const QStringList TextEditors = {
    QStringLiteral("gnome-text-editor"),
    QStringLiteral("gedit"),
    QStringLiteral("kwrite"),
    QStringLiteral("kate"),
    QStringLiteral("mousepad"),
    QStringLiteral("pluma"),
    QStringLiteral("xed"),
    QStringLiteral("featherpad"),
    QStringLiteral("leafpad"),
};
const QStringList Calculators = {
    QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("mate-calc"),
    QStringLiteral("galculator"),       QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc"),
};

// Starts the first of the programs found, by its full path; when none is
// found or it does not start, a message names what is missing.
void startDesktopProgram(QWidget *owner, const QStringList &candidates, const QString &kind)
{
    // Candidates are tried in list order. Only the first one found on the search path is started,
    // and the search ends there even when starting it fails.
    for (const QString &name : candidates) {
        const QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty())
            continue;
        if (!Shell::startProgram(path)) {
            MessageBox::show(owner, QStringLiteral("The %1 \"%2\" could not be started.").arg(kind, path),
                             QStringLiteral("Error"), MessageBox::Ok | MessageBox::IconInformation);
        }
        return;
    }
    // Reached only when no candidate is on the search path. The message lists them all, for
    // example "Install one of: gnome-calculator, kcalc, mate-calc, galculator, qalculate-gtk,
    // xcalc".
    MessageBox::show(owner,
                     QStringLiteral("No %1 is installed on this desktop. Install one of: %2.")
                         .arg(kind, candidates.join(QStringLiteral(", "))),
                     QStringLiteral("Error"), MessageBox::Ok | MessageBox::IconInformation);
}

// A round badge with a letter, for the two web buttons.
QIcon badgeIcon(const QColor &color, const QString &letter)
{
    // A 44 x 44 rounded square is inset 2 pixels into a transparent 48 x 48 pixmap, and the white
    // bold letter is centred on the whole pixmap.
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, 44, 44), 10, 10);
    QFont font(QStringLiteral("DejaVu Sans"), 24, QFont::Bold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    return QIcon(pixmap);
}

// Shows only the named fields of a grid's data source, each as wide as its
// title and its cells need, but at least the width given; the last one
// stretches over the rest of the grid's width.
void showColumns(QTableView *grid, const QList<QPair<QString, int>> &fields)
{
    // The lambda holds its own copy of fields, so it outlives this call and runs again after every
    // reset of the model.
    auto apply = [grid, fields] {
        QAbstractItemModel *model = grid->model();
        if (!model)
            return;
        for (int column = 0; column < model->columnCount(); ++column) {
            // Columns are matched by the field name the model gives under Qt::UserRole in the
            // horizontal header. Any column whose name is not in fields is hidden.
            const QString field = model->headerData(column, Qt::Horizontal, Qt::UserRole).toString();
            const auto shown
                = std::find_if(fields.begin(), fields.end(), [&](const auto &f) { return f.first == field; });
            grid->setColumnHidden(column, shown == fields.end());
            if (shown == fields.end())
                continue;
            // The stretched last column is never made narrower than the width set here.
            if (field == fields.last().first)
                grid->setColumnWidth(column,
                                     std::max(shown->second, grid->horizontalHeader()->sectionSizeHint(column)));
            else {
                // Other shown columns are first fitted to their contents and then widened to the
                // minimum if needed. For example, an ID column that needs 30 pixels with a minimum
                // of 48 ends at 48.
                grid->resizeColumnToContents(column);
                grid->setColumnWidth(column, std::max(shown->second, grid->columnWidth(column)));
            }
        }
    };
    // The grid must already have its model, because the connection is made to the model it holds
    // now. The layout is applied once now and again after each reset.
    QObject::connect(grid->model(), &QAbstractItemModel::modelReset, grid, apply);
    apply();
}

// The width at which a grid shows every visible column whole beside its
// scroll bar, its stretched last column at least as wide as given.
int wholeWidth(const QTableView *grid, int lastColumnWidth)
{
    // The width starts from both frame edges and the vertical scroll bar's hinted width, which is
    // counted even while the bar is hidden. The row header is added when it is visible.
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    if (!grid->verticalHeader()->isHidden())
        width += grid->verticalHeader()->sizeHint().width();
    const QHeaderView *header = grid->horizontalHeader();
    int last = -1;
    // Columns are walked in visual order. Each visible column's width is added only when the next
    // visible one is found, so the last visible column is left for the end.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (header->isSectionHidden(column))
            continue;
        if (last >= 0)
            width += grid->columnWidth(last);
        last = column;
    }
    // The last column counts as the larger of lastColumnWidth and its header's size hint. With no
    // visible column, only the frame, the scroll bar and the row header are counted.
    return last < 0 ? width : width + std::max(lastColumnWidth, header->sectionSizeHint(last));
}

} // namespace

// The designer form is set up first, because every later step uses its widgets and layouts.
TfrmMaim::TfrmMaim(QWidget *owner)
    : QMainWindow(owner)
{
    setupUi(this);
    // On a screen smaller than the work areas need (a 2x desktop on a 1920 x
    // 1080 screen) they scroll inside the window, and the bottom row and the
    // status bar stay in view.
    auto *scroller = new QScrollArea(centralwidget);
    scroller->setObjectName(QStringLiteral("bodyScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // It scrolls, but it is no stop of the Tab key.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    // replaceWidget hands back the layout item that held body. Deleting that item frees only the
    // item; body itself is then placed inside the scroller.
    delete centralLayout->replaceWidget(body, scroller);
    scroller->setWidget(body);
    bodyScroller = scroller;
    // The window is centred at its designer size on the primary screen. On the first show,
    // fitWorkAreas resizes and places it again.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    createDigitButtons();
    createPopupMenus();
    createStatusBar();
    setIcons();
    bindCommands();
    // A first share between the filters and tickets areas, used until fitWorkAreas computes their
    // real widths.
    RzSplitter1->setSizes({300, 440});
    ComboDrawndata->setFocus();

    // Ticket pages count from 1.
    g_iCurrentPage = 1;
    g_bStatisticOpen = 0;
}

TfrmMaim::~TfrmMaim()
{
    // Destroying any other instance leaves the global alone.
    if (frmMaim == this)
        frmMaim = nullptr;
}

void TfrmMaim::createDigitButtons()
{
    QHBoxLayout *rows[4] = {digitRow1Layout, digitRow2Layout, digitRow3Layout, digitRow4Layout};
    // Tags 1 to 40 go ten to a row. Tag 25, for example, gives (25 - 1) / 10 = 2, which is the
    // third row. digitButtons is indexed by tag - 1.
    for (int tag = 1; tag <= 40; ++tag) {
        auto *button = new DigitButton(tag, this);
        rows[(tag - 1) / 10]->addWidget(button);
        digitButtons[tag - 1] = button;
    }
    // A trailing stretch keeps each row's buttons packed to the left.
    for (QHBoxLayout *row : rows)
        row->addStretch();
}

QAction *TfrmMaim::action(const QString &name) const
{
    // Returns null for a name that is no action child of the window. Callers use the result
    // without a check, so every name passed must exist.
    return findChild<QAction *>(name);
}

void TfrmMaim::createPopupMenus()
{
    struct Entry
    {
        const char *name;
        const char *text;
    };
    // An entry with text becomes an action, and a null text makes a separator. Both take the
    // entry's name as their object name, so action() finds separators too, such as N13.
    auto build = [this](const char *menuName, std::initializer_list<Entry> entries) {
        auto *menu = new QMenu(this);
        menu->setObjectName(QLatin1String(menuName));
        for (const Entry &entry : entries) {
            QAction *item = entry.text ? menu->addAction(QString::fromUtf8(entry.text)) : menu->addSeparator();
            item->setObjectName(QLatin1String(entry.name));
        }
        return menu;
    };
    PopupMenu1 = build("PopupMenu1",
                       {{"SaveSelectedNumbers1", "Save Selected"},
                        {"LoadSelectedNumbers1", "Load Selected"},
                        {"N1", nullptr},
                        {"SelectAllNumbers1", "Select All"},
                        {"ClearAll1", "Clear All..."},
                        {"N2", nullptr},
                        {"BuildeTickets1", "Tickets Generate "}});
    PopupMenu2 = build("PopupMenu2",
                       {{"SelectAllFilters1", "Select All Filters"},
                        {"UnselectAllFilters1", "Unselect All Filters"},
                        {"N3", nullptr},
                        {"SaveFilters1", "Save All Filters ..."},
                        {"LoadFilters1", "Load All Filters..."},
                        {"N4", nullptr},
                        {"ClearFiltersValue1", "Clear All Filter Condition"},
                        {"Default1", "Generate Default Condition"},
                        {"N5", nullptr},
                        {"FilteringNow1", "Started Filtering..."},
                        {"N6", nullptr},
                        {"FiltersReport1", "Filters Report"}});
    PopupMenu3 = build("PopupMenu3",
                       {{"Goto1", "Goto Specify Page"},
                        {"N13", nullptr},
                        {"SavetoTicketsFile1", "Save Tickets File"},
                        {"LoadTicketsFile1", "Load Tickets File"},
                        {"LoadDrawings1", "Load Drawings..."},
                        {"N8", nullptr},
                        {"SaveToTxtFile1", "Save To Txt File"},
                        {"LoadFromTxtFile1", "Load From Txt File"},
                        {"N9", nullptr},
                        {"FormateExport1", "Formate Export..."},
                        {"N10", nullptr},
                        {"AddaTicket1", "Add Ticket..."},
                        {"DeleteaTicket1", "Delete Ticket..."},
                        {"ArraySmallBig1", "Array: Low->High"},
                        {"N11", nullptr},
                        {"NumbersStatistics1", "Tickets Numbers Statistics"},
                        {"N12", nullptr},
                        {"CopySelected1", "Copy Selected..."},
                        {"N20", nullptr},
                        {"AddBonusNumber1", "Add Bonus Number"},
                        {"N14", nullptr},
                        {"StatNumbersCont1", "Numbers Frequency"},
                        {"N15", nullptr},
                        {"DeleteTagX1", "Delete 'x' Tag Tickets"},
                        {"DeleteTag1", "Delete  ' ' Tag Tickets"},
                        {"ClearTickets1", "Clear All Tickets..."},
                        {"N18", nullptr},
                        {"PrintTickets1", "Print Tickets"},
                        {"N19", nullptr},
                        {"ShowLastFilteringReport1", "Filters Report"}});
    // Going to a page exists as a command but is not offered.
    action(QStringLiteral("Goto1"))->setVisible(false);
    action(QStringLiteral("N13"))->setVisible(false);
    PopupMenu4 = build("PopupMenu4",
                       {{"Before1Numbers1", "Before 1 Drawings Numbers"},
                        {"Before3Numbers1", "Before 2 Drawings Numbers"},
                        {"Before5Numbers1", "Before 3 Drawings Numbers"},
                        {"Before10Numbers1", "Before 4 Drawings Numbers"},
                        {"Before20Numbers1", "Before 5 Drawings Numbers"},
                        {"Before30Numbers1", "Before 6 Drawings Numbers"},
                        {"Before6Numbers1", "Before 7 Drawings Numbers"},
                        {"Before6Numbers2", "Before 8 Drawings Numbers"},
                        {"Before6Numbers3", "Before 9 Drawings Numbers"},
                        {"Before10Numbers2", "Before 10 Drawings Numbers"}});
    // Each item's data is its 1-based position in the menu, whatever its object name says.
    // Before30Numbers1, for example, is sixth and carries 6.
    const QList<QAction *> pickItems = PopupMenu4->actions();
    for (int i = 0; i < pickItems.size(); ++i)
        pickItems[i]->setData(i + 1); // the number of drawings to pick from

    MenuButtonOne->setMenu(PopupMenu1);
    MenuButtonTwo->setMenu(PopupMenu2);
    MenuButtonThree->setMenu(PopupMenu3);
    pickRzMenuButton->setMenu(PopupMenu4);
    // The two filter grids open the filters menu and the tickets grid opens the tickets menu. The
    // menu appears at the click point, mapped from the viewport to global coordinates.
    for (QTableView *grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhTickets}) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        QMenu *menu = grid == DBGridEhTickets ? PopupMenu3 : PopupMenu2;
        connect(grid, &QWidget::customContextMenuRequested, menu,
                [grid, menu](const QPoint &at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    }
}

void TfrmMaim::createStatusBar()
{
    RzFieldStatus = new QLabel(this);
    RzFieldStatus->setObjectName(QStringLiteral("RzFieldStatus"));
    RzGlyphStatus1 = new QLabel(this);
    RzGlyphStatus1->setObjectName(QStringLiteral("RzGlyphStatus1"));
    RzGlyphStatus1->setFixedWidth(304);
    RzClockStatus1 = new QLabel(this);
    RzClockStatus1->setObjectName(QStringLiteral("RzClockStatus1"));
    RzClockStatus1->setFixedWidth(155);
    RzClockStatus1->setAlignment(Qt::AlignCenter);
    RzResourceStatus1 = new QProgressBar(this);
    RzResourceStatus1->setObjectName(QStringLiteral("RzResourceStatus1"));
    RzResourceStatus1->setFixedWidth(65);
    RzResourceStatus1->setRange(0, 100);
    RzResourceStatus1->setToolTip(QStringLiteral("Memory in use"));
    // Until a lottery's settings name the program, the status shows the product's title.
    RzFieldStatus->setText(windowTitle());
    // The hint field stretches, and the clock, glyph and memory panes are permanent widgets. They
    // keep their place at the right while temporary status messages are shown.
    RzStatusBar1->addWidget(RzFieldStatus, 1);
    RzStatusBar1->addPermanentWidget(RzGlyphStatus1);
    RzStatusBar1->addPermanentWidget(RzClockStatus1);
    RzStatusBar1->addPermanentWidget(RzResourceStatus1);

    // The clock is refreshed every second in the locale's short date and time format.
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, [this] {
        RzClockStatus1->setText(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    });
    clock->start(1000);
    // The memory bar is refreshed every two seconds.
    auto *resources = new QTimer(this);
    connect(resources, &QTimer::timeout, this, &TfrmMaim::updateResourcePane);
    resources->start(2000);
    // Both panes are filled once at once, so they are not empty until the timers first fire.
    RzClockStatus1->setText(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    updateResourcePane();
}

void TfrmMaim::updateResourcePane()
{
    // When the file cannot be opened, or either value is missing from it, the bar keeps its last
    // value.
    QFile info(QStringLiteral("/proc/meminfo"));
    if (!info.open(QIODevice::ReadOnly))
        return;
    qint64 total = 0;
    qint64 available = -1;
    for (const QByteArray &line : info.readAll().split('\n')) {
        // simplified() collapses runs of spaces, so "MemTotal:   16000000 kB" splits into
        // "MemTotal:", "16000000" and "kB".
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        if (parts[0] == "MemTotal:")
            total = parts[1].toLongLong();
        else if (parts[0] == "MemAvailable:")
            available = parts[1].toLongLong();
    }
    // The share of memory in use is computed in integers. A total of 16000000 with 4000000
    // available gives 12000000 * 100 / 16000000 = 75.
    if (total > 0 && available >= 0)
        RzResourceStatus1->setValue(int((total - available) * 100 / total));
}

void TfrmMaim::setIcons()
{
    QStyle *s = style();
    auto icon = [s](QStyle::StandardPixmap pixmap) { return s->standardIcon(pixmap); };
    BtnNew->setIcon(icon(QStyle::SP_DirHomeIcon));
    BtnJumptoLine->setIcon(icon(QStyle::SP_FileDialogDetailedView));
    BtnOpen->setIcon(icon(QStyle::SP_DialogOpenButton));
    BtnSave->setIcon(icon(QStyle::SP_DialogSaveButton));
    BtnInsertImage->setIcon(icon(QStyle::SP_FileDialogContentsView));
    BtnOK->setIcon(icon(QStyle::SP_DialogApplyButton));
    RzBitBtn18->setIcon(badgeIcon(QColor(59, 89, 152), QStringLiteral("f")));
    RzBitBtn19->setIcon(badgeIcon(QColor(29, 161, 242), QStringLiteral("t")));
    // The two web buttons are pictures that point like links.
    for (QAction *web : {RzBitBtn18, RzBitBtn19}) {
        // An action with no button on TbrMain gives null here and is skipped.
        if (auto *button = qobject_cast<QToolButton *>(TbrMain->widgetForAction(web))) {
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setCursor(Qt::PointingHandCursor);
        }
    }
    BtnExit->setIcon(icon(QStyle::SP_DialogCloseButton));
    for (QToolButton *analysis : {gensteRzBitBtn, RzBitBtn15, RzBitBtn16, RzBitBtn17})
        analysis->setIcon(icon(QStyle::SP_FileDialogInfoView));
    BitBtnPrior->setIcon(icon(QStyle::SP_ArrowLeft));
    BitBtnNext->setIcon(icon(QStyle::SP_ArrowRight));
    const QList<QPair<QToolButton *, QStyle::StandardPixmap>> ticketButtons = {
        {RzBitBtn5, QStyle::SP_DialogApplyButton},    {RzBitBtn11, QStyle::SP_FileDialogInfoView},
        {RzBitBtn14, QStyle::SP_DialogDiscardButton}, {RzBitBtn8, QStyle::SP_DialogOpenButton},
        {RzBitBtn6, QStyle::SP_DialogSaveButton},     {RzBitBtn13, QStyle::SP_FileDialogDetailedView},
        {RzBitBtn12, QStyle::SP_FileDialogNewFolder}, {RzBitBtn9, QStyle::SP_TrashIcon},
        {RzBitBtn10, QStyle::SP_DialogResetButton},   {RzBitBtn7, QStyle::SP_FileIcon},
    };
    for (const auto &[button, pixmap] : ticketButtons)
        button->setIcon(icon(pixmap));
    // The tickets grid and the random list share one palette, whose text colour is
    // SelectedDigitColor converted by fromWinColor.
    QPalette gridPalette = DBGridEhTickets->palette();
    gridPalette.setColor(QPalette::Text, fromWinColor(SelectedDigitColor));
    DBGridEhTickets->setPalette(gridPalette);
    randomRzListBox->setPalette(gridPalette);
}

void TfrmMaim::bindCommands()
{
    // A menu item and a toolbar action may share a handler. Exit1 and BtnExit, for example, both
    // close the window.
    bindActions({
        {"Exit1", &TfrmMaim::BtnExitClick},
        {"BtnExit", &TfrmMaim::BtnExitClick},
        {"About1", &TfrmMaim::About1Click},
        {"VisitHomepage1", &TfrmMaim::VisitHomepage1Click},
        {"VisitUsOnFacebook1", &TfrmMaim::RzBitBtn18Click},
        {"RzBitBtn18", &TfrmMaim::RzBitBtn18Click},
        {"VisitUsOnTwitter1", &TfrmMaim::RzBitBtn19Click},
        {"RzBitBtn19", &TfrmMaim::RzBitBtn19Click},
        {"ContactUs1", &TfrmMaim::ContactUs1Click},
        {"SubmitBug1", &TfrmMaim::SubmitBug1Click},
        {"Manual1", &TfrmMaim::Manual1Click},
        {"CheckUpdate1", &TfrmMaim::CheckUpdate1Click},
        {"Notepad1", &TfrmMaim::Notepad1Click},
        {"calculatorcounter1", &TfrmMaim::calculatorcounter1Click},
        {"MnuWelcome", &TfrmMaim::MnuWelcomeClick},
        {"BtnNew", &TfrmMaim::BtnNewClick},
        {"EditDraings", &TfrmMaim::EditDraingsClick},
        {"BtnJumptoLine", &TfrmMaim::EditDraingsClick},
        {"DrawingsUpdate1", &TfrmMaim::DrawingsUpdate1Click},
        {"DrawingsUpdate2", &TfrmMaim::DrawingsUpdate2Click},
    });
    bindButtons({{RzButton50, &TfrmMaim::EditDraingsClick}});
    // Each panel's bindings are kept in their own method. Together with the calls above, they
    // connect the window's commands after every widget and menu exists.
    bindSelectionPanel();
    bindTicketView();
    bindTicketCommands();
    bindStatisticsCommands();
    bindFilteringCommands();
    bindProjectCommands();

    // A change of the drawings combo runs ComboDrawndataChange through runCommand, like the other
    // commands.
    connect(ComboDrawndata, &QComboBox::currentIndexChanged, this,
            [this] { runCommand([this] { ComboDrawndataChange(); }); });
    bindFilterGrids();
}

void TfrmMaim::bindActions(std::initializer_list<std::pair<const char *, void (TfrmMaim::*)()>> items)
{
    for (const auto &[name, handler] : items) {
        // The member-function pointer is copied into the slot, so the initializer list may end
        // with this call. Each trigger calls the handler on this window through runCommand.
        connect(action(QLatin1String(name)), &QAction::triggered, this,
                [this, handler = handler] { runCommand([&] { (this->*handler)(); }); });
    }
}

void TfrmMaim::bindButtons(std::initializer_list<std::pair<QAbstractButton *, void (TfrmMaim::*)()>> items)
{
    for (const auto &[button, handler] : items) {
        // Buttons follow the same pattern as actions: the handler pointer is copied into the slot,
        // and a click runs the handler through runCommand.
        connect(button, &QAbstractButton::clicked, this,
                [this, handler = handler] { runCommand([&] { (this->*handler)(); }); });
    }
}

void TfrmMaim::enableCommand(const QString &name, bool enabled)
{
    // The name must belong to an existing action, because the result of action() is used
    // unchecked.
    action(name)->setEnabled(enabled);
}

void TfrmMaim::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only shows the program itself asks for run FormShow.
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
}

void TfrmMaim::closeEvent(QCloseEvent *event)
{
    // A state that cannot be saved is reported, but never keeps the user from leaving.
    runCommand([this] { FormClose(); });
    // The close is accepted whatever FormClose did, so the window always closes.
    event->accept();
}

bool TfrmMaim::event(QEvent *event)
{
    // Status tips from hovered actions and widgets are written to the hint field. They are
    // consumed here rather than shown as the bar's temporary message.
    if (event->type() == QEvent::StatusTip) {
        DisplayHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmMaim::DisplayHint(const QString &hint)
{
    RzFieldStatus->setText(hint);
}

void TfrmMaim::FormShow()
{
    // Both queries are opened and moved to their first record on every programmatic show.
    DataMod->QueTickets->open();
    DataMod->QueTickets->first();
    DataMod->QueFilters->open();
    DataMod->QueFilters->first();
    // The tickets grid has no model only before the first show. The grid setup below therefore
    // runs once, and later shows go straight on to loading settings.
    if (!DBGridEhTickets->model()) {
        DataMod->FiltersSource->setDisplayLabel(QStringLiteral("Condition_Caption"), QStringLiteral("Filter Name"));
        DataMod->FiltersSource->setCheckField(QStringLiteral("Checked"));
        // Toggling a filter's check cell passes the row and its new state to
        // DBGridEhFBaseColumns1UpdateData.
        connect(DataMod->FiltersSource, &DataSource::checkToggled, this,
                [this](int row, bool checked) { runCommand([&] { DBGridEhFBaseColumns1UpdateData(row, checked); }); });
        DBGridEhTickets->setModel(DataMod->TicketsSource);
        // Moving to another column of the ticket grid takes the filter grids off their condition cell.
        connect(DBGridEhTickets->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
                [this] { runCommand([this] { DBGridEhTicketsColEnter(); }); });
        for (QTableView *grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhTickets}) {
            grid->horizontalHeader()->setStretchLastSection(true);
            grid->verticalHeader()->setDefaultSectionSize(20);
        }
        // Only the tickets grid hides its row header; the two filter grids get row indicator
        // headers instead.
        DBGridEhTickets->verticalHeader()->hide();
        RowIndicatorHeader::install(DBGridEhFBase);
        RowIndicatorHeader::install(DBGridEhAdv1);
        // The tickets grid shows ID (at least 48 pixels), Tickets (80) and Tag. Tag is the
        // stretched last column, at least 36 wide.
        showColumns(DBGridEhTickets,
                    {{QStringLiteral("ID"), 48}, {QStringLiteral("Tickets"), 80}, {QStringLiteral("Tag"), 36}});
        // Both filter grids show the one shared FiltersSource. Condition is the last column and is
        // at least 70 wide.
        for (QTableView *grid : {DBGridEhFBase, DBGridEhAdv1}) {
            grid->setModel(DataMod->FiltersSource);
            showColumns(grid,
                        {{QStringLiteral("ID"), 24},
                         {QStringLiteral("Checked"), 0},
                         {QStringLiteral("Condition_Caption"), 0},
                         {QStringLiteral("Condition"), 70}});
        }
        // This runs after the columns are shown and sized, so wholeWidth measures their final
        // widths.
        fitWorkAreas();
    }

    // The lottery settings and the current set are loaded on every programmatic show, after the
    // grids exist.
    LoadLotterySettings();
    LoadCurrentSet();
    RzPageControl2Change();
    setPositionCaptions(QStringLiteral("Positon"));
}

void TfrmMaim::fitWorkAreas()
{
    // Each area gets what its grid needs to show its columns whole; the
    // window grows where the two do not fit beside the selection panel, and
    // is never made smaller than that, unless the screen is: the window then
    // takes the room the screen has, and the work areas shrink or scroll.
    const int filters = wholeWidth(DBGridEhFBase, 70) + setup2Area->width() - DBGridEhFBase->width();
    const int tickets = wholeWidth(DBGridEhTickets, 36) + setup3Area->width() - DBGridEhTickets->width();
    // With filters 430 and tickets 500 against 880 available, 50 pixels are missing, and the
    // window grows by 50.
    const int available = RzSplitter1->width() - RzSplitter1->handleWidth();
    const int missing = std::max(0, filters + tickets - available);
    // The height the window needs to show the work areas unscrolled.
    const int unscrolled
        = minimumSizeHint().height() - bodyScroller->minimumSizeHint().height() + body->minimumSizeHint().height();
    const QSize wanted(width() + missing, std::max(height(), unscrolled));
    // The size is capped by the screen's room and also set as the minimum, so the user cannot
    // shrink the window below it.
    const QSize fitting = wanted.boundedTo(roomOnScreen());
    setMinimumSize(fitting);
    resize(fitting);
    placeOnScreen();
    // The filters area gets exactly its need. Tickets get the rest, or their own need if larger:
    // 880 available with filters at 430 gives max(500, 450) = 500.
    RzSplitter1->setSizes({filters, std::max(tickets, available - filters)});
}

QSize TfrmMaim::roomOnScreen() const
{
    // Without a screen no limit applies, and fitWorkAreas keeps the wanted size.
    const QScreen *shown = screen();
    if (!shown)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The desktop's frame round the window is known once the window is on
    // the screen; before that a title bar's height is kept free.
    QSize frame = frameGeometry().size() - size();
    // While the window is not yet on screen, its frame and client sizes are equal and the
    // difference is null.
    if (frame.isNull())
        frame = QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    // The available area minus the frame gives the largest client size the window can take.
    return shown->availableGeometry().size() - frame;
}

void TfrmMaim::placeOnScreen()
{
    const QScreen *shown = screen();
    if (!shown)
        return;
    // The window's frame is centred in the screen's available area.
    const QRect room = shown->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(room.center());
    // The title bar stays on the screen, also when the window is larger.
    move(std::max(frame.left(), room.left()), std::max(frame.top(), room.top()));
}

void TfrmMaim::FormClose()
{
    // The current set is saved when the window closes.
    SaveCurrentSet();
}

void TfrmMaim::BtnExitClick()
{
    close();
}

void TfrmMaim::setPositionCaptions(const QString &word)
{
    QLabel *labels[4] = {Label1, Label2, Label3, Label4};
    // Only lotteries with 3 or 4 positions get captions; any other value leaves the labels as they
    // are.
    if (g_iPositions != 3 && g_iPositions != 4)
        return;
    // Only the first g_iPositions labels are set, so with 3 positions Label4 keeps its old text.
    for (int p = 0; p < g_iPositions; ++p)
        labels[p]->setText(word + QStringLiteral(" %1:").arg(p + 1));
}

void TfrmMaim::showPositionFourRow(bool show)
{
    // The fourth position's widgets are shown or hidden together.
    for (QWidget *widget :
         std::initializer_list<QWidget *> {Label4, Panel13, RzComboBox4, RzBitBtn17, RzButton48, RzButton49, RzBitBtn4})
        widget->setHidden(!show);
    // Digit buttons 31 to 40 are the fourth row made by createDigitButtons.
    for (int tag = 31; tag <= 40; ++tag)
        digitButtons[tag - 1]->setHidden(!show);
}

void TfrmMaim::About1Click()
{
    const ScopedForm<TaboutForm> about(aboutForm, this);
    about->exec();
}

void TfrmMaim::DrawingsUpdate1Click()
{
    const ScopedForm<TupdateForm> update(updateForm, this);
    update->exec();
}

void TfrmMaim::VisitHomepage1Click()
{
    Shell::openAddress(Websiteurl, this);
}

void TfrmMaim::RzBitBtn18Click()
{
    Shell::openAddress(Facebook, this);
}

void TfrmMaim::RzBitBtn19Click()
{
    Shell::openAddress(Twritter, this);
}

void TfrmMaim::ContactUs1Click()
{
    // Contact and bug reports open the same mailto address.
    Shell::openAddress(QStringLiteral("mailto:") + Mailtourl, this);
}

void TfrmMaim::SubmitBug1Click()
{
    Shell::openAddress(QStringLiteral("mailto:") + Mailtourl, this);
}

void TfrmMaim::Manual1Click()
{
    // A missing manual opens nothing.
    Shell::openFile(g_sAppPath + QStringLiteral("Manual.html"), this);
}

void TfrmMaim::CheckUpdate1Click()
{
    // Only the program folder's own updater, never one found on the search path.
    const QFileInfo updater(g_sAppPath + QStringLiteral("update"));
    // The updater runs only when it is an executable file; otherwise the command does nothing and
    // shows no message.
    if (updater.isFile() && updater.isExecutable())
        Shell::startProgram(updater.absoluteFilePath());
}

void TfrmMaim::Notepad1Click()
{
    // The first text editor found on the search path is started, or a message names them all.
    startDesktopProgram(this, TextEditors, QStringLiteral("text editor"));
}

void TfrmMaim::calculatorcounter1Click()
{
    // The first calculator found on the search path is started, or a message names them all.
    startDesktopProgram(this, Calculators, QStringLiteral("calculator"));
}
