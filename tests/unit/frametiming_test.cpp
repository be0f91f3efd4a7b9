// The timing of a video's frames from their timestamps: the rate most frames keep, and whether
// the timing varies enough that an output should keep each frame's own time.
#include "engine/av/frametiming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace kdo::av;

// `count` frames `seconds` apart after `from`, their times rounded to `tick`.
void append(std::vector<double>& times, int count, double seconds, double tick)
{
    const double from = times.empty() ? 0.0 : times.back() + seconds;
    for (int i = 0; i < count; ++i)
        times.push_back(std::round((from + i * seconds) / tick) * tick);
}

struct Case {
    const char* name;
    std::vector<double> times;
    double tick;
    AVRational rate;
    bool variable;
};

TEST(FrameTiming, TheRateMostFramesKeepAndWhetherTheTimingVaries)
{
    std::vector<Case> cases;
    std::vector<double> t;
    append(t, 100, 0.04, 1.0 / 12800);
    cases.push_back({"25 fps", t, 1.0 / 12800, {25, 1}, false});
    t.clear();
    append(t, 300, 1001.0 / 30000, 0.001);
    cases.push_back({"29.97 fps in milliseconds, 33 and 34 ms apart", t, 0.001, {30000, 1001}, false});
    t.clear();
    append(t, 300, 1.0 / 30, 0.001);
    cases.push_back({"30 fps in milliseconds", t, 0.001, {30, 1}, false});
    t.clear();
    append(t, 90, 1.0 / 30, 1.0 / 720);
    append(t, 72, 1.0 / 24, 1.0 / 720);
    cases.push_back({"90 frames at 30 fps, then 72 at 24", t, 1.0 / 720, {30, 1}, true});
    t.clear();
    append(t, 40, 1.0 / 24, 1.0 / 720);
    append(t, 90, 1.0 / 30, 1.0 / 720);
    cases.push_back({"fewer frames at 24 than at 30 after them", t, 1.0 / 720, {30, 1}, true});
    t.clear();
    for (int i = 0; i < 200; ++i)
        t.push_back((i + i / 50) / 25.0); // a frame dropped now and then
    cases.push_back({"a few dropped frames leave the timing constant", t, 1.0 / 90000, {25, 1}, false});
    t = {0.0, 0.04, 0.08};
    cases.push_back({"too few frames say nothing", t, 0.001, {0, 1}, false});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> shuffled = c.times;
        // Frames come in decoding order: presentation times out of order.
        for (size_t i = 0; i + 2 < shuffled.size(); i += 3)
            std::swap(shuffled[i + 1], shuffled[i + 2]);
        const FrameTiming timing = frameTimingOf(shuffled, c.tick);
        EXPECT_EQ(av_cmp_q(timing.dominantRate, c.rate), 0)
            << timing.dominantRate.num << "/" << timing.dominantRate.den;
        EXPECT_EQ(timing.variable, c.variable);
    }
}

} // namespace
