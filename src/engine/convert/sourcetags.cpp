/*
 * Copies a source's descriptive data into an output. File and stream tags pass through one filter
 * that drops tags about the source's encoding, length or rotation, and handler names that a muxer
 * writes by default. copyFileTags also adds a "date" tag taken from creation_time. Chapters of
 * each clip's source are moved onto the output's time and cut to the clip, then appended to the
 * output context's chapter array, which owns them from then on. nameTracksByTitle acts only for
 * MP4-family muxers.
 */
#include "engine/convert/sourcetags.h"

#include <QByteArray>

extern "C" {
#include <libavutil/avstring.h>
}

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>

namespace kdo {

namespace {

// How long opening each clip's source, to read its chapters, may take before it fails.
constexpr std::chrono::milliseconds kOpenTimeout{10000};

// Tags that describe how the source was made or how long it was: the output is made anew, so they
// would be stale. Matroska's statistics tags may carry a language suffix ("BPS-eng").
constexpr std::array kEncodingTags{"encoder",           "encoder_options",
                                   "major_brand",       "minor_version",
                                   "compatible_brands", "vendor_id",
                                   "duration",          "number_of_frames",
                                   "number_of_bytes",   "bps",
                                   "itunsmpb",          "_statistics_writing_app",
                                   "_statistics_tags",  "_statistics_writing_date_utc"};
// The handler names muxers write by themselves: a track title only when it is something else.
constexpr std::array kDefaultHandlers{"soundhandler",     "videohandler",    "subtitlehandler",   "core media audio",
                                      "core media video", "core media text", "mp4 sound handler", "mp4 video handler"};

// Only this many leading characters of creation_time are kept, so a fraction of a second or a zone
// after the seconds is cut off by left().
constexpr int kRecordingDateLength = 19; // YYYY-MM-DDTHH:MM:SS

bool listed(const auto& table, const QByteArray& text)
{
    // An exact, case-sensitive comparison, so callers lower-case `text` first.
    return std::any_of(table.begin(), table.end(), [&](const char* entry) { return text == entry; });
}

// Whether a tag describes the source's encoding or length rather than its content.
bool isEncodingTag(const char* key, const char* value)
{
    // Lower-cased and cut at the first dash after the first character, so "BPS-eng" is compared as
    // "bps"; a key that starts with a dash stays whole.
    QByteArray name = QByteArray(key).toLower();
    if (const qsizetype dash = name.indexOf('-'); dash > 0)
        name.truncate(dash);
    // The picture is turned upright in its pixels: a copied turn would turn it again.
    if (listed(kEncodingTags, name) || name == "rotate")
        return true;
    // A handler name is dropped only when its trimmed, lower-cased value is one of the defaults;
    // any other value is kept as the track's name.
    return name == "handler_name" && listed(kDefaultHandlers, QByteArray(value).trimmed().toLower());
}

void copyTags(const AVDictionary* source, AVDictionary** output)
{
    const AVDictionaryEntry* e = nullptr;
    // An empty key with AV_DICT_IGNORE_SUFFIX matches every entry, and passing the previous entry
    // continues after it, so the loop walks the whole dictionary in order.
    while ((e = av_dict_get(source, "", e, AV_DICT_IGNORE_SUFFIX)))
        if (!isEncodingTag(e->key, e->value))
            av::check(av_dict_set(output, e->key, e->value, 0), "copy tags");
}

void addChapter(AVFormatContext* output, double begin, double end, const AVDictionary* tags)
{
    constexpr AVRational kMilliseconds{1, 1000};
    // The deleter also frees the copied tags, so a throw from av_dict_copy or from the growing
    // array leaves no chapter behind.
    auto free = [](AVChapter* c) {
        av_dict_free(&c->metadata);
        av_free(c);
    };
    std::unique_ptr<AVChapter, decltype(free)> chapter(
        av::checkAlloc(static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter))), "chapter"), free);
    // Ids count from 1 in the order chapters are added.
    chapter->id = output->nb_chapters + 1;
    chapter->time_base = kMilliseconds;
    // Seconds become rounded milliseconds: a begin of 12.3456 s gives a start of 12346.
    chapter->start = std::llround(begin * 1000);
    chapter->end = std::llround(end * 1000);
    av::check(av_dict_copy(&chapter->metadata, tags, 0), "chapter tags");
    const unsigned count = output->nb_chapters;
    // On failure av_reallocp_array frees the array and nulls the pointer, so the count is set to
    // match.
    if (av_reallocp_array(&output->chapters, count + 1, sizeof(*output->chapters)) < 0) {
        output->nb_chapters = 0; // the array is gone with its entries
        throw EngineError("chapters: out of memory");
    }
    // The chapter is released only once the array has room for it; from here the context owns it.
    output->chapters[count] = chapter.release();
    output->nb_chapters = count + 1;
}

} // namespace

void copyFileTags(const AVFormatContext* source, AVFormatContext* output)
{
    copyTags(source->metadata, &output->metadata);
    const AVDictionaryEntry* created = av_dict_get(source->metadata, "creation_time", nullptr, 0);
    // A "date" tag already copied from the source is never replaced.
    if (created && !av_dict_get(output->metadata, "date", nullptr, 0)) {
        const QByteArray date = QByteArray(created->value).left(kRecordingDateLength);
        av::check(av_dict_set(&output->metadata, "date", date.constData(), 0), "copy tags");
    }
}

void copyStreamTags(const AVStream* source, AVStream* output)
{
    copyTags(source->metadata, &output->metadata);
}

void nameTracksByTitle(AVFormatContext* output)
{
    if (!av_match_name(output->oformat->name, "mp4,ipod,3gp,mov"))
        return;
    for (unsigned i = 0; i < output->nb_streams; ++i) {
        AVDictionary** tags = &output->streams[i]->metadata;
        const AVDictionaryEntry* title = av_dict_get(*tags, "title", nullptr, 0);
        // A handler name the stream already has is never overwritten.
        if (title && !av_dict_get(*tags, "handler_name", nullptr, 0))
            av::check(av_dict_set(tags, "handler_name", title->value, 0), "track name");
    }
}

void copyChapters(const std::vector<av::ClipReader::Clip>& clips, AVFormatContext* output, double outputEnd)
{
    for (const av::ClipReader::Clip& clip : clips) {
        av::InputFile input(clip.span.file, kOpenTimeout);
        const AVFormatContext* ctx = input.context();
        // The source time, in seconds, at which the clip's output begins.
        const double origin = clip.origin + clip.span.begin;
        for (unsigned i = 0; i < ctx->nb_chapters; ++i) {
            const AVChapter* c = ctx->chapters[i];
            // Example: origin 100 s, clip offset 60 s, length 30 s, chapter 90–115 s: begin
            // max(-10, 0) = 0, end min(15, 30, outputEnd − 60) = 15, so the chapter is placed at
            // 60–75 s; a chapter that lies wholly before or after the clip gets end ≤ begin and is
            // skipped.
            const double begin = std::max(double(c->start) * av_q2d(c->time_base) - origin, 0.0);
            const double end = std::min(
                {double(c->end) * av_q2d(c->time_base) - origin, clip.length, outputEnd - clip.offset});
            if (end > begin)
                addChapter(output, clip.offset + begin, clip.offset + end, c->metadata);
        }
    }
}

} // namespace kdo
