/*
 * The dialog for the advanced filter kinds, built on ConditionListForm. prepareKind, given the
 * row's tag, shows only the controls that kind uses, titles the window with the kind's name and
 * fills its combo boxes. Later methods tell the kinds apart by the window title, compared with the
 * caption constants here. So the title that prepareKind sets decides which head conditionLine
 * writes and readBack parses. A line is a head (sub kind, range, numbers, or empty), then the
 * ticked positions, then the condition except for Must Contain the Numbers.
 */
#include "U_adv1filtersForm.h"

#include "ReadableText.h"
#include "U_ConditionText.h"
#include "U_filters.h"
#include "generalunit.h"

Tadv1Form *adv1Form = nullptr;

namespace {

const QSize DesignedSize(555, 369);

const QString AdvNumberCount = QStringLiteral("Adv Number Count");
const QString AdvNumberSum = QStringLiteral("Adv Number Sum");
const QString SuccessiveNumberFilter = QStringLiteral("Successive Number Filter");
const QString RangeFilter = QStringLiteral("Range Filter");
const QString NumberGroupsFilter = QStringLiteral("Number Groups Filter");
const QString MustContainTheNumbers = QStringLiteral("Must Contain the Numbers");

// These captions use the sub kind combo box as the line's head.
bool hasSubKinds(const QString &caption)
{
    return caption == AdvNumberCount || caption == AdvNumberSum || caption == SuccessiveNumberFilter;
}

// These captions use the numbers edit as the line's head.
bool hasNumbers(const QString &caption)
{
    return caption == NumberGroupsFilter || caption == MustContainTheNumbers;
}

void setShown(std::initializer_list<QWidget *> controls, bool shown)
{
    for (QWidget *control : controls)
        control->setVisible(shown);
}

} // namespace

Tadv1Form::Tadv1Form(QWidget *owner)
    : ConditionListForm(owner)
{
    setupUi(this);
    keepTextsReadable(this);
    // Grown where our fonts need more: a fixed size never cuts the contents off.
    setFixedSize(DesignedSize.expandedTo(minimumSizeHint()));
    bindForm(this);
    // The user's choice only: filling the box from code runs nothing.
    connect(fnameRzComboBox, &QComboBox::activated, this, [this] { runCommand([this] { fnameRzComboBoxChange(); }); });
    fconditionEdit->setFocus();
}

void Tadv1Form::prepareKind(int tag)
{
    // Example: tag 23 shows the sub kind box, tag 25 the two range boxes, and tag 26 or 27 the
    // numbers edit. Any other tag shows none of them.
    const bool subKind = tag >= 22 && tag <= 24;
    const bool range = tag == 25;
    const bool numbers = tag == 26 || tag == 27;
    setShown({seLabel, fnameRzComboBox}, subKind);
    setShown({intervaltcLabel, Intervalt1ComboBox, intervaltc2Label, Intervalt2ComboBox}, range);
    setShown({numberLabel, RzEdit1, senumberRzBitBtn}, numbers);
    // With the condition edit hidden, conditionGiven accepts Add and Replace without a condition.
    if (tag == 27)
        setShown({fconditionEdit, tjLabel, Label4, assitBtn}, false);

    // For a tag with no kind, the title stays as it was.
    if (const FilterKind *kind = filterKind(tag))
        setWindowTitle(QString::fromLatin1(kind->name));

    if (subKind) {
        // Refilled on each call, so a reused dialog keeps no other kind's sub kinds.
        fnameRzComboBox->clear();
        for (const SubKind &sub : subKinds(tag))
            fnameRzComboBox->addItem(QString::fromLatin1(sub.name));
        fnameRzComboBox->setCurrentIndex(0);
    } else if (range) {
        for (QComboBox *box : {Intervalt1ComboBox, Intervalt2ComboBox}) {
            box->clear();
            // Items "0" to maxNumber. Example: maxNumber 9 gives ten items, and the upper bound
            // preset at index 4 shows the range "0-4".
            for (int n = 0; n <= maxNumber; ++n)
                box->addItem(QString::number(n));
        }
        Intervalt1ComboBox->setCurrentIndex(0);
        // A highest number below 4 leaves the upper bound without selection.
        Intervalt2ComboBox->setCurrentIndex(Intervalt2ComboBox->count() > 4 ? 4 : -1);
    }
}

QString Tadv1Form::conditionLine() const
{
    const QString caption = windowTitle();
    QString head;
    if (hasSubKinds(caption))
        head = fnameRzComboBox->currentText();
    else if (caption == RangeFilter)
        head = Intervalt1ComboBox->currentText() + u'-' + Intervalt2ComboBox->currentText();
    else if (hasNumbers(caption))
        head = RzEdit1->text().trimmed();
    // Positions come before the condition; readBack reads them back as parts[0] and parts[1].
    QStringList parts {ConditionText::linePositions(tickedPositions())};
    if (caption != MustContainTheNumbers)
        parts.append(fconditionEdit->text());
    return ConditionText::line(head, parts);
}

void Tadv1Form::readBack(const QString &text)
{
    // The line is split into its head and two parts, matching what conditionLine writes.
    const ConditionText::LineParts line = ConditionText::lineParts(text, 2);
    // Read before anything changes: positions that cannot be read leave the controls as they were.
    const std::vector<int> positions = ParseNumberList(line.parts[0].trimmed());

    const QString caption = windowTitle();
    if (hasSubKinds(caption)) {
        int found = -1;
        // Compared case-insensitively. With no match, found stays −1 and the box shows no
        // selection.
        for (int i = 0; i < fnameRzComboBox->count() && found < 0; ++i) {
            if (fnameRzComboBox->itemText(i).compare(line.head, Qt::CaseInsensitive) == 0)
                found = i;
        }
        fnameRzComboBox->setCurrentIndex(found);
    } else if (caption == RangeFilter) {
        // Example: the head "3-12" selects "3" and "12". A text missing from a box, or a head with
        // no dash, leaves that box without a selection.
        const qsizetype dash = line.head.indexOf(u'-');
        Intervalt1ComboBox->setCurrentIndex(dash < 0 ? -1 : Intervalt1ComboBox->findText(line.head.left(dash)));
        Intervalt2ComboBox->setCurrentIndex(dash < 0 ? -1 : Intervalt2ComboBox->findText(line.head.mid(dash + 1)));
    } else if (hasNumbers(caption)) {
        RzEdit1->setText(line.head);
    }
    // Positions are set after the head, from the list already read above.
    setTickedPositions(positions);
    if (caption != MustContainTheNumbers)
        fconditionEdit->setText(line.parts[1]);
}

void Tadv1Form::fnameRzComboBoxChange()
{
    fconditionEdit->setFocus();
}

void Tadv1Form::senumberRzBitBtnClick()
{
    // Caller mode 1 makes the panel's Ok write into RzEdit1; no number is disabled.
    openNumberPanel(RzEdit1, 1);
}

void Tadv1Form::assitBtnClick()
{
    // The assistant analyses the entry being built here.
    AssistantDialogEntry entry;
    // Every entry control is read whatever the kind; a hidden control gives whatever it last held.
    entry.subKind = fnameRzComboBox->currentIndex();
    entry.rangeLow = Intervalt1ComboBox->currentText();
    entry.rangeHigh = Intervalt2ComboBox->currentText();
    entry.numbers = RzEdit1->text();
    openAssistantOn(entry);
}
