/*
 * Tadv2Form edits the condition lines of the Locked Numbers, Divided by N and Multiple Filter
 * kinds, telling them apart only by the window caption that prepareKind sets. conditionLine joins
 * the locked number (Locked Numbers only), the numbers edit, the ticked positions and the
 * condition edit, and readBack splits a line back into those controls with
 * ConditionText::lineParts. Ticking remainders or multiple groups rewrites the numbers edit. The
 * Statistic button picks a statistics page from the caption and passes it to the openStatistics
 * callback, which the opener must have set.
 */
#include "U_adv2Form.h"

#include "Convert.h"
#include "MessageBox.h"
#include "ReadableText.h"
#include "U_ConditionText.h"
#include "U_NumberGroups.h"
#include "U_filters.h"
#include "generalunit.h"

#include <QEvent>

Tadv2Form *adv2Form = nullptr;

namespace {

const QSize DesignedSize(551, 365);

const QString LockedNumbers = QStringLiteral("Locked Numbers");
const QString MultipleFilter = QStringLiteral("Multiple Filter");
const QString NumberMissing = QStringLiteral("[Number] can't empty!");

// The statistics pages behind the kinds.
constexpr int DividedPage = 11;
constexpr int MultiplePage = 12;
constexpr int AppearCountPage = 13;

bool isDivisorKind(const QString &caption)
{
    return caption.startsWith(QLatin1String("Div"));
}

} // namespace

int divisorOfCaption(const QString &caption)
{
    // Only exact captions match: "Divided by 7" gives 7, while "Divided by 11" or "Divided by 07"
    // gives 0.
    for (int divisor = 3; divisor <= 10; ++divisor) {
        if (caption == QStringLiteral("Divided by ") + QString::number(divisor))
            return divisor;
    }
    return 0;
}

Tadv2Form::Tadv2Form(QWidget *owner)
    : ConditionListForm(owner)
{
    setupUi(this);
    keepTextsReadable(this);
    // Grown where our fonts need more: a fixed size never cuts the contents off.
    setFixedSize(DesignedSize.expandedTo(minimumSizeHint()));
    bindForm(this);
    bindClick(StatisticBitBtn, &Tadv2Form::StatisticBitBtnClick);
    connect(residueCheckGroup, &CheckGroup::changed, this,
            [this] { runCommand([this] { residueCheckGroupChange(); }); });
    residueCheckGroup->setColumns(5);
    // The dialog shows no hints: the rule's format and the numbers a click
    // copies into the numbers box are kept, not shown.
    RzEdit1->installEventFilter(this);
    ComboRight->installEventFilter(this);
    RzEdit1->setFocus();
}

bool Tadv2Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        return true;
    // A press in the numbers edit copies its text into its tooltip. The event is then passed on to
    // the base class's filter, not consumed here.
    if (watched == RzEdit1 && event->type() == QEvent::MouseButtonPress)
        runCommand([this] { RzEdit1Click(); });
    return ConditionListForm::eventFilter(watched, event);
}

void Tadv2Form::prepareKind(int tag)
{
    if (const FilterKind *kind = filterKind(tag))
        setWindowTitle(QString::fromLatin1(kind->name));
    // Locked Numbers keeps its locked number controls and needs neither the group nor the
    // assistant button.
    if (tag == 28) {
        residueCheckGroup->hide();
        assitBtn->hide();
        return;
    }
    // The group lies over the locked number, which these kinds do not use.
    residueCheckGroup->show();
    Label1->hide();
    lockedComboBox->hide();
    senumberRzBitBtn->hide();
    residueCheckGroup->clearItems();
    if (tag == 37) {
        // The multiple groups are listed from the largest, 7, down to 1.
        for (const char *group : {"7", "5", "3", "2", "1"})
            residueCheckGroup->addItem(QString::fromLatin1(group));
        residueCheckGroup->setTitle(QStringLiteral("Select multiple: "));
    } else {
        // Tags 29 to 36 stand for divisors 3 to 10. For example, tag 31 gives divisor 5 and the
        // remainder items 0 to 4.
        const int divisor = tag - 26;
        for (int remainder = 0; remainder < divisor; ++remainder)
            residueCheckGroup->addItem(QString::number(remainder));
        residueCheckGroup->setTitle(QStringLiteral("Select Divided by %1: ").arg(divisor));
    }
}

void Tadv2Form::FormShow()
{
    lockedComboBox->clear();
    for (int n = 1; n <= maxNumber; ++n)
        lockedComboBox->addItem(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    lockedComboBox->setCurrentIndex(0);
    // The combo is filled before the base class's show runs.
    ConditionListForm::FormShow();
}

QString Tadv2Form::conditionLine() const
{
    const QString positions = ConditionText::linePositions(tickedPositions());
    if (windowTitle() == LockedNumbers)
        return ConditionText::line(lockedComboBox->currentText(), {RzEdit1->text(), positions, fconditionEdit->text()});
    return ConditionText::line(RzEdit1->text(), {positions, fconditionEdit->text()});
}

bool Tadv2Form::entryGiven()
{
    // A hidden numbers edit counts as given. Only a visible, empty one is refused, and focus is
    // moved back to it.
    if (RzEdit1->isHidden() || !RzEdit1->text().isEmpty())
        return true;
    MessageBox::showMessage(NumberMissing);
    RzEdit1->setFocus();
    return false;
}

void Tadv2Form::readBack(const QString &text)
{
    const bool locked = windowTitle() == LockedNumbers;
    // Locked lines are split into three bracketed parts, the others into two.
    const ConditionText::LineParts line = ConditionText::lineParts(text, locked ? 3 : 2);
    const QStringList &parts = line.parts;
    // Read before anything changes: positions that cannot be read leave the controls as they were.
    const std::vector<int> positions = ParseNumberList(parts[locked ? 1 : 0].trimmed());
    if (locked) {
        // A head that is not one of the padded numbers makes findText return -1, which leaves the
        // combo with no current item.
        lockedComboBox->setCurrentIndex(lockedComboBox->findText(line.head));
        RzEdit1->setText(parts[0].trimmed());
    } else {
        RzEdit1->setText(line.head);
    }
    setTickedPositions(positions);
    // The condition is the last part, taken untrimmed.
    fconditionEdit->setText(parts.last());
}

void Tadv2Form::residueCheckGroupChange()
{
    std::vector<int> ticked;
    for (const QString &text : residueCheckGroup->checkedTexts())
        ticked.push_back(StrToInt(text));
    const QString caption = windowTitle();
    std::vector<int> numbers;
    // Any other caption (Locked Numbers) leaves the list empty, so the edit gets the text of an
    // empty list.
    if (isDivisorKind(caption))
        numbers = residueNumbers(divisorOfCaption(caption), ticked, maxNumber);
    else if (caption == MultipleFilter)
        numbers = multipleNumbers(ticked, maxNumber);
    RzEdit1->setText(numbersText(numbers));
}

void Tadv2Form::RzEdit1Click()
{
    RzEdit1->setToolTip(RzEdit1->text());
}

void Tadv2Form::StatisticBitBtnClick()
{
    const QString caption = windowTitle();
    // A caption of no known kind keeps page at -1, and nothing opens. Nothing opens either while
    // openStatistics is unset.
    int page = -1;
    int divisor = 0;
    if (caption == LockedNumbers) {
        page = AppearCountPage;
    } else if (caption == MultipleFilter) {
        page = MultiplePage;
    } else if (isDivisorKind(caption)) {
        // A caption starting with "Div" that is not exact still opens page 11, but with divisor 0.
        page = DividedPage;
        divisor = divisorOfCaption(caption);
    }
    if (page >= 0 && openStatistics)
        openStatistics(page, divisor);
}

void Tadv2Form::senumberRzBitBtnClick()
{
    // No locked number chosen: the conversion error, and no panel.
    const int locked = StrToInt(lockedComboBox->currentText());
    openNumberPanel(RzEdit1, 2, locked);
}

void Tadv2Form::assitBtnClick()
{
    // The assistant counts the numbers of the edit and names the chart by the ticked groups.
    AssistantDialogEntry entry;
    entry.numbers = RzEdit1->text();
    // Every item is passed in group order, with its text and whether it is ticked, not just the
    // ticked ones.
    for (int i = 0; i < residueCheckGroup->count(); ++i)
        entry.residueItems.append({residueCheckGroup->item(i)->text(), residueCheckGroup->item(i)->isChecked()});
    openAssistantOn(entry);
}
