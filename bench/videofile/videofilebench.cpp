// Copies a source into an MPEG-2 program stream at its own size through the file server, with the
// conversion driver's copy (the event queue pumped twice per round), and prints the wall and CPU
// time it took.
//
// usage: videofile_bench SOURCE OUTPUT.mpg [video kbit/s]
#include "engine/engineerror.h"
#include "engine/fileserver/videofile.h"
#include "engine/videofilecopy.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "../cputime.h"

#include <cstdio>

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SOURCE OUTPUT.mpg [video kbit/s]\n", argv[0]);
        return 2;
    }
    const int kbps = argc > 3 ? std::atoi(argv[3]) : 2376;
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = cpuSeconds();
    try {
        kdo::FfmpegVideoFile reader;
        kdo::FfmpegVideoFile writer;
        reader.OpenFile(QString::fromLocal8Bit(argv[1]));
        writer.SetAudioInput(reader.AudioParamB(), reader.AudioParamA());
        writer.SetMPEGAudio(128, 44100, 2);
        writer.SetVideoFormat(reader.VideoWidth(), reader.VideoHeight(), reader.VideoFrameRate());
        writer.SetMPEGVideo(2, kbps, reader.VideoWidth(), reader.VideoHeight(), reader.VideoFrameRate());
        writer.OpenOutput(QString::fromLocal8Bit(argv[2]), kdo::IVideoFile::MpegOutput);
        copy(reader, writer);
    } catch (const kdo::EngineError& e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    std::printf("wall %.2f s, cpu %.2f s\n", double(wall.elapsed()) / 1000.0, cpuSeconds() - cpuStart);
    return 0;
}
