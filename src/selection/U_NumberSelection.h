// The choices of the selection panel that do not depend on its buttons: the
// quick picks of a position's list box, the random lines of the "Random" tab
// and the numbers that stood at each position in the last drawings.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class DrawingsFile;

// The digits of a fixed quick pick ("Odd", "Even", "High", "Low"); nothing
// for any other item.
std::optional<std::vector<int>> quickPickDigits(const QString &item);

// The random quick pick: draws digits from 0 to maxNumber with the program's
// random source until count of them were accepted or none can be. A digit is
// accepted once, and only where available (a visible, unselected button of
// it). Returns the accepted digits in the order drawn.
std::vector<int> randomQuickPick(int count, int maxNumber, std::array<bool, 10> available);

// count lines of positions random digits each, joined by blanks.
QStringList makeRandomLines(int count, int positions);

// Whether the random lines file holds a line to build tickets from: not when
// it is missing, cannot be read, or holds nothing but blanks.
bool holdsRandomLines(const QString &fileName);

// ".Num" selection files: line p holds the selection of position p as a
// number list, every entry followed by a blank.
using Selections = std::array<std::vector<int>, 4>;

// The name a selection file is saved under: ".Num" is appended unless the
// name already ends in exactly ".Num".
QString selectionFileName(const QString &chosen);

// Writes the four selections (the entries as they stand) whole. Throws
// Exception when the file cannot be written.
void writeSelectionFile(const QString &fileName, const std::array<QStringList, 4> &selections);

// Reads the selections of the first four lines; missing lines are empty
// selections. Throws Exception when the file cannot be read, and
// EConvertError naming the file and the line that is no number list.
Selections readSelectionFile(const QString &fileName);

// Per position 1 to positions, the distinct numbers that stood there in the
// last count drawings, ascending. The drawings are read newest first; the
// first that is missing ("List index out of bounds (-1)"), is no number list
// (EConvertError) or holds fewer numbers than positions (Exception) ends the
// reading. Throws Exception when the file cannot be read.
std::vector<std::vector<int>> beforeDrawingsNumbers(const DrawingsFile &drawings, int count, int positions);
