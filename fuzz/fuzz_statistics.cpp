// The statistics pages and the filter assistant's analysis over the drawings
// of a drawings file read from any bytes, with positions, the lottery's
// numbers and the pages' boxes taken from the input.
//
// Every page's calculator gives a table whose first rows are the range's
// drawings in order, each row starting with the drawing's label and numbers
// text (the Same Time Appear page: one row a number, 1 to the highest), or
// throws EConvertError when a drawing of the range is no number list (the
// Divided page also Exception for a divisor below 1); it gives the same
// table again. The analysis of any kind gives one value per drawing (one
// fewer for a kind that compares a drawing with the one before; none for the
// hundreds, tens and units of a lottery of other than 3 or 4 numbers), or
// nothing, or EConvertError (or, for the place kinds over a drawing of fewer
// numbers than their place, std::out_of_range "vector"); and the same again.

#include "Exception.h"
#include "FuzzSupport.h"
#include "U_DrawingsFile.h"
#include "U_FilterAnalysis.h"
#include "U_SpreadFigures.h"
#include "U_StatisticPages.h"
#include "generalunit.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QRegularExpression>

#include <optional>
#include <stdexcept>

namespace {

bool isNumberList(const QString &text)
{
    try {
        ParseNumberList(text);
        return true;
    } catch (const EConvertError &) {
        return false;
    } catch (...) {
        FUZZ_UNEXPECTED("ParseNumberList");
    }
}

bool sameTable(const StatisticTable &a, const StatisticTable &b)
{
    return a.rows == b.rows && a.titles == b.titles && a.widths == b.widths && a.hidden == b.hidden
        && a.colors == b.colors;
}

std::optional<StatisticTable> tryCalculate(StatisticCalculator calculator, const StatisticRows &rows,
                                           const StatisticInputs &inputs, QString *failure)
{
    try {
        return calculator(rows, inputs);
    } catch (const EConvertError &error) {
        *failure = QStringLiteral("EConvertError ") + error.message();
    } catch (const Exception &error) {
        *failure = QStringLiteral("Exception ") + error.message();
    } catch (...) {
        FUZZ_UNEXPECTED("a page's calculator");
    }
    return std::nullopt;
}

void checkPages(const StatisticRows &rows, const StatisticInputs &inputs, const QString &context)
{
    bool allNumberLists = true;
    for (const StatisticRow &row : rows)
        allNumberLists = allNumberLists && isNumberList(trimControls(row.numbers.toString()));
    for (int page = 0; page < StatisticPageCount; ++page) {
        const StatisticCalculator calculator = statisticCalculator(page);
        QString failure;
        const std::optional<StatisticTable> table = tryCalculate(calculator, rows, inputs, &failure);
        const QString where = context + QStringLiteral(", page %1").arg(page);
        if (!table) {
            const bool divisor = failure.startsWith(QStringLiteral("Exception Cannot divide")) && inputs.divisor < 1;
            FUZZ_CHECK(divisor || (!allNumberLists && failure.startsWith(QStringLiteral("EConvertError"))),
                       where + QStringLiteral(": ") + dump(failure));
            continue;
        }
        if (calculator == CalcAppearCount) {
            // One row a number from 1 to the highest: the number and its companions by count.
            FUZZ_CHECK(table->rows.size() == std::size_t(inputs.maxNumber),
                       where + QStringLiteral(": %1 rows").arg(table->rows.size()));
            for (std::size_t r = 0; r < table->rows.size(); ++r)
                FUZZ_CHECK(table->rows[r].size() == 6 && table->rows[r][0].toInt() == int(r) + 1,
                           where + QStringLiteral(": row %1 is %2").arg(r).arg(dump(table->rows[r])));
        } else {
            FUZZ_CHECK(table->rows.size() >= rows.size(),
                       where + QStringLiteral(": %1 rows of %2 drawings").arg(table->rows.size()).arg(rows.size()));
        }
        for (std::size_t r = 0; r < rows.size() && calculator != CalcAppearCount; ++r) {
            const QStringList &cells = table->rows[r];
            FUZZ_CHECK(cells.size() >= 2 && cells[0] == rows[r].label && cells[1] == rows[r].numbers,
                       where + QStringLiteral(": row %1 is %2").arg(r).arg(dump(cells)));
        }
        QString again;
        const std::optional<StatisticTable> second = tryCalculate(calculator, rows, inputs, &again);
        FUZZ_CHECK(second && sameTable(*second, *table), where + QStringLiteral(": not the same twice"));
    }
}

std::optional<FilterAnalysis> tryAnalyse(int tag, const QStringList &drawings, const StatisticInputs &inputs,
                                         const std::optional<ConditionEntryInputs> &entry)
{
    try {
        return analyseFilter(tag, drawings, inputs.positions, inputs.positionCount, inputs.maxNumber, entry);
    } catch (const EConvertError &) {
        return std::nullopt;
    } catch (const std::out_of_range &error) {
        // The place kinds take the number at their place of the whole
        // drawing, as the program always has: a drawing without it says "vector".
        const bool placeKind = (tag >= 41 && tag <= 44) || (tag >= ThousandPlaceCode && tag <= UnitsPlaceCode);
        bool shortDrawing = false;
        for (const QString &drawing : drawings) {
            try {
                shortDrawing = shortDrawing || ParseNumberList(trimControls(drawing)).size() < 4;
            } catch (const EConvertError &) { }
        }
        FUZZ_CHECK(placeKind && shortDrawing && QLatin1String(error.what()) == QLatin1String("vector"),
                   QStringLiteral("tag %1 on %2: out of range").arg(tag).arg(dump(drawings)));
        return std::nullopt;
    } catch (const std::exception &error) {
        QString entryText;
        if (entry) {
            entryText = QStringLiteral("sub-kind %1, range %2 to %3, numbers %4, %5 residue items")
                            .arg(entry->subKind)
                            .arg(dump(entry->rangeLow), dump(entry->rangeHigh), dump(entry->numbers))
                            .arg(entry->residueItems.size());
        }
        fuzzFail(__FILE__, __LINE__, "analyseFilter",
                 QStringLiteral("tag %1 on %2, positions %3 of %4, highest %5, entry %6: %7")
                     .arg(tag)
                     .arg(dump(drawings), dump(std::span<const int>(inputs.positions)))
                     .arg(inputs.positionCount)
                     .arg(inputs.maxNumber)
                     .arg(entryText, QString::fromUtf8(error.what())));
    } catch (...) {
        FUZZ_UNEXPECTED("analyseFilter");
    }
}

struct AnalysisChoice
{
    int tag;
    std::optional<ConditionEntryInputs> entry;
};

AnalysisChoice chooseAnalysis(FuzzedDataProvider &in)
{
    static const std::vector<int> codes = [] {
        std::vector<int> all;
        for (int tag = 0; tag <= 46; ++tag)
            all.push_back(tag);
        for (int code = ThousandPlaceCode; code <= UnitsPlaceCode; ++code)
            all.push_back(code);
        return all;
    }();
    AnalysisChoice choice {codes[in.ConsumeIntegralInRange<std::size_t>(0, codes.size() - 1)], std::nullopt};
    if (in.ConsumeBool()) {
        ConditionEntryInputs e;
        e.subKind = in.ConsumeIntegralInRange(-1, 8);
        e.rangeLow = QString::fromUtf8(in.ConsumeRandomLengthString(6));
        e.rangeHigh = QString::fromUtf8(in.ConsumeRandomLengthString(6));
        e.numbers = QString::fromUtf8(in.ConsumeRandomLengthString(12));
        for (int i = in.ConsumeIntegralInRange(0, 4); i > 0; --i)
            e.residueItems.append({QString::fromUtf8(in.ConsumeRandomLengthString(4)), in.ConsumeBool()});
        choice.entry = e;
    }
    return choice;
}

void checkAnalysis(const AnalysisChoice &choice, const QStringList &drawings, const StatisticInputs &inputs,
                   const QString &context)
{
    const int tag = choice.tag;
    const std::optional<ConditionEntryInputs> &entry = choice.entry;
    const std::optional<FilterAnalysis> analysis = tryAnalyse(tag, drawings, inputs, entry);
    if (!analysis || !analysis->analysed)
        return;
    const qsizetype n = drawings.size();
    // The hundreds, tens and units of a lottery of other than 3 or 4 numbers are no series.
    const bool noPlaces
        = tag >= HundredPlaceCode && tag <= UnitsPlaceCode && (inputs.positionCount < 3 || inputs.positionCount > 4);
    FUZZ_CHECK(analysis->values.size() == n || (n > 0 && analysis->values.size() == n - 1)
                   || (noPlaces && analysis->values.isEmpty()),
               context
                   + QStringLiteral(", tag %1: %2 values of %3 drawings").arg(tag).arg(analysis->values.size()).arg(n));
    const std::optional<FilterAnalysis> again = tryAnalyse(tag, drawings, inputs, entry);
    FUZZ_CHECK(again && again->values == analysis->values && again->displayName == analysis->displayName,
               context + QStringLiteral(", tag %1: not the same twice").arg(tag));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 2048)
        return -1;
    FuzzedDataProvider in(data, size);
    StatisticInputs inputs;
    inputs.positionCount = in.ConsumeIntegralInRange(1, 4);
    inputs.bonusCount = in.ConsumeIntegralInRange(0, 2);
    inputs.maxNumber = in.ConsumeIntegralInRange(0, 79);
    inputs.interval = in.ConsumeIntegralInRange(0, 10);
    inputs.divisor = in.ConsumeIntegralInRange(0, 12);
    const int mask = in.ConsumeIntegralInRange(0, 15);
    for (int p = 1; p <= 4; ++p) {
        if (mask & (1 << (p - 1)))
            inputs.positions.push_back(p);
    }
    const AnalysisChoice analysis = chooseAnalysis(in);
    const std::string fromPick = in.ConsumeRandomLengthString(4);
    const std::string toPick = in.ConsumeRandomLengthString(4);
    const std::string rest = in.ConsumeRemainingBytesAsString();

    const DrawingsFile drawings = DrawingsFile::parse(QByteArray(rest.data(), qsizetype(rest.size())),
                                                      QStringLiteral("d.dat"), inputs.maxNumber);
    const QStringList labels = drawings.labels();
    // The range's ends are labels of the file, mostly.
    const auto pickLabel = [&](const std::string &pick) {
        if (pick.empty() || labels.isEmpty())
            return QString::fromStdString(pick);
        return labels[qsizetype(static_cast<unsigned char>(pick[0])) % labels.size()];
    };
    const StatisticRows rows = drawingsInRange(drawings.lines(), pickLabel(fromPick), pickLabel(toPick));
    // A wide range makes a drawing of up to a million numbers, read on every
    // page: such inputs would only slow the search down.
    static const QRegularExpression range(QStringLiteral("(\\d+)\\s*-\\s*(\\d+)"));
    for (const StatisticRow &row : rows) {
        for (auto match = range.globalMatch(row.numbers.toString()); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            if (found.capturedLength(1) > 6 || found.capturedLength(2) > 6
                || qAbs(found.captured(1).toLongLong() - found.captured(2).toLongLong()) > 100)
                return -1;
        }
    }
    const QString context = QStringLiteral("drawings %1, positions %2 of %3, highest %4")
                                .arg(dump(drawings.lines()), dump(std::span<const int>(inputs.positions)))
                                .arg(inputs.positionCount)
                                .arg(inputs.maxNumber);
    checkPages(rows, inputs, context);

    QStringList texts;
    for (const StatisticRow &row : rows)
        texts.append(row.numbers.toString());
    checkAnalysis(analysis, texts, inputs, context);
    return 0;
}
