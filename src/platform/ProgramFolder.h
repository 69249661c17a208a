// The program folder: the folder of the executable, ending in "/". Its
// databases, drawings and settings live there. Tests point it elsewhere.
#pragma once

#include <QString>

namespace ProgramFolder {

QString path();
// An empty path returns to the executable's folder.
void setOverride(const QString &folder);

} // namespace ProgramFolder
