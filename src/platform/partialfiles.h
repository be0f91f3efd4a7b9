#pragma once

#include <QString>

namespace kdo {

// Partial files: what a writer creates beside an output while it writes it, before the finished
// file takes the output's name. Their names are short (a fixed prefix, the writer's machine and
// process id, a random part), so they fit wherever the final name fits, and say who wrote them, so
// a partial left by a killed process can be told from one still being written and from any file
// of others.

// A fresh partial-file name of this process, without a folder:
// ".kdo-partial-<machine>-<pid>-<tag>" (about 40 bytes). Any thread.
QString partialFileName(const QString& tag);

// The writer's process id in a partial-file name written on this machine; 0 when the name is not
// one of ours, or was written elsewhere. Any thread.
qint64 partialFileWriter(const QString& fileName);

// Removes the partial files in `folder` whose writer no longer runs. Only regular files named as
// ours are considered; anything else, and the partials of running processes, are left alone.
// Any thread (looks at the file system).
void removeStalePartials(const QString& folder);

} // namespace kdo
