#pragma once

#include "engine/videoedit.h"
#include "engine/videofile.h"
#include "jobs/jobworker.h"

#include <functional>
#include <memory>

namespace kdo::test {

// Job engines that are doubles the test owns: a slot's jobs call them on the slot's thread while
// the test waits in its own event loop, so the calls land in one call log in their order.
class SharedJobEngines final : public JobEngines {
public:
    SharedJobEngines(DVideoEdit& engine, IVideoFile& reader, IVideoFile& writer)
        : m_engine(engine)
        , m_reader(reader)
        , m_writer(writer)
    {
    }
    DVideoEdit& engine() override { return m_engine; }
    IVideoFile& reader() override { return m_reader; }
    IVideoFile& writer() override { return m_writer; }

    // Every slot on the same doubles: for batches of one file at a time.
    static JobEnginesFactory factory(DVideoEdit& engine, IVideoFile& reader, IVideoFile& writer)
    {
        return [&engine, &reader, &writer](int) { return std::make_unique<SharedJobEngines>(engine, reader, writer); };
    }

private:
    DVideoEdit& m_engine;
    IVideoFile& m_reader;
    IVideoFile& m_writer;
};

} // namespace kdo::test
