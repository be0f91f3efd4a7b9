#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QVector>

#include <functional>

namespace kdo {

// A picture of a whole source to find a scene by: thumbnails of its key frames along its length and
// the loudness of its sound, made in the background and kept per source, for the preview to show
// under its slider. GUI thread only; the work runs on a thread of its own, at a low priority, so
// playback keeps its pace.
class ClipOverview {
public:
    struct Thumbnail {
        double seconds = 0; // where its key frame lies in the source
        QImage image;
    };

    virtual ~ClipOverview() = default;

    // Starts making the overview of `source`, unless it is made or being made; a source asked for
    // before whose overview is unfinished waits until this one is made. GUI thread.
    virtual void request(const QString& source) = 0;
    // What is made of `source` so far: its length in seconds (0 while unknown), the thumbnails in
    // order of time, and the loudest sample of each of a number of equal slices of its length, 0..1
    // (empty for a source without sound). GUI thread.
    virtual double length(const QString& source) const = 0;
    virtual QList<Thumbnail> thumbnails(const QString& source) const = 0;
    virtual QVector<float> loudness(const QString& source) const = 0;
    // Whether the whole overview of `source` is made. GUI thread.
    virtual bool finished(const QString& source) const = 0;
    // Called on the GUI thread whenever more of a source's overview is made. GUI thread.
    virtual void setChangedHandler(std::function<void(const QString& source)> changed) = 0;
};

} // namespace kdo
