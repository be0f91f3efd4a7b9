#pragma once

#include <QString>

#include <functional>

namespace kdo {

// The most numbered names tried when an output name is taken ("clip_1.avi" .. "clip_100.avi").
inline constexpr int kOutputNameSuffixes = 100;

// The name of a job's output file: `folder` (ending in a separator) + `caption` + `ext` when no
// file has that name, else the first of caption + "_1" .. "_100" + ext that is free. Only files on
// disk count. Empty when every one of those names is taken: the job then has no output name, so
// no existing file is ever written over. Any thread (looks at the file system).
QString freeOutputName(const QString& folder, const QString& caption, const QString& ext);
// The same, where `taken` says which names are taken. Any thread.
QString freeOutputName(const QString& folder, const QString& caption, const QString& ext,
                       const std::function<bool(const QString& name)>& taken);

} // namespace kdo
