// DrawingsFile on any bytes: one drawing per line (CR LF, LF or CR), but for
// blank lines at the end; one label per line, and label and numbers text
// together give the line back; numbers(i) gives what ParseNumberList gives
// for the numbers text when every number lies in 0 to the highest number, and
// otherwise an EConvertError whose message starts with the file and
// "line i+1"; lastNumbersTexts gives the trimmed numbers texts or the same
// kind of error. The highest number comes from the last byte.

#include "Exception.h"
#include "FuzzSupport.h"
#include "U_DrawingsFile.h"
#include "generalunit.h"

#include <optional>

namespace {

// The numbers of a drawing, or nullopt where it has none to give.
std::optional<std::vector<int>> drawingNumbers(const QString &text, int maxNumber)
{
    std::vector<int> numbers;
    try {
        numbers = ParseNumberList(text);
    } catch (const EConvertError &) {
        return std::nullopt;
    } catch (...) {
        FUZZ_UNEXPECTED("ParseNumberList");
    }
    for (const int n : numbers) {
        if (n < 0 || n > maxNumber)
            return std::nullopt;
    }
    return numbers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Every range of a line may expand to a million numbers: few lines.
    if (size > 2048)
        return -1;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const int maxNumber = size > 0 ? data[size - 1] % 80 : 9;
    const QString file = scratchFile(QStringLiteral("Pick-4.dat"));
    writeScratch(file, bytes);

    DrawingsFile drawings;
    try {
        drawings = DrawingsFile::read(file, maxNumber);
    } catch (...) {
        FUZZ_UNEXPECTED("DrawingsFile::read");
    }
    FUZZ_CHECK(drawings.status() == DrawingsFile::Status::Read, QStringLiteral("the file was not read"));
    std::vector<QByteArray> lines = splitLines(bytes);
    while (!lines.empty() && QString::fromUtf8(lines.back()).trimmed().isEmpty())
        lines.pop_back();
    FUZZ_CHECK(
        drawings.count() == qsizetype(lines.size()),
        QStringLiteral("file %1: %2 drawings, %3 lines").arg(dump(bytes)).arg(drawings.count()).arg(lines.size()));
    const QStringList labels = drawings.labels();
    FUZZ_CHECK(labels.size() == drawings.count(),
               QStringLiteral("%1 labels of %2 lines").arg(labels.size()).arg(drawings.count()));

    const qsizetype checked = std::min<qsizetype>(drawings.count(), 24);
    for (qsizetype i = 0; i < checked; ++i) {
        const QString &line = drawings.lines()[i];
        FUZZ_CHECK(
            line == QString::fromUtf8(lines[std::size_t(i)]),
            QStringLiteral("line %1 is %2, the file holds %3").arg(i + 1).arg(dump(line), dump(lines[std::size_t(i)])));
        const QString numbersText = drawings.numbersText(i);
        const QString joined = line.contains(u' ') ? labels[i] + u' ' + numbersText : numbersText;
        FUZZ_CHECK(joined == line && (line.contains(u' ') || labels[i].isEmpty()),
                   QStringLiteral("line %1 splits into %2 and %3").arg(dump(line), dump(labels[i]), dump(numbersText)));

        const std::optional<std::vector<int>> expected = drawingNumbers(numbersText, maxNumber);
        try {
            const std::vector<int> numbers = drawings.numbers(i);
            FUZZ_CHECK(expected && numbers == *expected,
                       QStringLiteral("line %1 gives %2").arg(dump(line), dump(std::span<const int>(numbers))));
        } catch (const EConvertError &error) {
            const QString prefix = file + QStringLiteral(": line %1: ").arg(i + 1);
            FUZZ_CHECK(!expected && error.message().startsWith(prefix),
                       QStringLiteral("line %1 raises %2").arg(dump(line), dump(error.message())));
        } catch (...) {
            FUZZ_UNEXPECTED("DrawingsFile::numbers");
        }
    }

    // The last few drawings, as the default conditions take them: the error
    // names the first of them that has no numbers to give.
    const qsizetype n = std::min<qsizetype>(drawings.count(), 8);
    qsizetype firstBad = -1;
    for (qsizetype i = drawings.count() - n; i < drawings.count() && firstBad < 0; ++i) {
        if (!drawingNumbers(trimControls(drawings.numbersText(i)), maxNumber))
            firstBad = i;
    }
    try {
        const QStringList texts = drawings.lastNumbersTexts(n);
        FUZZ_CHECK(firstBad < 0 && texts.size() == n,
                   QStringLiteral("%1 texts of the last %2 drawings, line %3 has no numbers")
                       .arg(texts.size())
                       .arg(n)
                       .arg(firstBad + 1));
        for (qsizetype j = 0; j < n; ++j) {
            const qsizetype i = drawings.count() - n + j;
            FUZZ_CHECK(texts[j] == trimControls(drawings.numbersText(i)),
                       QStringLiteral("drawing %1: %2").arg(i + 1).arg(dump(texts[j])));
        }
    } catch (const EConvertError &error) {
        FUZZ_CHECK(firstBad >= 0 && error.message().startsWith(file + QStringLiteral(": line %1: ").arg(firstBad + 1)),
                   QStringLiteral("the last drawings raise %1, line %2 has no numbers")
                       .arg(dump(error.message()))
                       .arg(firstBad + 1));
    } catch (...) {
        FUZZ_UNEXPECTED("DrawingsFile::lastNumbersTexts");
    }
    return 0;
}
