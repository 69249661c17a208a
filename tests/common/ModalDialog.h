// Answering a modal dialog in a test: the dialog that an action opens is
// handed to the test while it runs, and closed afterwards if still open.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>

// Runs the action while inDialog handles the modal dialog of that class it
// opens; false when none opened.
template<typename Dialog>
bool whileModal(const std::function<void()> &action, const std::function<void(Dialog *)> &inDialog)
{
    bool opened = false;
    // A timer of this call: when no dialog opens, it must not fire later.
    QTimer handler;
    handler.setSingleShot(true);
    QObject::connect(&handler, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = true;
        inDialog(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    handler.start(0);
    action();
    return opened;
}

// As whileModal, for a dialog that comes up only after the action has run the
// event loop (a menu, a progress window): the timer looks until it is there.
template<typename Dialog>
bool whileModalUp(const std::function<void()> &action, const std::function<void(Dialog *)> &inDialog)
{
    bool opened = false;
    QTimer handler;
    QObject::connect(&handler, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || opened)
            return;
        opened = true;
        handler.stop();
        inDialog(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    handler.start(5);
    action();
    return opened;
}

// The class and the caption of the modal dialog that the action opens, which
// is closed then; empty when none opened.
struct ShownDialog
{
    QString className;
    QString caption;
};
inline ShownDialog dialogShownBy(const std::function<void()> &action)
{
    ShownDialog shown;
    whileModalUp<QDialog>(action, [&](QDialog *dialog) {
        shown.className = QString::fromLatin1(dialog->metaObject()->className());
        shown.caption = dialog->windowTitle();
    });
    return shown;
}
