#pragma once

#include <QString>

#include <optional>

namespace kdo {

// Which source made which output: a small JSON file beside each output a batch made and kept,
// ".kdo-made-" and a digest of the output's name, holding the source (its bytes, size and time of
// change), the format and marks of the job, and the output's size and time of change as it was
// written. --skip-existing takes an output for this source's only when its manifest says so, so
// an output of another source with the same caption, one of an older version or one a process
// killed before its manifest was written is never taken for done. Written under a temporary name
// and renamed, so a manifest is whole or absent. Any thread (looks at the file system).

// What a job made its output from.
struct OutputOrigin {
    QString source; // absolute
    int format = -1;
    std::optional<double> begin; // seconds
    std::optional<double> end;
};

// How an output relates to a source.
enum class OutputMatch {
    Other,   // no manifest, or one that names another source, format or span
    Changed, // made from this source, but the output or the source changed since
    Same,    // made from this source, and both are as they were then
};

// The manifest file of an output.
QString manifestPath(const QString& output);
// Records that `output`, now under its name, was made from `origin`; false when the manifest
// cannot be written.
bool writeManifest(const QString& output, const OutputOrigin& origin);
// What the manifest of `output` says about `origin`.
OutputMatch outputMatch(const QString& output, const OutputOrigin& origin);

} // namespace kdo
