// Answering a modal dialog in a test: the dialog that an action opens is
// handed to the test while it runs, and closed afterwards if still open.
#pragma once

#include <QApplication>
#include <QDialog>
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
