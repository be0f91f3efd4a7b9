/*
 * Puts the reader and the writer of the video file server behind one object that holds at most one
 * of them. OpenFile builds a VideoFileReader, and OpenOutput builds a VideoFileWriter from the
 * settings stored by the Set calls; each drops whatever was open before. The read and write calls
 * reach the open one or throw, while the plain getters answer 0 when no reader is open. Settings
 * survive every open, and the facts are refreshed from each new reader or plan.
 */
#include "engine/fileserver/videofile.h"

#include "engine/engineerror.h"
#include "engine/fileserver/rmprofile.h"
#include "engine/fileserver/videofilereader.h"
#include "engine/fileserver/videofilewriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <string>

namespace kdo {

namespace {

// Facts of a source: its picture size and the filter chain the reader chose for it.
PlanFacts readerFacts(const VideoFileReader& reader)
{
    PlanFacts facts;
    facts.sourceWidth = reader.pictureSource().width;
    facts.sourceHeight = reader.pictureSource().height;
    facts.pictureFilters = QString::fromStdString(reader.picturePlan().filters);
    return facts;
}

QString codecName(AVCodecID codec)
{
    return codec == AV_CODEC_ID_NONE ? QString() : QString::fromLatin1(avcodec_get_name(codec));
}

// Facts of an output, taken from the plan alone; a codec of AV_CODEC_ID_NONE gives an empty name
// and, for audio, no track.
PlanFacts writerFacts(const VideoFilePlan& plan)
{
    PlanFacts facts;
    facts.container = QString::fromLatin1(plan.muxer);
    facts.videoCodec = codecName(plan.videoCodec);
    facts.videoBitRate = plan.videoBitRate;
    facts.width = plan.width;
    facts.height = plan.height;
    facts.audioCodec = codecName(plan.audioCodec);
    facts.audioBitRate = plan.audioBitRate;
    facts.sampleRate = plan.sampleRate;
    facts.channels = plan.channels;
    facts.audioTracks = plan.audioCodec == AV_CODEC_ID_NONE ? 0 : 1;
    return facts;
}

} // namespace

FfmpegVideoFile::FfmpegVideoFile() = default;
FfmpegVideoFile::~FfmpegVideoFile() = default;

VideoFileReader& FfmpegVideoFile::reader(const char* what) const
{
    if (!m_reader)
        throw EngineError(std::string(what) + ": no source is open");
    return *m_reader;
}

VideoFileWriter& FfmpegVideoFile::writer(const char* what) const
{
    if (!m_writer)
        throw EngineError(std::string(what) + ": no output is open");
    return *m_writer;
}

// A writer that fails is dropped at once, which removes its half-written file: the caller may
// never come back to close it.
template <typename Action>
void FfmpegVideoFile::onWriter(const char* what, Action action)
{
    // writer throws before the try when nothing is open, so that case leaves the state as it was.
    VideoFileWriter& target = writer(what);
    try {
        action(target);
    } catch (...) {
        m_writer.reset();
        throw;
    }
}

int FfmpegVideoFile::OpenFile(const QString& fileName)
{
    m_writer.reset();
    m_reader.reset();
    // The facts are cleared before the reader is built, so a source that fails to open leaves
    // neither a reader nor old facts.
    m_facts = {};
    m_reader = std::make_unique<VideoFileReader>(fileName);
    m_facts = readerFacts(*m_reader);
    return 0;
}

QByteArray FfmpegVideoFile::ReadVideoFrame()
{
    return reader("ReadVideoFrame").readVideoFrame();
}
QByteArray FfmpegVideoFile::ReadAudio(int amount)
{
    return reader("ReadAudio").readAudio(amount);
}
void FfmpegVideoFile::SeekVideoFrame(int frame)
{
    reader("SeekVideoFrame").seekVideoFrame(frame);
}

int FfmpegVideoFile::AudioParamA() const
{
    return m_reader ? m_reader->sampleRate() : 0;
}
int FfmpegVideoFile::AudioParamB() const
{
    return m_reader ? m_reader->channels() : 0;
}
int FfmpegVideoFile::AudioLength() const
{
    return m_reader ? m_reader->audioLength() : 0;
}
int FfmpegVideoFile::FrameCount() const
{
    return m_reader ? m_reader->frameCount() : 0;
}
double FfmpegVideoFile::VideoFrameRate() const
{
    return m_reader ? m_reader->frameRate() : 0.0;
}
int FfmpegVideoFile::VideoWidth() const
{
    return m_reader ? m_reader->width() : 0;
}
int FfmpegVideoFile::VideoHeight() const
{
    return m_reader ? m_reader->height() : 0;
}

int FfmpegVideoFile::FramePosition() const
{
    // Only one of the two is ever open, and the writer is checked first.
    if (m_writer)
        return m_writer->framePosition();
    return m_reader ? m_reader->framePosition() : 0;
}

int FfmpegVideoFile::AudioPosition() const
{
    if (m_writer)
        return m_writer->audioPosition();
    return m_reader ? m_reader->audioPosition() : 0;
}

void FfmpegVideoFile::OpenOutput(const QString& fileName, int fileType)
{
    // Both are dropped before the file type is checked, so an unknown type leaves nothing open.
    m_reader.reset();
    m_writer.reset();
    VideoFilePlan plan;
    if (fileType == MpegOutput)
        plan = planMpeg(m_settings);
    else if (fileType == RealMediaOutput)
        plan = planRealMedia(m_settings);
    else
        throw EngineError("OpenOutput: unknown file type " + std::to_string(fileType));
    m_facts = writerFacts(plan);
    m_writer = std::make_unique<VideoFileWriter>(fileName, plan, m_settings);
}

void FfmpegVideoFile::SetAudioInput(int audioParamB, int audioParamA)
{
    // The parameter order follows AudioParamB then AudioParamA: channels first, then sample rate.
    m_settings.inputChannels = audioParamB;
    m_settings.inputSampleRate = audioParamA;
}

void FfmpegVideoFile::SetVideoFormat(int width, int height, double frameRate)
{
    m_settings.frameWidth = width;
    m_settings.frameHeight = height;
    m_settings.frameRate = frameRate;
}

void FfmpegVideoFile::SetMPEGAudio(int kbitPerSecond, int sampleRate, int channels)
{
    m_settings.mpegAudioKbps = kbitPerSecond;
    m_settings.mpegSampleRate = sampleRate;
    m_settings.mpegChannels = channels;
}

void FfmpegVideoFile::SetMPEGVideo(int mpegType, int kbitPerSecond, int width, int height, double frameRate)
{
    m_settings.mpegType = mpegType;
    m_settings.mpegVideoKbps = kbitPerSecond;
    m_settings.mpegWidth = width;
    m_settings.mpegHeight = height;
    m_settings.mpegFrameRate = frameRate;
}

void FfmpegVideoFile::SetRMProfile(int profileNumber)
{
    // Profile numbers start at 1 while the table starts at 0, so number 1 is table entry 0.
    rmProfile(profileNumber - 1); // refuses a number outside the table now, not at OpenOutput
    m_settings.rmProfile = profileNumber;
}

void FfmpegVideoFile::WriteVideoFrame(const QByteArray& frame)
{
    onWriter("WriteVideoFrame", [&](VideoFileWriter& w) { w.writeVideoFrame(frame); });
}

void FfmpegVideoFile::WriteAudio(const QByteArray& audio)
{
    onWriter("WriteAudio", [&](VideoFileWriter& w) { w.writeAudio(audio); });
}

void FfmpegVideoFile::CloseFile()
{
    m_reader.reset();
    if (!m_writer)
        return;
    // A failing finish drops the writer through onWriter; after a successful finish, the writer is
    // released right away.
    onWriter("CloseFile", [](VideoFileWriter& w) { w.finish(); });
    m_writer.reset();
}

int FfmpegVideoFile::RMProfileCount() const
{
    return rmProfileCount();
}

QString FfmpegVideoFile::RMProfileName(int index) const
{
    // Unlike rmProfileName, this gives an empty name for an index outside the table instead of
    // throwing.
    return index >= 0 && index < rmProfileCount() ? rmProfileName(index) : QString();
}

} // namespace kdo
