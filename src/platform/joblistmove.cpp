#include "platform/joblistmove.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kdo {

namespace {

const QString kJobListName = QStringLiteral("joblist.json");
// The folder name the program's earlier versions used, as their application name.
const QString kVersionedFolderName = QStringLiteral("KIV Dezud Oriduzaze V1.00");

} // namespace

bool moveJobListOnce(const QString& oldFolder, const QString& newFolder)
{
    const QString oldFile = QDir(oldFolder).filePath(kJobListName);
    const QString newFile = QDir(newFolder).filePath(kJobListName);
    if (!QFileInfo(oldFile).isFile() || QFileInfo::exists(newFile))
        return false;
    if (!QDir().mkpath(newFolder) || !QFile::rename(oldFile, newFile))
        return false;
    // Only an empty folder is removed; anything else in it stays.
    QDir().rmdir(oldFolder);
    return true;
}

bool moveJobListFromVersionedFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return moveJobListOnce(QDir(data).filePath(kVersionedFolderName), QFileInfo(jobListFilePath()).path());
}

} // namespace kdo
