// Choosing a menu entry as a user does with the keyboard, once the menu is up.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The arrow keys down to the entry of the open menu, then Return. False when
// the entry cannot be reached.
inline bool chooseInOpenMenu(QMenu *menu, QAction *entry)
{
    if (!menu || !entry || !menu->isVisible())
        return false;
    for (int step = 0; menu->activeAction() != entry && step <= menu->actions().size(); ++step)
        QTest::keyClick(menu, Qt::Key_Down);
    if (menu->activeAction() != entry)
        return false;
    QTest::keyClick(menu, Qt::Key_Return);
    return true;
}

// A click on the menu's title in the menu bar, then the entry chosen by the keys.
inline bool chooseFromMenuBar(QMenuBar *bar, QMenu *menu, QAction *entry)
{
    if (!bar || !menu)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    return chooseInOpenMenu(menu, entry);
}

// A click on a button whose menu pops up at once, and the entry chosen in
// that menu. False when the menu did not come up or lacks the entry.
inline bool chooseFromButtonMenu(QToolButton *button, QAction *entry)
{
    bool chosen = false;
    // A timer of this call: when no menu comes up, it must not fire later.
    QTimer chooser;
    chooser.setSingleShot(true);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu)
            chosen = chooseInOpenMenu(menu, entry);
        if (!chosen && menu)
            menu->close();
    });
    chooser.start(0);
    QTest::mouseClick(button, Qt::LeftButton);
    return chosen;
}
