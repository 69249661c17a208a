// The main window: the frame of the program with its menu, toolbar, the three
// work areas ("Setup 1" selection, "Setup 2" filters, "Setup 3" tickets), the
// bottom bar and the status bar; the current lottery's settings are loaded
// into it and saved from it. Its handlers are split into files by the part of
// the program they serve: U_Main.cpp (the frame), U_MainSettings.cpp (the
// lottery, its settings, the lottery chooser and the drawings editor),
// U_MainSelection.cpp (the selection panel, random lines, the Pick menu),
// U_MainTickets.cpp (generation, the page view and the ticket commands),
// U_MainFilterEdit.cpp (the filter grids, the condition dialogs and default
// conditions), U_MainFiltering.cpp (the filtering run), U_MainProject.cpp
// (filter sets and projects) and U_MainStatistics.cpp (the statistics window,
// its chart and the filter assistant).
#pragma once

#include "FileDialog.h"
#include "IniFile.h"
#include "U_DrawingsFile.h"
#include "U_filters.h"
#include "ui_U_Main.h"

#include <QMainWindow>

#include <array>
#include <optional>
#include <vector>

struct AssistantRequest;
class DigitButton;
class QAbstractButton;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QTableView;

class TfrmMaim : public QMainWindow, public Ui::TfrmMaim
{
    Q_OBJECT
public:
    explicit TfrmMaim(QWidget *owner = nullptr);
    ~TfrmMaim() override;

    // Filled from the lottery's "Current_Set.ini".
    QString ProgramName;
    QString Websiteurl;
    QString Websitehelpurl;
    QString WatchVideoTutorialurl;
    QString Mailtourl;
    QString Facebook;
    QString Twritter;

    // The filters of the last compilation, in the order of their rows.
    std::vector<TFilters_Structure> FiltersList;
    // Compiles every ticked filter row into FiltersList; false (after its
    // message) when a row is refused.
    bool CompileFiltersList();

    // Pointed at a settings file before each use.
    IniFile RzRegIniFile;
    FileDialog expSaveDialog {FileDialog::Mode::Save, this};
    FileDialog impOpenDialog {FileDialog::Mode::Open, this};

    QMenu *PopupMenu1; // selection panel ("Setup 1" menu)
    QMenu *PopupMenu2; // filter grids ("Setup 2" menu)
    QMenu *PopupMenu3; // ticket grid ("Setup 3" menu)
    QMenu *PopupMenu4; // "Pick"

    QLabel *RzFieldStatus;
    QLabel *RzGlyphStatus1;
    QLabel *RzClockStatus1;
    QProgressBar *RzResourceStatus1;
    // Holds the three work areas ("body"): they scroll where the screen is too small for them.
    QScrollArea *bodyScroller;

    // RzButton1 .. RzButton40 in creation order: row by row, digits 0 to 9.
    std::array<DigitButton *, 40> digitButtons {};

    void FormShow();
    void FormClose();
    void DisplayHint(const QString &hint);
    void ComboDrawndataChange();
    // After the drawings file was replaced: the box lists its drawings anew,
    // the newest selected, as a change of the box shows it.
    void refillDrawingsBox();
    void BtnExitClick();

    void MnuWelcomeClick(); // the lottery chooser
    void BtnNewClick();
    void EditDraingsClick(); // the drawings editor
    void LoadLotterySettings();
    void LoadCurrentSet();
    void SaveCurrentSet();

    void BuildFiltersDefaultValue();
    void Default1Click();
    void RzPageControl2Change();

    // Filter grids ("Setup 2").
    QLineEdit *condDBEditEh; // read-only condition editor over the selected condition cell
    QAction *condEditButton; // its ellipsis button: the condition dialog of the row
    void DBGridEhFBaseColumns1UpdateData(int row, bool checked);
    void DBGridEhFBaseCellClick(const QModelIndex &index);
    void DBGridEhTicketsColEnter();
    void SelectAllFilters1Click();
    void UnselectAllFilters1Click();
    void ClearFiltersValue1Click();
    // The ellipsis of the condition editor: the condition dialog of the row.
    void condDBEditEhEditButtons0Click();
    // A double click on a base filter: the filter assistant on its kind.
    void DBGridEhFBaseDblClick(const QModelIndex &index);

    // Selection panel ("Standard" tab). A digit button's click toggles it;
    // each row has its own handler of the same behaviour.
    void RzButton1Click(DigitButton *sender);
    void RzButton11Click(DigitButton *sender) { RzButton1Click(sender); }
    void RzButton21Click(DigitButton *sender) { RzButton1Click(sender); }
    void RzButton31Click(DigitButton *sender) { RzButton1Click(sender); }
    void RzButton83Click(); // clears every position (row 1's Clear, "Clear All")
    void RzButton43Click();
    void RzButton46Click();
    void RzButton49Click();
    void charRzBitBtnClick();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void RzBitBtn4Click();
    void SelectAllNumbers1Click();
    void RzButton82Click();
    void RzButton42Click();
    void RzButton45Click();
    void RzButton48Click();
    void RzComboBox1Change();
    void RzComboBox2Change();
    void RzComboBox3Change();
    void RzComboBox4Change();
    void SaveSelectedNumbers1Click();
    void LoadSelectedNumbers1Click();

    // Ticket generation and the page view of the pool.
    void BitBtnBuildClick();
    void RefreshTicketView(); // after the pool's content changed: recount, page 1
    void ShowTicketPage(); // after a page change or an edit in place
    void BitBtnPriorClick();
    void BitBtnNextClick();
    void Goto1Click();

    // The ticket commands of the ticket grid's menu, menu Tickets and the
    // buttons of the tickets tab.
    void SavetoTicketsFile1Click();
    void LoadTicketsFile1Click();
    void LoadDrawings1Click();
    void SaveToTxtFile1Click();
    void LoadFromTxtFile1Click();
    void AddaTicket1Click();
    void DeleteaTicket1Click();
    void ArraySmallBig1Click();
    void CopySelected1Click();
    void StatNumbersCont1Click();
    void DeleteTagX1Click(); // keeps the passed tickets
    void DeleteTag1Click(); // keeps the failed ones, as passed
    void ClearTickets1Click();
    void BitBtnPrintClick();
    void RzBitBtn13Click(); // the formatted export
    void RzBitBtn11Click(); // the ticket number statistics
    void PopupMenu3Popup();
    void AddBonusNumber1Click(); // the bonus numbers dialog, then the rewritten pool from page 1
    void BtnOKClick(); // the winning check

    // Filter sets and projects.
    void SaveFilters1Click();
    void LoadFilters1Click();
    void BtnSaveClick();
    void BtnOpenClick();

    // The statistics window: the toolbar's "Statistics" and one menu entry per page.
    void BtnInsertImageClick();
    void ComprehensiveAnalyze1Click();
    void DrawingsDistributing1Click();
    void DrawingsNumber1Click();
    void HotColdAnalyze1Click();
    void OddEvenAnalyze1Click();
    void BigSmallAnalyze1Click();
    void BeJoinedAnalyze1Click();
    void SumAnalyze1Click();
    void ApartAnalyze1Click();
    void IntervalAnalyze1Click();
    void ACAnalyze1Click();
    void ResidueAnalyze1Click();
    void MultipleAnalyze1Click();
    void SameTheTimeAppearCountAnalyze1Click();
    void DraingsAnalyze1Click();
    // The one statistics window, made when there is none, in front with the
    // page selected (-1: the page it shows); a divisor (3 to 10) is set in
    // its Divided page first. The main window owns it, whoever asks.
    void openStatistics(int page, int divisor = 0);
    // "Chart/Graph": the chart of the selected column of the page on screen;
    // a new window charts column 2 of its first page.
    void ChartGraph1Click();

    // The filter assistant, modal over the request's owner (this window when
    // none), on the current lottery's drawings; returns when it has closed.
    void openFilterAssistant(const AssistantRequest &request);
    // The analysis buttons of the selection panel's rows: the digit of that
    // position in past drawings.
    void gensteRzBitBtnClick();
    void RzBitBtn15Click();
    void RzBitBtn16Click();
    void RzBitBtn17Click();

    // The filtering run and its report.
    void BitBtnFilteringClick();
    void ShowLastFilteringReport1Click();

    // Random lines and the selection from past drawings.
    void GenRzPageControlChange();
    void RzButton85Click();
    void Before1Numbers1Click(QAction *sender);
    // Per position 1 to g_iPositions, the distinct numbers that stood there in
    // the last count drawings, ascending.
    std::vector<std::vector<int>> GetBeforeDrawingsNumbers(int count);

    // Marks the buttons of the position whose values are in the list selected
    // (hidden ones too, running no handler) and makes the list the position's selection.
    void markSelected(int position, const std::vector<int> &numbers);

    void About1Click();
    void DrawingsUpdate1Click(); // the drawings update dialog
    void DrawingsUpdate2Click() { DrawingsUpdate1Click(); }
    void VisitHomepage1Click();
    void RzBitBtn18Click();
    void RzBitBtn19Click();
    void ContactUs1Click();
    void SubmitBug1Click();
    void Manual1Click(); // the manual, "Manual.html" in the program folder
    void CheckUpdate1Click(); // the program folder's "update" program, when there is one
    void Notepad1Click(); // the desktop's text editor
    void calculatorcounter1Click(); // the desktop's calculator

    // A command of the menus or buttons, by its object name.
    QAction *action(const QString &name) const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The lottery's drawings as read when it was loaded; the drawings box lists their labels.
    DrawingsFile m_drawings;
    // The settings file that the window's working state was last read from:
    // the state is saved only over that file, never over another lottery's
    // or before it was read.
    QString m_settingsRead;
    // Makes a lottery folder whole: the folder, the default conditions and
    // the copy of the settings template, which comes last and marks it whole.
    // A failure is shown and leaves no folder that this load made.
    void completeLotteryFolder(const DrawingsFile &drawings);
    // Lists the labels of m_drawings in the box, the newest selected, without running its handler.
    void listDrawings();
    // The status text and g_vLastDrawn of the line that the box selects.
    void showSelectedDrawing(const DrawingsFile &drawings);
    void buildFiltersDefaultValue(const DrawingsFile &drawings);

    void fitWorkAreas();
    // The window's size on its screen, less the desktop's frame round it.
    QSize roomOnScreen() const;
    // Centred on its screen, its title bar on the screen.
    void placeOnScreen();
    void bindFilterGrids();
    void placeConditionEditor();
    // Hides the condition editor; the focus it held goes back to its grid,
    // not on to the next control of the window.
    void hideConditionEditor();
    // The condition dialogs of the advanced rows (tags 22-27, 28-37, 38-39):
    // each prepares its dialog for the kind, loads the row's memo and runs it.
    void openAdv1Dialog(int row, int tag);
    void openAdv2Dialog(int row, int tag);
    void openAdv3Dialog(int row, int tag);
    void setAllChecked(bool checked);
    QTableView *visibleFilterGrid() const;
    void bindSelectionPanel();
    void bindTicketView();
    void bindTicketCommands();
    void bindStatisticsCommands();
    void analysePosition(int button);
    void bindFilteringCommands();
    void bindProjectCommands();
    void emptyTicketsTable();
    // Shows the page of the pool in the ticket grid; the page on screen changes only once it is loaded.
    void loadPage(int page);
    void refreshTicketView(const QString &total);
    // The counts and the page of the pool as it is on disk, whatever the
    // settings remember; a pool that cannot be read is said so and shown empty.
    void showTicketPoolAsItIs();
    // Binds menu entries, by object name, and buttons to handlers of this window.
    void bindActions(std::initializer_list<std::pair<const char *, void (TfrmMaim::*)()>> items);
    void bindButtons(std::initializer_list<std::pair<QAbstractButton *, void (TfrmMaim::*)()>> items);
    // Makes the numbers, as decimal texts in their order, the position's selection.
    void setSelection(int position, const std::vector<int> &numbers);
    void loadTicketPageAndShowHint();
    void clearPosition(int position);
    void selectAllOfPosition(int position);
    void pressRowClear(int position);
    void pressDigits(int position, const std::vector<int> &numbers);
    void inputForPosition(int position);
    // The number list typed into the input dialog, shown with the caption and
    // the format line and preset from the lottery's settings key; nothing when
    // the dialog is cancelled. Throws EConvertError for a text that is no list.
    std::optional<std::vector<int>> askNumberList(const QString &caption, const QString &format, const QString &section,
                                                  const QString &key);
    void quickPick(int position);
    void createDigitButtons();
    void createPopupMenus();
    void createStatusBar();
    void setIcons();
    void bindCommands();
    void enableCommand(const QString &name, bool enabled);
    void updateResourcePane();
    void showPositionFourRow(bool show);
    void setPositionCaptions(const QString &word);
};

extern TfrmMaim *frmMaim;
