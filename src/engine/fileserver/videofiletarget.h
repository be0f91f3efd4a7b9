#pragma once

#include <QString>

namespace kdo {

// The writer's output file: written under a fresh temporary name in the output folder, given its
// real name only when complete, never replacing an existing file, and removed when abandoned.
class VideoFileTarget {
public:
    // Reserves a temporary file beside `finalName`; throws EngineError when `finalName` exists or
    // the folder cannot be written. Any one thread.
    explicit VideoFileTarget(const QString& finalName);
    // Removes the temporary file unless it was committed.
    ~VideoFileTarget();
    VideoFileTarget(const VideoFileTarget&) = delete;
    VideoFileTarget& operator=(const VideoFileTarget&) = delete;

    // Where the muxer writes. Any one thread.
    const QString& tempName() const { return m_tempName; }
    // Renames the finished file to its real name without replacing anything; on failure removes
    // it and throws EngineError. Any one thread.
    void commit();

private:
    QString m_finalName;
    QString m_tempName;
    bool m_committed = false;
};

} // namespace kdo
