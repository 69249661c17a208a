// The drawings update window, opened from the main window's two entries, on a
// program folder whose "Lottery_Set.ini" names a server on this machine: the
// lottery's drawings file replaced and listed anew, or left as it was with
// the reason said.

#include "IniFile.h"
#include "LocalHttpServer.h"
#include "MainWindowTest.h"
#include "U_DrawingsUpdateForm.h"
#include "U_EditDrawings.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <tuple>

class DrawingsUpdateTest : public MainWindowTest
{
    Q_OBJECT

public:
    // Start::BeforeEachTest is passed to the base class, and no slot here calls start() itself.
    DrawingsUpdateTest()
        : MainWindowTest(Start::BeforeEachTest)
    { }

private:
    // Relative to the program folder; folder() resolves it both for reading and for deleting.
    static constexpr const char *Drawings = "Drawings/New_York_Midday_Pick-4.dat";

    // The raw bytes are returned, so comparisons with an answer body are byte for byte.
    QByteArray drawings() const { return folder().read(QLatin1String(Drawings)); }
    QStringList drawingsFolder() const
    {
        // Hidden and system entries are listed as well, so any extra file left beside the drawings
        // file would change this list.
        return QDir(folder().file(QStringLiteral("Drawings")))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    void pointAt(const QString &address) const
    {
        // Writes Update/Host into the program folder's settings, so the update window offers this
        // address.
        IniFile(folder().file(QStringLiteral("Lottery_Set.ini")))
            .writeString(QStringLiteral("Update"), QStringLiteral("Host"), address);
    }

    // Opens the window from the menu entry and presses Update; prepare runs
    // before the press and inUpdate while the download waits, if given. The
    // window must close itself.
    static void update(const QString &entry, const QString &host,
                       const std::function<void(TupdateForm *)> &inUpdate = {},
                       const std::function<void(TupdateForm *)> &prepare = {})
    {
        // Cleared first so that the expectations afterwards see only this update's messages.
        MessageBox::clearShown();
        // Facts are recorded inside the handler and checked after the entry returns. A failing
        // check therefore never leaves the modal window open.
        struct Opened
        {
            bool global = false, owned = false, timerStopped = false, labelHidden = false, closed = false;
            QString title, hosts;
        } opened;
        bool handled = false;
        // The zero-delay call runs inside the modal window's loop, where the window is the active
        // modal widget.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TupdateForm *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            handled = true;
            opened.global = updateForm == dialog;
            opened.owned = dialog->parentWidget() == frmMaim;
            opened.title = dialog->windowTitle();
            // Each item is followed by "*" when it is the current one. A single host that is
            // selected reads as that address plus "*".
            for (int i = 0; i < dialog->RzComboBox->count(); ++i)
                opened.hosts += dialog->RzComboBox->itemText(i) + (dialog->RzComboBox->currentIndex() == i ? "*" : "");
            opened.labelHidden = dialog->Label1->isHidden();
            opened.timerStopped = !dialog->Timer1->isActive();
            if (prepare)
                prepare(dialog);
            if (inUpdate) {
                // Scheduled before the press, this runs once the press has started the download
                // and the label reads "Connecting, please wait...".
                QTimer::singleShot(0, [dialog, inUpdate] {
                    QVERIFY(dialog->Label1->isVisible());
                    QCOMPARE(dialog->Label1->text(), QStringLiteral("Connecting, please wait..."));
                    inUpdate(dialog);
                });
            }
            QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
            // Read right after the click returns, so the window must already have closed itself.
            // close() after it ends the loop even when it did not.
            opened.closed = !dialog->isVisible();
            dialog->close();
        });
        frmMaim->action(entry)->trigger();
        QVERIFY(handled);
        QVERIFY(opened.global);
        QVERIFY(opened.owned);
        QCOMPARE(opened.title, QStringLiteral("Drawings Update"));
        QCOMPARE(opened.hosts, host + u'*');
        QVERIFY(opened.labelHidden);
        QVERIFY(opened.timerStopped);
        QVERIFY2(opened.closed, "the window stayed open");
        // The global pointer must be reset once the window is gone.
        QCOMPARE(updateForm, nullptr);
    }

    static void expectOnlyMessage(const QString &text, const QString &caption, unsigned flags)
    {
        // Exactly one message, with its text, caption and flags all matching.
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown()[0].text, text);
        QCOMPARE(MessageBox::shown()[0].caption, caption);
        QCOMPARE(MessageBox::shown()[0].flags, flags);
    }

    // "Can't get download files!" with the reason on the line below.
    static void expectFailure(const QString &reason)
    {
        expectOnlyMessage(QStringLiteral("Can't get download files!\n") + reason, QStringLiteral("Error"),
                          MessageBox::Ok | MessageBox::IconStop);
    }

    QString fileAddress(const LocalHttpServer &server) const
    {
        // The full address of the lottery's file on the server. The failure reasons begin with it.
        return server.baseAddress() + QStringLiteral("/download2/drawingsdownload/New_York_Midday_Pick-4.dat");
    }

private slots:
    void theDownloadedFileReplacesTheDrawingsAndIsListed()
    {
        // Byte for byte, whatever its line ends, from either entry.
        const QList<QPair<QString, QByteArray>> updates = {
            {QStringLiteral("DrawingsUpdate1"), "4/18/2026 1 2 3 4\r\n4/19/2026 5 6 7 8\r\n"},
            {QStringLiteral("DrawingsUpdate2"), "4/20/2026 0 0 0 0\n4/21/2026 9 8 7 6\n4/22/2026 3 1 4 1"},
        };
        LocalHttpServer server;
        pointAt(server.baseAddress());
        const QStringList before = drawingsFolder();
        // Both entries must download the same path, and each body must replace the file exactly.
        // The second body has no final line end.
        for (const auto &[entry, body] : updates) {
            QVERIFY(frmMaim->action(entry)->isEnabled());
            server.answer(200, body);
            update(entry, server.baseAddress());
            expectOnlyMessage(QStringLiteral("Update completed!"), QStringLiteral("Information"),
                              MessageBox::Ok | MessageBox::IconInformation);
            QCOMPARE(server.requests().last().path,
                     QByteArray("/download2/drawingsdownload/New_York_Midday_Pick-4.dat"));
            QCOMPARE(drawings(), body);
            // The folder listing is unchanged, so nothing is left beside the file.
            QCOMPARE(drawingsFolder(), before);
        }
        // The box lists the three drawings of the second body and selects the last. The status
        // label and g_vLastDrawn show that drawing too.
        QCOMPARE(frmMaim->ComboDrawndata->count(), 3);
        QCOMPARE(frmMaim->ComboDrawndata->itemText(0), QStringLiteral("4/20/2026"));
        QCOMPARE(frmMaim->ComboDrawndata->currentIndex(), 2);
        QCOMPARE(frmMaim->ComboDrawndata->currentText(), QStringLiteral("4/22/2026"));
        QCOMPARE(frmMaim->RzGlyphStatus1->text(), QStringLiteral("4/22/2026 - 3 1 4 1"));
        QCOMPARE(g_vLastDrawn, (std::vector<int> {3, 1, 4, 1}));
    }

    // The drawings editor's Update downloads in a window of its own and then lists the new drawings.
    void theEditorListsWhatTheUpdateBrought()
    {
        LocalHttpServer server;
        pointAt(server.baseAddress());
        server.answer(200, "4/18/2026 1 2 3 4\r\n4/19/2026 5 6 7 8\r\n");
        TDrawingsForm editor(frmMaim);
        editor.show();
        // Before the update the editor lists the drawings file it was started with.
        QVERIFY(editor.drawsListBox->count() > 1000);
        bool owned = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TupdateForm *>(QApplication::activeModalWidget());
            // A failing QVERIFY returns only from the lambda; owned then stays false and fails
            // below.
            QVERIFY(dialog);
            owned = dialog->parentWidget() == &editor;
            QTest::mouseClick(dialog->RzBitBtn1, Qt::LeftButton);
        });
        QTest::mouseClick(editor.RzBitBtn10, Qt::LeftButton);
        QVERIFY(owned);
        // After the update the editor lists the two downloaded lines with the second one current,
        // and the main window's box follows.
        QCOMPARE(editor.totalLabel->text(), QStringLiteral("Total Drawings: 2."));
        QCOMPARE(editor.drawsListBox->currentRow(), 1);
        QCOMPARE(editor.RzEdit1->text(), QStringLiteral("4/19/2026 5 6 7 8"));
        QCOMPARE(frmMaim->ComboDrawndata->currentText(), QStringLiteral("4/19/2026"));
    }

    // Anything but a drawings file of the lottery leaves its file and the box
    // as they were, and the message says why.
    void whatIsNoDrawingsFileOfTheLotteryIsRefused()
    {
        LocalHttpServer server;
        const QString file = fileAddress(server);
        // Each answer is a status, a body, and the reason shown under "Can't get download files!".
        // The digit 10 fails because each number must lie from 0 to 9.
        const QList<std::tuple<int, QByteArray, QString>> answers = {
            {404, "<html><body>Not found</body></html>", file + QStringLiteral(" answered with status 404")},
            {500, "4/18/2026 1 2 3 4\r\n", file + QStringLiteral(" answered with status 500")},
            {200, "", file + QStringLiteral(" is empty")},
            {200, "\r\n\r\n", file + QStringLiteral(": the file holds no drawings")},
            {200, "<!DOCTYPE html>\n<html><body>4/18/2026 1 2 3 4</body></html>\n",
             file + QStringLiteral(": line 1: 'html>' is not a valid integer value")},
            {200, "4/18/2026 1 2 3 4\r\n4/19/2026 5 6 7\r\n",
             file + QStringLiteral(": line 2: a drawing holds 4 numbers, not 3")},
            {200, "4/18/2026 1 2 3 10\r\n", file + QStringLiteral(": line 1: the number 10 lies outside 0 to 9")},
            {200, "4/18/2026\xff 1 2 3 4\r\n", file + QStringLiteral(": line 1: the line is not UTF-8 text")},
        };
        pointAt(server.baseAddress());
        const QByteArray before = drawings();
        const int count = frmMaim->ComboDrawndata->count();
        const QString selected = frmMaim->ComboDrawndata->currentText();
        const std::vector<int> lastDrawn = g_vLastDrawn;
        for (const auto &[status, body, reason] : answers) {
            server.answer(status, body);
            update(QStringLiteral("DrawingsUpdate1"), server.baseAddress());
            expectFailure(reason);
            // On failure the body is printed, naming the case.
            QVERIFY2(drawings() == before, body.constData());
        }
        // One request per answer: a refused answer is not asked for again.
        QCOMPARE(server.requests().size(), answers.size());
        QCOMPARE(frmMaim->ComboDrawndata->count(), count);
        QCOMPARE(frmMaim->ComboDrawndata->currentText(), selected);
        QCOMPARE(g_vLastDrawn, lastDrawn);
    }

    // A body past the limit, with its length said or not, and a transfer that
    // never ends: each is stopped, said so, and leaves the drawings as they were.
    void aTooLargeOrEndlessDownloadIsStopped()
    {
        // Each line is 19 bytes, so a piece of 1000 lines holds 19000 bytes.
        const QByteArray piece = QByteArray("4/18/2026 1 2 3 4\r\n").repeated(1000);
        int sent = 0;
        const auto pieces = [&](int most, const QByteArray &each) {
            // Returns each piece until `sent` passes most, then an empty array. `sent` is shared,
            // so the test can see how far the producer was drawn.
            return [&sent, most, each] { return ++sent <= most ? each : QByteArray(); };
        };
        LocalHttpServer server;
        const QString file = fileAddress(server);
        const QString tooLarge = file + QStringLiteral(" is too large for a drawings file: more than 65536 bytes");
        const QList<std::tuple<const char *, LocalHttpServer::Response, QString>> cases = {
            {"announced", {200, piece, {{"Content-Length", "100000000000"}}, pieces(200, piece), 5}, tooLarge},
            {"without a length", {200, piece, {}, pieces(200, piece), 5}, tooLarge},
            {"a slow drip",
             {200, "4", {}, pieces(500, "/"), 20},
             QStringLiteral("127.0.0.1 did not send the whole file within 0.3 seconds")},
        };
        pointAt(server.baseAddress());
        const QByteArray before = drawings();
        for (const auto &[name, response, reason] : cases) {
            sent = 0;
            // Every request gets the same response of the current case.
            server.setHandler([&](const LocalHttpServer::Request &) { return std::optional(response); });
            update(QStringLiteral("DrawingsUpdate1"), server.baseAddress(), {}, [](TupdateForm *dialog) {
                // Lowering the limits before the press keeps the cases short. At 19000 bytes a
                // piece, the 65536-byte limit is passed within the fourth piece.
                dialog->downloadLimits.maxBytes = 64 * 1024;
                dialog->downloadLimits.deadlineMs = 300;
            });
            expectFailure(reason);
            // Fewer than 100 pieces drawn shows the transfer was stopped long before the producer
            // ran out.
            QVERIFY2(sent < 100, name);
            QVERIFY2(drawings() == before, name);
        }
    }

    // The file is checked while the window goes on painting, and closing it
    // then ends the update: nothing is said or written.
    void closingTheWindowWhileTheFileIsCheckedEndsTheUpdate()
    {
        LocalHttpServer server;
        // 20000 lines, or 380000 bytes of valid drawings, so the check has work left when the
        // window is closed.
        server.answer(200, QByteArray("4/18/2026 1 2 3 4\r\n").repeated(20000));
        pointAt(server.baseAddress());
        const QByteArray before = drawings();
        bool served = false;
        update(QStringLiteral("DrawingsUpdate1"), server.baseAddress(), {}, [&](TupdateForm *dialog) {
            connect(dialog, &TupdateForm::checking, dialog, [&served, dialog] {
                // Deferred with zero delay, so the click lands after the checking signal has
                // returned, while the window is still processing events.
                QTimer::singleShot(0, dialog, [&served, dialog] {
                    served = true;
                    QVERIFY(dialog->Label1->isVisible());
                    QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
                });
            });
        });
        // served proves the close happened during checking. Without a message or a changed file,
        // that close ended the update.
        QVERIFY(served);
        QVERIFY(MessageBox::shown().isEmpty());
        QCOMPARE(drawings(), before);
    }

    void aServerThatCannotBeReachedChangesNothing()
    {
        const QByteArray before = drawings();
        const QStringList names = drawingsFolder();
        const QString closed = LocalHttpServer::closedAddress();
        // Copied first, because replace() changes the string in place and closed is const.
        const QString ftp = QString(closed).replace(QStringLiteral("http:"), QStringLiteral("ftp:"));
        const QList<QPair<QString, QString>> hosts = {
            {closed, QStringLiteral("Connection refused")},
            {ftp,
             QStringLiteral("\"%1\" and \"New_York_Midday_Pick-4.dat\" make no http or https address of a file")
                 .arg(ftp)},
        };
        for (const auto &[host, reason] : hosts) {
            pointAt(host);
            update(QStringLiteral("DrawingsUpdate2"), host);
            expectFailure(reason);
            QCOMPARE(drawings(), before);
            QCOMPARE(drawingsFolder(), names);
        }
    }

    void aFileThatCannotBeReplacedIsSaidSo()
    {
        LocalHttpServer server;
        server.answer(200, "4/18/2026 1 2 3 4\r\n");
        pointAt(server.baseAddress());
        // A folder in the file's place cannot be replaced by a file.
        const QString file = folder().file(QLatin1String(Drawings));
        QVERIFY(QFile::remove(file));
        // A folder that is not empty, put where the file was, so the downloaded file cannot take
        // its place.
        QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
        const QStringList names = drawingsFolder();
        update(QStringLiteral("DrawingsUpdate1"), server.baseAddress());
        QCOMPARE(MessageBox::shown().size(), 1);
        // This failure is reported as an exception message, not as "Can't get download files!".
        QCOMPARE(MessageBox::shown()[0].kind, MessageBox::Kind::Exception);
        QVERIFY2(MessageBox::shown()[0].text.startsWith(QStringLiteral("Cannot write the drawings file ") + file),
                 qPrintable(MessageBox::shown()[0].text));
        QVERIFY(QFileInfo(file).isDir());
        // The folder and its listing are unchanged, so no partial file is left beside it.
        QCOMPARE(drawingsFolder(), names);
    }

    // Closing the window while it waits ends the download: nothing is said or written.
    void closingTheWindowEndsTheDownload()
    {
        LocalHttpServer silent(
            [](const LocalHttpServer::Request &) { return std::optional<LocalHttpServer::Response>(); });
        pointAt(silent.baseAddress());
        const QByteArray before = drawings();
        update(QStringLiteral("DrawingsUpdate1"), silent.baseAddress(), [](TupdateForm *dialog) {
            // The Update button stays disabled while the download waits.
            QVERIFY(!dialog->RzBitBtn1->isEnabled());
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
        });
        QVERIFY(MessageBox::shown().isEmpty());
        QCOMPARE(drawings(), before);
    }
};

QTEST_MAIN(DrawingsUpdateTest)
#include "test_drawings_update.moc"
