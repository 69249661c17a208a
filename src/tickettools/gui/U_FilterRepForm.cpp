/*
 * Shows table FilterReport in a grid inside a stay-on-top dialog with a right-click export menu.
 * Every show the program asks for closes and reopens the report query, then resizes the window to
 * the rows it now holds. fitToReport sums the column widths and the row heights, so it has to run
 * after the query is open, and it activates the layout before the window takes its size from it.
 */
#include "U_FilterRepForm.h"

#include "Colours.h"
#include "Command.h"
#include "ReadableText.h"
#include "U_ExportGrid.h"
#include "WinColor.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>

TfilterrepForm *filterrepForm = nullptr;

namespace {

const QSize DesignedSize(369, 382);

} // namespace

TfilterrepForm::TfilterrepForm(DataQuery *report, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , m_report(report)
{
    setupUi(this);
    // The designed size is also the smallest the window takes; fitToReport replaces this fixed
    // size on each show.
    setFixedSize(DesignedSize);
    tmpSource = new DataSource(QStringLiteral("tmpSource"), m_report, this);
    DBGridEhFBase->setModel(tmpSource);
    DBGridEhFBase->verticalHeader()->hide();
    DBGridEhFBase->verticalHeader()->setDefaultSectionSize(DBGridEhFBase->fontMetrics().height() + 6);
    DBGridEhFBase->horizontalHeader()->setStretchLastSection(true);
    setFixedGridColors(DBGridEhFBase, fromWinColor(SelectedDigitColor), QColor(0, 0, 128));

    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName(QStringLiteral("editPopupMenu"));
    const std::pair<const char *, void (TfilterrepForm::*)()> items[] = {
        {"Save To Html", &TfilterrepForm::SaveGridToHtmlH1Click},
        {"Save To Txt", &TfilterrepForm::SaveGridToTxtT1Click},
        {"Save To Excel", &TfilterrepForm::SaveToExcel1Click},
    };
    for (const auto &[text, handler] : items) {
        connect(editPopupMenu->addAction(QString::fromLatin1(text)), &QAction::triggered, this,
                [this, handler = handler] { runCommand([&] { (this->*handler)(); }); });
    }
    DBGridEhFBase->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGridEhFBase, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { editPopupMenu->popup(DBGridEhFBase->viewport()->mapToGlobal(at)); });
    connect(BitBtnCnacel, &QPushButton::clicked, this, &TfilterrepForm::BitBtnCnacelClick);
}

void TfilterrepForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for rereads the table; a spontaneous one from the window system
    // leaves the rows as they were.
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
    DBGridEhFBase->setFocus();
}

void TfilterrepForm::FormShow()
{
    m_report->close();
    m_report->setSql(QStringLiteral("select * from FilterReport"));
    m_report->open();
    m_report->first();
    fitToReport();
}

void TfilterrepForm::fitToReport()
{
    // Every column as wide as its title and cells, the separator row's
    // included; the grid as large as its rows need, within most of the
    // screen; the window around it, never smaller than designed.
    QTableView *grid = DBGridEhFBase;
    grid->resizeColumnsToContents();
    int columns = 0;
    for (int column = 0; column < grid->horizontalHeader()->count(); ++column)
        columns += grid->columnWidth(column);
    // All rows share the default height set in the constructor, so height times row count gives
    // the rows' total: 20 rows at 22 pixels need 440.
    const int rows = grid->verticalHeader()->defaultSectionSize() * grid->model()->rowCount();
    // Without a screen a 1024 by 768 area is assumed, so the height cap below is 537 pixels (768 *
    // 7 / 10).
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // The width keeps room for a vertical scroll bar, which appears once the height is capped; the
    // height adds the header and both frame edges.
    grid->setMinimumSize(columns + 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width(),
                         std::min(rows + grid->horizontalHeader()->sizeHint().height() + 2 * grid->frameWidth(),
                                  screen.height() * 7 / 10));
    layout()->activate();
    // The window takes the layout's minimum around the grid, grown to the designed size in each
    // dimension where that is smaller.
    setFixedSize(minimumSizeHint().expandedTo(DesignedSize));
}

void TfilterrepForm::BitBtnCnacelClick()
{
    close();
}

void TfilterrepForm::SaveGridToHtmlH1Click()
{
    ExportGridToFile(DBGridEhFBase, true, 3);
}

void TfilterrepForm::SaveGridToTxtT1Click()
{
    ExportGridToFile(DBGridEhFBase, true, 1);
}

void TfilterrepForm::SaveToExcel1Click()
{
    ExportGridToFile(DBGridEhFBase, true, 2);
}
