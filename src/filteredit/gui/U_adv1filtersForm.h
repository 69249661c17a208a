// The condition list of one complex filter of tags 22 to 27 ("Adv Number
// Count" to "Must Contain the Numbers"): lines HEAD[POS][CONDITION] built
// from the kind's head controls, the positions and the condition, and read
// back by a double click. The kind is told by the caption alone.
#pragma once

#include "U_ConditionListForm.h"
#include "ui_U_adv1filtersForm.h"

class Tadv1Form : public ConditionListForm, public Ui::Tadv1Form
{
    Q_OBJECT
public:
    explicit Tadv1Form(QWidget *owner = nullptr);

    // What the dispatcher prepares for the kind of tag 22 to 27: the caption,
    // the head controls of the kind shown and the others hidden, the
    // sub-kind box or the two range boxes (0 to maxNumber) filled and preset.
    void prepareKind(int tag);

    void fnameRzComboBoxChange();
    void senumberRzBitBtnClick();
    void assitBtnClick();

protected:
    // The kind's head, the ticked positions and, but for "Must Contain the
    // Numbers", the condition as typed.
    QString conditionLine() const override;
    // The head before the first "[", the positions from the first brackets,
    // the condition from the second.
    void readBack(const QString &line) override;
};

extern Tadv1Form *adv1Form;
