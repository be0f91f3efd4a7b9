/*
 * Tests the guards around encoder libraries. libraryGate hands out one shared gate for libxvid,
 * soleInstanceLock a lock for libsvtav1, and both give null for the common encoders. A LibraryGate
 * lets an OpenHold run only when no EncodeHold is held, and makes later encodes wait for it.
 * withLibraryOptions adds an x264 asm list that leaves out AVX-512, and only when the host CPU has
 * it.
 */
#include "engine/av/encoderlibraries.h"

extern "C" {
#include <libavutil/cpu.h>
}

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace kdo::av;
using kdo::OptionList;
using namespace std::chrono_literals;

TEST(EncoderLibraries, OnlyTheLibrariesThatKeepProcessWideStateAreGuarded)
{
    EXPECT_NE(libraryGate("libxvid"), nullptr);
    EXPECT_EQ(libraryGate("libxvid"), libraryGate("libxvid")) << "one gate for the whole process";
    EXPECT_NE(soleInstanceLock("libsvtav1"), nullptr);
    // Each of these encoders gets neither a gate nor a lock.
    for (const char* encoder : {"libx264", "libx265", "libvpx-vp9", "libmp3lame", "libopus", "mpeg4", "aac"}) {
        EXPECT_EQ(libraryGate(encoder), nullptr) << encoder;
        EXPECT_EQ(soleInstanceLock(encoder), nullptr) << encoder;
    }
}

// An open waits until no encode call is under way, and encode calls that come while it waits wait
// for it: a steady stream of encodes never keeps an open out.
TEST(EncoderLibraries, AnOpenRunsAloneAndComesBeforeLaterEncodes)
{
    LibraryGate gate;
    std::atomic<int> encoding{0};
    std::atomic<bool> openedWhileEncoding{false};
    std::atomic<bool> encodedWhileOpening{false};
    std::atomic<bool> opening{false};
    std::atomic<bool> stop{false};
    std::atomic<int> opens{0};
    const auto encoder = [&] {
        // stop is checked only between holds, so each thread has let go of its hold before the
        // join.
        while (!stop) {
            const EncodeHold hold(&gate);
            ++encoding;
            // Set if an encode hold was granted while the main thread was inside an open hold.
            encodedWhileOpening = encodedWhileOpening || opening;
            std::this_thread::sleep_for(1ms);
            --encoding;
        }
    };
    std::thread a(encoder);
    std::thread b(encoder);
    std::thread c(encoder);
    for (int i = 0; i < 20; ++i) {
        const OpenHold hold(&gate);
        opening = true;
        // An OpenHold is granted only once every EncodeHold is released, so encoding must read
        // zero here.
        openedWhileEncoding = openedWhileEncoding || encoding > 0;
        std::this_thread::sleep_for(1ms);
        opening = false;
        ++opens;
    }
    stop = true;
    a.join();
    b.join();
    c.join();
    // All twenty opens finish while three threads keep encoding, so the encodes never starve an
    // open.
    EXPECT_EQ(opens, 20);
    EXPECT_FALSE(openedWhileEncoding);
    EXPECT_FALSE(encodedWhileOpening);
}

TEST(EncoderLibraries, X264RunsWithEveryInstructionSetButAvx512)
{
    const int modern = AV_CPU_FLAG_MMX | AV_CPU_FLAG_MMXEXT | AV_CPU_FLAG_SSE | AV_CPU_FLAG_SSE2 | AV_CPU_FLAG_SSE3
                     | AV_CPU_FLAG_SSSE3 | AV_CPU_FLAG_SSE4 | AV_CPU_FLAG_SSE42 | AV_CPU_FLAG_AVX | AV_CPU_FLAG_FMA3
                     | AV_CPU_FLAG_BMI1 | AV_CPU_FLAG_BMI2 | AV_CPU_FLAG_AVX2;
    // An empty string leaves the choice of asm to x264.
    EXPECT_EQ(x264CapabilitiesWithoutAvx512(modern), "") << "without AVX-512 x264 chooses for itself";
    EXPECT_EQ(x264CapabilitiesWithoutAvx512(modern | AV_CPU_FLAG_AVX512),
              "MMX2,SSE,SSE2,SSE3,SSSE3,SSE4.1,SSE4.2,AVX,FMA3,BMI1,BMI2,AVX2,SSE2Fast");
    // With SSE2SLOW set, SSE2Fast is dropped from the end of the list.
    EXPECT_EQ(x264CapabilitiesWithoutAvx512(modern | AV_CPU_FLAG_AVX512 | AV_CPU_FLAG_SSE2SLOW),
              "MMX2,SSE,SSE2,SSE3,SSSE3,SSE4.1,SSE4.2,AVX,FMA3,BMI1,BMI2,AVX2");

    const OptionList given{{"preset", "medium"}};
    const OptionList x264 = withLibraryOptions("libx264", given);
    // The result depends on the host CPU. With AVX-512 the asm entry follows the given options;
    // without it they come back unchanged.
    if (av_get_cpu_flags() & AV_CPU_FLAG_AVX512) {
        ASSERT_EQ(x264.size(), 2u);
        EXPECT_EQ(x264[1].first, "x264-params");
        EXPECT_EQ(x264[1].second, "asm=" + x264CapabilitiesWithoutAvx512(av_get_cpu_flags()));
    } else {
        EXPECT_EQ(x264, given);
    }
    EXPECT_EQ(withLibraryOptions("libx265", given), given);
}

} // namespace
