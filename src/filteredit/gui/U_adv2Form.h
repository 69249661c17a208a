// The condition list of "Locked Numbers" (tag 28), "Divided by 3" to
// "Divided by 10" (tags 29 to 36) and "Multiple Filter" (tag 37): lines
// LOCKED[NUMBERS][POS][COUNTS] or NUMBERS[POS][COUNTS], the numbers typed, picked on
// the number panel or made from the ticked remainders or multiple groups.
// The kind is told by the caption alone.
#pragma once

#include "U_ConditionListForm.h"
#include "ui_U_adv2Form.h"

#include <functional>

class Tadv2Form : public ConditionListForm, public Ui::Tadv2Form
{
    Q_OBJECT
public:
    explicit Tadv2Form(QWidget *owner = nullptr);

    // Set by the opener: shows the statistics window on the page (13, 12 or
    // 11), with the divisor (3 to 10; 0 for none) chosen first.
    std::function<void(int page, int divisor)> openStatistics;

    // What the dispatcher prepares for the kind of tag 28 to 37: the caption,
    // and for the divisor and multiple kinds the group of remainders or
    // multiples in place of the locked number, without the number panel.
    void prepareKind(int tag);

    void residueCheckGroupChange();
    void RzEdit1Click();
    void StatisticBitBtnClick();
    void senumberRzBitBtnClick();
    void assitBtnClick();

protected:
    // The locked numbers 01 to the highest, then what every list dialog shows.
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Locked Numbers: LOCKED[NUMBERS][POS][COUNTS]; the others NUMBERS[POS][COUNTS].
    QString conditionLine() const override;
    // Add asks for the numbers too ("[Number] can't empty!"); Replace does not.
    bool entryGiven() override;
    void readBack(const QString &line) override;
};

extern Tadv2Form *adv2Form;

// The divisor N of the exact captions "Divided by 3" to "Divided by 10"; 0 for any other.
int divisorOfCaption(const QString &caption);
