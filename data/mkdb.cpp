// Build step: makes or completes a database file from table scripts.
// Usage: stelvane_mkdb DATABASE (--table CREATE.sql [--rows ROWS.sql])...

#include "Exception.h"
#include "U_DbSetup.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

// Reads the whole script as UTF-8; a file that cannot be opened throws an Exception naming the
// path, which main reports before exiting with status 1.
QString readScript(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot read ") + path);
    return QString::fromUtf8(file.readAll());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The program name is dropped, so args[0] is the database and every later argument is a flag
    // followed by its file.
    const QStringList args = app.arguments().mid(1);
    try {
        // At least the database and one flag-file pair are needed, so anything shorter gets the
        // usage text.
        if (args.size() < 3)
            throw Exception(QStringLiteral("usage: stelvane_mkdb DATABASE (--table CREATE.sql [--rows ROWS.sql])..."));
        QList<TableScript> tables;
        // Steps over flag-file pairs: for "DB --table a.sql --rows b.sql", i=1 adds a table from
        // a.sql and i=3 gives that table the rows of b.sql; a "--rows" before any "--table" falls
        // through to the unexpected-argument error.
        for (qsizetype i = 1; i < args.size(); i += 2) {
            if (i + 1 >= args.size())
                throw Exception(QStringLiteral("missing file after ") + args[i]);
            if (args[i] == QLatin1String("--table"))
                tables.append({readScript(args[i + 1]), QString()});
            else if (args[i] == QLatin1String("--rows") && !tables.isEmpty())
                tables.last().rowsSql = readScript(args[i + 1]);
            else
                throw Exception(QStringLiteral("unexpected argument ") + args[i]);
        }
        // Only the names that ensureTables reports as created are printed, so completing an
        // existing file prints nothing.
        const QStringList created = ensureTables(args[0], tables);
        if (!created.isEmpty())
            std::printf("%s: created %s\n", qPrintable(args[0]), qPrintable(created.join(QStringLiteral(", "))));
    } catch (const Exception &error) {
        std::fprintf(stderr, "stelvane_mkdb: %s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
