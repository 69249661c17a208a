// Measure series: for a list of past drawings, given as the number texts of
// their lines ("3 0 7 7"), the value that one filter kind measures on each
// drawing, as decimal texts in the order of the list. The filter assistant,
// the default conditions and the statistics pages use them. Every text is
// read before any value is computed: an unreadable one throws EConvertError
// and no result is returned. A measure that needs more numbers than a
// drawing has at the positions (minimum, maximum, distances, average) gives
// "0" there, which the callers can read as a number.
#pragma once

#include <QString>
#include <QStringList>

#include <span>

QStringList GetOddSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetEvenSeries(const QStringList &drawings, std::span<const int> positions);
// Counts the numbers of at least a fixed 5, whatever the lottery's highest number.
QStringList GetHighSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetLowSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetPrimeSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetNumberSumSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetAverageValueSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetUnitNumberSumSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetUnitNumberDifferentSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetSuccessiveSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetSuccessiveGroupsSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetOddSuccessiveSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetEvenSuccessiveSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetMinimumNumberSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetMaximumNumberSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetFirstLastDistanceSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetMaxDistanceSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetSmallestDistanceSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetDifferentDistanceSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetACSeries(const QStringList &drawings, std::span<const int> positions);
// One value fewer than drawings: entry k belongs to drawing k + 1 and counts
// its numbers found in drawing k.
QStringList GetSameLastDrawnSeries(const QStringList &drawings, std::span<const int> positions);

using PositionSeries = QStringList (*)(const QStringList &drawings, std::span<const int> positions);
// The series of the measure that the base filter of the tag (1 to 21) tests;
// null for any other tag.
PositionSeries baseFilterSeries(int tag);
// The value that the series of a base filter (tags 1 to 20) gives a drawing,
// from the drawing's numbers at the positions; null for any other tag.
using DrawingMeasure = int (*)(std::span<const int> numbers);
DrawingMeasure baseFilterMeasure(int tag);
// The runs of exactly n ascending numbers (Successive 2 to 5).
QStringList GetSuccessiveNSeries(const QStringList &drawings, std::span<const int> positions, int n);
// These two sum from the high threshold of the lottery's highest number.
QStringList GetHighNumbersSumSeries(const QStringList &drawings, std::span<const int> positions, int maxNumber);
QStringList GetLowNumbersSumSeries(const QStringList &drawings, std::span<const int> positions, int maxNumber);
QStringList GetOddNumbersSumSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetEvenNumbersSumSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetPrimeSumSeries(const QStringList &drawings, std::span<const int> positions);
QStringList GetGroupCountSeries(const QStringList &drawings, std::span<const int> group,
                                std::span<const int> positions);
// Of the whole drawing, positions aside.
QStringList GetDifferentNumberCountSeries(const QStringList &drawings);
// The number at the place of the whole drawing; a drawing without it throws
// std::out_of_range("vector"). For a match other than 3 or 4 the hundreds,
// tens and units series are empty.
QStringList GetThousandSeries(const QStringList &drawings);
QStringList GetHundredSeries(const QStringList &drawings, int match);
QStringList GetTenSeries(const QStringList &drawings, int match);
QStringList GetUnitsSeries(const QStringList &drawings, int match);

// Sets text to the decimal text of value and returns it.
QString &IntToText(int value, QString &text);
