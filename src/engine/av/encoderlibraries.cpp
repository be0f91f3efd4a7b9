/*
 * Holds process-wide guards for encoder libraries with shared state. libraryGate and
 * soleInstanceLock map an encoder name to a static gate or mutex, and EncodeHold and OpenHold hold
 * a gate for as long as they live. withLibraryOptions gives libx264 an asm list without AVX-512.
 */
#include "engine/av/encoderlibraries.h"

extern "C" {
#include <libavutil/cpu.h>
}

#include <array>
#include <cstring>

namespace kdo::av {

namespace {

struct X264Capability {
    int flag; // FFmpeg's
    const char* name;
};

#if defined(__x86_64__) || defined(__i386__)
// x264's own detection finds the same sets on a processor with AVX-512; SSE2 is fast unless FFmpeg
// finds it slow.
constexpr X264Capability kX264Capabilities[] = {
    {AV_CPU_FLAG_MMXEXT, "MMX2"},  {AV_CPU_FLAG_SSE, "SSE"},     {AV_CPU_FLAG_SSE2, "SSE2"},
    {AV_CPU_FLAG_SSE3, "SSE3"},    {AV_CPU_FLAG_SSSE3, "SSSE3"}, {AV_CPU_FLAG_SSE4, "SSE4.1"},
    {AV_CPU_FLAG_SSE42, "SSE4.2"}, {AV_CPU_FLAG_AVX, "AVX"},     {AV_CPU_FLAG_XOP, "XOP"},
    {AV_CPU_FLAG_FMA4, "FMA4"},    {AV_CPU_FLAG_FMA3, "FMA3"},   {AV_CPU_FLAG_BMI1, "BMI1"},
    {AV_CPU_FLAG_BMI2, "BMI2"},    {AV_CPU_FLAG_AVX2, "AVX2"},
};
constexpr int kAvx512 = AV_CPU_FLAG_AVX512;
#else
// Away from x86 the list is empty and kAvx512 is zero, so no asm list is ever added and libx264
// keeps its own detection.
constexpr std::array<X264Capability, 0> kX264Capabilities{};
constexpr int kAvx512 = 0;
#endif

// The encoders whose library rewrites process-wide state that running instances read when one opens.
constexpr std::array kGatedEncoders{"libxvid"};
// The encoders whose library allows one instance per process.
constexpr std::array kSoleInstanceEncoders{"libsvtav1"};

} // namespace

void LibraryGate::beginEncode()
{
    std::unique_lock lock(m_mutex);
    // An encode waits for a running open and also for any open already waiting, so a steady flow
    // of encodes cannot starve an open.
    m_changed.wait(lock, [this] { return !m_opening && m_waitingToOpen == 0; });
    ++m_encoding;
}

void LibraryGate::endEncode()
{
    std::lock_guard lock(m_mutex);
    // Only the last encode to leave wakes the waiters, because an open may start only at zero.
    if (--m_encoding == 0)
        m_changed.notify_all();
}

void LibraryGate::beginOpen()
{
    std::unique_lock lock(m_mutex);
    // The open is counted as waiting before the wait, so encodes that arrive from now on block
    // behind it.
    ++m_waitingToOpen;
    m_changed.wait(lock, [this] { return !m_opening && m_encoding == 0; });
    --m_waitingToOpen;
    m_opening = true;
}

void LibraryGate::endOpen()
{
    std::lock_guard lock(m_mutex);
    m_opening = false;
    m_changed.notify_all();
}

LibraryGate* libraryGate(const char* encoder)
{
    // Function-local statics give one gate per listed encoder for the whole process.
    static std::array<LibraryGate, kGatedEncoders.size()> gates;
    for (std::size_t i = 0; i < kGatedEncoders.size(); ++i)
        if (std::strcmp(encoder, kGatedEncoders[i]) == 0)
            return &gates[i];
    return nullptr;
}

std::mutex* soleInstanceLock(const char* encoder)
{
    static std::array<std::mutex, kSoleInstanceEncoders.size()> locks;
    for (std::size_t i = 0; i < kSoleInstanceEncoders.size(); ++i)
        if (std::strcmp(encoder, kSoleInstanceEncoders[i]) == 0)
            return &locks[i];
    return nullptr;
}

EncodeHold::EncodeHold(LibraryGate* gate)
    : m_gate(gate)
{
    if (m_gate)
        m_gate->beginEncode();
}

EncodeHold::~EncodeHold()
{
    if (m_gate)
        m_gate->endEncode();
}

OpenHold::OpenHold(LibraryGate* gate)
    : m_gate(gate)
{
    if (m_gate)
        m_gate->beginOpen();
}

OpenHold::~OpenHold()
{
    if (m_gate)
        m_gate->endOpen();
}

std::string x264CapabilitiesWithoutAvx512(int cpuFlags)
{
    // With no AVX-512 present nothing needs leaving out, and the empty result leaves x264's own
    // choice in place.
    if (kAvx512 == 0 || !(cpuFlags & kAvx512))
        return {};
    std::string names;
    for (const X264Capability& capability : kX264Capabilities)
        if (cpuFlags & capability.flag)
            names += std::string(names.empty() ? "" : ",") + capability.name;
    // With SSE, SSE2, AVX2 and AVX-512 set and SSE2 not slow, the result is
    // SSE,SSE2,AVX2,SSE2Fast.
    if ((cpuFlags & AV_CPU_FLAG_SSE2) && !(cpuFlags & AV_CPU_FLAG_SSE2SLOW))
        names += ",SSE2Fast";
    return names;
}

OptionList withLibraryOptions(const char* encoder, OptionList options)
{
    if (std::strcmp(encoder, "libx264") != 0)
        return options;
    const std::string capabilities = x264CapabilitiesWithoutAvx512(av_get_cpu_flags());
    if (capabilities.empty())
        return options;
    for (auto& [key, value] : options)
        if (key == "x264-params") {
            // An existing x264-params value gets the setting appended after a colon, x264's
            // separator, so keyint=250 becomes keyint=250:asm=….
            value += ":asm=" + capabilities;
            return options;
        }
    options.emplace_back("x264-params", "asm=" + capabilities);
    return options;
}

} // namespace kdo::av
