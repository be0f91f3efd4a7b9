#include "engine/av/avprobe.h"

#include "engine/av/avdecoder.h"
#include "engine/av/avinput.h"
#include "engine/av/picturefilter.h"
#include "platform/filenames.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

namespace kdo::av {

namespace {

constexpr int kMaxProbePackets = 500;

// True when the stream yields a decoded frame within the first packets of the file.
bool decodesFrame(InputFile& input, AVStream* stream)
{
    Decoder decoder(stream);
    PacketPtr packet = makePacket();
    FramePtr frame = makeFrame();
    // Back to the start for the second stream; a file that cannot seek is read on from where it is.
    const int64_t start = input.context()->start_time == AV_NOPTS_VALUE ? 0 : input.context()->start_time;
    if (av_seek_frame(input.context(), -1, start, AVSEEK_FLAG_BACKWARD) < 0)
        avformat_flush(input.context());
    for (int i = 0; i < kMaxProbePackets; ++i) {
        const int rc = av_read_frame(input.context(), packet.get());
        if (rc < 0) {
            decoder.send(nullptr);
            return decoder.receive(frame.get()) == Step::Ok;
        }
        const bool ours = packet->stream_index == stream->index;
        if (ours)
            decoder.send(packet.get());
        av_packet_unref(packet.get());
        if (ours && decoder.receive(frame.get()) == Step::Ok)
            return true;
    }
    return false;
}

ProbeResult refused(const QString& problem)
{
    ProbeResult result;
    result.problem = problem;
    return result;
}

// Whether the file's first bytes look like a container the libraries know: a file that does, but
// cannot be opened, is damaged rather than foreign.
bool looksLikeKnownContainer(const QString& path)
{
    constexpr int kHeaderBytes = 4096;
    constexpr int kConfidentScore = AVPROBE_SCORE_MAX / 4;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray header = file.read(kHeaderBytes);
    const int size = int(header.size());
    header.append(QByteArray(AVPROBE_PADDING_SIZE, '\0'));
    AVProbeData probe{};
    probe.buf = reinterpret_cast<unsigned char*>(header.data());
    probe.buf_size = size;
    probe.filename = "";
    int score = 0;
    return av_probe_input_format2(&probe, 1, &score) && score >= kConfidentScore;
}

// The reason behind an error of opening the file, told by its codes, with the library's text for
// support. `opened`: the libraries took the file for a container of theirs before it failed.
QString openFailure(const QString& path, const EngineError& error, bool opened)
{
    if (error.codes().system == EACCES)
        return QCoreApplication::translate("kdo::av::Probe", "The file cannot be read: permission denied.");
    if (error.codes().libav == AVERROR_EXIT)
        return QCoreApplication::translate("kdo::av::Probe", "It took too long to read.");
    if (opened || looksLikeKnownContainer(path))
        return QCoreApplication::translate("kdo::av::Probe", "Its data is damaged or incomplete (%1).")
            .arg(QString::fromUtf8(error.what()));
    return QCoreApplication::translate("kdo::av::Probe", "It is not a file the program can read.");
}

// The length and picture size of an opened file, or the problem that stops it being taken.
ProbeResult probeOpened(InputFile& input)
{
    AVStream* video = input.bestStream(AVMEDIA_TYPE_VIDEO);
    AVStream* audio = input.bestStream(AVMEDIA_TYPE_AUDIO);
    if (!video && !audio)
        return refused(QCoreApplication::translate("kdo::av::Probe", "No video or audio stream was found."));
    const bool videoOk = video && decodesFrame(input, video);
    const bool audioOk = audio && decodesFrame(input, audio);
    if (!videoOk && !audioOk)
        return refused(
            QCoreApplication::translate("kdo::av::Probe",
                                        "Its data is damaged or incomplete: no picture or sound could be decoded."));
    ProbeResult result;
    result.duration = input.durationSeconds();
    if (!(result.duration > 0))
        return refused(QCoreApplication::translate("kdo::av::Probe", "Its length cannot be told."));
    if (videoOk) {
        // The size of the picture as it is shown: a quarter turn swaps the sides.
        const bool turned = streamOrientation(video).rotation % 180 != 0;
        result.width = turned ? video->codecpar->height : video->codecpar->width;
        result.height = turned ? video->codecpar->width : video->codecpar->height;
        const AVRational rate = av_guess_frame_rate(input.context(), video, nullptr);
        result.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
    }
    return result;
}

} // namespace

ProbeResult probeMedia(const QString& path, const WorkBudget& budget)
{
    const FileStatus info = fileStatus(path);
    if (info.isFolder)
        return refused(QCoreApplication::translate("kdo::av::Probe", "It is a folder."));
    // A folder on the way that this user may not enter hides the file: that is no missing file.
    if (!info.exists && (info.error == EACCES || info.error == EPERM))
        return refused(QCoreApplication::translate("kdo::av::Probe", "The file cannot be read: permission denied."));
    if (!info.exists)
        return refused(QCoreApplication::translate("kdo::av::Probe", "The file does not exist."));
    if (!info.isFile)
        return refused(QCoreApplication::translate("kdo::av::Probe", "It is not a regular file."));
    if (info.size == 0)
        return refused(QCoreApplication::translate("kdo::av::Probe", "The file is empty."));
    try {
        InputFile input(path, budget);
        ProbeResult result = probeOpened(input);
        if (!result.problem.isEmpty() && input.workBudgetSpent())
            return refused(QCoreApplication::translate("kdo::av::Probe", "It took too long to read."));
        return result;
    } catch (const StreamInfoError& e) {
        return refused(openFailure(path, e, true));
    } catch (const EngineError& e) {
        return refused(openFailure(path, e, false));
    }
}

} // namespace kdo::av
