// Copies a source through the file server into MPEG-1, MPEG-2 or RealMedia at its own size with
// the settings of a first start, with the conversion driver's copy (the event queue pumped twice
// per round), and prints the wall and CPU time it took.
//
// usage: videofile_bench mpeg1|mpeg2|rm SOURCE OUTPUT
#include "engine/engineerror.h"
#include "engine/fileserver/videofile.h"
#include "engine/videofilecopy.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "../cputime.h"

#include <cstdio>
#include <cstring>

namespace {

void copy(kdo::FfmpegVideoFile& reader, kdo::FfmpegVideoFile& writer)
{
    reader.SeekVideoFrame(0);
    const auto pump = [] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return true;
    };
    kdo::copyInterleaved(reader, writer, reader.FrameCount(), pump, [](int) {});
    writer.CloseFile();
    reader.CloseFile();
}

// The writer set up as the format setup sets it up with the settings of a first start: MPEG-1
// 1150 kbit/s or MPEG-2 2376 kbit/s at 24 fps with MP2 128 kbit/s 44.1 kHz stereo, or the default
// RealMedia profile; the frame size is the source's.
int setUp(const char* format, kdo::FfmpegVideoFile& reader, kdo::FfmpegVideoFile& writer)
{
    const bool mpeg1 = std::strcmp(format, "mpeg1") == 0;
    if (mpeg1 || std::strcmp(format, "mpeg2") == 0) {
        writer.SetAudioInput(reader.AudioParamB(), reader.AudioParamA());
        writer.SetMPEGAudio(128, 44100, 2);
        writer.SetVideoFormat(reader.VideoWidth(), reader.VideoHeight(), reader.VideoFrameRate());
        writer.SetMPEGVideo(mpeg1 ? 1 : 2, mpeg1 ? 1150 : 2376, reader.VideoWidth(), reader.VideoHeight(), 24.0);
        return kdo::IVideoFile::MpegOutput;
    }
    if (std::strcmp(format, "rm") == 0) {
        constexpr int defaultProfileNumber = 21;
        writer.SetRMProfile(defaultProfileNumber);
        writer.SetAudioInput(reader.AudioParamB(), reader.AudioParamA());
        writer.SetVideoFormat(reader.VideoWidth(), reader.VideoHeight(), reader.VideoFrameRate());
        return kdo::IVideoFile::RealMediaOutput;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s mpeg1|mpeg2|rm SOURCE OUTPUT\n", argv[0]);
        return 2;
    }
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = cpuSeconds();
    try {
        kdo::FfmpegVideoFile reader;
        kdo::FfmpegVideoFile writer;
        reader.OpenFile(QString::fromLocal8Bit(argv[2]));
        const int fileType = setUp(argv[1], reader, writer);
        if (fileType < 0) {
            std::fprintf(stderr, "unknown format %s\n", argv[1]);
            return 2;
        }
        writer.OpenOutput(QString::fromLocal8Bit(argv[3]), fileType);
        copy(reader, writer);
    } catch (const kdo::EngineError& e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    std::printf("wall %.2f s, cpu %.2f s\n", double(wall.elapsed()) / 1000.0, cpuSeconds() - cpuStart);
    return 0;
}
