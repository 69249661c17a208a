/*
 * Selects numbers from 0 to maxNumber by a predicate. A number qualifies either by its remainder
 * modulo a divisor or by the multiple group it falls in. The selected numbers are written as
 * blank-separated decimals.
 */
#include "U_NumberGroups.h"

#include <algorithm>

namespace {

template<typename InGroup> std::vector<int> numbersWhere(int maxNumber, InGroup inGroup)
{
    std::vector<int> numbers;
    for (int n = 0; n <= maxNumber; ++n) {
        if (inGroup(n))
            numbers.push_back(n);
    }
    return numbers;
}

bool contains(const std::vector<int> &values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

std::vector<int> residueNumbers(int divisor, const std::vector<int> &remainders, int maxNumber)
{
    // A divisor of zero or below selects nothing, which also keeps n % divisor below from dividing
    // by zero.
    if (divisor <= 0)
        return {};
    return numbersWhere(maxNumber, [&](int n) { return contains(remainders, n % divisor); });
}

int multipleGroup(int number)
{
    // The order is the precedence: a number belongs to the first group that divides it.
    for (const int group : {7, 5, 3, 2}) {
        if (number % group == 0)
            return group;
    }
    // Numbers divisible by none of 7, 5, 3 and 2, such as 1, 11 or 13, fall into group 1. For
    // example, 14 gives 7, 10 gives 5 and 6 gives 3.
    return 1;
}

std::vector<int> multipleNumbers(const std::vector<int> &groups, int maxNumber)
{
    // Each number's group is computed once and looked up in groups; a group value outside 7, 5, 3,
    // 2 and 1 matches no number.
    return numbersWhere(maxNumber, [&](int n) { return contains(groups, multipleGroup(n)); });
}

QString numbersText(const std::vector<int> &numbers)
{
    QStringList texts;
    for (const int n : numbers)
        texts.append(QString::number(n));
    return texts.join(u' ');
}
