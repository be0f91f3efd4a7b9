#pragma once

// The descriptive data of a source that an output keeps: the file's and each stream's tags
// (title, recording date, artist, album, comment, language, ...) and the chapters.

#include "engine/av/avclipreader.h"

#include <vector>

namespace kdo {

// Copies the file tags of `source` into `output`, leaving out those that described the source's
// encoding or length rather than its content; a recording date also becomes the "date" tag that
// containers without a creation time of their own (AVI, ASF, MP3, FLAC, Ogg) show. Worker thread.
void copyFileTags(const AVFormatContext* source, AVFormatContext* output);
// The same for one stream's tags (language, title). Worker thread.
void copyStreamTags(const AVStream* source, AVStream* output);

// MP4 keeps a track's name only as its handler's name: a track with a title and no handler name
// of its own is named by its title there, as the ffmpeg command line names it. Other containers
// keep titles as they are. Worker thread.
void nameTracksByTitle(AVFormatContext* output);

// Adds the chapters of every clip's source that overlap the clip, cut to its span and placed where
// the clip lies on the output, which ends at `outputEnd` seconds. Throws EngineError. Worker thread.
void copyChapters(const std::vector<av::ClipReader::Clip>& clips, AVFormatContext* output, double outputEnd);

} // namespace kdo
