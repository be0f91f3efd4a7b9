/*
 * Picks the streams of an input that a conversion can decode. usable tests one stream's type,
 * decoder and basic parameters; the other two functions build on it, and coverPicture looks only
 * for attached art.
 */
#include "engine/av/avstreams.h"

namespace kdo::av {

namespace {

bool usable(const AVStream* st, AVMediaType type)
{
    const AVCodecParameters* par = st->codecpar;
    if (par->codec_type != type || !avcodec_find_decoder(par->codec_id))
        return false;
    if (type == AVMEDIA_TYPE_VIDEO)
        return !(st->disposition & AV_DISPOSITION_ATTACHED_PIC) && par->width > 0 && par->height > 0;
    if (type == AVMEDIA_TYPE_AUDIO)
        return par->sample_rate > 0 && par->ch_layout.nb_channels > 0;
    return true;
}

} // namespace

std::vector<AVStream*> usableStreams(const AVFormatContext* input, AVMediaType type)
{
    std::vector<AVStream*> streams;
    for (unsigned i = 0; i < input->nb_streams; ++i)
        if (usable(input->streams[i], type))
            streams.push_back(input->streams[i]);
    return streams;
}

AVStream* preferredStream(const AVFormatContext* input, AVMediaType type)
{
    const std::vector<AVStream*> streams = usableStreams(input, type);
    for (AVStream* st : streams)
        if (st->disposition & AV_DISPOSITION_DEFAULT)
            return st;
    // No stream is marked as the default, so file order decides.
    return streams.empty() ? nullptr : streams.front();
}

AVStream* coverPicture(const AVFormatContext* input)
{
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        AVStream* st = input->streams[i];
        // An attached picture with an empty packet has no image to take.
        if ((st->disposition & AV_DISPOSITION_ATTACHED_PIC) && st->attached_pic.size > 0)
            return st;
    }
    return nullptr;
}

} // namespace kdo::av
