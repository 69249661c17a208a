// The numbers that the divisor and multiple filters count: those with
// chosen remainders of a divisor, and the five multiple groups 7, 5, 3, 2
// and 1, each holding the numbers that no group before it took.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The numbers from 0 to maxNumber whose remainder by divisor is one of the
// remainders, ascending, each once.
std::vector<int> residueNumbers(int divisor, const std::vector<int> &remainders, int maxNumber);

// The multiple group of a number: 7 for the multiples of 7 (0 among them),
// else 5, 3 or 2 for the multiples of 5, 3 or 2, else 1.
int multipleGroup(int number);

// The numbers from 0 to maxNumber of the groups (7, 5, 3, 2 or 1; others
// hold none), ascending, each once.
std::vector<int> multipleNumbers(const std::vector<int> &groups, int maxNumber);

// "0 3 6 9": the numbers in plain decimal, single blanks between them.
QString numbersText(const std::vector<int> &numbers);
