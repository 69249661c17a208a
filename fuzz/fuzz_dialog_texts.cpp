// What the condition dialogs read back: ".Ffl" files through readDialogFfl,
// the "Delete History Drawings" memo and the "Hot-Cold Filter" memo.
//
// readDialogFfl on any file bytes, for one to four positions, with or
// without the rule line: it refuses the file (Exception naming it) exactly
// when a plain reading of the rules does: no line, no rule line, a first line
// that is no number list or names a position outside 1 to the count, a rule
// line that does not begin with a digit. What it takes is what readFfl reads,
// with the positions parsed; written by writeFfl it reads back the same.
// readHistoryMemo: one drawing per "|", and historyMemo gives the memo back.
// readHotColdMemo: nothing without "|"; a memo that hotColdMemo wrote reads
// back into what was written.

#include "Convert.h"
#include "Exception.h"
#include "FuzzSupport.h"
#include "U_ConditionText.h"
#include "generalunit.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>

using namespace ConditionText;

namespace {

// What readDialogFfl should make of the lines: the positions, or nothing
// when the file is refused.
std::optional<std::vector<int>> expectedPositions(const QStringList &lines, int positionCount, bool withRule)
{
    if (lines.isEmpty() || (withRule && lines.size() < 2))
        return std::nullopt;
    std::vector<int> positions;
    try {
        positions = ParseNumberList(lines[0].trimmed());
    } catch (const EConvertError &) {
        return std::nullopt;
    } catch (...) {
        FUZZ_UNEXPECTED("ParseNumberList");
    }
    for (const int p : positions) {
        if (p < 1 || p > positionCount)
            return std::nullopt;
    }
    if (withRule && !tryStrToInt(QStringView(lines[1]).left(1)))
        return std::nullopt;
    return positions;
}

std::optional<DialogFfl> tryReadDialogFfl(const QString &file, int positionCount, bool withRule, QString *refusal)
{
    try {
        return readDialogFfl(file, positionCount, withRule);
    } catch (const Exception &error) {
        *refusal = error.message();
        return std::nullopt;
    } catch (...) {
        FUZZ_UNEXPECTED("readDialogFfl");
    }
}

QString dump(const DialogFfl &list)
{
    return QStringLiteral("positions %1, rule %2 %3, lines %4")
        .arg(::dump(std::span<const int>(list.positions)), list.ruleOn ? QStringLiteral("on") : QStringLiteral("off"),
             ::dump(list.rule), ::dump(list.lines));
}

bool sameList(const DialogFfl &a, const DialogFfl &b, bool withRule)
{
    return a.positions == b.positions && a.lines == b.lines
        && (!withRule || (a.ruleOn == b.ruleOn && a.rule == b.rule));
}

void checkDialogFfl(QByteArrayView bytes, int positionCount, bool withRule)
{
    const QString file = scratchFile(QStringLiteral("list.Ffl"));
    writeScratch(file, bytes);
    QStringList lines;
    for (const QByteArray &line : splitLines(bytes))
        lines.append(QString::fromUtf8(line));
    const std::optional<std::vector<int>> expected = expectedPositions(lines, positionCount, withRule);

    QString refusal;
    const std::optional<DialogFfl> read = tryReadDialogFfl(file, positionCount, withRule, &refusal);
    const QString context = QStringLiteral("file %1, %2 positions, %3: ")
                                .arg(::dump(bytes))
                                .arg(positionCount)
                                .arg(withRule ? QStringLiteral("with rule") : QStringLiteral("without rule"));
    if (!read) {
        FUZZ_CHECK(!expected, context + QStringLiteral("refused: ") + ::dump(refusal));
        FUZZ_CHECK(refusal.startsWith(QStringLiteral("\"") + file + QStringLiteral("\" is not a condition list: ")),
                   context + QStringLiteral("refused as ") + ::dump(refusal));
        return;
    }
    FUZZ_CHECK(expected && read->positions == *expected, context + QStringLiteral("read as ") + dump(*read));
    const FflFile plain = readFfl(file, withRule);
    FUZZ_CHECK(read->lines == plain.lines && (!withRule || (read->ruleOn == plain.ruleOn && read->rule == plain.rule)),
               context + QStringLiteral("read as ") + dump(*read));

    // Every line is decoded on its own, which drops a byte order mark at its
    // start: a line that still starts with one cannot come back as it is.
    for (const QString &line : read->lines) {
        if (line.startsWith(QChar(0xFEFF)))
            return;
    }
    const QString copy = scratchFile(QStringLiteral("copy.Ffl"));
    try {
        writeFfl(copy, {positionsText(read->positions), withRule, read->ruleOn, read->rule, read->lines});
    } catch (...) {
        FUZZ_UNEXPECTED("writeFfl");
    }
    QString again;
    const std::optional<DialogFfl> back = tryReadDialogFfl(copy, positionCount, withRule, &again);
    FUZZ_CHECK(back && sameList(*back, *read, withRule),
               context
                   + QStringLiteral("read as %1, written as %2, read back %3")
                         .arg(dump(*read), ::dump(readScratch(copy)), back ? dump(*back) : ::dump(again)));
}

void checkHistoryMemo(const QString &memo)
{
    const HistoryMemo read = readHistoryMemo(memo);
    FUZZ_CHECK(
        read.drawings.size() == memo.count(u'|') && !read.positions.contains(u'|'),
        QStringLiteral("memo %1 read as %2 and %3").arg(::dump(memo), ::dump(read.drawings), ::dump(read.positions)));
    FUZZ_CHECK(historyMemo(read.drawings, read.positions) == memo.trimmed(),
               QStringLiteral("memo %1 read as %2 and %3 is written as %4")
                   .arg(::dump(memo), ::dump(read.drawings), ::dump(read.positions),
                        ::dump(historyMemo(read.drawings, read.positions))));
}

// A text of the choices that holds none of the characters the memo's format uses.
QString plainText(FuzzedDataProvider &in)
{
    QString text = QString::fromUtf8(in.ConsumeRandomLengthString(16));
    for (const QChar reserved : {u'|', u'[', u']'})
        text.remove(reserved);
    return text;
}

void checkHotColdMemo(const QString &memo, FuzzedDataProvider &in)
{
    const std::optional<HotColdMemo> read = readHotColdMemo(memo);
    FUZZ_CHECK(read.has_value() == memo.contains(u'|'), QStringLiteral("memo %1").arg(::dump(memo)));

    HotColdMemo written;
    written.hot = {plainText(in), plainText(in)};
    written.cold = {plainText(in), plainText(in)};
    std::vector<int> positions;
    for (int i = in.ConsumeIntegralInRange(0, 4); i > 0; --i)
        positions.push_back(in.ConsumeIntegralInRange(1, 4));
    const QString text = hotColdMemo(written, positions);
    const std::optional<HotColdMemo> back = readHotColdMemo(text);
    FUZZ_CHECK(back && back->hot.numbers == written.hot.numbers && back->hot.counts == written.hot.counts
                   && back->cold.numbers == written.cold.numbers && back->cold.counts == written.cold.counts,
               QStringLiteral("written as %1, read back %2 %3 %4 %5")
                   .arg(::dump(text), back ? ::dump(back->hot.numbers) : QString(),
                        back ? ::dump(back->hot.counts) : QString(), back ? ::dump(back->cold.numbers) : QString(),
                        back ? ::dump(back->cold.counts) : QString()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A position list may expand to a million numbers: few lines.
    if (size > 4096)
        return -1;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const int choice = size > 0 ? data[size - 1] : 0;
    checkDialogFfl(bytes, 1 + choice % 4, (choice & 4) != 0);
    const QString text = QString::fromUtf8(bytes);
    checkHistoryMemo(text);
    FuzzedDataProvider in(data, size);
    checkHotColdMemo(text, in);
    return 0;
}
