// The number panel: its buttons and which of them are shown, the preset,
// clicks, Input and Random through the one-line input dialog, Clear, buttons
// disabled by the opener, and Ok into the opener's numbers edit.

#include "IniFile.h"
#include "MessageBox.h"
#include "TestSupport.h"
#include "U_NumberPanel.h"
#include "U_RandomSource.h"
#include "U_random.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <numeric>

namespace {

// Returns every integer from from to to inclusive; for example, range(0, 9) gives the ten numbers
// 0 through 9. The size is to - from + 1, so to must be at least from - 1.
std::vector<int> range(int from, int to)
{
    std::vector<int> numbers(std::size_t(to - from + 1));
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

// Reads all 80 buttons, hidden ones included, and collects in ascending order the numbers whose
// button has font colour 255. That colour is how the tests tell a selected button from an
// unselected one.
std::vector<int> selectedNumbers(const TnumPanelForm &panel)
{
    std::vector<int> numbers;
    for (int n = 0; n < 80; ++n) {
        if (panel.numberButton(n)->fontColor() == 255)
            numbers.push_back(n);
    }
    return numbers;
}

// Lists in ascending order the numbers whose button is not hidden. The tests use it to check that
// exactly 0 up to the panel's highest number are shown.
std::vector<int> visibleNumbers(const TnumPanelForm &panel)
{
    std::vector<int> numbers;
    for (int n = 0; n < 80; ++n) {
        if (!panel.numberButton(n)->isHidden())
            numbers.push_back(n);
    }
    return numbers;
}

// Each test gets its own temporary settings file and an opener edit. Messages are recorded rather
// than shown, and the random sequence restarts, so every test sees the same draws.
class NumberPanelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Test mode is what lets MessageBox::shown() report each message a test raised.
        MessageBox::setTestMode(true);
        // Restarting the global source makes the fixed draw sequence begin at its first value
        // again.
        RandomSource::global().reset();
    }
    void TearDown() override { MessageBox::setTestMode(false); }

    // A panel prepared as an opener does, and shown.
    std::unique_ptr<TnumPanelForm> openPanel(int maxNumber, const QString &preset = {},
                                             const std::vector<int> &disabled = {}, int callerMode = 1)
    {
        // The preset, the mode and the disabled buttons are set after construction but before
        // show(). They are therefore in place when the shown panel takes the preset, as the preset
        // cases with a disabled button expect.
        auto panel = std::make_unique<TnumPanelForm>(maxNumber, settings, &callerEdit);
        panel->PresetText = preset;
        panel->CallerMode = callerMode;
        for (const int n : disabled)
            panel->numberButton(n)->setEnabled(false);
        panel->show();
        return panel;
    }

    // Presses the button while the modal dialog it opens is handled by inDialog.
    template<typename Dialog> static void withDialog(QPushButton *button, const std::function<void(Dialog *)> &inDialog)
    {
        bool handled = false;
        // A zero-delay timer fires only once an event loop runs, which here is the modal loop of
        // the dialog that the click below opens, so the lambda finds that dialog as the active
        // modal widget.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            // An ASSERT inside the lambda only leaves the lambda; handled then stays false, and
            // the check after the click reports it.
            ASSERT_NE(dialog, nullptr);
            inDialog(dialog);
            handled = true;
        });
        // The click returns only after the dialog has closed, so inDialog must close it or the
        // test hangs.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(handled);
    }

    // Types the text into the input dialog that the button opens and confirms or cancels it.
    static void answerInput(QPushButton *button, const QString &text, bool ok = true)
    {
        // Pressing Ok or Cancel closes the dialog, which is what lets the click in withDialog
        // return.
        withDialog<TrandomForm>(button, [&](TrandomForm *dialog) {
            dialog->Edit1->setText(text);
            QTest::mouseClick(ok ? dialog->BitBtnOk : dialog->BitBtnCnacel, Qt::LeftButton);
        });
    }

    // Declared before settings because members are initialised in declaration order, and the
    // settings path is built from the folder.
    TempFolder folder;
    const QString settings = folder.file(QStringLiteral("Current_Set.ini"));
    // Passed to the panel as the opener's numbers edit; the Ok, Close and Esc tests read it back.
    QLineEdit callerEdit;
};

TEST_F(NumberPanelTest, ButtonsCarryTheTagOfTheirNumberPlusOne)
{
    const auto panel = openPanel(79);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Number Select Panel"));
    for (int n = 0; n < 80; ++n) {
        const DigitButton *button = panel->numberButton(n);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Tag, n + 1);
        EXPECT_EQ(button->objectName(), QStringLiteral("RzButton%1").arg(n + 1));
        // The first row shows 0 to 9; after it every caption is the tag, so none shows 10.
        EXPECT_EQ(button->text(), QString::number(n < 10 ? n : n + 1)) << n;
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        // Every button sits in a ten-column grid; for example, number 37 is at row 3, column 7.
        panel->numberGridLayout->getItemPosition(panel->numberGridLayout->indexOf(button), &row, &column, &rowSpan,
                                                 &columnSpan);
        EXPECT_EQ(row, n / 10);
        EXPECT_EQ(column, n % 10);
    }
    // Numbers outside 0 to 79 give no button at all.
    EXPECT_EQ(panel->numberButton(-1), nullptr);
    EXPECT_EQ(panel->numberButton(80), nullptr);
}

TEST_F(NumberPanelTest, ShowsTheButtonsUpToTheHighestNumber)
{
    const struct
    {
        int maxNumber;
        std::vector<int> visible;
    } cases[] = {{9, range(0, 9)}, {10, range(0, 10)}, {39, range(0, 39)}, {79, range(0, 79)}};
    // Each case shows buttons 0 up to maxNumber inclusive, so a highest number of 10 shows eleven
    // buttons.
    for (const auto &c : cases) {
        const auto panel = openPanel(c.maxNumber);
        EXPECT_EQ(visibleNumbers(*panel), c.visible) << c.maxNumber;
    }
    // Number 10 is the button captioned 11.
    EXPECT_FALSE(openPanel(10)->findChild<QPushButton *>(QStringLiteral("RzButton11"))->isHidden());
}

TEST_F(NumberPanelTest, PresetSelectsThePickableButtonsOfItsNumbers)
{
    // A number given twice ends unselected ("7 4 7" keeps only 4), and a number above the highest
    // is dropped (12 with 9). A range is expanded (2-3), and a disabled button stays off. The text
    // lists the selection by caption in ascending order, each caption followed by a space, so 10
    // and 39 read 11 and 40.
    const struct
    {
        int maxNumber;
        QString preset;
        std::vector<int> disabled;
        std::vector<int> selected;
        QString text;
    } cases[] = {
        {9, QStringLiteral(" 4 7 "), {}, {4, 7}, QStringLiteral("4 7 ")},
        {9, QStringLiteral("7 4 7"), {}, {4}, QStringLiteral("4 ")},
        {9, QStringLiteral("3 12"), {}, {3}, QStringLiteral("3 ")},
        {39, QStringLiteral("10 2-3 39"), {}, {2, 3, 10, 39}, QStringLiteral("2 3 11 40 ")},
        {9, QStringLiteral("4 5"), {4}, {5}, QStringLiteral("5 ")},
        {9, QString(), {}, {}, QString()},
    };
    for (const auto &c : cases) {
        const auto panel = openPanel(c.maxNumber, c.preset, c.disabled);
        EXPECT_EQ(selectedNumbers(*panel), c.selected) << c.preset.toStdString();
        EXPECT_EQ(panel->RzEditSel->text(), c.text) << c.preset.toStdString();
    }
    // None of these presets raises a message, not even the one holding an out-of-range number.
    EXPECT_TRUE(MessageBox::shown().isEmpty());
}

TEST_F(NumberPanelTest, AnUnreadablePresetIsReportedAndSelectsNothing)
{
    const auto panel = openPanel(9, QStringLiteral("4 x"));
    // Exactly one message is raised, and it is of the exception kind.
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].kind, MessageBox::Kind::Exception);
    // A single unreadable word spoils the whole preset, so 4 is not selected either.
    EXPECT_TRUE(selectedNumbers(*panel).empty());
    // The buttons shown still follow the highest number.
    EXPECT_EQ(visibleNumbers(*panel), range(0, 9));
}

TEST_F(NumberPanelTest, AClickTogglesItsButtonAndRewritesTheText)
{
    const auto panel = openPanel(39);
    const struct
    {
        int number;
        QString text;
    } clicks[] = {{9, QStringLiteral("9 ")},
                  {10, QStringLiteral("9 11 ")},
                  {4, QStringLiteral("4 9 11 ")},
                  {9, QStringLiteral("4 11 ")}};
    // Each click toggles one button and rebuilds the text from captions in ascending order.
    // Clicking 10 adds 11, and the second click on 9 removes 9.
    for (const auto &click : clicks) {
        QTest::mouseClick(panel->numberButton(click.number), Qt::LeftButton);
        EXPECT_EQ(panel->RzEditSel->text(), click.text) << click.number;
    }
    // Number 10 stays selected even though its text reads 11.
    EXPECT_EQ(selectedNumbers(*panel), (std::vector<int> {4, 10}));
}

TEST_F(NumberPanelTest, InputSelectsTheTypedNumbersAndShowsThemAsTyped)
{
    // Unlike a preset, typed numbers are echoed in typing order as two digits, and only those that
    // were read. In "4 7 4 12" the 4 given twice ends unselected, and 12 exceeds 9 and drops from
    // the text, yet the second 04 stays; a disabled 4 leaves only 05.
    const struct
    {
        int maxNumber;
        std::vector<int> disabled;
        QString typed;
        std::vector<int> selected;
        QString text;
    } cases[] = {
        {9, {}, QStringLiteral(" 4 7 "), {4, 7}, QStringLiteral("04 07")},
        {9, {}, QStringLiteral("4 7 4 12"), {7}, QStringLiteral("04 07 04")},
        {39, {}, QStringLiteral("25 10"), {10, 25}, QStringLiteral("25 10")},
        {9, {4}, QStringLiteral("4 5"), {5}, QStringLiteral("05")},
    };
    for (const auto &c : cases) {
        // The preset's selection is cleared first.
        const auto panel = openPanel(c.maxNumber, QStringLiteral("1"), c.disabled);
        // RzButton82 is the Input button.
        answerInput(panel->RzButton82, c.typed);
        EXPECT_EQ(selectedNumbers(*panel), c.selected) << c.typed.toStdString();
        EXPECT_EQ(panel->RzEditSel->text(), c.text) << c.typed.toStdString();
    }
}

TEST_F(NumberPanelTest, InputOffersTheLastTypedTextAndAfterwardsAClickShowsCaptions)
{
    // The last typed text saved in the settings file is what the dialog offers the next time.
    IniFile(settings).writeString(QStringLiteral("Select"), QStringLiteral("SelectNumbers"), QStringLiteral("1 2"));
    const auto panel = openPanel(9);
    withDialog<TrandomForm>(panel->RzButton82, [](TrandomForm *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Input Numbers"));
        EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Please inpute your numbers:"));
        EXPECT_EQ(dialog->Label2->text(), QStringLiteral("Formate: 4 7 13 16 20-26 36 52"));
        EXPECT_EQ(dialog->Edit1->text(), QStringLiteral("1 2"));
        dialog->Edit1->setText(QStringLiteral("4 7"));
        QTest::mouseClick(dialog->BitBtnOk, Qt::LeftButton);
    });
    // randomForm is back to nullptr once the dialog has closed.
    EXPECT_EQ(randomForm, nullptr);
    EXPECT_EQ(panel->RzEditSel->text(), QStringLiteral("04 07"));
    // Ok stores the text as typed under the same key for the next time.
    EXPECT_EQ(IniFile(settings).readString(QStringLiteral("Select"), QStringLiteral("SelectNumbers"), {}),
              QStringLiteral("4 7"));
    // After an Input, a click rebuilds the text from captions, with single digits and trailing
    // spaces instead of the two-digit echo.
    QTest::mouseClick(panel->numberButton(9), Qt::LeftButton);
    EXPECT_EQ(panel->RzEditSel->text(), QStringLiteral("4 7 9 "));
}

TEST_F(NumberPanelTest, InputCancelledOrUnreadableLeavesTheSelection)
{
    const auto panel = openPanel(9, QStringLiteral("1"));
    // Cancel changes neither the selection nor the text, and raises nothing.
    answerInput(panel->RzButton82, QStringLiteral("4 7"), false);
    EXPECT_EQ(selectedNumbers(*panel), (std::vector<int> {1}));
    EXPECT_EQ(panel->RzEditSel->text(), QStringLiteral("1 "));
    EXPECT_TRUE(MessageBox::shown().isEmpty());

    // An unreadable typed text is reported once, and the preset's selection is kept.
    answerInput(panel->RzButton82, QStringLiteral("4 x"));
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].kind, MessageBox::Kind::Exception);
    EXPECT_EQ(selectedNumbers(*panel), (std::vector<int> {1}));
    EXPECT_EQ(panel->RzEditSel->text(), QStringLiteral("1 "));
    EXPECT_EQ(randomForm, nullptr);
}

TEST_F(NumberPanelTest, RandomPicksDistinctPickableNumbersFromTheFixedSequence)
{
    // Draws of the fixed sequence modulo 10: 9 4 6 4 2 3 6 4 6 1 1 4 0 2 3 9 3 8 6 5 1 1 2 7;
    // modulo 40: 29 4 26 24 32.
    const struct
    {
        int maxNumber;
        std::vector<int> disabled;
        QString count;
        std::vector<int> selected;
        QString text;
    } cases[] = {
        {9, {}, QStringLiteral("3"), {4, 6, 9}, QStringLiteral("4 6 9 ")},
        {9, {4}, QStringLiteral("3"), {2, 6, 9}, QStringLiteral("2 6 9 ")},
        {39, {}, QStringLiteral("5"), {4, 24, 26, 29, 32}, QStringLiteral("4 25 27 30 33 ")},
        {9, {}, QStringLiteral("10"), range(0, 9), QStringLiteral("0 1 2 3 4 5 6 7 8 9 ")},
        // More than can be picked: every pickable button ends selected.
        {9, {4, 6}, QStringLiteral(" 20"), {0, 1, 2, 3, 5, 7, 8, 9}, QStringLiteral("0 1 2 3 5 7 8 9 ")},
        {9, {}, QStringLiteral("0"), {}, QString()},
        {9, {}, QStringLiteral("-2"), {}, QString()},
    };
    // With 4 disabled, the draws of 4 are passed over, leaving 9 6 2. For 39, the draws 29 4 26 24
    // 32 show by caption as 30, 5? no: as 4, 25, 27, 30 and 33. A count of 10 needs every draw
    // listed above, the final 7 being the tenth distinct value. Counts of 0 or below select
    // nothing but still clear the preset.
    for (const auto &c : cases) {
        // Each case starts the draws from the first value again.
        RandomSource::global().reset();
        // The preset's selection is cleared first.
        const auto panel = openPanel(c.maxNumber, QStringLiteral("1"), c.disabled);
        // RzButton81 is the Random button, and the text typed into its dialog is the count.
        answerInput(panel->RzButton81, c.count);
        EXPECT_EQ(selectedNumbers(*panel), c.selected) << c.count.toStdString();
        EXPECT_EQ(panel->RzEditSel->text(), c.text) << c.count.toStdString();
    }
}

TEST_F(NumberPanelTest, RandomOffersTheLastCountAndCancelDrawsNothing)
{
    // The count saved here is what the Random dialog offers.
    IniFile(settings).writeString(QStringLiteral("Ramdom"), QStringLiteral("RamdomNumbers"), QStringLiteral("6"));
    const auto panel = openPanel(9, QStringLiteral("1"));
    withDialog<TrandomForm>(panel->RzButton81, [](TrandomForm *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Random"));
        EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Please input random numbers count:"));
        EXPECT_EQ(dialog->Edit1->text(), QStringLiteral("6"));
        dialog->Edit1->setText(QStringLiteral("2"));
        QTest::mouseClick(dialog->BitBtnCnacel, Qt::LeftButton);
    });
    EXPECT_EQ(randomForm, nullptr);
    EXPECT_EQ(selectedNumbers(*panel), (std::vector<int> {1}));
    // Even a cancelled dialog saves the count that was typed into it.
    EXPECT_EQ(IniFile(settings).readString(QStringLiteral("Ramdom"), QStringLiteral("RamdomNumbers"), {}),
              QStringLiteral("2"));
    // Nothing was drawn: the sequence still starts with its first value.
    EXPECT_EQ(RandomBelow(10), 9);
}

TEST_F(NumberPanelTest, ClearResetsEveryButtonHiddenAndDisabledOnes)
{
    const auto panel = openPanel(39, QStringLiteral("4 30 7"));
    // The preset selects 4, 30 and 7. Button 4 is then disabled and 30 hidden, and Clear must
    // still unselect both.
    panel->numberButton(4)->setEnabled(false);
    panel->numberButton(30)->hide();
    QTest::mouseClick(panel->RzButton83, Qt::LeftButton);
    EXPECT_TRUE(selectedNumbers(*panel).empty());
    EXPECT_EQ(panel->RzEditSel->text(), QString());
}

TEST_F(NumberPanelTest, OkHandsTheTextAsItStandsToTheCallersEdit)
{
    const struct
    {
        int callerMode;
        bool written;
    } cases[] = {{1, true}, {2, true}, {0, false}, {3, false}};
    // Only caller modes 1 and 2 write into the opener's edit; 0 and 3 leave "old" in place, yet
    // exec() still returns Accepted.
    for (const auto &c : cases) {
        callerEdit.setText(QStringLiteral("old"));
        TnumPanelForm panel(9, settings, &callerEdit);
        panel.CallerMode = c.callerMode;
        panel.PresetText = QStringLiteral("4 7");
        bool handled = false;
        // exec() runs the panel modally, so it is the active modal widget when the timer fires.
        QTimer::singleShot(0, [&] {
            ASSERT_EQ(QApplication::activeModalWidget(), &panel);
            // The user's own typing is handed over too.
            QTest::keyClicks(panel.RzEditSel, QStringLiteral("x"));
            QTest::mouseClick(panel.BitBtnOk, Qt::LeftButton);
            handled = true;
        });
        EXPECT_EQ(panel.exec(), QDialog::Accepted);
        EXPECT_TRUE(handled);
        // The preset's text "4 7 " plus the typed x gives "4 7 x".
        EXPECT_EQ(callerEdit.text(), c.written ? QStringLiteral("4 7 x") : QStringLiteral("old")) << c.callerMode;
    }
}

TEST_F(NumberPanelTest, CloseWritesNothing)
{
    callerEdit.setText(QStringLiteral("old"));
    const auto panel = openPanel(9, QStringLiteral("4 7"));
    // Cancel hides the panel without touching the opener's edit.
    QTest::mouseClick(panel->BitBtnCnacel, Qt::LeftButton);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(callerEdit.text(), QStringLiteral("old"));
}

} // namespace

namespace {
// Esc closes the panel and its input dialog as Cancel does: nothing reaches the opener.
TEST_F(NumberPanelTest, EscapeCancelsThePanelAndItsInput)
{
    // Any write from the panel would replace this text, so an unchanged 05 shows that nothing was
    // written.
    callerEdit.setText(QStringLiteral("05"));
    const auto panel = openPanel(9, QStringLiteral("05"));
    const std::vector<int> before = selectedNumbers(*panel);
    // Esc in the input dialog closes it as Cancel does, so the typed 1 2 3 are not selected.
    withDialog<TrandomForm>(panel->RzButton82, [&](TrandomForm *dialog) {
        dialog->Edit1->setText(QStringLiteral("1 2 3"));
        QTest::keyClick(dialog->Edit1, Qt::Key_Escape);
    });
    EXPECT_EQ(selectedNumbers(*panel), before);
    // Clicking 3 changes the selection before Esc, so Esc must not hand that change over.
    QTest::mouseClick(panel->numberButton(3), Qt::LeftButton);
    QTest::keyClick(panel->numberButton(3), Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->result(), QDialog::Rejected);
    EXPECT_EQ(callerEdit.text(), QStringLiteral("05"));
}
} // namespace
