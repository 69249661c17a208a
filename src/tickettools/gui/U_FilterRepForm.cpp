#include "U_FilterRepForm.h"

#include "Colours.h"
#include "Command.h"
#include "U_ExportGrid.h"
#include "WinColor.h"

#include <QHeaderView>
#include <QShowEvent>

TfilterrepForm *filterrepForm = nullptr;

TfilterrepForm::TfilterrepForm(DataQuery *report, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
    , m_report(report)
{
    setupUi(this);
    setFixedSize(369, 382);
    tmpSource = new DataSource(QStringLiteral("tmpSource"), m_report, this);
    DBGridEhFBase->setModel(tmpSource);
    DBGridEhFBase->verticalHeader()->hide();
    DBGridEhFBase->horizontalHeader()->setStretchLastSection(true);
    DBGridEhFBase->setStyleSheet(QStringLiteral("QTableView { color: %1; } QHeaderView::section { color: navy; }")
                                     .arg(fromWinColor(SelectedDigitColor).name()));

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
    // The separator row is wider than any caption: fixed widths keep the counts in sight.
    DBGridEhFBase->setColumnWidth(0, 64);
    DBGridEhFBase->setColumnWidth(1, 190);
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
