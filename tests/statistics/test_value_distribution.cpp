// The frequency table and the bars of a list of value texts.

#include "TestSupport.h"
#include "U_statistic.h"

#include <gtest/gtest.h>

// Found by GoogleTest beside the types, in the global namespace.
void PrintTo(const DistributionRow &r, std::ostream *out)
{
    *out << r.value.toStdString() << " | " << r.count.toStdString() << " | " << r.share.toStdString();
}

// Lets GoogleTest print a bar in a failure message as its label and count, as the row printer
// above does for rows.
void PrintTo(const DistributionBar &b, std::ostream *out)
{
    *out << b.label.toStdString() << ": " << b.count;
}

namespace {

using Rows = std::vector<DistributionRow>;
using Bars = std::vector<DistributionBar>;

// Builds an expected row from UTF-8 literals; the share defaults to empty text, which is what the
// rows from Max Frequency to Average expect.
DistributionRow row(const char *value, const char *count, const char *share = "")
{
    return {QString::fromUtf8(value), QString::fromUtf8(count), QString::fromUtf8(share)};
}

// Returns the text the given number of times; a count of zero or less gives an empty list because
// the loop never runs.
QStringList repeated(const QString &text, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list.append(text);
    return list;
}

TEST(ValueDistribution, RowsAndBarsFollowTheTextOrderOfTheValues)
{
    // One input list with the bars and rows it must give; the name labels any failure through
    // SCOPED_TRACE.
    struct Case
    {
        const char *name;
        QStringList values;
        Bars bars;
        Rows rows;
    };
    const QString s2 = QStringLiteral("2");
    // In the first case the texts sort as "1", "10", "2", and bars and rows follow that order. The
    // average is taken over the distinct values, (1 + 2 + 10) / 3 = 4.33, not over all four, 15 /
    // 4 = 3.75. The sign case works the same way: "+3", "-3" and "3" are three distinct values, (3
    // - 3 + 3) / 3 = 1.00. The shares are counts over the total, 1 / 3 = 33.33%.
    const std::vector<Case> cases = {
        {"ten sorts before two; the average is not weighted",
         {QStringLiteral("1"), s2, s2, QStringLiteral("10")},
         {{QStringLiteral("1"), 1}, {QStringLiteral("10"), 1}, {s2, 2}},
         {row("1", "1", "25.00%"), row("10", "1", "25.00%"), row("2", "2", "50.00%"), row("Total", "4", "100%"),
          row("Max Frequency", "2"), row("Min Frequency", "1"), row("Max", "10"), row("Min", "1"),
          row("Average", "4.33")}},
        {"one value three times",
         {QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("7")},
         {{QStringLiteral("7"), 3}},
         {row("7", "3", "100.00%"), row("Total", "3", "100%"), row("Max Frequency", "3"), row("Min Frequency", "3"),
          row("Max", "7"), row("Min", "7"), row("Average", "7.00")}},
        {"one in three",
         {QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("4")},
         {{QStringLiteral("3"), 1}, {QStringLiteral("4"), 2}},
         {row("3", "1", "33.33%"), row("4", "2", "66.67%"), row("Total", "3", "100%"), row("Max Frequency", "2"),
          row("Min Frequency", "1"), row("Max", "4"), row("Min", "3"), row("Average", "3.50")}},
        {"each distinct value counts once in the average",
         {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("5")},
         {{QStringLiteral("1"), 3}, {QStringLiteral("5"), 1}},
         {row("1", "3", "75.00%"), row("5", "1", "25.00%"), row("Total", "4", "100%"), row("Max Frequency", "3"),
          row("Min Frequency", "1"), row("Max", "5"), row("Min", "1"), row("Average", "3.00")}},
        // The bar counts the text, the row the plain decimal text of its integer.
        {"a leading zero",
         {QStringLiteral("05"), QStringLiteral("05"), QStringLiteral("5")},
         {{QStringLiteral("05"), 2}, {QStringLiteral("5"), 1}},
         {row("5", "1", "33.33%"), row("5", "1", "33.33%"), row("Total", "2", "100%"), row("Max Frequency", "1"),
          row("Min Frequency", "1"), row("Max", "5"), row("Min", "5"), row("Average", "5.00")}},
        {"signs sort before digits and compare as integers",
         {QStringLiteral("3"), QStringLiteral("-3"), QStringLiteral("+3")},
         {{QStringLiteral("+3"), 1}, {QStringLiteral("-3"), 1}, {QStringLiteral("3"), 1}},
         {row("3", "1", "33.33%"), row("-3", "1", "33.33%"), row("3", "1", "33.33%"), row("Total", "3", "100%"),
          row("Max Frequency", "1"), row("Min Frequency", "1"), row("Max", "3"), row("Min", "-3"),
          row("Average", "1.00")}},
        // 1/160 is 0.00625: in single precision a little above, in double a little below.
        {"shares are single precision",
         QStringList {QStringLiteral("1")} + repeated(s2, 159),
         {{QStringLiteral("1"), 1}, {s2, 159}},
         {row("1", "1", "0.63%"), row("2", "159", "99.37%"), row("Total", "160", "100%"), row("Max Frequency", "159"),
          row("Min Frequency", "1"), row("Max", "2"), row("Min", "1"), row("Average", "1.50")}},
        // 1/32 is 3.125% exactly: the half goes up, as in the ticket number statistics.
        {"an exact half of a share rounds away from zero",
         QStringList {QStringLiteral("1")} + repeated(s2, 31),
         {{QStringLiteral("1"), 1}, {s2, 31}},
         {row("1", "1", "3.13%"), row("2", "31", "96.88%"), row("Total", "32", "100%"), row("Max Frequency", "31"),
          row("Min Frequency", "1"), row("Max", "2"), row("Min", "1"), row("Average", "1.50")}},
        {"no values: a total of 0 and no figures to compute",
         {},
         {},
         {row("Total", "0", "100%"), row("Max Frequency", ""), row("Min Frequency", ""), row("Max", ""), row("Min", ""),
          row("Average", "")}},
    };
    for (const Case &c : cases) {
        // Adds the case name to every failure reported in this pass of the loop.
        SCOPED_TRACE(c.name);
        // One call yields the bars, the rows and the optional failure together.
        const ValueDistribution d = valueDistribution(c.values);
        EXPECT_EQ(d.bars, c.bars);
        EXPECT_EQ(d.rows, c.rows);
        // Every value in the table is an integer text, so no case may report a failure.
        EXPECT_FALSE(d.failure.has_value());
    }
}

TEST(ValueDistribution, AValueThatIsNoIntegerStopsTheRowsButNotTheBars)
{
    const ValueDistribution d
        = valueDistribution({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("10a"), QStringLiteral("2")});
    // The bars count every text, "10a" too, sorted between "1" and "2".
    EXPECT_EQ(d.bars, (Bars {{QStringLiteral("1"), 1}, {QStringLiteral("10a"), 1}, {QStringLiteral("2"), 2}}));
    // The rows keep only what came before "10a" in text order, and no Total or summary rows
    // follow.
    EXPECT_EQ(d.rows, (Rows {row("1", "1", "25.00%")}));
    // ASSERT, because the next line reads through the optional and must not run when it is empty.
    ASSERT_TRUE(d.failure.has_value());
    EXPECT_EQ(d.failure->message(), QStringLiteral("'10a' is not a valid integer value"));
}

} // namespace
