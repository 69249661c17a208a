// IniFile on any bytes: one key changed by writeString reads back its value;
// every other key of the file reads back what it read before, and every
// section is still there; every line of the file but the changed key's is
// still there byte for byte and in its order (the writer only normalises the
// line ends to CR LF and adds the lines of a new key or section); and the
// same write again leaves the file as it is.
//
// The choices (which key, which value) come from the end of the input, the
// file is the rest.

#include "Exception.h"
#include "FuzzSupport.h"
#include "IniFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QStringDecoder>

namespace {

struct Key
{
    QString section;
    QString key;
};

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString decode(const QByteArray &line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(line);
    return utf8.hasError() ? QString::fromLatin1(line) : text;
}

// The sections and the keys of sections that a plain look at the lines finds;
// it only proposes names, which the file itself then answers for.
void namesOf(const std::vector<QByteArray> &lines, QStringList &sections, std::vector<Key> &keys)
{
    QString section;
    bool inSection = false;
    for (const QByteArray &bytes : lines) {
        const QString line = decode(bytes);
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            section = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
            sections.append(section);
            inSection = true;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (inSection && eq >= 0)
            keys.push_back({section, line.left(eq).trimmed()});
    }
}

// A name from the choices: no line end, nothing the format would read as
// structure, no blanks at either end.
QString someName(FuzzedDataProvider &in, bool isKey)
{
    QString name = QString::fromUtf8(in.ConsumeRandomLengthString(12));
    for (const char16_t c : {u'\r', u'\n', u']', u'='})
        name.remove(QChar(c));
    // A line is decoded on its own, which drops a byte order mark at its
    // start: known, and no key of the program starts with one.
    for (QString before; before != name;) {
        before = name;
        name = name.trimmed();
        while (name.startsWith(QChar(0xFEFF)) || (isKey && name.startsWith(u'[')))
            name.remove(0, 1);
    }
    return name.isEmpty() ? QStringLiteral("K") : name;
}

// A value that reads back as it is written: no line end, no blanks at
// either end, not wrapped in quotes.
QString someValue(FuzzedDataProvider &in)
{
    QString value = QString::fromUtf8(in.ConsumeRandomLengthString(24));
    value.remove(u'\r');
    value.remove(u'\n');
    for (;;) {
        value = value.trimmed();
        if (value.size() < 2 || (value.front() != u'"' && value.front() != u'\'') || value.back() != value.front())
            return value;
        value.chop(1);
    }
}

QString read(const IniFile &ini, const Key &key)
{
    // A default that no file holds tells a missing key from an empty one.
    try {
        return ini.readString(key.section, key.key, QStringLiteral("\x01missing"));
    } catch (...) {
        FUZZ_UNEXPECTED("IniFile::readString");
    }
}

void write(IniFile &ini, const Key &key, const QString &value)
{
    try {
        ini.writeString(key.section, key.key, value);
    } catch (...) {
        FUZZ_UNEXPECTED("IniFile::writeString");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return -1;
    FuzzedDataProvider in(data, size);
    const int choice = in.ConsumeIntegralInRange(0, 3);
    const std::size_t pick = in.ConsumeIntegral<std::uint16_t>();
    const QString newSection = someName(in, false);
    const QString newKey = someName(in, true);
    const QString value = someValue(in);
    const std::vector<std::uint8_t> rest = in.ConsumeRemainingBytes<std::uint8_t>();
    const QByteArray before(reinterpret_cast<const char *>(rest.data()), qsizetype(rest.size()));

    const QString file = scratchFile(QStringLiteral("Lottery_Set.ini"));
    writeScratch(file, before);
    IniFile ini(file);

    const std::vector<QByteArray> linesBefore = splitLines(before);
    QStringList sections;
    std::vector<Key> keys;
    namesOf(linesBefore, sections, keys);

    // An existing key, a new key of an existing section, or a new section.
    Key changed;
    if (choice <= 1 && !keys.empty())
        changed = keys[pick % keys.size()];
    else if (choice == 2 && !sections.isEmpty())
        changed = {sections[qsizetype(pick % std::size_t(sections.size()))], newKey};
    else
        changed = {newSection, newKey};

    // Every key read before, a few dozen at most: each read reads the file.
    std::vector<Key> others;
    const std::size_t step = keys.size() / 40 + 1;
    for (std::size_t i = 0; i < keys.size(); i += step) {
        if (!(sameName(keys[i].section, changed.section) && sameName(keys[i].key, changed.key)))
            others.push_back(keys[i]);
    }
    std::vector<QString> valuesBefore;
    for (const Key &key : others)
        valuesBefore.push_back(read(ini, key));

    write(ini, changed, value);
    const QByteArray after = readScratch(file);
    const QString context = QStringLiteral("file %1\n[%2] %3 = %4 gives %5")
                                .arg(dump(before), dump(changed.section), dump(changed.key), dump(value), dump(after));

    FUZZ_CHECK(read(ini, changed) == value, context + QStringLiteral("\nthe key reads ") + dump(read(ini, changed)));
    for (std::size_t i = 0; i < others.size(); ++i) {
        const QString now = read(ini, others[i]);
        FUZZ_CHECK(now == valuesBefore[i],
                   context
                       + QStringLiteral("\n[%1] %2 read %3, now %4")
                             .arg(dump(others[i].section), dump(others[i].key), dump(valuesBefore[i]), dump(now)));
    }
    for (const QString &section : std::as_const(sections))
        FUZZ_CHECK(ini.sectionExists(section), context + QStringLiteral("\nsection %1 is gone").arg(dump(section)));

    // The lines: the same before and after but for one changed line before,
    // and at most the blank line, header and key line of a new section after.
    const std::vector<QByteArray> linesAfter = splitLines(after);
    std::size_t head = 0;
    while (head < linesBefore.size() && head < linesAfter.size() && linesBefore[head] == linesAfter[head])
        ++head;
    std::size_t tail = 0;
    while (tail < linesBefore.size() - head && tail < linesAfter.size() - head
           && linesBefore[linesBefore.size() - 1 - tail] == linesAfter[linesAfter.size() - 1 - tail])
        ++tail;
    const std::size_t gone = linesBefore.size() - head - tail;
    const std::size_t added = linesAfter.size() - head - tail;
    FUZZ_CHECK(
        gone <= 1 && added <= 3 && added >= gone,
        context + QStringLiteral("\n%1 lines of the file changed, %2 lines stand in their place").arg(gone).arg(added));
    if (gone == 1) {
        const QString line = decode(linesBefore[head]);
        const qsizetype eq = line.indexOf(u'=');
        FUZZ_CHECK(eq >= 0 && sameName(line.left(eq).trimmed(), changed.key),
                   context + QStringLiteral("\nthe line %1 changed").arg(dump(linesBefore[head])));
    }
    FUZZ_CHECK(after.isEmpty() || after.endsWith("\r\n"), context + QStringLiteral("\nno CR LF at the end"));

    write(ini, changed, value);
    FUZZ_CHECK(readScratch(file) == after,
               context + QStringLiteral("\nthe same write again gives ") + dump(readScratch(file)));
    return 0;
}
