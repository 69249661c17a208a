// The texts of a filter row as the condition dialogs write them and read them
// back: the lines of a condition list, the rule part that ends it, the memo of
// "Delete History Drawings", the condition-list files ".Ffl", and the
// lines of a list as the text editor of the list dialogs shows them.
//
//   line        HEAD[POS][PARTS]...  POS is every position followed by a blank
//   memo        every line followed by "|", then "$", the digit and the rule
//   history     every drawing followed by "|", then the positions text
//   hot-cold    the hot line and the cold line, NUMBERS[POS][COUNTS], each
//               followed by "|", then the rule part "$1AND"
//   .Ffl        positions text; the digit and the rule (lists with a rule);
//               the lines; every line ends with CR LF
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ConditionText {

// "1 2 3 " for 1, 2 and 3: the positions part of a line (the blank before the
// closing bracket is part of the format).
QString linePositions(const std::vector<int> &positions);

// "1 2 3": the positions text of the history memo and of the ".Ffl" files.
QString positionsText(const std::vector<int> &positions);

// HEAD[p1][p2]...: the head followed by every part in brackets.
QString line(const QString &head, const QStringList &parts);

// A line taken apart as the list dialogs read it back: the head is the text
// before the first "[" (empty when there is none); then, count times, the
// text loses everything up to and including its next "[" (nothing when there
// is none) and the part is its text before the next "]" (empty when there is
// none). Nothing is trimmed.
struct LineParts
{
    QString head;
    QStringList parts;
};
LineParts lineParts(const QString &line, int count);

// Every line followed by "|", then "$", "1" or "0", and the rule text as it stands.
QString memo(const QStringList &lines, bool ruleOn, const QString &rule);

// Every drawing's numbers followed by "|", then the positions text; blanks
// at either end of the whole are removed.
QString historyMemo(const QStringList &drawings, const QString &positions);

// A history memo read back: the drawings before each "|" and the positions
// text after the last one.
struct HistoryMemo
{
    QStringList drawings;
    QString positions;
};

HistoryMemo readHistoryMemo(const QString &memo);

struct DialogList
{
    QStringList lines;
    bool ruleOn = false;
    QString rule;
};

// The rule text as the list dialogs show it: "&&" stored by older lists
// shows as "AND" and "##" as "OR"; any other text as it is.
QString shownRule(const QString &rule);

// A memo of tags 22 to 37 read back into its dialog. An empty memo gives an
// empty list with the rule off. Throws EConvertError when the character after
// the "$" is not a digit.
DialogList readMemo(const QString &memo);

// One line of the "Hot-Cold Filter" memo, NUMBERS[POS][COUNTS]: the numbers
// and the counts; the positions are passed over. A line without brackets
// gives empty texts.
struct HotColdLine
{
    QString numbers;
    QString counts;
};

struct HotColdMemo
{
    HotColdLine hot;
    HotColdLine cold;
};

// The memo of the "Hot-Cold Filter": the hot line, the cold line and a rule
// part that asks both lines to pass. The dialog has no rule control, and the
// run reads every memo of this kind with a rule part.
QString hotColdMemo(const HotColdMemo &memo, const std::vector<int> &positions);

// The memo of the "Hot-Cold Filter" read back into its dialog: the hot line,
// then the cold line; the rule part is not read. Nothing for a memo without
// "|".
std::optional<HotColdMemo> readHotColdMemo(const QString &memo);

// The name a ".Ffl" file is saved under: ".Ffl" is appended unless the name
// already ends in exactly ".Ffl".
QString fflFileName(const QString &chosen);

struct FflFile
{
    QString positions; // line 1, trimmed
    bool hasRule = false; // the layout of the lists with a rule
    bool ruleOn = false;
    QString rule;
    QStringList lines;
};

// Writes the file (replacing it whole) in the layout that hasRule chooses.
// Throws Exception when the file cannot be written.
void writeFfl(const QString &fileName, const FflFile &content);

// Reads a ".Ffl" file in the layout that withRule chooses. Throws Exception
// when the file cannot be read or has fewer lines than the layout's fixed
// ones, and EConvertError when the digit of line 2 is not one.
FflFile readFfl(const QString &fileName, bool withRule);

// A ".Ffl" file read and checked whole before a dialog takes any of it:
// line 1 must be a number list of positions from 1 to positionCount and, in
// the layout of the lists with a rule, line 2 must begin with the rule's
// digit (without a rule, the lines start at line 2). Throws Exception,
// naming the file and what is wrong with it, when it cannot be read or is
// not such a list.
struct DialogFfl
{
    std::vector<int> positions; // line 1, in the order written
    bool ruleOn = false;
    QString rule;
    QStringList lines;
};
DialogFfl readDialogFfl(const QString &fileName, int positionCount, bool withRule = true);

// A list's lines as one text for the text editor: every line followed by a
// line break, so that an empty last line survives the way back.
QString editorText(const QStringList &lines);

// The editor's text as lines, as typed: a line ends at a line break (CR LF,
// LF or CR); a break at the very end adds no line, an empty line inside is a
// line; an empty text has none.
QStringList editorLines(const QString &text);

} // namespace ConditionText
