// The manual names controls by their captions: every caption it sets in bold,
// and every part of a menu path it sets in italics, must be a text that the
// program's windows show, so that a renamed or removed control cannot leave
// the manual pointing at nothing.

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// The root that every path below is joined to, fixed when the test is built, so the test reads the
// program's sources under /src and the manual under /data/manual where they lie.
const QString SourceDir = QStringLiteral(STELVANE_SOURCE_DIR);

QString readText(const QString &path)
{
    QFile file(path);
    // A file that cannot be read stops the whole run with qFatal rather than failing one check,
    // since every check rests on the texts read.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    // The bytes are taken as UTF-8, so the manual's arrows and any non-ASCII caption compare as
    // the characters they are.
    return QString::fromUtf8(file.readAll());
}

// A caption as the user reads it: the accelerator's "&" gone ("&&" is one
// "&"), blanks collapsed, and no colon at the end, which labels carry and
// sentences do not.
QString shown(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A lone "&" is dropped; "&&" appends its second "&" and steps past it with ++i, so "Odd
        // && Even" gives "Odd & Even". A single "&" at the very end is dropped as well.
        if (caption[i] != u'&')
            text += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == u'&')
            text += caption[++i];
    }
    // simplified() collapses inner runs of blanks and trims the ends: "  Setup 1: Build  Tickets"
    // becomes "Setup 1: Build Tickets". Only colons at the end are chopped, so the inner "1:"
    // stays.
    text = text.simplified();
    // Every trailing colon goes, so "Count::" gives "Count". Trimming after the chop removes a
    // blank that stood before the colon, so "Count :" also gives "Count".
    while (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// Markup text with its entities resolved: the few named ones the forms and
// the manual use, and numeric ones.
QString decoded(const QString &markup)
{
    // Three forms are matched: hexadecimal as "&#x41;", decimal as "&#65;", and named as "&amp;".
    // The expression is static, so it is compiled once for all calls.
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9A-Fa-f]+|#[0-9]+|[A-Za-z]+);"));
    static const QHash<QString, QString> named = {
        {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QStringLiteral(" ")},
    };
    QString text;
    qsizetype at = 0;
    // The text between matches is copied as it stands and each entity is replaced; "at" marks
    // where the last match ended.
    for (const QRegularExpressionMatch &match : entity.globalMatch(markup)) {
        text += markup.mid(at, match.capturedStart() - at);
        const QString name = match.captured(1);
        if (name.startsWith(QLatin1String("#x")))
            text += QChar(char32_t(name.mid(2).toUInt(nullptr, 16)));
        else if (name.startsWith(u'#'))
            text += QChar(char32_t(name.mid(1).toUInt()));
        else
            text += named.value(name, match.captured(0));
        at = match.capturedEnd();
    }
    // The tail after the last match is appended, which is the whole markup when it holds no
    // entity.
    return text + markup.mid(at);
}

// The string literals of C++ source (raw ones too), comments and character
// literals left out.
QStringList stringLiterals(const QString &source)
{
    QStringList literals;
    qsizetype i = 0;
    const qsizetype n = source.size();
    // A single left-to-right scan; each branch moves i past exactly what it consumed.
    while (i < n) {
        const QChar c = source[i];
        if (c == u'/' && i + 1 < n && source[i + 1] == u'/') {
            // A line comment is skipped up to its newline, which the last branch then steps over.
            while (i < n && source[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && source[i + 1] == u'*') {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == u'"' && i > 0 && source[i - 1] == u'R') {
            const qsizetype open = source.indexOf(u'(', i);
            const QString close = u')' + source.mid(i + 1, open - i - 1) + u'"';
            const qsizetype end = open < 0 ? -1 : source.indexOf(close, open);
            // A raw string that is never closed ends the scan, and nothing after it is collected.
            if (end < 0)
                break;
            literals.append(source.mid(open + 1, end - open - 1));
            i = end + close.size();
        } else if (c == u'\'' || c == u'"') {
            QString literal;
            for (++i; i < n && source[i] != c; ++i) {
                if (source[i] == u'\\' && i + 1 < n) {
                    ++i;
                    literal += source[i] == u'n' ? QChar(u'\n') : source[i];
                } else {
                    literal += source[i];
                }
            }
            // Steps over the closing quote.
            ++i;
            if (c == u'"')
                literals.append(literal);
        } else {
            ++i;
        }
    }
    return literals;
}

// Every text the program's windows are made with: the strings of the forms
// and the string literals of the code, as shown.
QSet<QString> programCaptions()
{
    QSet<QString> captions;
    // The caption elements of the Designer forms; [^<]* keeps only text without inner markup, and
    // its entities are still encoded, hence decoded() before shown().
    const QRegularExpression uiString(QStringLiteral("<string>([^<]*)</string>"));
    // All forms and code under /src, in every subfolder. Every literal of the code counts, not
    // only captions, so a text passes when any string anywhere in the program equals it once
    // shown.
    QDirIterator files(SourceDir + QStringLiteral("/src"),
                       {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString text = readText(path);
        if (path.endsWith(QLatin1String(".ui"))) {
            for (const QRegularExpressionMatch &match : uiString.globalMatch(text))
                captions.insert(shown(decoded(match.captured(1))));
        } else {
            for (const QString &literal : stringLiterals(text))
                captions.insert(shown(literal));
        }
    }
    return captions;
}

// The texts of the manual's elements of the tag, markup and entities resolved.
QStringList manualTexts(const QString &tag)
{
    const QString manual = readText(SourceDir + QStringLiteral("/data/manual/Manual.html"));
    // The lazy ".*?" ends each element at its first closing tag, and DotMatchesEverythingOption
    // lets an element run across lines. Only a bare opening tag such as "<b>" matches, so "<br>"
    // is not taken for "<b>".
    const QRegularExpression element(QStringLiteral("<%1>(.*?)</%1>").arg(tag),
                                     QRegularExpression::DotMatchesEverythingOption);
    QStringList texts;
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    for (const QRegularExpressionMatch &match : element.globalMatch(manual))
        texts.append(decoded(QString(match.captured(1)).remove(markup)));
    return texts;
}

} // namespace

class ManualTest : public QObject
{
    Q_OBJECT

private slots:
    void captionsAreShownAsTheProgramShowsThem_data()
    {
        // Each row pairs a caption as a form or the code writes it with the text the user reads.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("accelerator") << QStringLiteral("Add(&A)") << QStringLiteral("Add(A)");
        // Both accelerators of a menu caption are dropped, the leading one and the bracketed one.
        QTest::newRow("menu accelerators") << QStringLiteral("&Lottery(&I)") << QStringLiteral("Lottery(I)");
        QTest::newRow("doubled ampersand") << QStringLiteral("Odd && Even") << QStringLiteral("Odd & Even");
        QTest::newRow("blanks") << QStringLiteral("  Setup 1: Build  Tickets")
                                << QStringLiteral("Setup 1: Build Tickets");
        QTest::newRow("label colon") << QStringLiteral("Random Count:") << QStringLiteral("Random Count");
    }

    void captionsAreShownAsTheProgramShowsThem()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        QCOMPARE(shown(written), read);
    }

    void literalsLeaveCommentsAndCharactersOut()
    {
        // The source holds one of each trap: a line comment and a block comment holding quotes, a
        // character literal holding a quote, escaped quotes, and a raw string with quotes and
        // brackets inside.
        const QString source
            = QStringLiteral("// \"Save\" in a comment\n"
                             "f(QStringLiteral(\"Ok(&O)\"), u'\"', \"Say \\\"hi\\\"\"); /* \"Gone\" */\n"
                             "g(R\"(a \"quoted\" (text))\", \"Close\");");
        // Four literals in the order they appear; the commented and character texts are absent.
        QCOMPARE(stringLiterals(source),
                 (QStringList {QStringLiteral("Ok(&O)"), QStringLiteral("Say \"hi\""),
                               QStringLiteral("a \"quoted\" (text)"), QStringLiteral("Close")}));
    }

    void everyBoldCaptionIsOneTheProgramShows()
    {
        const QSet<QString> captions = programCaptions();
        const QStringList bold = manualTexts(QStringLiteral("b"));
        // Without this guard, a manual with no bold text, or one read from the wrong place, would
        // pass without checking anything.
        QVERIFY(!bold.isEmpty());
        QStringList missing;
        for (const QString &text : bold) {
            // Both sides pass through shown(), so the manual's "Random Count" matches a form's
            // "Random &Count:". Every miss is gathered, so one failure lists them all.
            if (!captions.contains(shown(text)))
                missing.append(shown(text));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not a caption of the program: ") + missing.join(" | ")));
    }

    void everyMenuPathNamesCaptions()
    {
        const QSet<QString> captions = programCaptions();
        QStringList missing;
        for (const QString &text : manualTexts(QStringLiteral("i"))) {
            // Only italic texts holding the arrow are menu paths; other italic text is skipped.
            if (!text.contains(u'→'))
                continue;
            // Each part is shown() and so trimmed, so "File → Save" gives "File" and "Save"
            // despite the blanks around the arrow.
            for (const QString &part : text.split(u'→')) {
                if (!captions.contains(shown(part)))
                    missing.append(shown(part));
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not a menu caption: ") + missing.join(" | ")));
    }
};

// QTEST_GUILESS_MAIN runs the test under QCoreApplication, since it only reads files.
QTEST_GUILESS_MAIN(ManualTest)
#include "test_manual.moc"
