#include "engine/player/playeraudioout.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace kdo {

namespace {

// The device holds this much audio ahead: enough to ride out a busy GUI thread (the 100 ms pauses
// of the step commands), little enough for a pause to be heard at once.
constexpr double kDeviceBufferSeconds = 0.25;

QAudioFormat chooseFormat(const QAudioDevice& device)
{
    QAudioFormat format = device.preferredFormat();
    if (format.sampleRate() <= 0)
        format.setSampleRate(44100);
    format.setChannelCount(std::clamp(format.channelCount(), 1, 2));
    format.setSampleFormat(QAudioFormat::Int16);
    return device.isFormatSupported(format) ? format : device.preferredFormat();
}

std::optional<AVSampleFormat> sampleFormatOf(QAudioFormat::SampleFormat format)
{
    switch (format) {
    case QAudioFormat::UInt8:
        return AV_SAMPLE_FMT_U8;
    case QAudioFormat::Int16:
        return AV_SAMPLE_FMT_S16;
    case QAudioFormat::Int32:
        return AV_SAMPLE_FMT_S32;
    case QAudioFormat::Float:
        return AV_SAMPLE_FMT_FLT;
    default:
        return std::nullopt;
    }
}

} // namespace

std::unique_ptr<PlayerAudioOutput> PlayerAudioOutput::open()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    const QAudioFormat format = chooseFormat(device);
    const std::optional<AVSampleFormat> sampleFormat = sampleFormatOf(format.sampleFormat());
    if (!format.isValid() || !sampleFormat)
        return nullptr;
    auto sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(qsizetype(format.bytesForDuration(qint64(kDeviceBufferSeconds * 1e6))));
    std::unique_ptr<PlayerAudioOutput> output(
        new PlayerAudioOutput(std::move(sink), PcmFormat{format.sampleRate(), format.channelCount(), *sampleFormat}));
    output->m_device = output->m_sink->start();
    if (!output->m_device || output->m_sink->error() != QAudio::NoError)
        return nullptr;
    return output;
}

PlayerAudioOutput::PlayerAudioOutput(std::unique_ptr<QAudioSink> sink, PcmFormat format)
    : m_sink(std::move(sink))
    , m_format(format)
{
}

PlayerAudioOutput::~PlayerAudioOutput()
{
    m_sink->stop();
}

void PlayerAudioOutput::feed(PlaybackSession& session)
{
    PlayerClock& clock = session.clock();
    // Nothing goes out before the clock starts, so sound and picture begin together.
    if (!clock.running() || m_lost)
        return;
    if (m_sink->state() == QAudio::StoppedState || m_sink->error() == QAudio::FatalError
        || m_sink->error() == QAudio::IOError) {
        // The device went away: the picture plays on by the steady clock, and the audio thread
        // stops instead of waiting for room that never comes.
        m_lost = true;
        clock.stopFollowing();
        session.pcm().cancel();
        return;
    }
    const qsizetype frameBytes = m_format.bytesPerFrame();
    const qsizetype room = m_sink->bytesFree() / frameBytes * frameBytes;
    if (m_pendingBytes == 0 && room > 0) {
        m_buffer.resize(room);
        m_pendingBytes = qsizetype(session.pcm().take(reinterpret_cast<uint8_t*>(m_buffer.data()), size_t(room)));
    }
    if (m_pendingBytes > 0) {
        const qint64 accepted = std::max<qint64>(0, m_device->write(m_buffer.constData(), m_pendingBytes));
        m_buffer.remove(0, accepted);
        m_pendingBytes -= accepted;
    }
    if (m_pendingBytes == 0 && session.pcm().drained())
        clock.stopFollowing();
    else
        clock.follow(double(m_sink->processedUSecs()) / 1e6);
}

void PlayerAudioOutput::pause()
{
    m_sink->suspend();
}

void PlayerAudioOutput::resume()
{
    m_sink->resume();
}

} // namespace kdo
