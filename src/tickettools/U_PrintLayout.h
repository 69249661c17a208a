// The print layout of the ticket pool: numbered tickets in a chosen number of
// columns, optionally under a title and a date line, as a text file of CR LF
// lines that is shown or printed as it stands. The tickets come from the
// pool's text export (ExportTicketsToText), one line per ticket.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryFile;

struct PrintLayoutOptions
{
    bool printTitle = false;
    QString title; // as typed, blanks kept
    bool printDate = false;
    QString dateTime; // the text after "Print datetime："
    int columns = 1; // tickets per line; below 1 puts every ticket on one line
    bool blankLines = false; // an empty line after every linesPerBlock lines
    int linesPerBlock = 5;
};

// The lines above the tickets: the title lines, the date line, and always
// one empty line.
QStringList printLayoutHead(const PrintLayoutOptions &options);

// The cell of a ticket: its place in the pool right-aligned to 5 (wider
// when it has more digits), ". ", the ticket's text trimmed, three blanks.
QByteArray printLayoutCell(qint64 place, QByteArrayView ticketText);

// The pool's tickets as text lines, exported into a unique temporary file in
// the layout file's folder, which goes when the object does. Throws Exception
// as ExportTicketsToText does ("Read File Error!" for a missing or empty
// pool), or when no temporary file can be made in the folder; a failure to
// write the temporary names the layout file, the file the user knows.
class PrintLayoutTickets
{
public:
    PrintLayoutTickets(const QString &poolFile, const QString &layoutFile);
    ~PrintLayoutTickets();
    PrintLayoutTickets(const PrintLayoutTickets &) = delete;
    PrintLayoutTickets &operator=(const PrintLayoutTickets &) = delete;

    QString fileName() const;

    // Writes the layout file whole, replacing it; on failure the old file
    // stays as it was. Throws Exception.
    void write(const PrintLayoutOptions &options) const;

private:
    QString m_layoutFile;
    std::unique_ptr<QTemporaryFile> m_text;
};
