/*
 * Shows the program's message boxes through QMessageBox, turning the classic flag word into an
 * icon, buttons and a default button, and turning the pressed button back into an answer id. Every
 * entry point first checks one shared test state. While it is on, nothing is shown: each call
 * appends a Shown record and takes its answer from the queued answers, or from the flags' default
 * button when the queue is empty. The title for the plain message and the exception display is
 * kept in its own static, which falls back to the application's name.
 */
#include "MessageBox.h"

#include "Exception.h"

#include <QApplication>
#include <QMessageBox>
#include <QQueue>

namespace {

struct TestState
{
    bool on = false;
    QQueue<int> answers;
    QList<MessageBox::Shown> shown;
};

TestState &testState()
{
    static TestState state;
    return state;
}

// The low four bits pick the buttons and bits 8 to 11 the default. For example, 0x124 gives YesNo
// with index 1, so the answer is IdNo. Any other button value answers IdOk.
int defaultAnswer(unsigned flags)
{
    const unsigned buttons = flags & 0xF;
    const unsigned defaultIndex = (flags >> 8) & 0xF; // 0, 1 or 2
    switch (buttons) {
    case MessageBox::OkCancel:
        return defaultIndex == 1 ? MessageBox::IdCancel : MessageBox::IdOk;
    case MessageBox::YesNo:
        return defaultIndex == 1 ? MessageBox::IdNo : MessageBox::IdYes;
    case MessageBox::YesNoCancel:
        return defaultIndex == 2 ? MessageBox::IdCancel : (defaultIndex == 1 ? MessageBox::IdNo : MessageBox::IdYes);
    default:
        return MessageBox::IdOk;
    }
}

int record(MessageBox::Kind kind, QWidget *owner, const QString &text, const QString &caption, unsigned flags)
{
    TestState &state = testState();
    state.shown.append({kind, text, caption, flags, owner});
    // Queued answers are used first, in the order they were set, whatever buttons the box has;
    // only an empty queue falls back to the default button.
    return state.answers.isEmpty() ? defaultAnswer(flags) : state.answers.dequeue();
}

QString &titleOfApplication()
{
    static QString title;
    return title;
}

QString applicationTitle()
{
    // An empty set title means the application's name is used.
    return titleOfApplication().isEmpty() ? QCoreApplication::applicationName() : titleOfApplication();
}

} // namespace

int MessageBox::show(QWidget *owner, const QString &text, const QString &caption, unsigned flags)
{
    if (testState().on)
        return record(Kind::Box, owner, text, caption, flags);

    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    // Bits 4 to 7 choose the icon; any other value there leaves the box without one.
    switch (flags & 0xF0) {
    case IconStop:
        box.setIcon(QMessageBox::Critical);
        break;
    case IconQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case IconExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case IconInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }

    struct Button
    {
        QMessageBox::StandardButton button;
        int answer;
    };
    QList<Button> buttons;
    switch (flags & 0xF) {
    case OkCancel:
        buttons = {{QMessageBox::Ok, IdOk}, {QMessageBox::Cancel, IdCancel}};
        break;
    case YesNo:
        buttons = {{QMessageBox::Yes, IdYes}, {QMessageBox::No, IdNo}};
        break;
    case YesNoCancel:
        buttons = {{QMessageBox::Yes, IdYes}, {QMessageBox::No, IdNo}, {QMessageBox::Cancel, IdCancel}};
        break;
    default:
        buttons = {{QMessageBox::Ok, IdOk}};
        break;
    }
    QMessageBox::StandardButtons standard;
    for (const Button &b : std::as_const(buttons))
        standard |= b.button;
    box.setStandardButtons(standard);
    // The default index is clamped to the last button, so DefaultButton3 on OkCancel (index 2, two
    // buttons) makes Cancel the default.
    const qsizetype defaultIndex = qMin<qsizetype>((flags >> 8) & 0xF, buttons.size() - 1);
    box.setDefaultButton(buttons[defaultIndex].button);

    // exec returns the standard button that was pressed, which is mapped back to its answer id
    // through the same list.
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const Button &b : std::as_const(buttons)) {
        if (b.button == clicked)
            return b.answer;
    }
    // Closed without a button: the box's cancel or no.
    return (flags & 0xF) == YesNo ? IdNo : IdCancel;
}

void MessageBox::showMessage(const QString &text)
{
    if (testState().on) {
        record(Kind::PlainMessage, nullptr, text, applicationTitle(), Ok);
        return;
    }
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(applicationTitle());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void MessageBox::showException(const std::exception &error)
{
    // The program's own exceptions show their message; any other exception shows its what() text
    // read as UTF-8.
    if (const auto *own = dynamic_cast<const Exception *>(&error))
        showException(own->message());
    else
        showException(QString::fromUtf8(error.what()));
}

void MessageBox::showException(const QString &message)
{
    QString text = message;
    // A full stop is appended only when the message is not empty and its last character has a code
    // above '.'.
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    if (testState().on) {
        record(Kind::Exception, nullptr, text, applicationTitle(), Ok | IconStop);
        return;
    }
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void MessageBox::setApplicationTitle(const QString &title)
{
    titleOfApplication() = title;
}

void MessageBox::setTestMode(bool on)
{
    TestState &state = testState();
    // Switching either way empties both the answer queue and the record of shown boxes.
    state.on = on;
    state.answers.clear();
    state.shown.clear();
}

bool MessageBox::testMode()
{
    return testState().on;
}

void MessageBox::setNextAnswer(int answer)
{
    testState().answers.enqueue(answer);
}

const QList<MessageBox::Shown> &MessageBox::shown()
{
    // This is the live list: later boxes keep appending to it until clearShown or setTestMode
    // empties it.
    return testState().shown;
}

void MessageBox::clearShown()
{
    testState().shown.clear();
}
