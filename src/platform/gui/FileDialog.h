// Open and save file dialogs. The filter is given in the classic form
// "Filters (*.FLT)|*.FLT" (pairs of description and pattern). Tests queue the
// next file name; an empty name stands for a cancelled dialog.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

class FileDialog
{
public:
    enum class Mode { Open, Save };

    explicit FileDialog(Mode mode, QWidget *owner = nullptr)
        : m_mode(mode)
        , m_owner(owner)
    { }

    void setFilter(const QString &filter) { m_filter = filter; }
    const QString &filter() const { return m_filter; }
    void setTitle(const QString &title) { m_title = title; }
    void setInitialDir(const QString &dir) { m_initialDir = dir; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    const QString &fileName() const { return m_fileName; }

    // Runs the dialog; false when it was cancelled.
    bool execute();

    // "A (*.a)|*.a|B (*.b)|*.b" becomes "A (*.a);;B (*.b)".
    static QString toQtFilter(const QString &filter);

    // Test seam: while names are queued, execute() shows nothing and takes the next one.
    static void setNextFileName(const QString &fileName);
    static bool hasQueuedFileNames();
    static void clearQueuedFileNames();

private:
    Mode m_mode;
    QWidget *m_owner;
    QString m_filter;
    QString m_title;
    QString m_initialDir;
    QString m_fileName;
};
