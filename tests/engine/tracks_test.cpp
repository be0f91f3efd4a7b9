// What outputs keep of sources as people have them: every audio and subtitle track the container
// holds, languages, titles, recording dates, chapters, cover art and surround channels; judged by
// ffprobe and a decode.
#include "engine/convert/conversionjob.h"
#include "engine/editor/ffmpegvideoedit.h"
#include "support/media.h"
#include "support/tracksources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace kdo {
namespace {

// Two minutes per conversion job in convert before it gives up waiting.
constexpr int kJobTimeoutMs = 120000;

// Built once in SetUpTestSuite; the tests assert each path is non-empty before using it.
struct Sources {
    QTemporaryDir dir;
    QString tracks;  // two audio tracks, SRT + ASS, chapters, title and date
    QString centre;  // 5.1 with sound in the centre only
    QString phone;   // MP4 with a recording date
    QString covered; // MP3 with cover art and tags
};

// Picks a field of Sources through path(), so cases can name a source before it is made.
enum class Source { Tracks, Centre, Phone, Covered };

// Members default so that designated initializers can set only a few. audio, subtitles,
// chapterStarts and cover are always compared, so leaving them empty means the output must have
// none.
struct Expect {
    QStringList audio{};                 // codec of each audio track, in order
    QStringList languages{};             // language of each audio track; empty: not checked
    QStringList audioTitles{};           // title of each audio track; empty: not checked
    QStringList subtitles{};             // codec of each subtitle track
    QStringList subtitleTitles{};        // title of each subtitle track; empty: not checked
    QList<int> subtitleEntries{};        // entries of each subtitle track; empty: not checked
    QList<double> firstSubtitleStarts{}; // where the first track's entries start; empty: not checked
    QList<double> chapterStarts{};       // seconds
    QString title{};                     // the file's title; empty: not checked
    bool recordingDate = false;          // its creation time or date is the source's
    QString layout{};                    // the first audio track's channel layout; empty: not checked
    bool cover = false;
    QString artist{};         // empty: not checked
    // Checked against the file's tags and those of every stream.
    QStringList absentTags{}; // tags of the source's making that no file or stream tag may carry
};

struct TrackCase {
    const char* name;
    Source source;
    const char* output;
    // Configures the shared edit before the job; the mp3 cases leave it empty.
    std::function<void(FfmpegVideoEdit&)> set;
    Expect expect;
    double begin = 0;
    // Begin and end seconds in the source; the default end runs the clip to the source's end.
    double end = kClipToSourceEnd;
    bool mp3 = false; // made by ConvertToMP3 rather than ConvertToFile
};

std::function<void(FfmpegVideoEdit&)> encoded(int type, std::function<void(EncodingSettings&)> change = {})
{
    return [=](FfmpegVideoEdit& e) {
        EncodingSettings s;
        s.videoCodec = type == OutputTypeWebm ? VideoCodec::Vp9 : VideoCodec::H264;
        s.speed = EncoderSpeed::Faster;
        if (change)
            change(s);
        e.setOutputType(type);
        e.setOutputFileWidth(0);
        e.setOutputFileHeight(0);
        e.setEncodingSettings(s);
    };
}

// MP4 output with the given iPod profile number and default encoding settings.
std::function<void(FfmpegVideoEdit&)> preset(int profile)
{
    return [=](FfmpegVideoEdit& e) {
        e.setOutputType(OutputTypeMp4);
        e.setiPodProfile(profile);
        e.setEncodingSettings({});
    };
}

const auto foldToStereo = [](EncodingSettings& s) { s.foldToStereo = true; };

// AVI at 160x120 with compressor index 0 for picture and sound; the cases using it expect mp3
// audio.
std::function<void(FfmpegVideoEdit&)> aviXvidMp3()
{
    return [](FfmpegVideoEdit& e) {
        e.setOutputType(OutputTypeAvi);
        e.setUseVideoCompressor(true);
        e.setVideoCompressor(0);
        e.setUseAudioCompressor(true);
        e.setAudioCompressor(0);
        e.setOutputFileWidth(160);
        e.setOutputFileHeight(120);
    };
}

class TracksTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Qt's test mode points QStandardPaths at test locations, so the jobs do not write into
        // the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        s_sources = new Sources;
        const QString folder = s_sources->dir.path();
        s_sources->tracks = test::makeTracksMkv(folder);
        s_sources->centre = test::makeCentreOnlySurround(folder);
        s_sources->phone = test::makePhoneClip(folder);
        s_sources->covered = test::makeCoveredMp3(folder);
    }

    static void TearDownTestSuite()
    {
        delete s_sources;
        s_sources = nullptr;
    }

    static QString path(Source s)
    {
        switch (s) {
        case Source::Tracks:
            return s_sources->tracks;
        case Source::Centre:
            return s_sources->centre;
        case Source::Phone:
            return s_sources->phone;
        case Source::Covered:
            return s_sources->covered;
        }
        return {};
    }

    // Rebuilds the clip list for one case, starts the job and pumps events in waits of up to 50 ms
    // until OnComplete fires or the timeout passes. mp3 cases add only an audio clip, with 2
    // channels.
    bool convert(const TrackCase& c, const QString& output)
    {
        const QString source = path(c.source);
        m_edit.ClearClips();
        if (c.mp3) {
            m_edit.setAudioChannels(2);
            m_edit.AddAudioClip(source, c.begin, c.end);
        } else {
            m_edit.AddVideoClip(source, c.begin, c.end, 0);
            m_edit.AddAudioClip(source, c.begin, c.end);
        }
        bool done = false;
        // `done` is a local captured by reference, so the connection is removed before returning;
        // a later job's OnComplete would otherwise write to a dead variable.
        const auto connection = QObject::connect(&m_edit, &DVideoEdit::OnComplete, [&] { done = true; });
        const bool started = c.mp3 ? m_edit.ConvertToMP3(output, 44100, 128) : m_edit.ConvertToFile(output);
        QElapsedTimer t;
        t.start();
        while (started && !done && t.elapsed() < kJobTimeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        QObject::disconnect(connection);
        // Success needs the job to have started, finished and reported success itself.
        return started && done && m_edit.lastJobSucceeded();
    }

    // inline lets the static be defined inside the class.
    static inline Sources* s_sources = nullptr;
    // A fresh output folder per test, removed with the fixture.
    QTemporaryDir m_out;
    FfmpegVideoEdit m_edit;
};

// Maps each stream to one string in stream order, so the list comparisons also check track order.
QStringList field(const QList<QJsonObject>& streams, const std::function<QString(const QJsonObject&)>& get)
{
    QStringList values;
    for (const QJsonObject& s : streams)
        values << get(s);
    return values;
}

void judge(const QString& file, const Expect& e)
{
    // test::probeAll returns the file's probe data as JSON; empty means the probe failed, and
    // nothing further can be judged.
    const QJsonObject probed = test::probeAll(file);
    ASSERT_FALSE(probed.isEmpty()) << file.toStdString();
    const QList<QJsonObject> audio = test::streamsOf(probed, "audio");
    const auto codec = [](const QJsonObject& s) { return s.value("codec_name").toString(); };
    EXPECT_EQ(field(audio, codec), e.audio);
    if (!e.languages.isEmpty()) {
        EXPECT_EQ(field(audio, [](const QJsonObject& s) { return test::tagOf(s, "language"); }), e.languages);
    }
    // MP4 names a track by its handler, as the ffmpeg command line writes and reads it.
    const auto title = [](const QJsonObject& s) {
        const QString title = test::tagOf(s, "title");
        return title.isEmpty() ? test::tagOf(s, "handler_name") : title;
    };
    if (!e.audioTitles.isEmpty()) {
        EXPECT_EQ(field(audio, title), e.audioTitles);
    }
    // Only the first audio track's channel layout is compared.
    if (!e.layout.isEmpty() && !audio.isEmpty()) {
        EXPECT_EQ(audio.front().value("channel_layout").toString(), e.layout);
    }
    // Several tracks stay in step: each lasts as long as the first.
    for (const QJsonObject& s : audio)
        EXPECT_NEAR(s.value("duration").toString().toDouble(), audio.front().value("duration").toString().toDouble(),
                    0.1);

    const QList<QJsonObject> subtitles = test::streamsOf(probed, "subtitle");
    EXPECT_EQ(field(subtitles, codec), e.subtitles);
    if (!e.subtitleTitles.isEmpty()) {
        EXPECT_EQ(field(subtitles, title), e.subtitleTitles);
    }
    if (!e.subtitleEntries.isEmpty()) {
        QList<int> entries;
        for (const QJsonObject& s : subtitles)
            entries << s.value("nb_read_packets").toString().toInt();
        EXPECT_EQ(entries, e.subtitleEntries);
    }
    if (!e.firstSubtitleStarts.isEmpty()) {
        // Start times of the packets of the first subtitle stream.
        const QList<double> starts = test::packetStarts(file, "s:0");
        ASSERT_EQ(starts.size(), e.firstSubtitleStarts.size());
        // Matroska shifts every stream by the AAC encoder's priming (23 ms at 44.1 kHz), here and in
        // the source; a viewer sees no difference within 50 ms.
        for (qsizetype i = 0; i < starts.size(); ++i)
            EXPECT_NEAR(starts[i], e.firstSubtitleStarts[i], 0.05) << i;
    }

    QList<double> starts;
    for (const QJsonValue& c : probed.value("chapters").toArray())
        starts << std::round(c.toObject().value("start_time").toString().toDouble() * 100) / 100;
    EXPECT_EQ(starts, e.chapterStarts);

    // Ogg keeps the file's tags as comments of its stream.
    const QJsonObject format = probed.value("format").toObject();
    // Falls back to the first audio stream's tags when the file-level tag is empty.
    const auto fileTag = [&](const char* key) {
        const QString value = test::tagOf(format, key);
        return value.isEmpty() && !audio.isEmpty() ? test::tagOf(audio.front(), key) : value;
    };
    if (!e.title.isEmpty()) {
        EXPECT_EQ(fileTag("title"), e.title);
    }
    if (!e.artist.isEmpty()) {
        EXPECT_EQ(fileTag("artist"), e.artist);
    }
    if (e.recordingDate) {
        // A container stores the recording date as creation_time or as date, so the two are joined
        // and searched for the first ten characters of kRecordingDate.
        const QString date = fileTag("creation_time") + fileTag("date");
        EXPECT_TRUE(date.contains(QLatin1String(test::kRecordingDate).left(10))) << date.toStdString();
    }
    // Exactly one attached picture when a cover is expected, none otherwise.
    EXPECT_EQ(test::streamsOf(probed, "picture").size(), e.cover ? 1 : 0);
    for (const QString& key : e.absentTags) {
        EXPECT_TRUE(test::tagOf(format, key).isEmpty()) << key.toStdString();
        for (const QJsonValue& s : probed.value("streams").toArray())
            EXPECT_TRUE(test::tagOf(s.toObject(), key).isEmpty()) << key.toStdString();
    }

    // Beyond the probe, the whole file must decode without errors.
    const test::Decoded d = test::decodeFully(file);
    EXPECT_TRUE(d.ok) << d.errors.toStdString();
}

TEST_F(TracksTest, OutputsKeepWhatTheirContainerHolds)
{
    ASSERT_FALSE(s_sources->tracks.isEmpty());
    ASSERT_FALSE(s_sources->centre.isEmpty());
    ASSERT_FALSE(s_sources->phone.isEmpty());
    ASSERT_FALSE(s_sources->covered.isEmpty());
    const QStringList both{"eng", "fre"};
    // Shared by the 5.1 cases; withAudio copies it and adds the expected codec.
    const Expect surround{.layout = "5.1"};
    const auto withAudio = [](Expect e, const char* codec) {
        e.audio = {codec};
        return e;
    };
    // The tags and cover the covered source carries, expected in every format that keeps cover
    // art.
    const Expect covered{.title = "Song", .recordingDate = true, .cover = true, .artist = "Band"};
    // In the cut case, taking 0.5–1.5 s moves the chapter at 1 to 0.5 and the subtitle starting at
    // 1.0 to 0.5. The one from 0.2 starts at 0, and the one at 1.7 falls outside, leaving two
    // entries.
    const std::vector<TrackCase> cases{
        {"mkv keeps every audio and subtitle track, chapters and tags",
         Source::Tracks,
         "all.mkv",
         encoded(OutputTypeMkv),
         {.audio = {"aac", "aac"},
          .languages = both,
          .audioTitles = {"English", "French"},
          .subtitles = {"subrip", "ass"},
          .subtitleTitles = {"Dialogue", "Signs"},
          .subtitleEntries = {3, 2},
          .firstSubtitleStarts = {0.2, 1.0, 1.7},
          .chapterStarts = {0, 1},
          .title = "Holiday",
          .recordingDate = true}},
        {"marks cut subtitles and chapters",
         Source::Tracks,
         "cut.mkv",
         encoded(OutputTypeMkv),
         {.audio = {"aac", "aac"},
          .languages = both,
          .subtitles = {"subrip", "ass"},
          .subtitleEntries = {2, 2},
          .firstSubtitleStarts = {0, 0.5},
          .chapterStarts = {0, 0.5},
          .title = "Holiday",
          .recordingDate = true},
         0.5,
         1.5},
        {"webm keeps every audio track, text subtitles as webvtt and chapters",
         Source::Tracks,
         "all.webm",
         encoded(OutputTypeWebm),
         {.audio = {"opus", "opus"},
          .languages = both,
          .subtitles = {"webvtt", "webvtt"},
          .subtitleEntries = {3, 2},
          .chapterStarts = {0, 1},
          .title = "Holiday",
          .recordingDate = true}},
        {"h.265 mp4 keeps every track, timed text and chapters",
         Source::Tracks,
         "all.mp4",
         encoded(OutputTypeHevcMp4),
         {.audio = {"aac", "aac"},
          .languages = both,
          .audioTitles = {"English", "French"},
          .subtitles = {"mov_text", "mov_text"},
          .subtitleTitles = {"Dialogue", "Signs"},
          .chapterStarts = {0, 1},
          .title = "Holiday",
          .recordingDate = true}},
        {"an mp4 preset keeps every track too",
         Source::Tracks,
         "preset.mp4",
         preset(0),
         {.audio = {"aac", "aac"},
          .languages = both,
          .audioTitles = {"English", "French"},
          .subtitles = {"mov_text", "mov_text"},
          .subtitleTitles = {"Dialogue", "Signs"},
          .chapterStarts = {0, 1},
          .title = "Holiday",
          .recordingDate = true}},
        {"avi holds one audio track: the default one",
         Source::Tracks,
         "one.avi",
         aviXvidMp3(),
         {.audio = {"mp3"}, .audioTitles = {"French"}, .title = "Holiday", .recordingDate = true}},
        {"a phone clip keeps its recording date in mp4",
         Source::Phone,
         "phone.mp4",
         preset(22),
         {.audio = {"aac"}, .recordingDate = true}},
        {"and in avi", Source::Phone, "phone.avi", aviXvidMp3(), {.audio = {"mp3"}, .recordingDate = true}},
        {"and in mkv, without the tags of its making",
         Source::Phone,
         "phone.mkv",
         encoded(OutputTypeMkv),
         {.audio = {"aac"},
          .recordingDate = true,
          .absentTags = {"major_brand", "minor_version", "compatible_brands", "handler_name"}}},
        {"mkv keeps 5.1", Source::Centre, "surround.mkv", encoded(OutputTypeMkv), withAudio(surround, "aac")},
        {"opus keeps 5.1", Source::Centre, "surround.opus", encoded(OutputTypeOpus), withAudio(surround, "opus")},
        {"flac keeps 5.1", Source::Centre, "surround.flac", encoded(OutputTypeFlac), withAudio(surround, "flac")},
        {"m4a keeps 5.1", Source::Centre, "surround.m4a", preset(2), withAudio(surround, "aac")},
        {"mkv folds to stereo when asked",
         Source::Centre,
         "folded.mkv",
         encoded(OutputTypeMkv, foldToStereo),
         {.audio = {"aac"}, .layout = "stereo"}},
        {"mp3 is stereo",
         Source::Centre,
         "folded.mp3",
         {},
         {.audio = {"mp3"}, .layout = "stereo"},
         0,
         kClipToSourceEnd,
         true},
        {"mp3 keeps cover and tags",
         Source::Covered,
         "covered.mp3",
         {},
         withAudio(covered, "mp3"),
         0,
         kClipToSourceEnd,
         true},
        {"m4a keeps cover and tags", Source::Covered, "covered.m4a", preset(1), withAudio(covered, "aac")},
        {"flac keeps cover and tags", Source::Covered, "covered.flac", encoded(OutputTypeFlac),
         withAudio(covered, "flac")},
        {"opus keeps cover and tags", Source::Covered, "covered.opus", encoded(OutputTypeOpus),
         withAudio(covered, "opus")},
    };
    // The loop reuses one edit, so settings stay from case to case; each case's closure sets what
    // its output needs.
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.set)
            c.set(m_edit);
        const QString output = m_out.filePath(c.output);
        // A failed conversion stops the whole test, since later cases would only judge a missing
        // file.
        ASSERT_TRUE(convert(c, output)) << m_edit.lastJobError().toStdString();
        judge(output, c.expect);
    }
}

// Sound only in the centre channel must be heard after any fold to stereo: the centre is mixed into
// both sides, never dropped.
TEST_F(TracksTest, FoldingToStereoKeepsTheCentre)
{
    ASSERT_FALSE(s_sources->centre.isEmpty());
    struct Fold {
        const char* output;
        std::function<void(FfmpegVideoEdit&)> set;
    };
    const Fold folds[] = {
        {"centre.mkv", encoded(OutputTypeMkv, foldToStereo)},
        {"centre.opus", encoded(OutputTypeOpus, foldToStereo)},
        {"centre.avi", aviXvidMp3()},
    };
    for (const Fold& f : folds) {
        SCOPED_TRACE(f.output);
        f.set(m_edit);
        const QString output = m_out.filePath(f.output);
        // Builds a TrackCase on the spot with an empty Expect; convert uses only its source, begin
        // and end.
        ASSERT_TRUE(convert({f.output, Source::Centre, f.output, f.set, {}}, output))
            << m_edit.lastJobError().toStdString();
        // value(0) on an empty list gives an empty object, so an output without audio fails here
        // instead of crashing.
        EXPECT_EQ(test::streamsOf(test::probeAll(output), "audio").value(0).value("channels").toInt(), 2);
        // Mean volume above −40 dB shows the centre-only sound reached the stereo output instead
        // of being dropped.
        EXPECT_GT(test::meanVolumeDb(output), -40.0);
    }
}

// A stream the output cannot hold is left out, the job still succeeds, and its result says what
// was left out.
TEST_F(TracksTest, WhatAnOutputCannotHoldIsLeftOutAndSaid)
{
    ASSERT_FALSE(s_sources->tracks.isEmpty());
    // Calls runConversion directly to read the JobResult note, which the edit's interface does not
    // return.
    JobRequest request;
    request.outputPath = m_out.filePath("left.avi");
    request.videoClips = {{s_sources->tracks, 0, kClipToSourceEnd}};
    request.audioClips = request.videoClips;
    request.properties.outputType = OutputTypeAvi;
    // The stop flag is never set, and the progress callback ignores its values.
    const std::atomic<bool> stop{false};
    const JobResult result = runConversion(request, {stop, [](double, double) {}});
    ASSERT_TRUE(result.succeeded) << result.error.toStdString();
    // The note must name the two audio tracks and both subtitle codecs the AVI could not hold; the
    // output keeps a single audio track.
    EXPECT_TRUE(result.note.contains("2 audio tracks")) << result.note.toStdString();
    EXPECT_TRUE(result.note.contains("(subrip)")) << result.note.toStdString();
    EXPECT_TRUE(result.note.contains("(ass)")) << result.note.toStdString();
    EXPECT_EQ(test::streamsOf(test::probeAll(request.outputPath), "audio").size(), 1);

    // The same request as Matroska, which holds every stream, so nothing is left out and the note
    // stays empty.
    request.outputPath = m_out.filePath("kept.mkv");
    request.properties.outputType = OutputTypeMkv;
    request.properties.encoding.videoCodec = VideoCodec::H264;
    const JobResult kept = runConversion(request, {stop, [](double, double) {}});
    ASSERT_TRUE(kept.succeeded) << kept.error.toStdString();
    EXPECT_TRUE(kept.note.isEmpty()) << kept.note.toStdString();
}

} // namespace
} // namespace kdo
