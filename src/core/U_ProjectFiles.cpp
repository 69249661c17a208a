#include "U_ProjectFiles.h"

#include "DataQuery.h"
#include "Exception.h"
#include "FileUtil.h"
#include "U_SetReplacement.h"
#include "U_Settings.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace ProjectFiles {

QString extensionOf(const QString &path)
{
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    // A name that is all extension would leave its folder without a name:
    // the set's files would land in the chosen folder itself.
    if (dot <= nameStart)
        return {};
    return path.mid(dot);
}

QString folderOf(const QString &file)
{
    return file.left(file.size() - extensionOf(file).size());
}

QString filterSetMarker(const QString &chosen)
{
    const QString extension = extensionOf(chosen);
    for (const char *accepted : {".Flt", ".flt", ".FLT"}) {
        if (extension == QLatin1String(accepted))
            return chosen;
    }
    return chosen + QStringLiteral(".FLT");
}

QString projectFile(const QString &chosen)
{
    const QString extension = extensionOf(chosen);
    if (extension == QLatin1String(".pr2") || extension == QLatin1String(".PR2"))
        return chosen;
    return chosen + QStringLiteral(".pr2");
}

QString databaseIn(const QString &folder)
{
    return folder + QStringLiteral("/Filters_Data.mdb");
}

QString ticketsIn(const QString &folder)
{
    return folder + QStringLiteral("/Tickets.Txt");
}

QString randomLinesIn(const QString &folder)
{
    return folder + QStringLiteral("/randomlines.txt");
}

} // namespace ProjectFiles

namespace {

const QString AllFilters = QStringLiteral("select * from Filters");

QString placeholder(int column)
{
    return QStringLiteral(":c%1").arg(column);
}

QString insertRow()
{
    QStringList values;
    for (int column = 0; column < FilterColumnCount; ++column)
        values.append(placeholder(column));
    return QStringLiteral("insert into Filters values (") + values.join(QStringLiteral(", ")) + u')';
}

// A column's value as text. A NULL text becomes the empty text, never NULL,
// as the grids and the filtering run expect; a missing ID stays missing, as
// a number column holds no empty text.
QVariant textOf(const QVariant &value, int column)
{
    if (value.isNull())
        return column == 0 ? QVariant() : QVariant(QStringLiteral(""));
    const QString text = value.toString();
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

} // namespace

void OpenFilterRows(DataQuery &rows)
{
    rows.setSql(AllFilters);
    rows.open();
    if (rows.fieldNames().size() < FilterColumnCount)
        throw Exception(QStringLiteral("The table Filters of %1 has %2 columns instead of %3.")
                            .arg(rows.connection()->fileName(), QString::number(rows.fieldNames().size()),
                                 QString::number(FilterColumnCount)));
}

void ReplaceFilterRows(const DataQuery &source, DataQuery &target)
{
    // A source that was never read would empty the target.
    if (!source.isOpen() || source.fieldNames().size() < FilterColumnCount)
        throw Exception(source.objectName() + QStringLiteral(": the rows of table Filters were not read"));
    const QString insert = insertRow();
    target.connection()->inTransaction([&] {
        target.setSql(QStringLiteral("delete from Filters"));
        target.execSql();
        for (int row = 0; row < source.recordCount(); ++row) {
            target.setSql(insert);
            for (int column = 0; column < FilterColumnCount; ++column)
                target.bindValue(placeholder(column), textOf(source.value(row, column), column));
            target.execSql();
        }
    });
    target.setSql(AllFilters);
}

void StageFilterRows(DataQuery &mainRows, DataQuery &staging, const QString &stagingFile, const QString &target)
{
    DataConnection *connection = staging.connection();
    {
        connection->open(stagingFile);
        const auto closeStaging = qScopeGuard([&] {
            staging.close();
            connection->close();
        });
        OpenFilterRows(mainRows);
        ReplaceFilterRows(mainRows, staging);
    }
    QString error;
    if (!FileUtil::copyFileAtomically(stagingFile, target, &error))
        throw Exception(QStringLiteral("Cannot copy \"%1\" to \"%2\". %3").arg(stagingFile, target, error));
}

namespace {

Exception refusedProject(const QString &problem)
{
    return Exception(QStringLiteral("The project is not opened. ") + problem);
}

// Without the file there is nothing to copy, and no copy of an earlier save
// may stay to be opened in its place.
void stageCopyOrRemoval(SetReplacement &replacement, const QString &source, const QString &target)
{
    if (QFileInfo::exists(source))
        replacement.stageCopy(source, target);
    else
        replacement.stageRemoval(target);
}

} // namespace

void OpenProjectFiles(const QString &project, const ProjectTargets &targets, DataConnection &mainDatabase,
                      const QString &journal, const PoolCheck &poolCheck)
{
    const QString folder = ProjectFiles::folderOf(project);
    const QString database = ProjectFiles::databaseIn(folder);
    for (const QString &needed : {project, database}) {
        if (!QFileInfo(needed).isFile())
            throw Exception(QStringLiteral("Cannot find file:  ") + needed);
    }

    // Each file is checked as copied beside its target, so that what was
    // checked is what goes in, whatever becomes of the project's file meanwhile.
    SetReplacement replacement(journal, mainDatabase);
    const QString tickets = ProjectFiles::ticketsIn(folder);
    if (QFileInfo::exists(tickets)) {
        const QString problem = poolCheck(replacement.stageCopy(tickets, targets.ticketsFile));
        if (!problem.isEmpty())
            throw refusedProject(tickets + QStringLiteral(": ") + problem);
    }
    const QString rows = replacement.stageFilterRows(database);
    try {
        DataConnection connection(QStringLiteral("projectRows"));
        connection.open(rows);
        DataQuery query(QStringLiteral("projectRows"), &connection);
        OpenFilterRows(query);
    } catch (const Exception &error) {
        // Named as the user knows it.
        throw refusedProject(QString(error.message()).replace(rows, database));
    }
    const QString randomLines = ProjectFiles::randomLinesIn(folder);
    if (QFileInfo::exists(randomLines))
        replacement.stageCopy(randomLines, targets.randomLinesFile);
    const QString settingsProblem = currentSetProblem(replacement.stageCopy(project, targets.settingsFile));
    if (!settingsProblem.isEmpty())
        throw refusedProject(project + QStringLiteral(": ") + settingsProblem);
    replacement.commit();
}

void SaveProjectFiles(const QString &project, const QByteArray &settings, const ProjectTargets &sources,
                      DataQuery &mainRows, DataQuery &staging, const QString &stagingFile, const QString &journal)
{
    const QString folder = ProjectFiles::folderOf(project);
    SetReplacement replacement(journal, *mainRows.connection());
    stageCopyOrRemoval(replacement, sources.ticketsFile, ProjectFiles::ticketsIn(folder));
    stageCopyOrRemoval(replacement, sources.randomLinesFile, ProjectFiles::randomLinesIn(folder));
    const QString database = ProjectFiles::databaseIn(folder);
    replacement.stage(database, QStringLiteral("Cannot copy \"%1\" to \"%2\".").arg(stagingFile, database),
                      [&](const QString &staged) { StageFilterRows(mainRows, staging, stagingFile, staged); });
    // The file the user opens comes last, once its folder holds what it goes with.
    replacement.stageBytes(project, settings);
    replacement.commit();
}
