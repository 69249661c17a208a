// Message boxes with the program's captions, icons, buttons and default
// button, given as the classic message-box flags (0x124: Yes/No, question
// icon, No as default). Also the plain message window and the application's
// exception display. Tests switch on the test mode: nothing is shown, every
// box is recorded and answered from a queue of answers.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <exception>

class QWidget;

class MessageBox
{
public:
    enum Flag : unsigned {
        Ok = 0x0,
        OkCancel = 0x1,
        YesNoCancel = 0x3,
        YesNo = 0x4,
        IconStop = 0x10,
        IconQuestion = 0x20,
        IconExclamation = 0x30,
        IconInformation = 0x40,
        DefaultButton2 = 0x100,
        DefaultButton3 = 0x200,
    };
    enum Answer { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };
    enum class Kind { Box, PlainMessage, Exception };

    struct Shown
    {
        Kind kind;
        QString text;
        QString caption;
        unsigned flags;
        QPointer<QWidget> owner;
    };

    // A message box owned by the window (nullptr: no owner); returns the answer.
    static int show(QWidget *owner, const QString &text, const QString &caption, unsigned flags);
    // The plain message window: the application title, the text and Ok.
    static void showMessage(const QString &text);
    // The application's exception display: a stop box titled with the
    // application title; a message not ending in a mark gets a full stop.
    static void showException(const std::exception &error);
    static void showException(const QString &message);

    // The title of the plain message window and the exception display (the
    // application's name until set). Kept apart from Qt's application display
    // name, which the desktop would append to every window's own title.
    static void setApplicationTitle(const QString &title);

    // Test seam.
    static void setTestMode(bool on);
    static bool testMode();
    static void setNextAnswer(int answer);
    static const QList<Shown> &shown();
    static void clearShown();
};
