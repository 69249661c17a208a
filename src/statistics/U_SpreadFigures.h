// The figures of the statistics pages that spread a drawing's numbers over
// measures and classes: runs (Successive), sums (Sum), distances (Distance),
// digit ranges (Range), remainders (Divided), multiples (Multiple), the
// numbers drawn together (Same-time appearance) and the repeats from the
// drawings before (Prior Drawings). Each takes the drawings of the range and
// the window's inputs and gives the page's table; all values are texts.
//
// Only the numbers at the checked positions take part, in the order of the
// positions. A numbers text that is no number list throws EConvertError and
// no table is returned.
#pragma once

#include "U_StatisticPages.h"

#include <map>
#include <span>
#include <vector>

// Columns 2 to 5: the longest ascending run, the number of such runs, the
// longest odd run and the longest even run.
StatisticTable CalcBeJoined(const StatisticRows &rows, const StatisticInputs &inputs);
// Columns 2 to 8: the sum, the sums of the high (from maxNumber / 2 + 1 on)
// and the low numbers, of the odd, the even and the prime numbers, and of the
// unit digits.
StatisticTable CalcSumA(const StatisticRows &rows, const StatisticInputs &inputs);
// Columns 2 to 5: first-last, largest, smallest and different neighbour distances.
StatisticTable CalcApart(const StatisticRows &rows, const StatisticInputs &inputs);
// Columns 2 to G + 1: how many numbers lie in each of G ranges of the digits
// 0 to 9 (G the Range box, 3 when it holds no number), titled "0-4" and so on.
StatisticTable CalcIntervalA(const StatisticRows &rows, const StatisticInputs &inputs);
// Column 2 the pattern of the counts per remainder of the divisor, column
// 3 + r the count of remainder r. Throws Exception for a divisor below 1.
StatisticTable CalcResidue(const StatisticRows &rows, const StatisticInputs &inputs);
// Column 2 the pattern of the counts of the groups 7, 5, 3, 2 and 1, then the
// counts. A number from 1 to maxNumber belongs to the first group it is a
// multiple of (1: none of them); other numbers belong to none.
StatisticTable CalcMultiple(const StatisticRows &rows, const StatisticInputs &inputs);

// How often each number y from 1 to maxNumber, except x, was drawn together
// with x: the occurrences of y in the drawings that hold x. A drawing that
// holds x twice counts once; one that holds y twice counts twice.
std::map<int, int> CountCompanionNumbers(int x, std::span<const std::vector<int>> drawings, int maxNumber);
// One row per number x from 1 to maxNumber ("01" ... "09", "10" ...) instead
// of the drawings: columns 1 to 5 list the numbers drawn with x 0, 1, 2, 3
// and 4 or more times.
StatisticTable CalcAppearCount(const StatisticRows &rows, const StatisticInputs &inputs);

// Columns 2 to 5: how many numbers of a drawing occur in the drawing 1, 2, 3
// and 4 rows before it; columns 6 to 9: in any of the last 2, 3, 4 and 5
// drawings, counted one row later than they could be. Only the rows of the
// range count as earlier drawings.
StatisticTable CalcBeforeDrawings(const StatisticRows &rows, const StatisticInputs &inputs);
