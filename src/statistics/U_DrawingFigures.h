// The statistics pages that show the drawings themselves and their simple
// measures: Base, AC, Drawings Distributing, Drawings, Hot-Cold, Odd-Even and
// Highi-Low. Each takes the rows of the range and the window's inputs and
// gives the page's table (U_StatisticPages.h), every value as text. A numbers
// text that cannot be read throws EConvertError before any row is figured.
#pragma once

#include "U_StatisticPages.h"

#include <QString>

#include <array>
#include <vector>

// The colours of the four digit blocks of the Drawings Distributing page:
// maroon, green, navy and teal (0x00BBGGRR).
inline constexpr std::array<int, 4> DistributingBlockColors = {128, 32768, 8388608, 8421376};

// The text of a number on the Hot-Cold, Odd-Even and Highi-Low pages: two
// digits below 10 ("07"), else its decimal text.
QString numberText(int n);

// Base: the 21 simple measures in tag order in columns 2 to 22; column 22
// counts a row's numbers found in the row above, "0" in the first row.
StatisticTable CalcComprehensiveAnalyze(const StatisticRows &rows, const StatisticInputs &inputs);
// AC: the AC measure in column 2.
StatisticTable CalcACA(const StatisticRows &rows, const StatisticInputs &inputs);
// Drawings Distributing: the digit of the b-th checked position (b up to 4)
// in its own column of block b, columns 10b - 8 to 10b + 1. A number that is
// no digit has no column and is left out.
StatisticTable CalcDrawingsDistributing(const StatisticRows &rows, const StatisticInputs &inputs);
// Drawings: the numbers at the checked positions, one a column from column 2,
// up to fifteen.
StatisticTable CalcDrawingsNumber(const StatisticRows &rows, const StatisticInputs &inputs);
// Hot-Cold: the hot, cold and middle numbers of up to 20 rows before each
// row and how many of the row's numbers fall into each, and a closing row
// "Next Drawing" with the groups after the last row.
StatisticTable CalcHotCold(const StatisticRows &rows, const StatisticInputs &inputs);
// Odd-Even and Highi-Low: each class's numbers, count and sum, and the class
// of each number in position order.
StatisticTable CalcOddEven(const StatisticRows &rows, const StatisticInputs &inputs);
StatisticTable CalcBigSmall(const StatisticRows &rows, const StatisticInputs &inputs);
