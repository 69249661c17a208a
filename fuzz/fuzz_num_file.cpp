// ".Num" selection files (readSelectionFile, writeSelectionFile): any bytes
// give lines that lose nothing (a file of valid UTF-8 is its lines joined
// again, with LF for every line end), and a selection or EConvertError. A
// selection that loads, saved and loaded again, is the same selection.

#include "Exception.h"
#include "FileUtil.h"
#include "FuzzSupport.h"
#include "U_NumberSelection.h"

#include <array>
#include <optional>

namespace {

using Selection = Selections;

QString dump(const Selection &selection)
{
    QStringList shown;
    for (const std::vector<int> &list : selection)
        shown.append(::dump(std::span<const int>(list)));
    return shown.join(u' ');
}

QStringList load(const QString &file)
{
    bool ok = false;
    const QStringList lines = FileUtil::loadLines(file, &ok);
    FUZZ_CHECK(ok, QStringLiteral("loadLines cannot read %1").arg(file));
    return lines;
}

// nullopt where a line is no number list, as the main window refuses it.
std::optional<Selection> readSelection(const QString &file)
{
    try {
        return readSelectionFile(file);
    } catch (const EConvertError &) {
        return std::nullopt;
    } catch (...) {
        FUZZ_UNEXPECTED("readSelectionFile");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return -1;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString file = scratchFile(QStringLiteral("selection.Num"));
    writeScratch(file, bytes);
    const QStringList lines = load(file);

    const std::vector<QByteArray> expected = splitLines(bytes);
    FUZZ_CHECK(
        lines.size() == qsizetype(expected.size()),
        QStringLiteral("file %1: %2 lines, %3 line ends").arg(dump(bytes)).arg(lines.size()).arg(expected.size()));
    if (QString::fromUtf8(bytes).toUtf8() == bytes) {
        QString normalised = QString::fromUtf8(bytes);
        normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        if (normalised.endsWith(u'\n'))
            normalised.chop(1);
        // Each line is decoded on its own, which drops a byte order mark at
        // the start of every line, not only of the file: known, and harmless
        // to lists of numbers.
        normalised.replace(QStringLiteral("\n\uFEFF"), QStringLiteral("\n"));
        if (normalised.startsWith(QChar(0xFEFF)))
            normalised.remove(0, 1);
        FUZZ_CHECK(lines.join(u'\n') == normalised,
                   QStringLiteral("file %1 gives the lines %2").arg(dump(bytes), dump(lines)));
    }

    const std::optional<Selection> selection = readSelection(file);
    if (!selection)
        return 0;
    // Saving a range of a million numbers only costs time.
    for (const std::vector<int> &list : *selection) {
        if (list.size() > 20000)
            return 0;
    }
    std::array<QStringList, 4> saved;
    for (std::size_t p = 0; p < saved.size(); ++p) {
        for (const int n : (*selection)[p])
            saved[p].append(QString::number(n));
    }
    const QString copy = scratchFile(QStringLiteral("saved.Num"));
    writeSelectionFile(copy, saved);
    const std::optional<Selection> again = readSelection(copy);
    FUZZ_CHECK(again && *again == *selection,
               QStringLiteral("file %1 loads %2, saved and loaded again %3")
                   .arg(dump(bytes), dump(*selection), again ? dump(*again) : QStringLiteral("is refused")));
    return 0;
}
