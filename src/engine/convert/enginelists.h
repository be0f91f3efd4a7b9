#pragma once

// The engine-filled collections of FfmpegVideoEdit: AVI compressors and Windows Media profiles.

#include "engine/videoedit.h"

#include <functional>

namespace kdo {

// Thread of its engine, like the contract.
class VideoCompressorNames : public VideoCompressorList {
public:
    using ConfigureFn = std::function<bool(int)>;
    explicit VideoCompressorNames(ConfigureFn configure);
    int Count() const override;
    QString Name(int index) const override;
    bool Configure(int index) override;

private:
    ConfigureFn m_configure;
};

// Thread of its engine.
class AudioCompressorNames : public EngineNameList {
public:
    int Count() const override;
    QString Name(int index) const override;
};

// Thread of its engine.
class WmvProfileNames : public WmvProfileList {
public:
    int Count() const override;
    QString Name(int index) const override;
    bool IsAudioProfile(int index) const override;
};

} // namespace kdo
