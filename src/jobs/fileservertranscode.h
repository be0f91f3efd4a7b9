#pragma once

#include "engine/engineerror.h"
#include "engine/planfacts.h"

#include <QString>

#include <functional>
#include <optional>

namespace kdo {

class FormatSetup;
class IVideoFile;

// How a copy through the file server ended: done (a stopped copy too), failed on the side of the
// source (the server cannot read it) or of the output (nothing to fall back to), or refused because
// the span holds no frame (its begin at or after the source's end).
enum class Transcode { Done, SourceFailed, OutputFailed, EmptySpan };

struct TranscodeResult {
    Transcode outcome = Transcode::Done;
    QString reason; // why it failed; empty when done
    FailureKind kind = FailureKind::None;
    bool cutShort = false; // done: a stop ended the copy before the span's end
};

// The trim marks of a span in seconds; an unset mark is the source's first or last frame.
struct SpanMarks {
    std::optional<double> begin;
    std::optional<double> end;
};

// The file server's reader and writer and the setup that configures the writer for the chosen
// format; one set per thread that converts.
struct FileServerParts {
    IVideoFile& reader;
    IVideoFile& writer;
    FormatSetup& setup;
};

// Copies `source` into `output` through the file server: the span of `marks` (trim marks reach
// the reader as frame numbers at the source's own frame rate, unset marks as its first and last
// frame), or the whole source without marks. `beforeRound` runs before each round of the copy and
// ends it by answering false (a stop: the shorter file is finished); `showPosition` gets the
// reader's frame position and the span's last frame after each round. Both files are closed when
// it returns; a failed output is removed. `facts`, when given, gets what the copy made of the
// source as far as it got (the reader's source picture, then the writer's output). Thread of the
// files.
TranscodeResult transcodeThroughFileServer(const FileServerParts& parts, const QString& source, const QString& output,
                                           const std::optional<SpanMarks>& marks,
                                           const std::function<bool()>& beforeRound,
                                           const std::function<void(int position, int lastFrame)>& showPosition,
                                           PlanFacts* facts = nullptr);

} // namespace kdo
