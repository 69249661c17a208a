/*
 * Shows the lottery's drawings file in a dialog and edits it line by line: add, insert, replace or
 * delete a drawing, export the lines, or import or download a whole file. Each change reads the
 * file again, changes its lines, writes them back and refills the list from them, so the list
 * follows the file rather than a copy kept in the dialog. m_selecting marks the selections the
 * code makes itself, so only the user's moves reload the editor text. On close, a list longer than
 * at opening makes the main window load the lottery settings again.
 */
#include "U_EditDrawings.h"

#include "Command.h"
#include "Exception.h"
#include "FileUtil.h"
#include "MessageBox.h"
#include "ScopedForm.h"
#include "U_AddInsert.h"
#include "U_DrawingsFile.h"
#include "U_DrawingsUpdateForm.h"
#include "U_Globals.h"
#include "U_Main.h"
#include "WinColor.h"

#include <QFile>
#include <QScopedValueRollback>
#include <QShowEvent>

TDrawingsForm *DrawingsForm = nullptr;

namespace {

const QString TextFileFilter = QStringLiteral("Text file(*.Txt)|*.Txt");

// The colour of the drawings in the list.
constexpr int DrawingsColor = 17919;

} // namespace

TDrawingsForm::TDrawingsForm(QWidget *owner)
    : QDialog(owner)
{
    setupUi(this);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMinMaxButtonsHint)
                   | Qt::MSWindowsFixedSizeDialogHint);
    QPalette palette = drawsListBox->palette();
    palette.setColor(QPalette::Text, fromWinColor(DrawingsColor));
    drawsListBox->setPalette(palette);
    RzBitBtn10->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    expSaveDialog.setFilter(TextFileFilter);
    impOpenDialog.setFilter(TextFileFilter);

    const QList<QPair<QPushButton *, void (TDrawingsForm::*)()>> buttons = {
        {RzBitBtn2, &TDrawingsForm::RzBitBtn2Click},   {RzBitBtn7, &TDrawingsForm::RzBitBtn7Click},
        {RzBitBtn1, &TDrawingsForm::RzBitBtn1Click},   {RzBitBtn4, &TDrawingsForm::RzBitBtn4Click},
        {RzBitBtn5, &TDrawingsForm::RzBitBtn5Click},   {RzBitBtn6, &TDrawingsForm::RzBitBtn6Click},
        {RzBitBtn8, &TDrawingsForm::RzBitBtn8Click},   {RzBitBtn9, &TDrawingsForm::RzBitBtn9Click},
        {RzBitBtn10, &TDrawingsForm::RzBitBtn10Click}, {RzBitBtn3, &TDrawingsForm::RzBitBtn3Click},
    };
    for (const auto &[button, handler] : buttons)
        connect(button, &QPushButton::clicked, this,
                [this, handler = handler] { runCommand([&] { (this->*handler)(); }); });
    // A click or a key that moves the selection; not a selection the editor makes itself.
    connect(drawsListBox, &QListWidget::currentRowChanged, this, [this] {
        // listRefresh and select set m_selecting, so the row changes they cause do not read the
        // file again.
        if (!m_selecting)
            runCommand([this] { drawsListBoxClick(); });
    });
    drawsListBox->setFocus();
}

// An 8-character label gets four blanks and a 9-character one two, so both reach 12 characters
// before " ----  ["; labels of any other length get no padding.
QString TDrawingsForm::listItem(const QString &line)
{
    const QString label = DrawingsFile::labelOf(line);
    const QString filler = label.size() == 8 ? QStringLiteral("    ")
        : label.size() == 9                  ? QStringLiteral("  ")
                                             : QString();
    return u' ' + label + filler + QStringLiteral(" ----  [") + DrawingsFile::numbersTextOf(line) + u']';
}

void TDrawingsForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        runCommand([this] { FormShow(); });
}

void TDrawingsForm::FormShow()
{
    QString failure;
    QStringList lines;
    try {
        lines = readLines();
    } catch (const Exception &error) {
        failure = error.message();
    }
    // A file that cannot be read still leaves the list cleared and the opening count at zero
    // before the error is thrown again.
    listRefresh(lines);
    // The count FormClose compares against.
    m_linesAtOpening = drawsListBox->count();
    if (!failure.isEmpty())
        throw Exception(failure);
}

QStringList TDrawingsForm::readLines()
{
    const DrawingsFile drawings = DrawingsFile::read(g_sDrawingsFile, g_iMaxNumber);
    // Only an unreadable file throws, through requireRead; any other status gives whatever lines
    // the read found.
    if (drawings.status() == DrawingsFile::Status::Unreadable)
        drawings.requireRead();
    return drawings.lines();
}

QStringList TDrawingsForm::linesAsTheyStand()
{
    // No status check here: it refreshes the list after a failure or after the file was replaced.
    return DrawingsFile::read(g_sDrawingsFile, g_iMaxNumber).lines();
}

void TDrawingsForm::listRefresh(const QStringList &lines)
{
    // The guard covers the whole refill, since both clear and addItem move the current row.
    const QScopedValueRollback<bool> selecting(m_selecting, true);
    drawsListBox->clear();
    for (const QString &line : lines)
        drawsListBox->addItem(listItem(line));
    // Selects the last line, or nothing when the list is empty (-1).
    select(drawsListBox->count() - 1);
    totalLabel->setText(QStringLiteral("Total Drawings: %1.").arg(lines.size()));
    // The editor keeps its text when the file has no lines.
    if (!lines.isEmpty())
        RzEdit1->setText(lines.last());
}

void TDrawingsForm::select(int index)
{
    const QScopedValueRollback<bool> selecting(m_selecting, true);
    // An index out of range clears the selection, so RzBitBtn8 on the first row and RzBitBtn9 on
    // the last leave nothing selected.
    drawsListBox->setCurrentRow(index >= 0 && index < drawsListBox->count() ? index : -1);
}

void TDrawingsForm::drawsListBoxClick()
{
    const int index = drawsListBox->currentRow();
    if (index < 0)
        return;
    // The file is read again, since the list holds reformatted items rather than the lines
    // themselves.
    const QStringList lines = readLines();
    if (index < lines.size())
        RzEdit1->setText(lines[index]);
}

template<typename Change> void TDrawingsForm::changeDrawings(Change &&change)
{
    // The row is taken before the refresh, which moves the selection to the last line; select puts
    // it back.
    const int index = drawsListBox->currentRow();
    QStringList lines;
    QString failure;
    try {
        lines = readLines();
        // When change returns false the file is not written, but the list is still refreshed.
        if (change(lines, index))
            DrawingsFile::write(g_sDrawingsFile, lines);
    } catch (const Exception &error) {
        failure = error.message();
        // After a failure the list shows the file as it now stands, and the error is thrown only
        // after the refresh and the reselection.
        lines = linesAsTheyStand();
    }
    listRefresh(lines);
    select(index);
    if (failure.isEmpty())
        drawsListBoxClick();
    else
        throw Exception(failure);
}

std::optional<QString> TDrawingsForm::askDrawing(const QString &title)
{
    const ScopedForm<TAddInsertForm> dialog(AddInsertForm, this);
    dialog->setTitle(title);
    dialog->exec();
    // Anything but Ok with a text leaves the drawings as they are.
    if (dialog->Result != 1)
        return std::nullopt;
    const QString numbers = dialog->RzEdit1->text().trimmed();
    // The line is the date label, a blank and the typed numbers, trimmed.
    const QString line = DrawingsFile::dateLabel(dialog->RzDateTimePicker1->date()) + u' ' + numbers;
    // Readers of the file would stumble on a line that is no drawing.
    const QString problem = DrawingsFile::drawingProblem(numbers, g_iPositions, g_iMaxNumber);
    // Thrown before any change, so the file and the list stay as they were.
    if (!problem.isEmpty())
        throw Exception(QStringLiteral("\"") + line + QStringLiteral("\" is no drawing of this lottery: ") + problem
                        + u'.');
    return line;
}

void TDrawingsForm::RzBitBtn2Click()
{
    const std::optional<QString> line = askDrawing(QStringLiteral("Add Drawings"));
    if (!line)
        return;
    changeDrawings([&](QStringList &lines, int) {
        lines.append(*line);
        return true;
    });
}

void TDrawingsForm::RzBitBtn7Click()
{
    const std::optional<QString> line = askDrawing(QStringLiteral("Insert Drawings"));
    if (!line)
        return;
    changeDrawings([&](QStringList &lines, int index) {
        // Insert needs a selected row and puts the new line before it.
        if (index < 0 || index >= lines.size())
            return false;
        lines.insert(index, *line);
        return true;
    });
}

void TDrawingsForm::RzBitBtn1Click()
{
    const QString text = RzEdit1->text().trimmed();
    // With nothing selected the text is ignored, unchecked.
    if (drawsListBox->currentRow() < 0)
        return;
    // The editor's text replaces the line as it stands; a line that is no
    // drawing is refused as the input dialog refuses one.
    const QString problem = DrawingsFile::drawingProblem(DrawingsFile::numbersTextOf(text), g_iPositions, g_iMaxNumber);
    // A text without a label is refused even when its numbers pass.
    if (DrawingsFile::labelOf(text).isEmpty() || !problem.isEmpty())
        throw Exception(QStringLiteral("\"") + text + QStringLiteral("\" is no drawing of this lottery: ")
                        + (problem.isEmpty() ? QStringLiteral("it does not begin with a label and a blank") : problem)
                        + u'.');
    changeDrawings([&](QStringList &lines, int index) {
        if (index >= lines.size())
            return false;
        lines[index] = text;
        return true;
    });
}

void TDrawingsForm::RzBitBtn4Click()
{
    // Any answer but Yes keeps the line.
    if (MessageBox::show(this, QStringLiteral("Delete this line?"), QStringLiteral("Tip"),
                         MessageBox::YesNo | MessageBox::IconInformation)
        != MessageBox::IdYes)
        return;
    changeDrawings([&](QStringList &lines, int index) {
        if (index < 0 || index >= lines.size())
            return false;
        lines.removeAt(index);
        return true;
    });
}

void TDrawingsForm::RzBitBtn5Click()
{
    expSaveDialog.setFileName(g_sDrawingsFile);
    if (!expSaveDialog.execute())
        return;
    QString target = expSaveDialog.fileName();
    // Any of the three spellings of .txt is replaced by .Txt, so "report.txt" and "report" both
    // become "report.Txt"; other endings, such as ".TxT", are kept and get ".Txt" after them.
    const QString ending = target.right(4);
    if (ending == QLatin1String(".txt") || ending == QLatin1String(".Txt") || ending == QLatin1String(".TXT"))
        target.chop(4);
    target += QStringLiteral(".Txt");
    // The replace question is about the corrected name, the one that will be written.
    if (QFile::exists(target)
        && MessageBox::show(this, QStringLiteral("The file already exist, replace? "), QStringLiteral("Replace?"),
                            MessageBox::YesNo | MessageBox::IconExclamation)
            != MessageBox::IdYes)
        return;
    // Exports the file's lines, not the list's items.
    const QStringList lines = readLines();
    QString error;
    if (!FileUtil::saveLines(target, lines, &error))
        throw Exception(QStringLiteral("Cannot write ") + target + QStringLiteral(": ") + error);
}

void TDrawingsForm::RzBitBtn6Click()
{
    if (!impOpenDialog.execute())
        return;
    const QString source = impOpenDialog.fileName();
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file ") + source);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("Cannot open file ") + source);
    // Only drawings of this lottery replace its drawings, as for a download.
    const QString bad = DrawingsFile::refusal(bytes, source, g_iPositions, g_iMaxNumber);
    if (!bad.isEmpty())
        throw Exception(QStringLiteral("The file is not imported. ") + bad);
    QString error;
    if (!FileUtil::writeFileAtomically(g_sDrawingsFile, bytes, &error))
        throw Exception(QStringLiteral("Cannot write the drawings file ") + g_sDrawingsFile + QStringLiteral(": ")
                        + error);
    // The list is refreshed only after the write succeeded.
    listRefresh(linesAsTheyStand());
}

void TDrawingsForm::RzBitBtn8Click()
{
    select(drawsListBox->currentRow() - 1);
    drawsListBoxClick();
}

void TDrawingsForm::RzBitBtn9Click()
{
    const int next = drawsListBox->currentRow() + 1;
    select(next);
    drawsListBoxClick();
}

void TDrawingsForm::RzBitBtn10Click()
{
    {
        // The inner block ends update before the list is read again.
        const ScopedForm<TupdateForm> update(updateForm, this);
        update->exec();
    }
    // Refreshed whether or not the download replaced the file.
    listRefresh(linesAsTheyStand());
}

void TDrawingsForm::RzBitBtn3Click()
{
    close();
}

void TDrawingsForm::done(int result)
{
    // FormClose runs through runCommand before the base class closes, while the list still holds
    // its lines.
    runCommand([this] { FormClose(); });
    QDialog::done(result);
}

void TDrawingsForm::FormClose()
{
    // More drawings than at opening: the main window shows the new newest one.
    if (drawsListBox->count() > m_linesAtOpening && frmMaim)
        frmMaim->LoadLotterySettings();
}
