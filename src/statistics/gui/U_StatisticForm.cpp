#include "U_StatisticForm.h"

TstatisticForm *statisticForm = nullptr;

TstatisticForm::TstatisticForm(QWidget *owner)
    : QDialog(owner)
{
    setupUi(this);
}
