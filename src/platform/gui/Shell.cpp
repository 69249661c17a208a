#include "Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

struct Recording
{
    bool on = false;
    QList<Shell::Launch> launches;
};

Recording &recording()
{
    static Recording state;
    return state;
}

bool launched(Shell::Kind kind, const QString &target, const QStringList &arguments = {})
{
    recording().launches.append({kind, target, arguments});
    return true;
}

} // namespace

bool Shell::isSafeAddress(const QString &address)
{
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

bool Shell::openAddress(const QString &address)
{
    if (!isSafeAddress(address))
        return false;
    if (recording().on)
        return launched(Kind::Address, address);
    return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

bool Shell::openWebAddress(const QString &address)
{
    const QString scheme = QUrl(address).scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return openAddress(address);
}

bool Shell::openFile(const QString &absolutePath)
{
    const QFileInfo info(absolutePath);
    if (!info.isAbsolute() || !info.exists())
        return false;
    if (recording().on)
        return launched(Kind::File, info.absoluteFilePath());
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool Shell::startProgram(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return false;
    if (recording().on)
        return launched(Kind::Program, program, arguments);
    return QProcess::startDetached(program, arguments);
}

void Shell::setRecording(bool on)
{
    recording().on = on;
    recording().launches.clear();
}

const QList<Shell::Launch> &Shell::recorded()
{
    return recording().launches;
}
