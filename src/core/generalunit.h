// The number-list parser that every part of the program shares.
#pragma once

#include <QString>

#include <vector>

// Turns a number-list text ("5 1-3 0", "" or "null") into its integers in the
// order written, ranges expanded ascending. Nothing is trimmed: a blank at
// either end or two blanks in a row make an empty item. Tokens after the
// 1,000,000th are ignored. Throws EConvertError on a bad item, and on a list
// whose ranges would expand past MaxExpandedValues values (saying so).
std::vector<int> ParseNumberList(const QString &text);
// The same into `out`, which it empties first; a caller reading thousands of
// lists keeps one vector's memory for all of them.
void ParseNumberList(QStringView text, std::vector<int> &out);

inline constexpr int MaxListTokens = 1000000;
inline constexpr int MaxExpandedValues = 1000000;
