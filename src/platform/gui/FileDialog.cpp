/*
 * Runs a Qt open or save dialog from the stored settings and keeps the chosen name. While test
 * names are queued, execute takes the next one instead and shows nothing. The queue is one static
 * list shared by every FileDialog.
 */
#include "FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QQueue>

namespace {

QQueue<QString> &queuedNames()
{
    static QQueue<QString> names;
    return names;
}

} // namespace

bool FileDialog::execute()
{
    if (!queuedNames().isEmpty()) {
        const QString name = queuedNames().dequeue();
        // A queued empty name acts as a cancel and leaves the stored name as it was.
        if (name.isEmpty())
            return false;
        m_fileName = name;
        return true;
    }

    QString dir = m_initialDir;
    // A preset name is put after the initial folder, so the dialog starts on that file.
    if (!m_fileName.isEmpty())
        dir = QFileInfo(QDir(dir), m_fileName).filePath();
    const QString qtFilter = toQtFilter(m_filter);
    const QString name = m_mode == Mode::Open
        ? QFileDialog::getOpenFileName(m_owner, m_title, dir, qtFilter)
        : QFileDialog::getSaveFileName(m_owner, m_title, dir, qtFilter, nullptr, QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty())
        return false;
    m_fileName = name;
    return true;
}

QString FileDialog::toQtFilter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    // Parts are taken in pairs, and an unpaired last part is dropped. For "Text|*.txt;*.log" the
    // entry becomes "Text (*.txt *.log)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        // The description usually names the pattern already.
        entries.append(parts[i].contains(u'(') ? parts[i] : parts[i] + QStringLiteral(" (") + patterns + u')');
    }
    return entries.join(QStringLiteral(";;"));
}

void FileDialog::setNextFileName(const QString &fileName)
{
    queuedNames().enqueue(fileName);
}

bool FileDialog::hasQueuedFileNames()
{
    return !queuedNames().isEmpty();
}

void FileDialog::clearQueuedFileNames()
{
    queuedNames().clear();
}
