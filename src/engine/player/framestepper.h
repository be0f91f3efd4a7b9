#pragma once

// Single frames of a source for stepping through it by eye: the frame at a time, scaled for the
// preview. The source stays open between two calls, so the next frame costs one decode; the frames
// decoded last are kept (a bounded number of them), so stepping back through them costs nothing, and
// a step back past them decodes from the key frame before, keeping the frames before the one asked
// for.

#include "engine/av/avclipreader.h"
#include "engine/player/picturescaler.h"
#include "engine/player/playerpicture.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <deque>
#include <memory>
#include <optional>

namespace kdo {

class FrameStepper {
public:
    // A frame: its picture and when it starts and ends on the source's timeline, in seconds.
    struct Still {
        QImage image;
        double seconds = 0;
        double endSeconds = 0;
    };
    // The frames kept for stepping back take at most this many bytes of pictures.
    static constexpr qint64 kKeptBytes = 64LL * 1024 * 1024;

    // The frame of `source` that is on screen at `seconds` (the last one when it lies past the end),
    // scaled into `box` as the preview shows it; nothing for a source without a picture. Throws
    // EngineError when the source cannot be read. One thread, like every member.
    std::optional<Still> frameAt(const QString& source, double seconds, QSize box, bool keepAspect);
    // Closes the source and forgets the frames kept.
    void close();

    // For measuring: the frames decoded since the stepper was made, and those kept now.
    long long decodedFrames() const { return m_decoded; }
    int keptFrames() const { return int(m_kept.size()); }

private:
    // The frame at `seconds` from the frames kept or the source; nothing when none lies there.
    std::optional<Still> read(double seconds);
    // Opens the source to read from `seconds` on, forgetting the frames kept.
    void openAt(double seconds);
    // The next picture of the open source, scaled when it starts at `wantedFrom` or later (else
    // without an image); nothing at its end.
    std::optional<Still> next(double wantedFrom);
    std::optional<Still> keptAt(double seconds) const;
    void keep(const Still& still);
    std::size_t keptLimit() const;

    QString m_source;
    QSize m_box;
    bool m_keepAspect = true;
    std::unique_ptr<av::ClipReader> m_reader;
    double m_readFrom = 0;
    double m_frameSeconds = 0.04;
    PlayerPicture m_pictures;
    PictureScaler m_scaler;
    bool m_ended = false;
    double m_lastRead = -1;   // start of the last frame read from the open source
    std::deque<Still> m_kept; // in order of time
    long long m_decoded = 0;
};

} // namespace kdo
