#pragma once

#include <functional>

namespace kdo {

class IVideoFile;

// Copies a reader's frames and audio to a writer, interleaved, from the reader's position until
// both streams end, the reader reaches frame `lastFrame` (the audio stops there with the video), or
// `beforeRound` answers false. Each round writes one frame and one audio chunk at most, whichever
// stream the writer has less of (both when they are level). `beforeRound` runs first in every round
// (the caller pumps its events there); `afterRound` gets the reader's frame position after every
// round that did not end the copy. EngineError from either file passes through. GUI thread, like
// the files.
void copyInterleaved(IVideoFile& reader, IVideoFile& writer, int lastFrame, const std::function<bool()>& beforeRound,
                     const std::function<void(int framePosition)>& afterRound);

} // namespace kdo
