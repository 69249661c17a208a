// The statistics window's openers: the toolbar's "Statistics", the menu
// entries of its pages and "Chart/Graph". The window exists at most once and
// belongs to the main window, so that it outlives a dialog that asked for it.
// Also the one opener of the filter assistant, which the selection panel's
// analysis buttons, the base filter grid and the condition dialogs use.

#include "Command.h"
#include "ScopedForm.h"
#include "U_AssistantFilter.h"
#include "U_AssistantRequest.h"
#include "U_Globals.h"
#include "U_Main.h"
#include "U_StatisticForm.h"

#include <algorithm>

void TfrmMaim::bindStatisticsCommands()
{
    bindActions({
        {"BtnInsertImage", &TfrmMaim::BtnInsertImageClick},
        {"ComprehensiveAnalyze1", &TfrmMaim::ComprehensiveAnalyze1Click},
        {"DrawingsDistributing1", &TfrmMaim::DrawingsDistributing1Click},
        {"DrawingsNumber1", &TfrmMaim::DrawingsNumber1Click},
        {"HotColdAnalyze1", &TfrmMaim::HotColdAnalyze1Click},
        {"OddEvenAnalyze1", &TfrmMaim::OddEvenAnalyze1Click},
        {"BigSmallAnalyze1", &TfrmMaim::BigSmallAnalyze1Click},
        {"BeJoinedAnalyze1", &TfrmMaim::BeJoinedAnalyze1Click},
        {"SumAnalyze1", &TfrmMaim::SumAnalyze1Click},
        {"ApartAnalyze1", &TfrmMaim::ApartAnalyze1Click},
        {"IntervalAnalyze1", &TfrmMaim::IntervalAnalyze1Click},
        {"ACAnalyze1", &TfrmMaim::ACAnalyze1Click},
        {"ResidueAnalyze1", &TfrmMaim::ResidueAnalyze1Click},
        {"MultipleAnalyze1", &TfrmMaim::MultipleAnalyze1Click},
        {"SameTheTimeAppearCountAnalyze1", &TfrmMaim::SameTheTimeAppearCountAnalyze1Click},
        {"DraingsAnalyze1", &TfrmMaim::DraingsAnalyze1Click},
        {"ChartGraph1", &TfrmMaim::ChartGraph1Click},
    });
    bindButtons({
        {gensteRzBitBtn, &TfrmMaim::gensteRzBitBtnClick},
        {RzBitBtn15, &TfrmMaim::RzBitBtn15Click},
        {RzBitBtn16, &TfrmMaim::RzBitBtn16Click},
        {RzBitBtn17, &TfrmMaim::RzBitBtn17Click},
    });
}

void TfrmMaim::openStatistics(int page, int divisor)
{
    if (!g_bStatisticOpen || !statisticForm) {
        TstatisticForm::Lottery lottery;
        lottery.drawingsFile = g_sDrawingsFile;
        lottery.name = g_sLotteryName;
        lottery.positions = g_iPositions;
        lottery.bonusCount = g_iBonusCount;
        lottery.maxNumber = g_iMaxNumber;
        lottery.programName = ProgramName;
        lottery.websiteUrl = Websiteurl;
        lottery.programFolder = g_sAppPath;
        auto *window = new TstatisticForm(lottery, this);
        statisticForm = window;
        g_bStatisticOpen = 1;
        // However the window goes, the next opener makes a new one.
        connect(window, &QObject::destroyed, this, [window] {
            if (statisticForm == window) {
                statisticForm = nullptr;
                g_bStatisticOpen = 0;
            }
        });
        window->show();
    }
    TstatisticForm *window = statisticForm;
    window->raise();
    window->activateWindow();
    if (divisor >= 3 && divisor <= 10) {
        window->setDivisor(divisor);
        // Figures of the old divisor must not stand under the new one.
        if (page == window->RzPageControl->currentIndex())
            window->RefreshPage();
    }
    if (page >= 0)
        window->RzPageControl->setCurrentIndex(page);
}

void TfrmMaim::BtnInsertImageClick()
{
    openStatistics(-1);
}

void TfrmMaim::ComprehensiveAnalyze1Click()
{
    openStatistics(0);
}

void TfrmMaim::DrawingsDistributing1Click()
{
    openStatistics(1);
}

void TfrmMaim::DrawingsNumber1Click()
{
    openStatistics(2);
}

void TfrmMaim::HotColdAnalyze1Click()
{
    openStatistics(3);
}

void TfrmMaim::OddEvenAnalyze1Click()
{
    openStatistics(4);
}

void TfrmMaim::BigSmallAnalyze1Click()
{
    openStatistics(5);
}

void TfrmMaim::BeJoinedAnalyze1Click()
{
    openStatistics(6);
}

void TfrmMaim::SumAnalyze1Click()
{
    openStatistics(7);
}

void TfrmMaim::ApartAnalyze1Click()
{
    openStatistics(8);
}

void TfrmMaim::IntervalAnalyze1Click()
{
    openStatistics(9);
}

void TfrmMaim::ACAnalyze1Click()
{
    openStatistics(10);
}

void TfrmMaim::ResidueAnalyze1Click()
{
    openStatistics(11);
}

void TfrmMaim::MultipleAnalyze1Click()
{
    openStatistics(12);
}

void TfrmMaim::SameTheTimeAppearCountAnalyze1Click()
{
    openStatistics(13);
}

void TfrmMaim::DraingsAnalyze1Click()
{
    openStatistics(14);
}

void TfrmMaim::ChartGraph1Click()
{
    // An open window charts what is selected there and stays where it is.
    if (g_bStatisticOpen && statisticForm) {
        statisticForm->BtnInsertImageClick();
        return;
    }
    openStatistics(-1);
    TstatisticForm::selectColumn(statisticForm->comDBGridEh, 2);
    statisticForm->BtnInsertImageClick();
}

void TfrmMaim::openFilterAssistant(const AssistantRequest &request)
{
    TassistantfilterForm::Lottery lottery;
    lottery.drawingsFile = g_sDrawingsFile;
    lottery.positions = g_iPositions;
    lottery.maxNumber = g_iMaxNumber;
    lottery.programFolder = g_sAppPath;
    const ScopedForm<TassistantfilterForm> form(assistantfilterForm, lottery,
                                                request.owner ? request.owner : static_cast<QWidget *>(this));
    if (request.positions)
        form->setPositionItems(*request.positions);
    else
        form->hidePositions();
    form->ConditionTag = request.conditionTag;
    if (request.entry) {
        ConditionEntryInputs entry;
        entry.subKind = request.entry->subKind;
        entry.rangeLow = request.entry->rangeLow;
        entry.rangeHigh = request.entry->rangeHigh;
        entry.numbers = request.entry->numbers;
        entry.residueItems = request.entry->residueItems;
        form->conditionEntry = entry;
    }
    form->setWindowTitle(form->windowTitle() + request.captionSuffix);
    form->exec();
}

void TfrmMaim::analysePosition(int button)
{
    // In a game of three positions the first row is the hundreds digit; the
    // fourth row, hidden there, stays the units.
    const int code
        = g_iPositions == 3 ? std::min(HundredPlaceCode + button - 1, UnitsPlaceCode) : ThousandPlaceCode + button - 1;
    AssistantRequest request;
    request.owner = this;
    request.conditionTag = code;
    request.captionSuffix = QStringLiteral(" - Position %1").arg(button);
    openFilterAssistant(request);
}

void TfrmMaim::gensteRzBitBtnClick()
{
    analysePosition(1);
}

void TfrmMaim::RzBitBtn15Click()
{
    analysePosition(2);
}

void TfrmMaim::RzBitBtn16Click()
{
    analysePosition(3);
}

void TfrmMaim::RzBitBtn17Click()
{
    analysePosition(4);
}
