#pragma once

#include "engine/convert/ffmpegconverter.h"
#include "engine/fileserver/videofile.h"
#include "jobs/jobworker.h"

#include <memory>

namespace kdo {

// The real engines of one file converting in the window: a converter without a preview and the
// file server's reader and writer, all living on the thread of the worker that made them.
class FfmpegJobEngines final : public JobEngines {
public:
    DVideoEdit& engine() override { return m_converter; }
    IVideoFile& reader() override { return m_reader; }
    IVideoFile& writer() override { return m_writer; }

    // The factory the window's services take. Any thread.
    static JobEnginesFactory factory()
    {
        return [](int) { return std::make_unique<FfmpegJobEngines>(); };
    }

private:
    FfmpegConverter m_converter;
    FfmpegVideoFile m_reader;
    FfmpegVideoFile m_writer;
};

} // namespace kdo
