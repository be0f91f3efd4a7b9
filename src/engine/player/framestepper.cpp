#include "engine/player/framestepper.h"

#include "engine/av/avinput.h"
#include "engine/videoedit.h"

#include <algorithm>

namespace kdo {

namespace {

// A time lies on a frame from half a millisecond before its start: the times the window steps to
// are frame starts rounded to whole milliseconds.
constexpr double kSlack = 0.0005;
// Further ahead than this, reading on costs more than opening the source there.
constexpr double kReadOnReach = 2.0;
constexpr std::chrono::milliseconds kOpenTimeout{10000};

} // namespace

std::optional<FrameStepper::Still> FrameStepper::frameAt(const QString& source, double seconds, QSize box,
                                                         bool keepAspect)
{
    if (source != m_source || box != m_box || keepAspect != m_keepAspect) {
        close();
        m_source = source;
        m_box = box;
        m_keepAspect = keepAspect;
    }
    seconds = std::max(seconds, 0.0);
    if (std::optional<Still> still = read(seconds))
        return still;
    // Past the end of the picture: its last frame, found from the source's length.
    const double length = av::InputFile(m_source, kOpenTimeout).durationSeconds();
    if (length > 0 && length - m_frameSeconds < seconds)
        return read(std::max(0.0, length - m_frameSeconds));
    return std::nullopt;
}

std::optional<FrameStepper::Still> FrameStepper::read(double seconds)
{
    if (std::optional<Still> kept = keptAt(seconds))
        return kept;
    // Back past the frames kept: the frames before this one are decoded on the way and kept for the
    // next steps back. Onward within reach: read on.
    const double keptSpan = double(keptLimit()) * m_frameSeconds;
    const bool back = m_reader && seconds < m_lastRead;
    const bool readOn = m_reader && !back && !m_ended && seconds - m_lastRead <= kReadOnReach;
    if (!readOn)
        openAt(back ? std::max(0.0, seconds - keptSpan) : seconds);
    if (!m_reader)
        return std::nullopt;
    const double wantedFrom = seconds - keptSpan;
    while (std::optional<Still> still = next(wantedFrom)) {
        if (still->image.isNull())
            continue;
        keep(*still);
        if (still->endSeconds > seconds + kSlack)
            return still;
    }
    if (m_kept.empty())
        return std::nullopt;
    return m_kept.back();
}

void FrameStepper::close()
{
    m_reader.reset();
    m_pictures = PlayerPicture();
    m_kept.clear();
    m_ended = false;
    m_lastRead = -1;
}

void FrameStepper::openAt(double seconds)
{
    close();
    auto reader = std::make_unique<av::ClipReader>(std::vector<ClipSpan>{ClipSpan{m_source, seconds, kClipToSourceEnd}},
                                                   AVMEDIA_TYPE_VIDEO, nullptr);
    if (!reader->present())
        return;
    const double rate = av_q2d(reader->format().frameRate);
    m_frameSeconds = rate > 0 ? 1.0 / rate : 0.04;
    m_reader = std::move(reader);
    m_readFrom = seconds;
}

std::optional<FrameStepper::Still> FrameStepper::next(double wantedFrom)
{
    for (;;) {
        if (std::optional<PlayerPicture::Picture> picture = m_pictures.receive()) {
            ++m_decoded;
            m_lastRead = picture->time;
            Still still{QImage(), picture->time, picture->time + m_frameSeconds};
            if (picture->time >= wantedFrom - kSlack)
                still.image = m_scaler.scale(picture->frame.get(), m_box, m_keepAspect);
            return still;
        }
        if (m_ended)
            return std::nullopt;
        const std::optional<av::ClipReader::Frame> frame = m_reader->next();
        if (!frame) {
            m_pictures.finish();
            m_ended = true;
            continue;
        }
        m_pictures.send(frame->frame, frame->stream, m_readFrom + std::max(0.0, frame->time));
    }
}

std::optional<FrameStepper::Still> FrameStepper::keptAt(double seconds) const
{
    for (const Still& still : m_kept)
        if (still.seconds - kSlack <= seconds && seconds < still.endSeconds - kSlack)
            return still;
    return std::nullopt;
}

void FrameStepper::keep(const Still& still)
{
    if (!m_kept.empty() && still.seconds <= m_kept.back().seconds + kSlack)
        return;
    m_kept.push_back(still);
    while (m_kept.size() > keptLimit())
        m_kept.pop_front();
}

std::size_t FrameStepper::keptLimit() const
{
    const qint64 pictureBytes = std::max<qint64>(4, qint64(m_box.width()) * m_box.height() * 4);
    return std::size_t(std::clamp<qint64>(kKeptBytes / pictureBytes, 2, 250));
}

} // namespace kdo
