// Copies a source into an MPEG-2 program stream at its own size through the file server, with a
// loop shaped like the conversion driver's (one frame and one audio chunk per round at most, the
// event queue pumped twice per round), and prints the wall and CPU time it took.
//
// usage: videofile_bench SOURCE OUTPUT.mpg [video kbit/s]
#include "engine/engineerror.h"
#include "engine/fileserver/videofile.h"
#include "platform/muldiv.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void copy(kdo::FfmpegVideoFile& reader, kdo::FfmpegVideoFile& writer)
{
    const int last = reader.FrameCount();
    reader.SeekVideoFrame(0);
    bool videoDone = false;
    bool audioDone = false;
    for (;;) {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        videoDone = videoDone || writer.FramePosition() >= reader.FrameCount();
        audioDone = audioDone || writer.AudioPosition() >= reader.AudioLength();
        if ((writer.FramePosition() <= writer.AudioPosition() || audioDone) && !videoDone) {
            const QByteArray frame = reader.ReadVideoFrame();
            if (frame.isEmpty())
                videoDone = true;
            else
                writer.WriteVideoFrame(frame);
        }
        if ((writer.FramePosition() >= writer.AudioPosition() || videoDone) && !audioDone) {
            const QByteArray audio = reader.ReadAudio(2304);
            if (audio.isEmpty())
                audioDone = true;
            else
                writer.WriteAudio(audio);
        }
        if ((videoDone && audioDone) || kdo::MulDiv(reader.FramePosition(), 10000, last) >= 10000)
            break;
    }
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
