#pragma once

#include "batch/batchoptions.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

class QDir;

namespace kdo {

// The batch command's inputs before any is probed: paths from the line and from a list file, each
// folder's media files one level deep, and one share of them for a machine or an array task.

// The entries of a --files-from list as they are written: one a line (a trailing carriage return
// dropped), or separated by NUL bytes; empty entries are passed over. Any thread.
QByteArrayList listEntries(const QByteArray& list, bool nulSeparated);
// The paths of such a list: a name keeps its bytes; a relative one is resolved against
// `workingFolder`. Any thread.
QStringList parsePathList(const QByteArray& list, bool nulSeparated, const QDir& workingFolder);

// Every input file: each folder's media files as a folder scan takes them, each other path as it
// is, in the order given. A folder that gives no file (it cannot be read, or holds no media)
// stays in the list itself, so that it is refused with its reason. Any thread (looks at the file
// system).
QStringList expandInputs(const QStringList& paths);

// Share `shard.index` of `files` sorted by their bytes: the ones whose place in that order modulo
// `shard.count` is the index, so N shares are disjoint, cover every file and differ in size by one
// at most. Sorted, a share is the same whatever order the files were given in. Any thread.
QStringList shareOf(QStringList files, const BatchOptions::Shard& shard);

} // namespace kdo
