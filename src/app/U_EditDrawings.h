// The drawings editor: the current lottery's drawings file as a list, one
// item per line, and the commands that add, insert, change, delete, import
// and export drawings and download the file. Every command reads the file
// anew and writes it whole; the list always shows what the file holds.
#pragma once

#include "FileDialog.h"
#include "ui_U_EditDrawings.h"

#include <QDialog>

#include <optional>

class TDrawingsForm : public QDialog, public Ui::TDrawingsForm
{
    Q_OBJECT
public:
    explicit TDrawingsForm(QWidget *owner = nullptr);

    FileDialog expSaveDialog {FileDialog::Mode::Save, this};
    FileDialog impOpenDialog {FileDialog::Mode::Open, this};

    void FormShow();
    void FormClose();
    void drawsListBoxClick();
    void RzBitBtn2Click(); // Add
    void RzBitBtn7Click(); // Insert
    void RzBitBtn1Click(); // Modify
    void RzBitBtn4Click(); // Delete
    void RzBitBtn5Click(); // Export
    void RzBitBtn6Click(); // Import
    void RzBitBtn8Click(); // Previous
    void RzBitBtn9Click(); // Next
    void RzBitBtn10Click(); // Update
    void RzBitBtn3Click(); // Close

    // The list's item for a line: a blank, the label, filler blanks (four
    // after a label of 8 characters, two after one of 9), " ----  [", the
    // numbers and "]".
    static QString listItem(const QString &line);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The lines of the drawings file, none for a missing file; throws
    // Exception when it cannot be read.
    static QStringList readLines();
    // The lines the file holds now, none when it cannot be read.
    static QStringList linesAsTheyStand();
    void listRefresh(const QStringList &lines);
    void select(int index);
    // Asks for a drawing in the input dialog; its line, or nothing when the
    // dialog is closed. Throws Exception for numbers that are no drawing of
    // the lottery.
    std::optional<QString> askDrawing(const QString &title);
    // Reads the file, lets change(lines) change it (false: it changed
    // nothing) and writes it back; then the list shows what the file holds,
    // with the remembered item selected again. A file that cannot be read
    // or written is said so.
    template<typename Change> void changeDrawings(Change &&change);

    int m_linesAtOpening = 0;
    bool m_selecting = false; // the editor itself moves the selection
};

extern TDrawingsForm *DrawingsForm;
