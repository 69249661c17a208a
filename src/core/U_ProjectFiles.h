// Filter sets and projects on disk: the names of their files, and the copies
// of table Filters between the main database and a set's or project's own
// "Filters_Data.mdb". A filter set is an empty marker file beside a folder of
// the same name that holds the database; a project is the lottery's settings
// text beside a folder that holds the pool, the random lines and the database.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class DataConnection;
class DataQuery;

namespace ProjectFiles {

// The text from the last "." of the file name to its end; empty when the
// file name has no "." or is nothing but its extension (".FLT").
QString extensionOf(const QString &path);
// The folder beside a marker or project file: its path without the extension.
QString folderOf(const QString &file);

// The marker a filter set is saved under: the chosen name when it ends in
// ".Flt", ".flt" or ".FLT", else the name + ".FLT".
QString filterSetMarker(const QString &chosen);
// The project file: the chosen name when it ends in ".pr2" or ".PR2", else the name + ".pr2".
QString projectFile(const QString &chosen);

// The files in a set or project folder.
QString databaseIn(const QString &folder);
QString ticketsIn(const QString &folder);
QString randomLinesIn(const QString &folder);

} // namespace ProjectFiles

// Table Filters has eleven columns, ID first; copies address them by position.
inline constexpr int FilterColumnCount = 11;

// Opens the query on every row of its connection's table Filters; throws
// Exception when the table cannot be read or lacks one of the eleven columns.
void OpenFilterRows(DataQuery &rows);

// Replaces every row of the target's table Filters by the rows that the
// source holds (opened by OpenFilterRows), in their order, each of the eleven
// columns by position as its text: ID keeps its number, a NULL text becomes
// the empty text. The target changes in one transaction: any failure leaves
// every old row. Throws Exception.
void ReplaceFilterRows(const DataQuery &source, DataQuery &target);

// Refills the staging database's table Filters from the main rows and copies
// the whole file to the target, replacing it atomically. The staging query's
// connection is opened on the staging file for this and closed before the
// copy, so the copy is the committed file and no connection holds it. Throws
// Exception; a failed copy leaves the target as it was.
void StageFilterRows(DataQuery &mainRows, DataQuery &staging, const QString &stagingFile, const QString &target);

// The files of the working state that a project holds: the current lottery's
// settings, the pool and the random lines.
struct ProjectTargets
{
    QString settingsFile;
    QString ticketsFile;
    QString randomLinesFile;
};

// What keeps a file from being a pool; empty when it is one. The caller
// names the file.
using PoolCheck = std::function<QString(const QString &fileName)>;

// Opens the project into the targets and the main database's table Filters,
// whole or not at all: the pool and the random lines (when the project has
// them), the rows and the settings are copied beside their targets, each
// copy checked (the pool passes poolCheck, the rows open as table Filters of
// eleven columns, the settings text holds the keys a save writes), and then
// replaced as one set under the journal (see SetReplacement).
// Throws Exception naming the file and what is wrong ("The project is not
// opened. " first, or "Cannot find file:  " and the path for a missing
// project file or database); nothing has changed then.
void OpenProjectFiles(const QString &project, const ProjectTargets &targets, DataConnection &mainDatabase,
                      const QString &journal, const PoolCheck &poolCheck);

// Saves the working state as the project, whole or not at all: the settings
// text as the project file, copies of the pool and the random lines in its
// folder (a missing one removes the project's), and the main rows through the
// staging database (StageFilterRows) as its "Filters_Data.mdb"; each is
// written beside its target and all are put in place as one set under the
// journal, the project file last. The folder must exist. Throws Exception;
// an existing project then stays as it was.
void SaveProjectFiles(const QString &project, const QByteArray &settings, const ProjectTargets &sources,
                      DataQuery &mainRows, DataQuery &staging, const QString &stagingFile, const QString &journal);
