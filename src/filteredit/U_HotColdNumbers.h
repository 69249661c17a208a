// The hot and cold numbers of the "Hot-Cold Filter": the numbers drawn most
// and least often at the chosen positions over a list of drawings, a third of
// the highest number of each, as the dialog's two numbers edits show them.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct HotColdNumbers
{
    QString hot; // the most frequent first
    QString cold; // the least frequent first
};

// The groups of maxNumber / 3 numbers each from the ranking of the numbers
// 0 to maxNumber, written with two digits below 10 and joined by blanks. Every line is read as a number list once its
// outer blanks are gone; throws EConvertError for the first that is none.
HotColdNumbers hotColdNumbers(const QStringList &drawingLines, const std::vector<int> &positions, int maxNumber);
