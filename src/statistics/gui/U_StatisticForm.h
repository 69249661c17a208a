// The statistics window: fifteen pages of figures over a range of drawings.
#pragma once

#include "ui_U_StatisticForm.h"

#include <QDialog>

class TstatisticForm : public QDialog, public Ui::TstatisticForm
{
    Q_OBJECT
public:
    explicit TstatisticForm(QWidget *owner = nullptr);
};

extern TstatisticForm *statisticForm;
