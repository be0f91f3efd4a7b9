#pragma once

// Sources as people have them, made with the ffmpeg command line: several audio tracks with
// languages, text subtitles, chapters, tags, surround sound, a phone clip's recording date, cover
// art. Each is small (2 s at most, 160x120).

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace kdo::test {

// The recording date every source carries.
inline constexpr const char* kRecordingDate = "2021-07-14T10:20:30";

// In `folder`: Matroska with H.264, two AAC tracks (English and French, titled so, the French one
// marked default), an SRT and an ASS subtitle track (titled "Dialogue" and "Signs"), two chapters
// (0-1 s "Arrival", 1-2 s "Beach") and the title "Holiday". Returns the path, or empty after
// recording a test failure.
QString makeTracksMkv(const QString& folder);
// 5.1 AAC in M4A whose only sound is a tone in the centre channel.
QString makeCentreOnlySurround(const QString& folder);
// A phone clip: H.264 and AAC in MP4 with the recording date as creation_time.
QString makePhoneClip(const QString& folder);
// MP3 with a PNG front cover and the title, artist, album and comment tags.
QString makeCoveredMp3(const QString& folder);

// ffprobe's view of a file: "format", "streams" (with the packets counted, nb_read_packets) and
// "chapters", as its JSON writer gives them; empty when it cannot read the file.
QJsonObject probeAll(const QString& path);
// The streams of one codec_type ("audio", "subtitle", ...), in file order; an attached picture
// counts as "picture", not "video".
QList<QJsonObject> streamsOf(const QJsonObject& probed, const QString& type);
// The start times (seconds) of the packets of the stream ffprobe's `selector` picks ("s:0").
QList<double> packetStarts(const QString& path, const QString& selector);
// A tag of a format or stream object, whatever the case of its key.
QString tagOf(const QJsonObject& object, const QString& key);
// The mean volume of the decoded sound of `path` in dB (-91 for silence); NaN when it cannot be read.
double meanVolumeDb(const QString& path);

} // namespace kdo::test
