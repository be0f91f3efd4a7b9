#pragma once

#include <QString>

namespace kdo {

// The data folder used to carry the program's version in its name; the job list now lives in a
// folder without it. Any thread (moves a file).

// Moves `oldFolder`/joblist.json to `newFolder`/joblist.json unless the new folder has one already
// (then both stay as they are), and removes the old folder when that leaves it empty. A move that
// fails leaves the old file where it was, for the next start to try again. True when it moved.
bool moveJobListOnce(const QString& oldFolder, const QString& newFolder);

// The same for the user's data folders: from the versioned folder to the one jobListFilePath() names.
bool moveJobListFromVersionedFolder();

} // namespace kdo
