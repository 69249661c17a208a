/*
 * Opens addresses and files through QDesktopServices and starts programs detached through
 * QProcess, checking the input before each. While the shared Recording state is on, every launch
 * becomes an entry in a list instead. Its desktopCanOpen flag lets tests make address and file
 * opening fail, which then shows the same error box as a real failure.
 */
#include "Shell.h"

#include "MessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

const QString NoDesktopProgram = QStringLiteral("This desktop has no program to open \"%1\".");

struct Recording
{
    bool on = false;
    bool desktopCanOpen = true;
    QList<Shell::Launch> launches;
};

Recording &recording()
{
    static Recording state;
    return state;
}

// Always succeeds, so a recorded launch counts as opened.
bool launched(Shell::Kind kind, const QString &target, const QStringList &arguments = {})
{
    recording().launches.append({kind, target, arguments});
    return true;
}

// The desktop opens the address or file in its program for it; without one
// (no opener installed, nothing for that kind of file) the user is told.
bool openOnDesktop(Shell::Kind kind, const QUrl &url, const QString &shown, QWidget *owner)
{
    bool opened = false;
    // While recording with desktopCanOpen false, opened stays false and the error box still
    // appears.
    if (!recording().on)
        opened = QDesktopServices::openUrl(url);
    else if (recording().desktopCanOpen)
        opened = launched(kind, shown);
    if (!opened) {
        MessageBox::show(owner ? owner : QApplication::activeWindow(), NoDesktopProgram.arg(shown), QStringLiteral("Error"),
                         MessageBox::Ok | MessageBox::IconInformation);
    }
    return opened;
}

} // namespace

bool Shell::isSafeAddress(const QString &address)
{
    // Whitespace and control characters are rejected before parsing.
    for (const QChar c : address) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    }
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return url.path().contains(u'@');
    return false;
}

bool Shell::openAddress(const QString &address, QWidget *owner)
{
    if (!isSafeAddress(address))
        return false;
    return openOnDesktop(Kind::Address, QUrl(address, QUrl::StrictMode), address, owner);
}

bool Shell::openWebAddress(const QString &address, QWidget *owner)
{
    const QString scheme = QUrl(address).scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return openAddress(address, owner);
}

bool Shell::openFile(const QString &absolutePath, QWidget *owner)
{
    const QFileInfo info(absolutePath);
    // A relative path or a missing file returns false without any message.
    if (!info.isAbsolute() || !info.exists())
        return false;
    return openOnDesktop(Kind::File, QUrl::fromLocalFile(info.absoluteFilePath()), info.absoluteFilePath(), owner);
}

bool Shell::startProgram(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return false;
    // Program launches are recorded whatever desktopCanOpen says.
    if (recording().on)
        return launched(Kind::Program, program, arguments);
    return QProcess::startDetached(program, arguments);
}

void Shell::setRecording(bool on)
{
    // Switching either way empties the list and resets desktopCanOpen to true.
    recording() = {on, true, {}};
}

void Shell::setDesktopCanOpen(bool can)
{
    recording().desktopCanOpen = can;
}

const QList<Shell::Launch> &Shell::recorded()
{
    return recording().launches;
}
