// The "Tickets Numbers Statistics" dialog: its choices in the lottery's
// settings, a run over the pool into table nsStat, the rows the check box
// lets through, the saved grid and the painting of its cells.

#include "DataQuery.h"
#include "FileDialog.h"
#include "IniFile.h"
#include "MessageBox.h"
#include "TestSupport.h"
#include "U_DbSetup.h"
#include "U_NumberStatCellDelegate.h"
#include "U_ProgressForm.h"
#include "U_UumberStat.h"
#include "WinColor.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPainter>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTest>

namespace {

const QString Section = QStringLiteral("Multi-Number Combination of Stat");

// Each test builds table nsStat from the project's SQL script in a new database file, opens the
// connection on it and writes a pool file for the dialog to read.
class NumberStatFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MessageBox::setTestMode(true);
        QFile script(QStringLiteral(STELVANE_SOURCE_DIR "/data/tables/nsStat.sql"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // the table.
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        ensureTables(folder.file(QStringLiteral("data.mdb")), {{QString::fromUtf8(script.readAll()), QString()}});
        connection.open(folder.file(QStringLiteral("data.mdb")));
        folder.write(QStringLiteral("Tickets.Txt"), "1k2k3ktw2k3k9kywp");
    }
    void TearDown() override
    {
        FileDialog::clearQueuedFileNames();
        MessageBox::setTestMode(false);
    }

    // Opens and shows a dialog on the fixture's query, pool file and settings path; the caller
    // owns it.
    std::unique_ptr<TnumstatForm> shown()
    {
        auto dialog = std::make_unique<TnumstatForm>(&query, folder.file(QStringLiteral("Tickets.Txt")), settings());
        dialog->show();
        return dialog;
    }

    QString settings() const { return folder.file(QStringLiteral("Current_Set.ini")); }
    // Both helpers read through the grid's model, so they see the rows the grid shows, not those
    // stored in nsStat.
    static int gridRows(const TnumstatForm &dialog) { return dialog.nsDBGridEh->model()->rowCount(); }
    static QString cell(const TnumstatForm &dialog, int row, int column)
    {
        return dialog.nsDBGridEh->model()->index(row, column).data().toString();
    }

    TempFolder folder;
    // Members are destroyed in reverse order: the query goes first, then the connection, then the
    // folder.
    DataConnection connection {QStringLiteral("numstat")};
    DataQuery query {QStringLiteral("nsADOQuery"), &connection};
};

TEST_F(NumberStatFormTest, ARunFillsTheTableAndTheGridShowsWhatTheBoxLetsThrough)
{
    auto dialog = shown();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tickets Numbers Statistics"));
    EXPECT_FALSE(dialog->Image1->pixmap().isNull());
    EXPECT_EQ(dialog->Image1->pixmap().size(), QSize(44, 32));
    // Without settings: keys of two digits, counts above 0 only.
    EXPECT_TRUE(dialog->nsRadioButton2->isChecked());
    EXPECT_TRUE(dialog->onlyCheckBox->isChecked());
    EXPECT_GE(dialog->nsRadioButton1->width(), 120);
    EXPECT_EQ(gridRows(*dialog), 0);

    // A run on the default two-digit keys shows no message and leaves no progress form behind.
    QTest::mouseClick(dialog->statBitBtn, Qt::LeftButton);
    EXPECT_TRUE(MessageBox::shown().isEmpty());
    EXPECT_EQ(progresForm, nullptr);
    ASSERT_EQ(gridRows(*dialog), 3);
    const QAbstractItemModel *model = dialog->nsDBGridEh->model();
    QStringList titles;
    for (int column = 0; column < model->columnCount(); ++column)
        titles.append(model->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(titles, (QStringList {"RowNo", "Combination", "Appear Count", "AppearPercent"}));
    // As designed, unless the title is wider.
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(dialog->nsDBGridEh->columnWidth(column),
                  std::max(column == 0 ? 40 : 110, dialog->nsDBGridEh->horizontalHeader()->sectionSizeHint(column)));
    // The title of column 1 fits in its designed 110.
    EXPECT_EQ(dialog->nsDBGridEh->columnWidth(1), 110);
    // Keys run from "0 0" to "9 9" and RowNo counts from 1, so "1 2" is row 13, "2 3" row 24 and
    // "3 9" row 40. The counts add up to 4, so a count of 2 is 50.00% and each count of 1 is
    // 25.00%.
    const QStringList expected[]
        = {{"13", "1 2", "1", "25.00%"}, {"24", "2 3", "2", "50.00%"}, {"40", "3 9", "1", "25.00%"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(cell(*dialog, row, column), expected[row][column]) << row << ',' << column;

    // Unchecked, the box lets through all 100 keys, zero counts included, starting at "0 0".
    QTest::mouseClick(dialog->onlyCheckBox, Qt::LeftButton);
    EXPECT_EQ(gridRows(*dialog), 100);
    EXPECT_EQ(cell(*dialog, 0, 1), QStringLiteral("0 0"));
    QTest::mouseClick(dialog->onlyCheckBox, Qt::LeftButton);
    EXPECT_EQ(gridRows(*dialog), 3);

    // Another length changes nothing until the next run.
    QTest::mouseClick(dialog->nsRadioButton3, Qt::LeftButton);
    EXPECT_EQ(gridRows(*dialog), 3);
    QTest::mouseClick(dialog->onlyCheckBox, Qt::LeftButton);
    // The box was unchecked again first, so the three-digit run shows all 1000 keys, the last "9 9
    // 9".
    QTest::mouseClick(dialog->statBitBtn, Qt::LeftButton);
    EXPECT_EQ(gridRows(*dialog), 1000);
    EXPECT_EQ(cell(*dialog, 999, 1), QStringLiteral("9 9 9"));

    // The grid saves every row.
    FileDialog::setNextFileName(folder.file(QStringLiteral("stat.html")));
    // The first menu action saves the grid to the queued name; the HTML holds the titles and the
    // last of the 1000 rows.
    dialog->editPopupMenu->actions()[0]->trigger();
    const QString html = QString::fromUtf8(folder.read(QStringLiteral("stat.html")));
    EXPECT_TRUE(html.contains(QStringLiteral("Appear Count")));
    EXPECT_TRUE(html.contains(QStringLiteral("9 9 9")));

    // Closing closes the query and writes the current choices to the settings file, one CRLF-ended
    // line each.
    QTest::mouseClick(dialog->RzBitBtn3, Qt::LeftButton);
    EXPECT_FALSE(query.isOpen());
    EXPECT_EQ(QString::fromUtf8(folder.read(QStringLiteral("Current_Set.ini"))),
              QStringLiteral("[Multi-Number Combination of Stat]\r\nnsRadioButton1=0\r\nnsRadioButton2=0\r\n"
                             "nsRadioButton3=1\r\nonlyCheckBox=0\r\n"));
}

TEST_F(NumberStatFormTest, TheGridStaysEmptyUntilTheFirstRun)
{
    auto first = shown();
    QTest::mouseClick(first->statBitBtn, Qt::LeftButton);
    first->close();

    // The rows of the last run stay in the table, not on screen.
    auto second = shown();
    // Toggling the box in a new dialog does not fill the grid; only a run does.
    QTest::mouseClick(second->onlyCheckBox, Qt::LeftButton);
    EXPECT_FALSE(second->onlyCheckBox->isChecked());
    EXPECT_EQ(gridRows(*second), 0);
    QSqlQuery rows(connection.database());
    // nsStat still holds all 100 two-digit keys of the first run, not only the three with counts
    // above 0, so the box filters what is shown, not what is stored.
    ASSERT_TRUE(rows.exec(QStringLiteral("select count(*) from nsStat")) && rows.next());
    EXPECT_EQ(rows.value(0).toInt(), 100);
}

TEST_F(NumberStatFormTest, EditedSettingsChooseTheKeysAsWritten)
{
    const struct
    {
        QByteArray values;
        int checked; // 1 to 3, 0 for none
    } cases[] = {
        {"nsRadioButton1=1\r\nnsRadioButton2=0\r\n", 1},
        {"nsRadioButton1=1\r\nnsRadioButton2=1\r\nnsRadioButton3=0\r\n", 2},
        {"nsRadioButton1=0\r\nnsRadioButton2=0\r\nnsRadioButton3=0\r\n", 0},
    };
    // Each pass writes the settings before the dialog opens; with the first two buttons both set
    // to 1 the second is checked, and with all three at 0 none is.
    for (const auto &c : cases) {
        folder.write(QStringLiteral("Current_Set.ini"), "[Multi-Number Combination of Stat]\r\n" + c.values);
        auto dialog = shown();
        const QRadioButton *buttons[] = {dialog->nsRadioButton1, dialog->nsRadioButton2, dialog->nsRadioButton3};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(buttons[i]->isChecked(), i + 1 == c.checked) << c.values.toStdString();
        QTest::mouseClick(dialog->statBitBtn, Qt::LeftButton);
        // Keys of one digit are the four digits 1, 2, 3 and 9 found in the pool, keys of two
        // digits the three pairs above, and no checked length gives no records.
        EXPECT_EQ(query.recordCount(), c.checked == 1 ? 4 : c.checked == 2 ? 3 : 0) << c.values.toStdString();
    }

    // Without a lottery folder the choices are kept nowhere.
    TnumstatForm nowhere(&query, folder.file(QStringLiteral("Tickets.Txt")), QString());
    nowhere.show();
    nowhere.close();
    EXPECT_TRUE(MessageBox::shown().isEmpty());
}

TEST_F(NumberStatFormTest, AnUnreadablePoolLeavesTheTableAsItWas)
{
    auto dialog = shown();
    QTest::mouseClick(dialog->statBitBtn, Qt::LeftButton);
    ASSERT_EQ(gridRows(*dialog), 3);
    // The pool becomes a folder of the same name, so reading it as a file fails.
    QFile::remove(folder.file(QStringLiteral("Tickets.Txt")));
    QDir().mkpath(folder.file(QStringLiteral("Tickets.Txt")));
    QTest::mouseClick(dialog->statBitBtn, Qt::LeftButton);
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_TRUE(MessageBox::shown()[0].text.startsWith(QStringLiteral("Cannot read the ticket file ")));
    // The failed run leaves no progress form, and the grid keeps the three rows of the earlier
    // run.
    EXPECT_EQ(progresForm, nullptr);
    EXPECT_EQ(gridRows(*dialog), 3);
}

// What the delegate painted: the background sampled at one pixel, and every colour found in the
// left half of the image.
struct Painted
{
    QRgb background;
    QSet<QRgb> text;
};

// One cell painted by the grid's delegate on white, unsmoothed, so that its
// glyphs have exactly the text colour.
Painted paintCell(int column, const QString &text, bool focused)
{
    QStandardItemModel model(1, 4);
    model.setItem(0, column, new QStandardItem(text));
    NumberStatCellDelegate delegate;
    // 120 by 30 pixels filled white, so any other background colour comes from the delegate.
    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled | QStyle::State_Active
        | (focused ? QStyle::State_HasFocus | QStyle::State_Selected : QStyle::State_None);
    option.font = QFont(QStringLiteral("DejaVu Sans"));
    option.font.setPixelSize(20);
    option.font.setStyleStrategy(QFont::NoAntialias);
    option.palette.setColor(QPalette::Text, Qt::black);
    // Text and highlight are black, so green or maroon can only come from the delegate.
    option.palette.setColor(QPalette::Highlight, Qt::black);
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, column));
    }
    // The background is one pixel 5 in from the right edge at mid-height; the text colours come
    // from every pixel of the left half.
    Painted painted {image.pixel(image.width() - 5, image.height() / 2), {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            painted.text.insert(image.pixel(x, y));
    return painted;
}

// Only a focused cell is painted green. Column 2 draws counts above 0 in maroon whether focused or
// not, while "0" and column 3 are drawn without maroon.
TEST(NumberStatCellDelegateTest, FocusIsGreenAndCountsAboveZeroAreMaroon)
{
    const QRgb green = fromWinColor(32768).rgb();
    const QRgb maroon = fromWinColor(128).rgb();
    EXPECT_EQ(paintCell(1, QStringLiteral("1 2"), true).background, green);
    EXPECT_EQ(paintCell(1, QStringLiteral("1 2"), false).background, QColor(Qt::white).rgb());
    EXPECT_TRUE(paintCell(2, QStringLiteral("12"), false).text.contains(maroon));
    EXPECT_TRUE(paintCell(2, QStringLiteral("12"), true).text.contains(maroon));
    EXPECT_FALSE(paintCell(2, QStringLiteral("0"), false).text.contains(maroon));
    EXPECT_FALSE(paintCell(3, QStringLiteral("12"), false).text.contains(maroon));
}

} // namespace
