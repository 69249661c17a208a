// The condition dialogs opened from the ellipsis of the condition editor in
// the filter grids, on a program folder made from the build's.

#include "MainWindowTest.h"
#include "U_BaseFilters.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

class ConditionDialogsTest : public MainWindowTest
{
    Q_OBJECT

private:
    static int rowOfTag(int tag)
    {
        for (int row = 0; row < DataMod->QueFilters->recordCount(); ++row) {
            if (DataMod->QueFilters->text(row, QStringLiteral("Condition_Tag")).toInt() == tag)
                return row;
        }
        return -1;
    }

    static QString field(int tag, const QString &name) { return filterColumn(name).value(tag); }

    // Puts the grid's cursor on the row's condition, where the editor and its ellipsis stand.
    static void enterCondition(int tag) { enterConditionRow(rowOfTag(tag)); }
    static void enterConditionRow(int row)
    {
        QTableView *grid = frmMaim->DBGridEhFBase;
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString()
                == QLatin1String("Condition"))
                grid->setCurrentIndex(grid->model()->index(row, column));
        }
        QVERIFY(frmMaim->condDBEditEh->isVisible());
    }

    // Clicks the ellipsis on the tag's row while inDialog handles the base filter dialog.
    static bool openBase(int tag, const std::function<void(TbasefiltersForm *)> &inDialog)
    {
        enterCondition(tag);
        bool opened = false;
        // A timer of this call: when no dialog opens, it must not fire later.
        QTimer handler;
        handler.setSingleShot(true);
        QObject::connect(&handler, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<TbasefiltersForm *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            QCOMPARE(basefiltersForm, dialog);
            inDialog(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        handler.start(0);
        frmMaim->condEditButton->trigger();
        return opened;
    }

    static QStringList ticks(const TbasefiltersForm *dialog)
    {
        QStringList texts;
        for (int i = 0; i < dialog->seposCheckList->count(); ++i)
            texts.append(dialog->seposCheckList->item(i)->checkState() == Qt::Checked ? QStringLiteral("x")
                                                                                      : QStringLiteral("-"));
        return texts;
    }

private slots:
    void theBaseDialogStoresTheConditionAndThePositions()
    {
        start();
        QVERIFY(openBase(6, [](TbasefiltersForm *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Base Filters: Number Sum"));
            QCOMPARE(dialog->filterEdit->text(), field(6, QStringLiteral("Condition")));
            QVERIFY(dialog->seposCheckList->isEnabled());
            QVERIFY(dialog->RzBitBtn1->isEnabled());
            dialog->filterEdit->setText(QStringLiteral(" 1-2 5 "));
            dialog->seposCheckList->item(1)->setCheckState(Qt::Unchecked);
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        }));
        QCOMPARE(field(6, QStringLiteral("Condition")), QStringLiteral(" 1-2 5 "));
        QCOMPARE(field(6, QStringLiteral("IncludePos")), QStringLiteral("1 3 4"));
        QCOMPARE(frmMaim->condDBEditEh->text(), QStringLiteral(" 1-2 5 "));

        // Close leaves the row; Enter stores as Ok does; no tick stores no positions.
        QVERIFY(openBase(6, [](TbasefiltersForm *dialog) {
            dialog->filterEdit->setText(QStringLiteral("9"));
            QTest::mouseClick(dialog->BitBtnCnacel, Qt::LeftButton);
        }));
        QCOMPARE(field(6, QStringLiteral("Condition")), QStringLiteral(" 1-2 5 "));
        QVERIFY(openBase(6, [](TbasefiltersForm *dialog) {
            for (int i = 0; i < dialog->seposCheckList->count(); ++i)
                dialog->seposCheckList->item(i)->setCheckState(Qt::Unchecked);
            dialog->filterEdit->setText(QStringLiteral("7-9"));
            QTest::keyClick(dialog->filterEdit, Qt::Key_Return, Qt::ShiftModifier);
        }));
        QCOMPARE(field(6, QStringLiteral("Condition")), QStringLiteral("7-9"));
        QCOMPARE(field(6, QStringLiteral("IncludePos")), QString());
    }

    // The positions the dialog ticks, for a lottery of four positions and one bonus position.
    void thePositionListFollowsIncludePos()
    {
        start();
        QCOMPARE(g_iBonusCount, 1);
        const QList<QPair<QString, QStringList>> cases = {
            {QString(), {"x", "x", "x", "x", "-"}},
            {QStringLiteral(" "), {"x", "x", "x", "x", "-"}},
            {QStringLiteral("2 7 0"), {"-", "x", "-", "-", "-"}},
            {QStringLiteral("1-3"), {"x", "x", "x", "-", "-"}},
            {QStringLiteral("5"), {"-", "-", "-", "-", "x"}},
        };
        for (const auto &[included, expected] : cases) {
            DataMod->QueFilters->updateRow(rowOfTag(1), {{QStringLiteral("IncludePos"), included}});
            QVERIFY(openBase(1, [&](TbasefiltersForm *dialog) { QCOMPARE(ticks(dialog), expected); }));
        }
        // A place digit's positions are not its own to choose.
        QVERIFY(openBase(43, [](TbasefiltersForm *dialog) { QVERIFY(!dialog->seposCheckList->isEnabled()); }));
    }

    void theThousandsDigitOfAThreePositionGameOpensNothing()
    {
        playLottery(QStringLiteral("Georgia Midday Pick-3"), 3, QStringLiteral("Georgia_Midday_Pick-3.dat"));
        start();
        QVERIFY(!openBase(41, [](TbasefiltersForm *) {}));
        QVERIFY(openBase(42, [](TbasefiltersForm *dialog) { QCOMPARE(dialog->seposCheckList->count(), 4); }));
    }

    void failuresAreShownAndChangeNothing()
    {
        start();
        // A row that cannot be stored keeps the dialog open.
        QSqlQuery(DataMod->daConnect->database()).exec(QStringLiteral("PRAGMA query_only = ON"));
        const QString before = field(6, QStringLiteral("Condition"));
        MessageBox::clearShown();
        QVERIFY(openBase(6, [](TbasefiltersForm *dialog) {
            dialog->filterEdit->setText(QStringLiteral("1"));
            QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
            QVERIFY(dialog->isVisible());
        }));
        QCOMPARE(MessageBox::shown().size(), 1);
        QSqlQuery(DataMod->daConnect->database()).exec(QStringLiteral("PRAGMA query_only = OFF"));
        QCOMPARE(field(6, QStringLiteral("Condition")), before);

        // A tag that is no number opens nothing and says so.
        const int row = rowOfTag(6);
        DataMod->QueFilters->updateRow(row, {{QStringLiteral("Condition_Tag"), QStringLiteral("6x")}});
        MessageBox::clearShown();
        enterConditionRow(row);
        frmMaim->condEditButton->trigger();
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(basefiltersForm, nullptr);
    }
};

QTEST_MAIN(ConditionDialogsTest)
#include "test_condition_dialogs.moc"
