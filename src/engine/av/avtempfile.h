#pragma once

// The two file-system steps that keep an output safe: a fresh temporary file beside it, and a
// rename to the final name that never replaces an existing file.

#include <QString>

namespace kdo::av {

// Creates a new, empty partial file beside `finalPath` and returns its path. Its short name (see
// partialFileName) fits wherever the final name fits and tells which process writes it. Its
// permissions are those of any new file (the user's umask), so the finished output gets them too.
// Throws EngineError when the folder cannot be written. Any thread.
QString createTemporaryBeside(const QString& finalPath);

// Renames `from` to `to` unless `to` exists; throws EngineError otherwise. Any thread.
void renameWithoutReplacing(const QString& from, const QString& to);

} // namespace kdo::av
