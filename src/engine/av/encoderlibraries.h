#pragma once

// Encoders of libraries that keep process-wide state, and the guards that let several jobs use them
// at once. Every job has its own encoder instances, but a few libraries rebuild tables or function
// pointers shared by all their instances whenever one of them opens; an instance that encodes
// meanwhile reads them half-built and writes a damaged picture.
//
// What each library we encode with needs (libavcodec 59 as Debian 12 builds it, which already
// opens the encoders it does not know to be safe one at a time, but never keeps an open away from
// a running encode):
// - libxvid: every open calls xvid_global(XVID_GBL_INIT), which resets and refills the VLC tables
//   and sets the DCT, quantiser and motion-search function pointers to C and back to SIMD, while
//   running Xvid encoders read them; it keeps no threads between calls. An open waits until no
//   Xvid instance is inside an encode call, and encode calls wait while one opens (LibraryGate).
// - libsvtav1 (SVT-AV1 1.4): every open rewrites the DSP function pointers and rebuilds the block
//   geometry tables by the preset, and every close frees the process's processor topology; its own
//   threads run between our calls. Only one SVT-AV1 encoder lives in the process at a time, from
//   its open until it is freed (soleInstanceLock).
// - libx264 (0.164): its AVX-512 functions read memory the encoder never wrote, so that from the
//   second encode of a process on, the bytes depend on what earlier work left in freed memory (the
//   stream stays valid, but a file is not the same twice). It runs with every other instruction set
//   the processor has, and without AVX-512 (withLibraryOptions).
// - libx264 otherwise, libvpx-vp9, libmp3lame, libopus, opencore-amrnb and FFmpeg's own encoders
//   keep their state per instance, set process-wide tables once (pthread_once) or rewrite them
//   with the same values; libx265 fills its tables at the first open, under libavcodec's open lock.

#include "engine/av/encoderplan.h"

#include <condition_variable>
#include <mutex>

namespace kdo::av {

// `options` with what libavcodec encoder `encoder` needs on this processor to encode the same
// bytes every time (see above). Any thread.
OptionList withLibraryOptions(const char* encoder, OptionList options);

// x264's names of the instruction sets in FFmpeg's `cpuFlags` (av_get_cpu_flags), AVX-512 left
// out; empty when there is no AVX-512 to leave out. Any thread.
std::string x264CapabilitiesWithoutAvx512(int cpuFlags);

// Opening and encoding of one library's encoders: any number encode at once, an open runs alone.
// An open waiting for the encoders to pause comes before encoders that arrive after it. Any thread.
class LibraryGate {
public:
    void beginEncode();
    void endEncode();
    void beginOpen();
    void endOpen();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_encoding = 0;
    int m_waitingToOpen = 0;
    bool m_opening = false;
};

// The gate between opens and encodes of the library behind libavcodec encoder `encoder`; null
// when its opens leave running instances alone. One per library for the whole process, as the
// state it guards is the process's. Any thread.
LibraryGate* libraryGate(const char* encoder);

// The lock an instance of `encoder`'s library holds from before its open until it is freed; null
// when the library allows several instances. Any thread.
std::mutex* soleInstanceLock(const char* encoder);

// Holds a library's gate for one encode call (or one open) for as long as it lives; a null gate
// holds nothing. Thread that made it.
class EncodeHold {
public:
    explicit EncodeHold(LibraryGate* gate);
    ~EncodeHold();
    EncodeHold(const EncodeHold&) = delete;
    EncodeHold& operator=(const EncodeHold&) = delete;

private:
    LibraryGate* m_gate;
};

class OpenHold {
public:
    explicit OpenHold(LibraryGate* gate);
    ~OpenHold();
    OpenHold(const OpenHold&) = delete;
    OpenHold& operator=(const OpenHold&) = delete;

private:
    LibraryGate* m_gate;
};

} // namespace kdo::av
