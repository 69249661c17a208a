// "Lottery_Set.ini" and a project's settings text on any bytes: the current
// lottery (readLotterySet), the update server (readUpdateHost), the address
// a download asks for and the path its file is written to; and whether the
// bytes are a lottery's state as a project save writes it (currentSetProblem).
//
// readLotterySet gives parameters the program holds, or Exception naming the
// file. The drawings file of a lottery it gives lies in "Drawings/" of the
// program folder, by name and after the path is cleaned. The server has no
// trailing slash. The download address is empty, or an http or https address
// of that host whose last path segment, decoded, is the drawings file's name
// under "/download2/drawingsdownload/", with no query or fragment.
// currentSetProblem names a NUL byte or a key that the file really lacks.

#include "Exception.h"
#include "FuzzSupport.h"
#include "IniFile.h"
#include "U_DrawingsDownload.h"
#include "U_ProgramFiles.h"
#include "U_Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

const QString ProgramFolder = QStringLiteral("/opt/stelvane/");

void checkLottery(const QString &file)
{
    LotterySet set;
    try {
        set = readLotterySet(file);
    } catch (const Exception &error) {
        FUZZ_CHECK(error.message().startsWith(file + QStringLiteral(": [PlayLottery] ")),
                   QStringLiteral("refused as %1").arg(dump(error.message())));
        return;
    } catch (...) {
        FUZZ_UNEXPECTED("readLotterySet");
    }
    FUZZ_CHECK(set.maxNumber >= 0 && set.maxNumber <= MaxHighestNumber && set.positions >= 1
                   && set.positions <= MaxPositions && set.bonusCount >= 0 && set.bonusCount <= MaxBonusCount,
               QStringLiteral("From %1, Match %2, Bouns %3").arg(set.maxNumber).arg(set.positions).arg(set.bonusCount));

    const QString drawings = ProgramFiles::drawingsFile(ProgramFolder, set.lotteryFile);
    const QString folder = ProgramFolder + QStringLiteral("Drawings");
    FUZZ_CHECK(drawings == folder + u'/' + set.lotteryFile && QFileInfo(QDir::cleanPath(drawings)).path() == folder
                   && QFileInfo(drawings).fileName() == set.lotteryFile,
               QStringLiteral("the drawings file %1 of %2").arg(dump(drawings), dump(set.lotteryFile)));

    const QString host = readUpdateHost(file);
    FUZZ_CHECK(!host.isEmpty() && !host.endsWith(u'/'), QStringLiteral("the server %1").arg(dump(host)));
    const QUrl url = DrawingsDownload::fileUrl(host, QFileInfo(drawings).fileName());
    if (url.isEmpty())
        return;
    const QString prefix = QStringLiteral("/download2/drawingsdownload/");
    const QString path = url.path(QUrl::FullyDecoded);
    FUZZ_CHECK(
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) && !url.host().isEmpty()
            && url.host() == QUrl(host.trimmed()).host() && !url.hasQuery() && !url.hasFragment()
            && path.endsWith(prefix + set.lotteryFile) && url.fileName(QUrl::FullyDecoded) == set.lotteryFile,
        QStringLiteral("server %1 and file %2 give %3").arg(dump(host), dump(set.lotteryFile), dump(url.toString())));
}

void checkSettingsText(const QString &file, QByteArrayView bytes)
{
    QString problem;
    try {
        problem = currentSetProblem(file);
    } catch (...) {
        FUZZ_UNEXPECTED("currentSetProblem");
    }
    if (bytes.contains('\0')) {
        FUZZ_CHECK(problem == QStringLiteral("it is no settings text: it holds a NUL byte"), dump(problem));
        return;
    }
    if (problem.isEmpty()) {
        // What a save writes is there: it reads as a state.
        try {
            readCurrentSet(file);
        } catch (...) {
            FUZZ_UNEXPECTED("readCurrentSet");
        }
        return;
    }
    // "... the key K of section [S] is missing": so it is.
    const QString key = problem.section(QStringLiteral("the key "), 1).section(u' ', 0, 0);
    const QString section = problem.section(u'[', -1).section(u']', 0, 0);
    FUZZ_CHECK(!key.isEmpty() && !IniFile(file).valueExists(section, key),
               QStringLiteral("%1 for %2").arg(dump(problem), dump(bytes)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return -1;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString file = scratchFile(QStringLiteral("Lottery_Set.ini"));
    writeScratch(file, bytes);
    checkLottery(file);
    checkSettingsText(file, bytes);
    return 0;
}
