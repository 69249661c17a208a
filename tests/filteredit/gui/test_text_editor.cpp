// The text editor of the condition list dialogs and their "Edit" command:
// the list's items go into the editor, Ok brings the edited lines back by the
// line rules, Close and the close box keep the list.

#include "TestSupport.h"
#include "U_FilterTextEditer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Reads the list's texts from top to bottom so the tests can compare whole lists.
QStringList items(const QListWidget &list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

// Replaces the editor's whole text at once, without key events.
void retype(TftexteditForm *editor, const QString &text)
{
    editor->textMemo->setPlainText(text);
}

void pressOk(TftexteditForm *editor)
{
    QTest::mouseClick(editor->BitBtnOk, Qt::LeftButton);
}

void pressClose(TftexteditForm *editor)
{
    QTest::mouseClick(editor->BitBtnCnacel, Qt::LeftButton);
}

TEST(TextEditor, EditCommandTakesTheLinesBackOnOkOnly)
{
    // Two of the four items are empty, so the editor's text ends in two line breaks.
    const QStringList start {QStringLiteral("Odd[1 2 3 ][1-2]"), QString(), QStringLiteral("Even[1 ][0]"), QString()};
    const struct
    {
        const char *name;
        std::function<void(TftexteditForm *)> inEditor;
        bool result;
        QStringList lines;
        QString total;
    } cases[] = {
        {"Ok on the text as it came keeps every item, empty ones included", pressOk, true, start,
         QStringLiteral("Total: 4")},
        {"a break after the last line adds no item; an empty inner line is one",
         [](TftexteditForm *e) {
             retype(e, QStringLiteral("a\n\nb\n"));
             pressOk(e);
         },
         true,
         {QStringLiteral("a"), QString(), QStringLiteral("b")},
         QStringLiteral("Total: 3")},
        {"typed breaks, Shift+Enter's included",
         [](TftexteditForm *e) {
             // Ctrl+A selects everything, so the typing that follows replaces the text.
             QTest::keyClick(e->textMemo, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(e->textMemo, QStringLiteral("x"));
             QTest::keyClick(e->textMemo, Qt::Key_Return);
             QTest::keyClick(e->textMemo, Qt::Key_Return);
             QTest::keyClicks(e->textMemo, QStringLiteral("y[1 ]"));
             // A Shift+Enter break must split the line just as Return does.
             QTest::keyClick(e->textMemo, Qt::Key_Return, Qt::ShiftModifier);
             QTest::keyClicks(e->textMemo, QStringLiteral(" z "));
             pressOk(e);
         },
         true,
         {QStringLiteral("x"), QString(), QStringLiteral("y[1 ]"), QStringLiteral(" z ")},
         QStringLiteral("Total: 4")},
        {"an empty text empties the list",
         [](TftexteditForm *e) {
             retype(e, QString());
             pressOk(e);
         },
         true,
         {},
         QStringLiteral("Total: 0")},
        {"Close after editing keeps the list and its total",
         [](TftexteditForm *e) {
             retype(e, QStringLiteral("changed"));
             pressClose(e);
         },
         false, start, QStringLiteral("Total: 9")},
        {"the close box keeps them too",
         [](TftexteditForm *e) {
             retype(e, QStringLiteral("changed"));
             e->close();
         },
         false, start, QStringLiteral("Total: 9")},
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        QListWidget list(&owner);
        list.addItems(start);
        // The label starts at 9 although the list has four items. A total still reading 9
        // therefore shows it was not rewritten, while Ok sets it to the new count.
        QLabel total(QStringLiteral("Total: 9"), &owner);

        bool seen = false;
        // The timer fires inside the editor's modal loop, which editListAsText starts.
        QTimer::singleShot(0, [&] {
            auto *editor = qobject_cast<TftexteditForm *>(QApplication::activeModalWidget());
            if (!editor) {
                ADD_FAILURE() << "the editor is not up";
                return;
            }
            seen = true;
            EXPECT_EQ(editor, ftexteditForm);
            EXPECT_EQ(editor->parentWidget(), &owner);
            EXPECT_EQ(editor->windowTitle(), QStringLiteral("Text Editer"));
            EXPECT_EQ(editor->focusWidget(), editor->textMemo);
            EXPECT_FALSE(editor->Result);
            EXPECT_EQ(editor->textMemo->toPlainText(), QStringLiteral("Odd[1 2 3 ][1-2]\n\nEven[1 ][0]\n\n"));
            c.inEditor(editor);
            // Rejecting an editor that is still open lets editListAsText return, so a failing case
            // does not hang the run.
            if (editor->isVisible()) {
                ADD_FAILURE() << "the editor is still open";
                editor->reject();
            }
        });
        // True only for the Ok cases.
        EXPECT_EQ(editListAsText(&owner, &list, &total), c.result);
        EXPECT_TRUE(seen);
        // Afterwards no editor is left, neither in the global pointer nor as a child of the owner.
        EXPECT_EQ(ftexteditForm, nullptr);
        EXPECT_TRUE(owner.findChildren<TftexteditForm *>().isEmpty());
        EXPECT_EQ(items(list), c.lines);
        EXPECT_EQ(total.text(), c.total);
    }
}

TEST(TextEditor, OkAndCloseSetTheResultFlag)
{
    // A standalone editor, shown rather than run modally, so that Result can be watched directly
    // after each button.
    TftexteditForm editor;
    EXPECT_FALSE(editor.Result);
    EXPECT_EQ(editor.BitBtnOk->text(), QStringLiteral("Ok(&O)"));
    EXPECT_EQ(editor.BitBtnCnacel->text(), QStringLiteral("Closel(&C)"));
    EXPECT_EQ(editor.RzPageControl1->tabText(0), QStringLiteral("Text Editer"));
    editor.show();
    pressOk(&editor);
    EXPECT_TRUE(editor.Result);
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_FALSE(editor.isVisible());
    editor.show();
    pressClose(&editor);
    EXPECT_FALSE(editor.Result);
    EXPECT_FALSE(editor.isVisible());
}

} // namespace
