// "Filters Assistant": how the value of one filter kind (or the digit at one
// place) is distributed over a range of past drawings, as the drawings of the
// range, a frequency table and a bar chart that pages, saves as a bitmap and
// prints. Modal, made for one use by its opener. The statistics window
// borrows it to chart one column of a page as a line (chartColumn).
#pragma once

#include "FileDialog.h"
#include "U_FilterAnalysis.h"
#include "ui_U_AssistantFilter.h"

#include <QDialog>
#include <QRect>

#include <optional>
#include <vector>

class DataQuery;
class DataSource;
class QAction;
class QLabel;
class QPainter;

// The positions checked in the window, rebuilt at every refill and change.
extern std::vector<int> g_vAnalysePositions;

class TassistantfilterForm : public QDialog, public Ui::TassistantfilterForm
{
    Q_OBJECT
public:
    // What the window reads of the current lottery.
    struct Lottery
    {
        QString drawingsFile;
        int positions = 4;
        int maxNumber = 9;
        QString programFolder; // where the manual lies
    };

    TassistantfilterForm(const Lottery &lottery, QWidget *owner);

    // The filter tag or place code to analyse; 0 analyses nothing.
    int ConditionTag = 0;
    // The entry of the condition dialog that opened the window, for the
    // kinds that take theirs from it.
    std::optional<ConditionEntryInputs> conditionEntry;

    QAction *BtnSave = nullptr;
    QAction *BtnPrint = nullptr;
    QAction *BtnLeft = nullptr; // "Pre"
    QAction *BtnRight = nullptr; // "Next"
    QAction *BtnHelp = nullptr;
    QAction *BtnCancel = nullptr; // "Close"
    QLabel *Label = nullptr; // the number of drawings in the range
    DataSource *drawingsDataSource = nullptr; // tmpDrawings
    DataSource *tmpSource = nullptr; // table "tmp"
    FileDialog SavePictureDialog {FileDialog::Mode::Save, this};

    void FormShow();
    void fromComboBoxChange();
    void seposCheckListChange();
    void BtnLeftClick();
    void BtnRightClick();
    void BtnSaveClick();
    void BtnPrintClick();
    void BtnCancelClick();
    void BtnHelpClick();

    // The items of the position list, with their ticks; runs no handler.
    void setPositionItems(const QList<QPair<QString, bool>> &items);
    // Hides the position list and its label; the positions stay empty.
    void hidePositions();
    // For the column chart: neither showing the window nor changing the range
    // loads drawings or runs an analysis any more.
    void removeRangeHandlers();

    // The chart that Save and Print take: the bar chart unless it is hidden.
    ChartWidget *visibleChart() const;
    // Draws the visible chart on the painter's device, in the rectangle from
    // a fifth of its width and a third of its height to a fifth of each from
    // the far edges.
    void drawChartPage(QPainter &painter) const;
    static QRect chartPageArea(int width, int height);

    const Lottery &lottery() const { return m_lottery; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createToolBar();

    Lottery m_lottery;
    bool m_showHandler = true;
    QList<QMetaObject::Connection> m_rangeConnections;
};

extern TassistantfilterForm *assistantfilterForm;

// The analysis of the window's ConditionTag over the drawings of its range:
// table "tmp" emptied and refilled, the bar chart, the table's heading and,
// for some kinds, the window's caption. A tag without an analysis leaves
// "tmp" empty and the chart as it was.
void AnalyseFilterTag(TassistantfilterForm *form);

// Sets the window up to chart one column of a statistics page (the range,
// the drawings and the bar chart hidden, the line chart shown, the table on
// the left 200 wide) and fills its line chart and table "tmp" from that
// column of the rows, each row labelled by its column 0. The caption becomes
// "Chart - " + the page name.
void chartColumn(TassistantfilterForm *form, const DataQuery *rows, int column, const QString &columnTitle,
                 const QString &pageName);
