// Where the benchmarks put pool files: on tmpfs where the machine has one,
// so that a rewrite and the copy it is set against each write to memory and
// neither waits for a disk to sync.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace bench {

inline QString poolFolder()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

} // namespace bench
