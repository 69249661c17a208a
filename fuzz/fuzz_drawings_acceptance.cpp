// What the download and the drawings editor's import take in place of a
// lottery's drawings (DrawingsFile::refusal), on any bytes, for one to four
// positions and a highest number from the last byte.
//
// Refused exactly when a plain reading says so: a line that is not UTF-8
// (by a decoder of its own here), no drawing at all, or a line that is no
// drawing as parse() and firstBadLine() see it; a "line N" refusal names the
// first line that is either. Taken, the bytes written as the drawings file
// read back line for line as the same text, each line a label and a drawing
// of the lottery's numbers.

#include "Exception.h"
#include "FuzzSupport.h"
#include "U_DrawingsFile.h"

#include <optional>

namespace {

// Whether the bytes are UTF-8 as RFC 3629 has it: no overlong form, no
// surrogate, nothing above U+10FFFF.
bool isUtf8(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        int more = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1F;
            least = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0F;
            least = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        if (i + more >= bytes.size())
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Every range of a line may expand to a million numbers: few lines.
    if (size > 2048)
        return -1;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const int choice = size > 0 ? data[size - 1] : 0;
    const int positions = 1 + choice % 4;
    const int maxNumber = choice / 4 % 80;
    const QString name = QStringLiteral("d.dat");

    QString refusal;
    try {
        refusal = DrawingsFile::refusal(bytes, name, positions, maxNumber);
    } catch (...) {
        FUZZ_UNEXPECTED("DrawingsFile::refusal");
    }

    // The plain reading.
    const std::vector<QByteArray> raw = splitLines(bytes);
    qsizetype firstNotUtf8 = -1;
    for (std::size_t i = 0; i < raw.size() && firstNotUtf8 < 0; ++i) {
        if (!isUtf8(raw[i]))
            firstNotUtf8 = qsizetype(i);
    }
    const DrawingsFile parsed = DrawingsFile::parse(QByteArray(bytes.data(), bytes.size()), name, maxNumber);
    const QString bad = parsed.firstBadLine(positions);
    qsizetype firstBad = -1;
    if (!bad.isEmpty())
        firstBad = bad.section(u':', 1, 1).trimmed().mid(5).toLongLong() - 1;
    qsizetype expectedLine = firstNotUtf8;
    if (firstBad >= 0 && (expectedLine < 0 || firstBad < expectedLine))
        expectedLine = firstBad;

    const QString context = QStringLiteral("bytes %1, %2 positions to %3: refusal %4")
                                .arg(dump(bytes))
                                .arg(positions)
                                .arg(maxNumber)
                                .arg(dump(refusal));
    if (expectedLine >= 0) {
        FUZZ_CHECK(refusal.startsWith(name + QStringLiteral(": line %1: ").arg(expectedLine + 1)), context);
        return 0;
    }
    if (parsed.isEmpty()) {
        FUZZ_CHECK(refusal == name + QStringLiteral(": the file holds no drawings"), context);
        return 0;
    }
    FUZZ_CHECK(refusal.isEmpty(), context);

    // Taken: the file written reads back as the same lines, every one a drawing.
    const QString file = scratchFile(QStringLiteral("taken.dat"));
    try {
        DrawingsFile::writeBytes(file, QByteArray(bytes.data(), bytes.size()));
    } catch (...) {
        FUZZ_UNEXPECTED("DrawingsFile::writeBytes");
    }
    const DrawingsFile read = DrawingsFile::read(file, maxNumber);
    FUZZ_CHECK(read.count() == parsed.count(), context + QStringLiteral(": %1 lines read back").arg(read.count()));
    for (qsizetype i = 0; i < read.count(); ++i) {
        const QByteArray &lineBytes = raw[std::size_t(i)];
        const QByteArray withoutMark = lineBytes.startsWith("\xEF\xBB\xBF") ? lineBytes.mid(3) : lineBytes;
        FUZZ_CHECK(read.lines()[i].toUtf8() == withoutMark,
                   context + QStringLiteral(": line %1 reads back as %2").arg(i + 1).arg(dump(read.lines()[i])));
        FUZZ_CHECK(!read.labels()[i].isEmpty(), context + QStringLiteral(": line %1 has no label").arg(i + 1));
        try {
            const std::vector<int> numbers = read.numbers(i);
            FUZZ_CHECK(int(numbers.size()) == positions,
                       context + QStringLiteral(": line %1 holds %2 numbers").arg(i + 1).arg(numbers.size()));
        } catch (const EConvertError &error) {
            fuzzFail(__FILE__, __LINE__, "numbers of a taken line", context + QStringLiteral(": ") + error.message());
        }
    }
    return 0;
}
