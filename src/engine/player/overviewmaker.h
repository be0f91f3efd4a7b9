#pragma once

// The engine's ClipOverview: a worker thread at a low priority opens the source, seeks to evenly
// spread places and decodes the key frame there into a thumbnail, then decodes the sound alone into
// the loudest sample of each slice of its length. What it makes reaches the GUI thread piece by
// piece; the overviews of the last few sources are kept.

#include "engine/clipoverview.h"

#include <QDateTime>
#include <QObject>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace kdo {

class OverviewMaker final : public QObject, public ClipOverview {
    Q_OBJECT
public:
    static constexpr int kThumbnailHeight = 54;
    static constexpr int kMostThumbnails = 120;
    static constexpr double kThumbnailSpacing = 2.0; // seconds, at the least, between two
    static constexpr int kLoudnessSlices = 1000;
    static constexpr int kKeptSources = 8;

    // GUI thread, like every member.
    explicit OverviewMaker(QObject* parent = nullptr);
    // Stops the worker and waits for it.
    ~OverviewMaker() override;

    void request(const QString& source) override;
    double length(const QString& source) const override;
    QList<Thumbnail> thumbnails(const QString& source) const override;
    QVector<float> loudness(const QString& source) const override;
    bool finished(const QString& source) const override;
    void setChangedHandler(std::function<void(const QString& source)> changed) override;

private:
    // A source's overview as far as it is made, and the file it was made of.
    struct Made {
        QString source;
        qint64 size = -1;
        QDateTime modified;
        double length = 0;
        QList<Thumbnail> thumbnails;
        QVector<float> loudness;
        bool finished = false;
    };
    const Made* find(const QString& source) const;
    Made& entry(const QString& source);
    void startNext();
    void stopWorker();
    // Worker thread.
    void make(const QString& source, const std::atomic<bool>* stop);
    void makeThumbnails(const QString& source, const std::atomic<bool>* stop);
    void makeLoudness(const QString& source, double length, const std::atomic<bool>* stop);
    // Hands a piece to the GUI thread. Worker thread.
    void post(const QString& source, std::function<void(Made&)> change);

    std::vector<Made> m_made; // the most recently asked for last
    QStringList m_waiting;    // asked for, not yet made, the newest first
    QString m_working;
    std::thread m_worker;
    std::unique_ptr<std::atomic<bool>> m_stop;
    std::function<void(const QString&)> m_changed;
};

} // namespace kdo
