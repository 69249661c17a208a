/*
 * Gives the program folder as a path ending in "/": the override when one is set, otherwise the
 * executable's folder.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString &overridePath()
{
    static QString path;
    return path;
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

namespace ProgramFolder {

QString path()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return withSlash(QCoreApplication::applicationDirPath());
}

void setOverride(const QString &folder)
{
    // The override is made absolute and slashed once here, so path() returns it unchanged.
    overridePath() = folder.isEmpty() ? QString() : withSlash(QDir(folder).absolutePath());
}

} // namespace ProgramFolder
