/*
 * Turns the batch command's raw inputs into the list of files to probe. List files are split into
 * entries, and each entry is made into an absolute path. Folders are replaced by their media
 * files, and the result is cut into one share.
 */
#include "batch/batchinputs.h"

#include "core/intakerules.h"
#include "platform/filenames.h"

#include <QDir>

#include <algorithm>

namespace kdo {

QByteArrayList listEntries(const QByteArray& list, bool nulSeparated)
{
    QByteArrayList entries;
    for (QByteArray entry : list.split(nulSeparated ? '\0' : '\n')) {
        // Dropping the carriage return lets a list written with CRLF line ends name the same files
        // as one written with LF.
        if (!nulSeparated && entry.endsWith('\r'))
            entry.chop(1);
        if (!entry.isEmpty())
            entries << entry;
    }
    return entries;
}

QStringList parsePathList(const QByteArray& list, bool nulSeparated, const QDir& workingFolder)
{
    QStringList paths;
    for (const QByteArray& entry : listEntries(list, nulSeparated))
        paths << QDir::cleanPath(workingFolder.absoluteFilePath(fileNameFromBytes(entry)));
    return paths;
}

QStringList expandInputs(const QStringList& paths)
{
    QStringList files;
    for (const QString& path : paths) {
        const QStringList found = isFolder(path) ? folderMediaFiles(path) : QStringList{};
        files << (found.isEmpty() ? QStringList{path} : found);
    }
    return files;
}

QStringList shareOf(QStringList files, const BatchOptions::Shard& shard)
{
    // Comparing raw bytes gives every machine the same order, whatever its locale.
    std::sort(files.begin(), files.end(),
              [](const QString& a, const QString& b) { return fileNameBytes(a) < fileNameBytes(b); });
    QStringList share;
    // With 10 files and shard 1/4, this takes places 1, 5 and 9. Share 0/4 takes 0, 4 and 8.
    for (qsizetype i = shard.index; i < files.size(); i += shard.count)
        share << files[i];
    return share;
}

} // namespace kdo
