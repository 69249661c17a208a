// "Drawings Filter": the condition of the two filters built from past
// drawings, told apart by the caption the opener gives it. "Delete History
// Drawings" keeps a list of drawings that a ticket must not repeat at the
// ticked positions; "Hot-Cold Filter" keeps the hot and the cold numbers of
// the drawings of the list, each with its allowed counts. Both take their
// drawings from a From..To range of the drawings file and keep that range and
// the positions in a settings file of the lottery folder; Ok stores the
// current row of the filters query.
#pragma once

#include "ui_U_Adv3Form.h"

#include "FileDialog.h"
#include "IniFile.h"

#include <QDialog>

#include <functional>
#include <vector>

class DataQuery;

class Tadv3Form : public QDialog, public Ui::Tadv3Form
{
    Q_OBJECT
public:
    explicit Tadv3Form(QWidget *owner = nullptr);

    // What the opener hands over: the query and its row the dialog edits, the
    // lottery (drawn and bonus positions, highest number, drawings file and
    // folder), the video tutorial's address, and how the statistics window is
    // shown on a page (with a divisor, 0 for none).
    DataQuery *filters = nullptr;
    int row = -1;
    int positions = 4;
    int bonusCount = 0;
    int maxNumber = 9;
    QString drawingsFile;
    QString lotteryPath;
    QString videoTutorialUrl;
    std::function<void(int page, int divisor)> openStatistics;

    // Pointed at a settings file before each use.
    IniFile RzRegIniFile;
    FileDialog expSaveDialog {FileDialog::Mode::Save, this};
    FileDialog impOpenDialog {FileDialog::Mode::Open, this};

    void FormShow();
    void fromComboBoxChange(); // the range refill, for From and To alike
    void delBitBtnClick();
    void delallBitBtnClick();
    void editBitBtnClick();
    void seposCheckListChange();
    void selallBitBtnClick();
    void clearBitBtnClick();
    void RzEdit1Click();
    void RzEdit2Change();
    void UpdateHotColdNumbers();
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void saveBitBtnClick();
    void loadBitBtnClick();
    void RzBitBtn2Click(); // Watch Video Tutorial
    void StatisticBitBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Kind { None, History, HotCold };
    Kind kind() const;
    // The kind whose numbers follow the list: the one whose hot numbers show.
    bool isHotCold() const;
    QString settingsFile() const;
    QString settingsSection() const;
    std::vector<int> tickedPositions() const;
    QStringList listLines() const;
    void showTotal();
    // Fills the list with the drawings of the From..To range, read afresh.
    void walkRange();
    void setAllTicks(bool ticked);

    bool m_toBound = false;
    bool m_ticksBound = false;
};

extern Tadv3Form *adv3Form;
