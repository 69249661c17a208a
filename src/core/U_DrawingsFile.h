// The drawings file of a lottery: one drawing a line, oldest first; a line is
// the drawing's label (its date), one blank and the drawn numbers. Every
// reader of drawings reads them through this, and a drawing that cannot be
// read, or holds a number outside 0 to the lottery's highest number, is
// reported with the file and its line: "file: line N: ...".
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>
#include <vector>

class DrawingsFile
{
public:
    DrawingsFile() = default;

    // Reads the whole file (CR LF, LF or CR lines) of a lottery whose highest
    // number is maxNumber; blank lines at its end are no drawings. A missing
    // file, or one that cannot be read, holds no drawings; status() tells which.
    static DrawingsFile read(const QString &fileName, int maxNumber);
    // The drawings that the bytes hold, as read() takes them from a file
    // (named fileName in messages).
    static DrawingsFile parse(const QByteArray &bytes, const QString &fileName, int maxNumber);

    // Replaces the file with the lines, each ended by CR LF, whole or not at
    // all. Throws Exception naming the file and the reason.
    static void write(const QString &fileName, const QStringList &lines);
    // Replaces the file with the bytes as they are (a drawings file that came
    // whole from elsewhere, checked by parse()), whole or not at all. Throws
    // Exception naming the file and the reason.
    static void writeBytes(const QString &fileName, const QByteArray &bytes);

    // The label the program writes for a day: month/day/year without leading
    // zeros, 3/7/2011.
    static QString dateLabel(const QDate &date);

    // What keeps a numbers text from being a drawing of a lottery of
    // `positions` numbers from 0 to maxNumber; empty when it is one.
    static QString drawingProblem(const QString &numbersText, int positions, int maxNumber);
    // "file: line N: ..." for the first line that is not a label, one blank
    // and a drawing of `positions` numbers; empty when every line is one.
    QString firstBadLine(int positions) const;

    // Why bytes from elsewhere (a download, an import) cannot take the place
    // of a lottery's drawings file, as read() would read them: "file: line N:
    // ..." for the first line that is not UTF-8 text or no drawing (as
    // firstBadLine says), or "file: ..." when they hold no drawing at all.
    // Empty when they can. Goes through the bytes a line at a time, holding
    // no more than one line; a stop that is set ends it early with a refusal.
    static QString refusal(QByteArrayView bytes, const QString &fileName, int positions, int maxNumber,
                           const std::atomic<bool> *stop = nullptr);

    enum class Status { Missing, Unreadable, Read };
    Status status() const { return m_status; }
    bool exists() const { return m_status != Status::Missing; }
    const QString &fileName() const { return m_fileName; }
    // Throws Exception ("Cannot open file " and the name) unless the file was read.
    void requireRead() const;

    const QStringList &lines() const { return m_lines; }
    qsizetype count() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }

    // The label: the text before the first blank, empty for a line without one.
    static QString labelOf(const QString &line);
    // The numbers text: what follows the first blank, the whole line without one.
    static QString numbersTextOf(const QString &line);
    // The same two parts as views of the line, which must outlive them.
    struct LineParts
    {
        QStringView label;
        QStringView numbers;
    };
    static LineParts partsOf(QStringView line);

    QStringList labels() const;
    QString numbersText(qsizetype index) const { return numbersTextOf(m_lines.at(index)); }
    // The numbers of a line as ParseNumberList reads its numbers text; throws
    // EConvertError naming the file and the line when it is no number list or
    // holds a number outside 0 to the highest number.
    std::vector<int> numbers(qsizetype index) const;
    // The numbers texts of the last n drawings (all when fewer), oldest first,
    // without blanks or control characters at either end. Throws EConvertError
    // as numbers() does, for the first of them that it would, and naming the
    // line of the first that holds fewer numbers than the positions.
    QStringList lastNumbersTexts(qsizetype n, int positions = 0) const;

    // "file: line N: message" for the line at the index.
    QString lineMessage(qsizetype index, const QString &message) const;

private:
    // What keeps one line from being a drawing; empty when it is one.
    static QString lineProblem(const QString &line, int positions, int maxNumber);
    // A line of nothing but white space: at the end of the file, no drawing.
    static bool isBlank(const QString &line);
    std::vector<int> numbersOf(qsizetype index, const QString &text) const;
    void dropTrailingBlankLines();

    QString m_fileName;
    int m_maxNumber = 0;
    Status m_status = Status::Missing;
    QStringList m_lines;
};
