#pragma once

#include "engine/engineerror.h"

#include <exception>
#include <functional>
#include <stdexcept>

namespace kdo {

class IVideoFile;

// A failure of the reader while it reads the source, as opposed to one of the writer, so that a
// caller can tell a source it cannot read from an output it cannot write. Its kind is the
// reader's, or "source unreadable" when the reader named none.
class SourceReadError : public EngineError {
public:
    using EngineError::EngineError;
};

// Runs one call of the reader; whatever it raises becomes a SourceReadError.
template <typename Call>
auto fromSource(Call call)
{
    try {
        return call();
    } catch (const EngineError& e) {
        throw SourceReadError(e.what(), e.kind() == FailureKind::Unknown ? FailureKind::SourceUnreadable : e.kind(),
                              e.codes());
    } catch (const std::exception& e) {
        throw SourceReadError(e.what(), FailureKind::SourceUnreadable);
    }
}

// Copies a reader's frames and audio to a writer, interleaved, from the reader's position until
// both streams end, the reader reaches frame `lastFrame` (the audio stops there with the video), or
// `beforeRound` answers false. Each round writes one frame and one audio chunk at most, whichever
// stream the writer has less of (both when they are level). `beforeRound` runs first in every round
// (the caller pumps its events there); `afterRound` gets the reader's frame position after every
// round that did not end the copy. A failure of the reader is raised as SourceReadError with its
// text; one of the writer passes through as it is. Thread of the files (a job worker's).
void copyInterleaved(IVideoFile& reader, IVideoFile& writer, int lastFrame, const std::function<bool()>& beforeRound,
                     const std::function<void(int framePosition)>& afterRound);

} // namespace kdo
