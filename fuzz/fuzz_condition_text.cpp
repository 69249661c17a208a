// The condition texts (U_ConditionText.h): memos and ".Ffl" files.
//
// On the input as text: readMemo reads it or throws EConvertError, one line
// per "|", and what it read written again by memo() reads back the same.
// On the input as file bytes: readFfl, in either layout, reads it or throws
// Exception; what it read, written by writeFfl, reads back the same.
// On the input as choices: lines, flag and rule written by memo() and by
// writeFfl read back as they were written.

#include "Exception.h"
#include "FileUtil.h"
#include "FuzzSupport.h"
#include "U_ConditionText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>

using ConditionText::DialogList;
using ConditionText::FflFile;

namespace {

bool operator==(const DialogList &a, const DialogList &b)
{
    return a.lines == b.lines && a.ruleOn == b.ruleOn && a.rule == b.rule;
}

bool sameContent(const FflFile &a, const FflFile &b)
{
    return a.positions == b.positions && a.hasRule == b.hasRule && a.lines == b.lines
        && (!a.hasRule || (a.ruleOn == b.ruleOn && a.rule == b.rule));
}

QString dump(const DialogList &list)
{
    return QStringLiteral("lines %1 rule %2 %3")
        .arg(::dump(list.lines), list.ruleOn ? QStringLiteral("on") : QStringLiteral("off"), ::dump(list.rule));
}

QString dump(const FflFile &file)
{
    return QStringLiteral("positions %1, %2 %3 %4, lines %5")
        .arg(::dump(file.positions), file.hasRule ? QStringLiteral("rule") : QStringLiteral("no rule"),
             file.ruleOn ? QStringLiteral("on") : QStringLiteral("off"), ::dump(file.rule), ::dump(file.lines));
}

std::optional<DialogList> tryReadMemo(const QString &memo)
{
    try {
        return ConditionText::readMemo(memo);
    } catch (const EConvertError &) {
        return std::nullopt;
    } catch (...) {
        FUZZ_UNEXPECTED("readMemo");
    }
}

std::optional<FflFile> tryReadFfl(const QString &file, bool withRule)
{
    try {
        return ConditionText::readFfl(file, withRule);
    } catch (const Exception &) {
        return std::nullopt;
    } catch (...) {
        FUZZ_UNEXPECTED("readFfl");
    }
}

void saveFfl(const QString &file, const FflFile &content)
{
    try {
        ConditionText::writeFfl(file, content);
    } catch (...) {
        FUZZ_UNEXPECTED("writeFfl");
    }
}

void checkMemoText(const QString &text)
{
    const std::optional<DialogList> list = tryReadMemo(text);
    if (!list)
        return;
    FUZZ_CHECK(list->lines.size() == (text.isEmpty() ? 0 : text.count(u'|')),
               QStringLiteral("memo %1 read as %2").arg(::dump(text), dump(*list)));
    const QString written = ConditionText::memo(list->lines, list->ruleOn, list->rule);
    const std::optional<DialogList> again = tryReadMemo(written);
    FUZZ_CHECK(again && *again == *list,
               QStringLiteral("memo %1 read as %2, written as %3, read back %4")
                   .arg(::dump(text), dump(*list), ::dump(written), again ? dump(*again) : QStringLiteral("nothing")));
}

void checkFflBytes(QByteArrayView bytes)
{
    const QString file = scratchFile(QStringLiteral("list.Ffl"));
    const QString copy = scratchFile(QStringLiteral("copy.Ffl"));
    const qsizetype lineCount = qsizetype(splitLines(bytes).size());
    for (const bool withRule : {false, true}) {
        writeScratch(file, bytes);
        const std::optional<FflFile> read = tryReadFfl(file, withRule);
        if (!read)
            continue;
        FUZZ_CHECK(read->hasRule == withRule && read->lines.size() == lineCount - (withRule ? 2 : 1),
                   QStringLiteral("file %1 (%2 lines) read as %3").arg(dump(bytes)).arg(lineCount).arg(dump(*read)));
        saveFfl(copy, *read);
        const std::optional<FflFile> again = tryReadFfl(copy, withRule);
        FUZZ_CHECK(again && sameContent(*again, *read),
                   QStringLiteral("file %1 read as %2, written as %3, read back %4")
                       .arg(dump(bytes), dump(*read), dump(readScratch(copy)),
                            again ? dump(*again) : QStringLiteral("nothing")));
    }
}

// A text without line ends, or without "|", from the choices.
QString someText(FuzzedDataProvider &in, std::size_t most, bool bars)
{
    QString text = QString::fromUtf8(in.ConsumeRandomLengthString(most));
    text.remove(u'\r');
    text.remove(u'\n');
    if (!bars)
        text.remove(u'|');
    // Every line of a file is decoded on its own, which drops a byte order
    // mark at its start: known, and no condition line starts with one.
    while (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

void checkWritten(FuzzedDataProvider &in)
{
    // Memos as the dialogs write them: lines and rule without "|".
    DialogList list;
    for (int i = in.ConsumeIntegralInRange(0, 5); i > 0; --i)
        list.lines.append(someText(in, 40, false));
    list.ruleOn = in.ConsumeBool();
    list.rule = someText(in, 12, false);
    const QString memo = ConditionText::memo(list.lines, list.ruleOn, list.rule);
    const std::optional<DialogList> readBack = tryReadMemo(memo);
    FUZZ_CHECK(readBack && *readBack == list,
               QStringLiteral("%1 written as %2 read back %3")
                   .arg(dump(list), ::dump(memo), readBack ? dump(*readBack) : QStringLiteral("nothing")));

    // ".Ffl" files: the positions line is read trimmed.
    FflFile file;
    file.positions = someText(in, 20, true).trimmed();
    while (file.positions.startsWith(QChar(0xFEFF)))
        file.positions = file.positions.mid(1).trimmed();
    file.hasRule = in.ConsumeBool();
    file.ruleOn = in.ConsumeBool();
    file.rule = someText(in, 12, true);
    for (int i = in.ConsumeIntegralInRange(0, 5); i > 0; --i)
        file.lines.append(someText(in, 40, true));
    const QString path = scratchFile(QStringLiteral("written.Ffl"));
    saveFfl(path, file);
    const std::optional<FflFile> fileBack = tryReadFfl(path, file.hasRule);
    FUZZ_CHECK(fileBack && sameContent(*fileBack, file),
               QStringLiteral("%1 written as %2 read back %3")
                   .arg(dump(file), ::dump(readScratch(path)), fileBack ? dump(*fileBack) : QStringLiteral("nothing")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return -1;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkMemoText(QString::fromUtf8(bytes));
    checkFflBytes(bytes);
    FuzzedDataProvider in(data, size);
    checkWritten(in);
    return 0;
}
