// The drawings editor and its input dialog on a program folder made from the
// build's: the list and its count, adding, inserting, changing and deleting
// drawings, export and import, and the main window's reload when the editor
// closes with more drawings.

#include "FileDialog.h"
#include "MainWindowTest.h"
#include "U_AddInsert.h"
#include "U_EditDrawings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Exercises the drawings editor on the drawings file named by g_sDrawingsFile. The base class is
// built with Start::BeforeEachTest, and no slot here calls start() itself. Each test writes lines
// through setDrawings, opens an editor that the test owns and also stores in the global
// DrawingsForm, drives its buttons, then checks the file's bytes, the list and the total label.
// withInput answers the modal Add or Insert dialog from a zero-delay single shot that fires inside
// the dialog's event loop. MessageBox answers and FileDialog names are queued before the click
// that needs them. cleanup drops the editor and clears DrawingsForm before the base cleanup runs.
class DrawingsEditorTest : public MainWindowTest
{
    Q_OBJECT

public:
    // Passes Start::BeforeEachTest to the base class. The slots below never call start()
    // themselves.
    DrawingsEditorTest()
        : MainWindowTest(Start::BeforeEachTest)
    { }

private:
    // Owns the editor a test opened. Reset in cleanup so no editor outlives its test.
    std::unique_ptr<TDrawingsForm> editor;

    // Only the file name: a path ending in "Drawings/X.dat" gives "X.dat".
    QString drawingsName() const { return QFileInfo(g_sDrawingsFile).fileName(); }
    // Reads the raw bytes, line endings included, from the Drawings subfolder, so g_sDrawingsFile
    // must lie there.
    QByteArray drawings() const { return folder().read(QStringLiteral("Drawings/") + drawingsName()); }
    void setDrawings(const QStringList &lines) const { writeDrawings(drawingsName(), lines); }

    // The editor opened on the drawings file as it stands.
    void open()
    {
        // A fresh editor, parented to the main window, reads the file as it stands. DrawingsForm
        // is pointed at it so code reaching the editor through that global finds this one.
        editor = std::make_unique<TDrawingsForm>(frmMaim);
        DrawingsForm = editor.get();
        editor->show();
    }

    QStringList items() const
    {
        QStringList texts;
        for (int i = 0; i < editor->drawsListBox->count(); ++i)
            texts.append(editor->drawsListBox->item(i)->text());
        return texts;
    }

    // Runs the command while the input dialog it opens gets the day and the text.
    static void withInput(const QDate &day, const QString &numbers, const std::function<void()> &command,
                          const QString &title = QStringLiteral("Add Drawings"))
    {
        bool handled = false;
        // A zero-delay single shot runs once the command's modal dialog spins its event loop. The
        // handled flag shows afterwards that a dialog really came up.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TAddInsertForm *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), title);
            QCOMPARE(dialog->RzPageControl1->tabText(0), title);
            // The dialog always starts on today's date before the test sets the wanted day.
            QCOMPARE(dialog->RzDateTimePicker1->date(), QDate::currentDate());
            dialog->RzDateTimePicker1->setDate(day);
            dialog->RzEdit1->setText(numbers);
            // A null numbers string, as in QString(), presses RzBitBtn3. Any other string, even "
            // ", presses RzBitBtn2.
            QTest::mouseClick(numbers.isNull() ? dialog->RzBitBtn3 : dialog->RzBitBtn2, Qt::LeftButton);
            handled = true;
        });
        command();
        QVERIFY(handled);
    }

    // Gives the empty string when no message has been shown.
    static QString lastMessage() { return MessageBox::shown().isEmpty() ? QString() : MessageBox::shown().last().text; }

private slots:
    void cleanup()
    {
        // The editor is destroyed before DrawingsForm is cleared and before the base class cleans
        // up.
        editor.reset();
        DrawingsForm = nullptr;
        MainWindowTest::cleanup();
    }

    void listItemsPadShortLabels()
    {
        // The padding after the date shrinks as the date grows. An 8-character date gets five
        // spaces, 9 characters three, and 10 characters one. The 6-character "1/1/26" also gets
        // one.
        QCOMPARE(TDrawingsForm::listItem(QStringLiteral("1/5/2011 1 0 7")),
                 QStringLiteral(" 1/5/2011     ----  [1 0 7]"));
        QCOMPARE(TDrawingsForm::listItem(QStringLiteral("3/17/2011 1 0 7")),
                 QStringLiteral(" 3/17/2011   ----  [1 0 7]"));
        QCOMPARE(TDrawingsForm::listItem(QStringLiteral("12/25/2010 1 0 7")),
                 QStringLiteral(" 12/25/2010 ----  [1 0 7]"));
        QCOMPARE(TDrawingsForm::listItem(QStringLiteral("1/1/26 5")), QStringLiteral(" 1/1/26 ----  [5]"));
    }

    void aMissingFileStartsEmptyAndAddMakesIt()
    {
        // Without the file, the editor opens on an empty list.
        QFile::remove(g_sDrawingsFile);
        open();
        QCOMPARE(editor->drawsListBox->count(), 0);
        QCOMPARE(editor->totalLabel->text(), QStringLiteral("Total Drawings: 0."));
        // Insert into an empty list writes nothing: the file stays absent.
        withInput(
            QDate(2011, 3, 7), QStringLiteral("1 0 7 2"), [&] { QTest::mouseClick(editor->RzBitBtn7, Qt::LeftButton); },
            QStringLiteral("Insert Drawings"));
        QVERIFY(!QFile::exists(g_sDrawingsFile));

        // Add trims the typed numbers and creates the file, ending the line with CRLF.
        withInput(QDate(2011, 3, 7), QStringLiteral("  1 0 7 2 "),
                  [&] { QTest::mouseClick(editor->RzBitBtn2, Qt::LeftButton); });
        QCOMPARE(drawings(), QByteArray("3/7/2011 1 0 7 2\r\n"));
        QCOMPARE(items(), QStringList {QStringLiteral(" 3/7/2011     ----  [1 0 7 2]")});
        QCOMPARE(editor->totalLabel->text(), QStringLiteral("Total Drawings: 1."));
    }

    void addInsertModifyAndDeleteRewriteTheFile()
    {
        setDrawings({QStringLiteral("1/1/2026 1 1 1 1"), QStringLiteral("1/2/2026 2 2 2 2"),
                     QStringLiteral("1/3/2026 3 3 3 3")});
        open();
        // Opening selects the last drawing and shows it in the edit.
        QCOMPARE(editor->drawsListBox->currentRow(), 2);
        QCOMPARE(editor->RzEdit1->text(), QStringLiteral("1/3/2026 3 3 3 3"));

        // Add keeps the line that was selected; the new one is last.
        editor->drawsListBox->setCurrentRow(1);
        QCOMPARE(editor->RzEdit1->text(), QStringLiteral("1/2/2026 2 2 2 2"));
        withInput(QDate(2026, 12, 13), QStringLiteral("4 4 4 4"),
                  [&] { QTest::mouseClick(editor->RzBitBtn2, Qt::LeftButton); });
        QCOMPARE(drawings(),
                 QByteArray("1/1/2026 1 1 1 1\r\n1/2/2026 2 2 2 2\r\n1/3/2026 3 3 3 3\r\n12/13/2026 4 4 4 4\r\n"));
        QCOMPARE(editor->drawsListBox->currentRow(), 1);
        QCOMPARE(editor->RzEdit1->text(), QStringLiteral("1/2/2026 2 2 2 2"));

        // Insert before the third line.
        editor->drawsListBox->setCurrentRow(2);
        withInput(
            QDate(2026, 1, 9), QStringLiteral("9 9 9 9"), [&] { QTest::mouseClick(editor->RzBitBtn7, Qt::LeftButton); },
            QStringLiteral("Insert Drawings"));
        // Insert puts the new line before the selected third row.
        QCOMPARE(DrawingsFile::read(g_sDrawingsFile, 9).lines(),
                 (QStringList {QStringLiteral("1/1/2026 1 1 1 1"), QStringLiteral("1/2/2026 2 2 2 2"),
                               QStringLiteral("1/9/2026 9 9 9 9"), QStringLiteral("1/3/2026 3 3 3 3"),
                               QStringLiteral("12/13/2026 4 4 4 4")}));
        QCOMPARE(editor->totalLabel->text(), QStringLiteral("Total Drawings: 5."));

        // Modify the selected line with the edit's trimmed text.
        editor->drawsListBox->setCurrentRow(0);
        editor->RzEdit1->setText(QStringLiteral(" 1/1/2026 0 1 2 3 "));
        QTest::mouseClick(editor->RzBitBtn1, Qt::LeftButton);
        QCOMPARE(DrawingsFile::read(g_sDrawingsFile, 9).lines().first(), QStringLiteral("1/1/2026 0 1 2 3"));
        QCOMPARE(editor->drawsListBox->currentRow(), 0);

        // Delete asks first; the line after the deleted one is selected.
        MessageBox::setNextAnswer(MessageBox::IdNo);
        QTest::mouseClick(editor->RzBitBtn4, Qt::LeftButton);
        QCOMPARE(editor->drawsListBox->count(), 5);
        QCOMPARE(MessageBox::shown().last().caption, QStringLiteral("Tip"));
        QCOMPARE(lastMessage(), QStringLiteral("Delete this line?"));
        MessageBox::setNextAnswer(MessageBox::IdYes);
        QTest::mouseClick(editor->RzBitBtn4, Qt::LeftButton);
        QCOMPARE(editor->drawsListBox->count(), 4);
        // With row 0 deleted, the old row 1 moves up and its text is shown.
        QCOMPARE(editor->RzEdit1->text(), QStringLiteral("1/2/2026 2 2 2 2"));

        // Deleting the last line selects nothing.
        editor->drawsListBox->setCurrentRow(3);
        MessageBox::setNextAnswer(MessageBox::IdYes);
        QTest::mouseClick(editor->RzBitBtn4, Qt::LeftButton);
        QCOMPARE(editor->drawsListBox->count(), 3);
        // No row is selected, shown as -1.
        QCOMPARE(editor->drawsListBox->currentRow(), -1);
    }

    void deletingTheOnlyLineLeavesAnEmptyFile()
    {
        setDrawings({QStringLiteral("1/1/2026 1 1 1 1")});
        open();
        MessageBox::clearShown();
        MessageBox::setNextAnswer(MessageBox::IdYes);
        QTest::mouseClick(editor->RzBitBtn4, Qt::LeftButton);
        // The file is emptied, not removed. The single message is the delete confirmation.
        QCOMPARE(drawings(), QByteArray());
        QCOMPARE(editor->drawsListBox->count(), 0);
        QCOMPARE(editor->totalLabel->text(), QStringLiteral("Total Drawings: 0."));
        QCOMPARE(MessageBox::shown().size(), 1);
    }

    // What no reader could take as a drawing of the lottery is refused, and the file stays.
    void aMalformedDrawingIsRefused()
    {
        setDrawings({QStringLiteral("1/1/2026 1 1 1 1")});
        open();
        const QByteArray before = drawings();
        // Each entry pairs typed numbers with part of the expected message. An empty problem
        // matches any message, so for those entries only the prefix is checked.
        const QList<QPair<QString, QString>> typed = {
            {QStringLiteral("1 0 7"), QStringLiteral("a drawing holds 4 numbers, not 3")},
            {QStringLiteral("1 0 7 12"), QStringLiteral("the number 12 lies outside 0 to 9")},
            {QStringLiteral("1 x 7 2"), QString()},
            {QStringLiteral("   "), QString()},
        };
        for (const auto &[numbers, problem] : typed) {
            MessageBox::clearShown();
            withInput(QDate(2026, 1, 2), numbers, [&] { QTest::mouseClick(editor->RzBitBtn2, Qt::LeftButton); });
            QCOMPARE(MessageBox::shown().size(), 1);
            // The message starts with a quote, then the day as month/day/year, then the trimmed
            // numbers.
            QVERIFY2(lastMessage().startsWith(QStringLiteral("\"1/2/2026 ") + numbers.trimmed()),
                     qPrintable(lastMessage()));
            QVERIFY2(lastMessage().contains(problem), qPrintable(lastMessage()));
            QCOMPARE(drawings(), before);
        }
        // Modify refuses a malformed line too and keeps the file.
        editor->RzEdit1->setText(QStringLiteral("1/1/2026 1 1"));
        MessageBox::clearShown();
        QTest::mouseClick(editor->RzBitBtn1, Qt::LeftButton);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(drawings(), before);
        // Cancel adds nothing.
        withInput(QDate(2026, 1, 2), QString(), [&] { QTest::mouseClick(editor->RzBitBtn2, Qt::LeftButton); });
        QCOMPARE(drawings(), before);
    }

    // A file that cannot be written is said so, and the list shows what the file holds.
    void aFailedWriteIsReportedAndTheListShowsTheFile()
    {
        setDrawings({QStringLiteral("1/1/2026 1 1 1 1")});
        open();
        const QString drawingsFile = g_sDrawingsFile;
        // Points the file into a folder that does not exist, so writing it fails.
        g_sDrawingsFile = folder().file(QStringLiteral("no such folder/d.dat"));
        MessageBox::clearShown();
        withInput(QDate(2026, 1, 2), QStringLiteral("2 2 2 2"),
                  [&] { QTest::mouseClick(editor->RzBitBtn2, Qt::LeftButton); });
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY2(lastMessage().startsWith(QStringLiteral("Cannot write the drawings file ") + g_sDrawingsFile),
                 qPrintable(lastMessage()));
        // The list is reloaded from the new path, which holds nothing.
        QCOMPARE(editor->drawsListBox->count(), 0);
        g_sDrawingsFile = drawingsFile;
    }

    void previousAndNextStopPastTheEnds()
    {
        setDrawings({QStringLiteral("1/1/2026 1 1 1 1"), QStringLiteral("1/2/2026 2 2 2 2")});
        open();
        // RzBitBtn8 steps back from the last row to row 0. A second press goes past the start to
        // -1 and leaves the edit's text alone.
        QTest::mouseClick(editor->RzBitBtn8, Qt::LeftButton);
        QCOMPARE(editor->drawsListBox->currentRow(), 0);
        QCOMPARE(editor->RzEdit1->text(), QStringLiteral("1/1/2026 1 1 1 1"));
        QTest::mouseClick(editor->RzBitBtn8, Qt::LeftButton);
        QCOMPARE(editor->drawsListBox->currentRow(), -1);
        QCOMPARE(editor->RzEdit1->text(), QStringLiteral("1/1/2026 1 1 1 1"));
        // RzBitBtn9 steps forward from -1 to 0, then to 1. A third press goes past the end to -1.
        QTest::mouseClick(editor->RzBitBtn9, Qt::LeftButton);
        QTest::mouseClick(editor->RzBitBtn9, Qt::LeftButton);
        QCOMPARE(editor->RzEdit1->text(), QStringLiteral("1/2/2026 2 2 2 2"));
        QTest::mouseClick(editor->RzBitBtn9, Qt::LeftButton);
        QCOMPARE(editor->drawsListBox->currentRow(), -1);
        QCOMPARE(editor->RzEdit1->text(), QStringLiteral("1/2/2026 2 2 2 2"));
    }

    void exportAndImport()
    {
        setDrawings({QStringLiteral("1/1/2026 1 1 1 1"), QStringLiteral("1/2/2026 2 2 2 2")});
        open();
        const QByteArray lines = drawings();
        const QList<QPair<QString, QString>> names = {
            {QStringLiteral("draws"), QStringLiteral("draws.Txt")},
            {QStringLiteral("draws.TXT"), QStringLiteral("draws.Txt")},
            {QStringLiteral("other.txt"), QStringLiteral("other.Txt")},
            {QStringLiteral("draws.txt.bak"), QStringLiteral("draws.txt.bak.Txt")},
        };
        // A chosen name without a .txt ending, in any case, gets ".Txt" appended. One with that
        // ending has it replaced by ".Txt", and "draws.txt.bak" gets ".Txt" after the whole name.
        // The dialog keeps the name exactly as chosen.
        for (const auto &[chosen, saved] : names) {
            QFile::remove(folder().file(saved));
            FileDialog::setNextFileName(folder().file(chosen));
            QTest::mouseClick(editor->RzBitBtn5, Qt::LeftButton);
            QCOMPARE(editor->expSaveDialog.fileName(), folder().file(chosen));
            QCOMPARE(folder().read(saved), lines);
        }
        QCOMPARE(editor->expSaveDialog.filter(), QStringLiteral("Text file(*.Txt)|*.Txt"));

        // An existing file is replaced only on Yes.
        folder().write(QStringLiteral("draws.Txt"), "old");
        MessageBox::clearShown();
        MessageBox::setNextAnswer(MessageBox::IdNo);
        FileDialog::setNextFileName(folder().file(QStringLiteral("draws")));
        QTest::mouseClick(editor->RzBitBtn5, Qt::LeftButton);
        QCOMPARE(lastMessage(), QStringLiteral("The file already exist, replace? "));
        QCOMPARE(MessageBox::shown().last().caption, QStringLiteral("Replace?"));
        QCOMPARE(folder().read(QStringLiteral("draws.Txt")), QByteArray("old"));
        MessageBox::setNextAnswer(MessageBox::IdYes);
        FileDialog::setNextFileName(folder().file(QStringLiteral("draws")));
        QTest::mouseClick(editor->RzBitBtn5, Qt::LeftButton);
        QCOMPARE(folder().read(QStringLiteral("draws.Txt")), lines);

        // Import takes a drawings file byte for byte, and refuses anything else.
        folder().write(QStringLiteral("new.Txt"), "2/1/2026 5 6 7 8\n2/2/2026 0 0 0 0\n");
        FileDialog::setNextFileName(folder().file(QStringLiteral("new.Txt")));
        QTest::mouseClick(editor->RzBitBtn6, Qt::LeftButton);
        QCOMPARE(drawings(), QByteArray("2/1/2026 5 6 7 8\n2/2/2026 0 0 0 0\n"));
        QCOMPARE(editor->totalLabel->text(), QStringLiteral("Total Drawings: 2."));
        QCOMPARE(editor->RzEdit1->text(), QStringLiteral("2/2/2026 0 0 0 0"));

        // As a download is refused: no drawing at all, text that is not UTF-8, a line that is no drawing.
        const QList<QPair<QByteArray, QString>> refused = {
            {"2/1/2026 5 6 7 8\n2/2/2026 0 0 0\n", QStringLiteral(": line 2: a drawing holds 4 numbers, not 3.")},
            {"", QStringLiteral(": the file holds no drawings.")},
            {"\r\n  \r\n\r\n", QStringLiteral(": the file holds no drawings.")},
            {"2/1/2026 5 6 7 8\n2/2/2026\xe9 0 0 0 0\n", QStringLiteral(": line 2: the line is not UTF-8 text.")},
        };
        // Each refused import names the file and the reason. The drawings file and the total stay
        // as the last good import left them.
        for (const auto &[bytes, reason] : refused) {
            folder().write(QStringLiteral("bad.Txt"), bytes);
            MessageBox::clearShown();
            FileDialog::setNextFileName(folder().file(QStringLiteral("bad.Txt")));
            QTest::mouseClick(editor->RzBitBtn6, Qt::LeftButton);
            QCOMPARE(lastMessage(),
                     QStringLiteral("The file is not imported. ") + folder().file(QStringLiteral("bad.Txt")) + reason);
            QCOMPARE(drawings(), QByteArray("2/1/2026 5 6 7 8\n2/2/2026 0 0 0 0\n"));
            QCOMPARE(editor->totalLabel->text(), QStringLiteral("Total Drawings: 2."));
        }
    }

    // The main window reloads the lottery only when the editor closes with more drawings than it opened with.
    void closingReloadsTheLotteryOnlyAfterGrowth()
    {
        // Loads the lottery so the main window starts with the two drawings.
        setDrawings({QStringLiteral("1/1/2026 1 1 1 1"), QStringLiteral("1/2/2026 2 2 2 2")});
        frmMaim->LoadLotterySettings();
        QCOMPARE(frmMaim->ComboDrawndata->count(), 2);

        // Open selects 1/2/2026, Add keeps that selection and Delete removes it. The count goes 2,
        // 3, 2, so closing reloads nothing.
        open();
        withInput(QDate(2026, 1, 3), QStringLiteral("3 3 3 3"),
                  [&] { QTest::mouseClick(editor->RzBitBtn2, Qt::LeftButton); });
        MessageBox::setNextAnswer(MessageBox::IdYes);
        QTest::mouseClick(editor->RzBitBtn4, Qt::LeftButton);
        editor->close();
        QCOMPARE(frmMaim->ComboDrawndata->count(), 2);

        // The file now holds 1/1 and 1/3. Two adds and one delete of the selected 1/3 leave 1/1,
        // 1/4 and 1/5: three drawings against two at opening.
        open();
        withInput(QDate(2026, 1, 4), QStringLiteral("4 4 4 4"),
                  [&] { QTest::mouseClick(editor->RzBitBtn2, Qt::LeftButton); });
        withInput(QDate(2026, 1, 5), QStringLiteral("5 5 5 5"),
                  [&] { QTest::mouseClick(editor->RzBitBtn2, Qt::LeftButton); });
        MessageBox::setNextAnswer(MessageBox::IdYes);
        QTest::mouseClick(editor->RzBitBtn4, Qt::LeftButton);
        // RzBitBtn3 closes the editor, and the growth makes the main window reload.
        QTest::mouseClick(editor->RzBitBtn3, Qt::LeftButton);
        QCOMPARE(frmMaim->ComboDrawndata->count(), 3);
        QCOMPARE(frmMaim->ComboDrawndata->currentText(), QStringLiteral("1/5/2026"));
        // The reload takes the newest drawing, 1/5/2026, as the last drawn numbers.
        QCOMPARE(g_vLastDrawn, (std::vector<int> {5, 5, 5, 5}));
    }

    // "Drawings" on the toolbar, "Edit" beside the drawings box and "Edit Drawings" open the editor.
    void theMainWindowOpensTheEditorFromThreePlaces()
    {
        // Each opener must show the editor as the active modal widget. DrawingsForm points to it
        // while it is open and is cleared once it closes.
        const std::function<void()> openers[] = {
            [] { frmMaim->action(QStringLiteral("EditDraings"))->trigger(); },
            [] {
                QTest::mouseClick(frmMaim->TbrMain->widgetForAction(frmMaim->action(QStringLiteral("BtnJumptoLine"))),
                                  Qt::LeftButton);
            },
            [] { QTest::mouseClick(frmMaim->RzButton50, Qt::LeftButton); },
        };
        for (const auto &opener : openers) {
            bool opened = false;
            QTimer::singleShot(0, [&] {
                auto *shown = qobject_cast<TDrawingsForm *>(QApplication::activeModalWidget());
                QVERIFY(shown);
                QCOMPARE(shown, DrawingsForm);
                QCOMPARE(shown->windowTitle(), QStringLiteral("Edit Drawings"));
                // The editor lists as many drawings as the main window's drawings box.
                QCOMPARE(shown->drawsListBox->count(), frmMaim->ComboDrawndata->count());
                opened = true;
                shown->close();
            });
            opener();
            QVERIFY(opened);
            // Closing the editor resets the global to null.
            QCOMPARE(DrawingsForm, nullptr);
        }
    }
};

// Creates the QApplication and runs the private slots, with cleanup after each.
QTEST_MAIN(DrawingsEditorTest)
#include "test_drawings_editor.moc"
