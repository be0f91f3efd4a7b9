#include "batch/batchinputs.h"

#include "main/intakerules.h"
#include "platform/filenames.h"

#include <QDir>

#include <algorithm>

namespace kdo {

QStringList parsePathList(const QByteArray& list, bool nulSeparated, const QDir& workingFolder)
{
    QStringList paths;
    for (QByteArray entry : list.split(nulSeparated ? '\0' : '\n')) {
        if (!nulSeparated && entry.endsWith('\r'))
            entry.chop(1);
        if (!entry.isEmpty())
            paths << QDir::cleanPath(workingFolder.absoluteFilePath(fileNameFromBytes(entry)));
    }
    return paths;
}

QStringList expandInputs(const QStringList& paths)
{
    QStringList files;
    for (const QString& path : paths)
        files << (isFolder(path) ? folderMediaFiles(path) : QStringList{path});
    return files;
}

QStringList shareOf(QStringList files, const BatchOptions::Shard& shard)
{
    std::sort(files.begin(), files.end(),
              [](const QString& a, const QString& b) { return fileNameBytes(a) < fileNameBytes(b); });
    QStringList share;
    for (qsizetype i = shard.index; i < files.size(); i += shard.count)
        share << files[i];
    return share;
}

} // namespace kdo
