/*
 * Dialog that counts number keys in the tickets file and shows the resulting nsStat table. The
 * constructor connects every button and menu entry through runCommand. Showing the dialog from
 * code restores the radio buttons and check box from the settings file, and done writes them back
 * after closing the shared query. A run counts keys of the length the radio buttons pick, closes
 * the query, rewrites the table through the query's connection with one progress step per key, and
 * then reopens the query through showRows.
 */
#include "U_UumberStat.h"

#include "Command.h"
#include "JpegDecoder.h"
#include "ScopedForm.h"
#include "U_ExportGrid.h"
#include "U_NumberStatCellDelegate.h"
#include "U_NumberStatistics.h"
#include "U_ProgressForm.h"

#include <QFile>
#include <QHeaderView>
#include <QShowEvent>
#include <QThread>

TnumstatForm *numstatForm = nullptr;

namespace {

// The settings section that FormShow reads and FormClose writes; showRows picks between the two
// queries below by the check box.
const QString Section = QStringLiteral("Multi-Number Combination of Stat");
const QString AllRows = QStringLiteral("select * from nsStat");
const QString RowsWithCount = QStringLiteral("select * from nsStat where AppearCount > 0");
// Designed widths of the first four grid columns; showRows uses them as minimum widths.
constexpr int ColumnWidths[] = {40, 110, 110, 110};

} // namespace

// The picture is compiled into the windows' static library, whose resources
// are registered on first use.
static void initTicketToolsResources()
{
    Q_INIT_RESOURCE(tickettools);
}

TnumstatForm::TnumstatForm(DataQuery *query, const QString &ticketsFile, const QString &settingsFile, QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                  | Qt::WindowCloseButtonHint)
    , RzRegIniFile(settingsFile)
    , m_query(query)
    , m_ticketsFile(ticketsFile)
{
    initTicketToolsResources();
    setupUi(this);
    resize(702, 510);
    QFile picture(QStringLiteral(":/tickettools/numstat.jpg"));
    // When the picture cannot be opened, the label keeps whatever the form gave it.
    if (picture.open(QIODevice::ReadOnly))
        Image1->setPixmap(QPixmap::fromImage(JpegDecoder::decode(picture.readAll())));

    dataSource = new DataSource(QStringLiteral("DataSource"), m_query, this);
    nsDBGridEh->setModel(dataSource);
    nsDBGridEh->setItemDelegate(new NumberStatCellDelegate(nsDBGridEh));
    nsDBGridEh->verticalHeader()->hide();
    // Each row is one font height plus 6 pixels.
    nsDBGridEh->verticalHeader()->setDefaultSectionSize(nsDBGridEh->fontMetrics().height() + 6);
    // Navy on white, as the statistics pages show their grids: readable on
    // any desktop, with the counts in maroon.
    QPalette gridPalette = nsDBGridEh->palette();
    gridPalette.setColor(QPalette::Base, Qt::white);
    gridPalette.setColor(QPalette::Text, QColor(0, 0, 128));
    nsDBGridEh->setPalette(gridPalette);

    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName(QStringLiteral("editPopupMenu"));
    // Texts and handlers of the export menu, which serves both the menu button and the grid's
    // context menu.
    const std::pair<const char *, void (TnumstatForm::*)()> items[] = {
        {"Save To Html", &TnumstatForm::SaveGridToHtmlH1Click},
        {"Save To Txt", &TnumstatForm::SaveGridToTxtT1Click},
        {"Save To Excel", &TnumstatForm::SaveToExcel1Click},
    };
    for (const auto &[text, handler] : items) {
        connect(editPopupMenu->addAction(QString::fromLatin1(text)), &QAction::triggered, this,
                [this, handler = handler] { runCommand([&] { (this->*handler)(); }); });
    }
    MenuButtonOne->setMenu(editPopupMenu);
    nsDBGridEh->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(nsDBGridEh, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { editPopupMenu->popup(nsDBGridEh->viewport()->mapToGlobal(at)); });

    connect(statBitBtn, &QPushButton::clicked, this, [this] { runCommand([this] { statBitBtnClick(); }); });
    connect(RzBitBtn3, &QPushButton::clicked, this, [this] { runCommand([this] { RzBitBtn3Click(); }); });
    connect(onlyCheckBox, &QCheckBox::clicked, this, [this] { runCommand([this] { onlyCheckBoxClick(); }); });
}

void TnumstatForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show from code reloads the settings; a show that comes from the window system keeps
    // what the user has set.
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
}

void TnumstatForm::FormShow()
{
    // At least as wide as designed, and never narrower than its text.
    nsRadioButton1->setMinimumWidth(std::max(120, nsRadioButton1->sizeHint().width()));
    // When a key is missing, the second button and the check box are on.
    const bool keys[3] = {
        RzRegIniFile.readBool(Section, QStringLiteral("nsRadioButton1"), false),
        RzRegIniFile.readBool(Section, QStringLiteral("nsRadioButton2"), true),
        RzRegIniFile.readBool(Section, QStringLiteral("nsRadioButton3"), false),
    };
    setKeyChoice(keys);
    onlyCheckBox->setChecked(RzRegIniFile.readBool(Section, QStringLiteral("onlyCheckBox"), true));
}

void TnumstatForm::setKeyChoice(const bool (&checked)[3])
{
    QRadioButton *const buttons[3] = {nsRadioButton1, nsRadioButton2, nsRadioButton3};
    // Exclusive buttons cannot all be unchecked from code, which edited
    // settings ask for: the group is kept by hand meanwhile.
    for (QRadioButton *button : buttons)
        button->setAutoExclusive(false);
    // Example: {true, false, true} checks button 1, unchecks button 2 at i = 1, then at i = 2
    // clears all and checks button 3, so the last checked entry wins; all false leaves every
    // button unchecked.
    for (int i = 0; i < 3; ++i) {
        if (checked[i]) {
            for (QRadioButton *other : buttons)
                other->setChecked(false);
        }
        buttons[i]->setChecked(checked[i]);
    }
    // Turning exclusivity back on leaves the checked states just set unchanged.
    for (QRadioButton *button : buttons)
        button->setAutoExclusive(true);
}

void TnumstatForm::done(int result)
{
    // Runs before QDialog::done, so the query is closed and the choices saved while the buttons
    // still hold them; close() also ends up here, by way of reject().
    runCommand([this] { FormClose(); });
    QDialog::done(result);
}

void TnumstatForm::FormClose()
{
    m_query->close();
    // Without a lottery folder there is no file to keep the choices in.
    if (RzRegIniFile.fileName().isEmpty())
        return;
    RzRegIniFile.writeBool(Section, QStringLiteral("nsRadioButton1"), nsRadioButton1->isChecked());
    RzRegIniFile.writeBool(Section, QStringLiteral("nsRadioButton2"), nsRadioButton2->isChecked());
    RzRegIniFile.writeBool(Section, QStringLiteral("nsRadioButton3"), nsRadioButton3->isChecked());
    RzRegIniFile.writeBool(Section, QStringLiteral("onlyCheckBox"), onlyCheckBox->isChecked());
}

void TnumstatForm::statBitBtnClick()
{
    // The longest keys first: with the group intact one length at most is chosen.
    const int keyLength = nsRadioButton3->isChecked() ? 3
        : nsRadioButton2->isChecked()                 ? 2
        : nsRadioButton1->isChecked()                 ? 1
                                                      : 0;
    const NumberKeyCounts counts = countNumberKeys(m_ticketsFile, keyLength);

    const ScopedForm<TprogresForm> progress(progresForm, this);
    // One step for each counted key; the callback given to writeNumberStatistics advances it.
    progress->ProgressBar->setRange(0, int(counts.counts.size()));
    progress->show();
    progress->paintNow();
    QThread::msleep(200);

    // The query is closed before the table is rewritten, and showRows reopens it on the new rows.
    m_query->close();
    writeNumberStatistics(*m_query->connection(), counts, [&progress] { progress->step(); });
    showRows();
}

void TnumstatForm::onlyCheckBoxClick()
{
    // Before the first run the grid stays empty, whatever the table holds.
    if (m_query->isOpen())
        showRows();
}

void TnumstatForm::showRows()
{
    m_query->close();
    m_query->setSql(onlyCheckBox->isChecked() ? RowsWithCount : AllRows);
    m_query->open();
    m_query->first();
    const QStringList &fields = m_query->fieldNames();
    dataSource->clearDisplayLabels();
    // The count column is relabelled only when the query returned enough fields to have it.
    if (fields.size() > NumberStatCountColumn)
        dataSource->setDisplayLabel(fields[NumberStatCountColumn], QStringLiteral("Appear Count"));
    // As designed, unless a title would be cut.
    const QHeaderView *header = nsDBGridEh->horizontalHeader();
    for (int column = 0; column < int(std::size(ColumnWidths)); ++column)
        nsDBGridEh->setColumnWidth(column, std::max(ColumnWidths[column], header->sectionSizeHint(column)));
}

void TnumstatForm::RzBitBtn3Click()
{
    close();
}

// The three export entries differ only in the last argument they pass to ExportGridToFile.
void TnumstatForm::SaveGridToHtmlH1Click()
{
    ExportGridToFile(nsDBGridEh, true, 3);
}

void TnumstatForm::SaveGridToTxtT1Click()
{
    ExportGridToFile(nsDBGridEh, true, 1);
}

void TnumstatForm::SaveToExcel1Click()
{
    ExportGridToFile(nsDBGridEh, true, 2);
}
