#include "jobs/fileservertranscode.h"

#include "engine/engineerror.h"
#include "engine/videofile.h"
#include "engine/videofilecopy.h"
#include "core/formatsetup.h"
#include "platform/filenames.h"
#include "settings/outputformats.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace kdo {

namespace {

// The frame a mark falls on at the source's own frame rate, within 0..frameCount.
int frameAt(double seconds, double frameRate, int frameCount)
{
    if (!(frameRate > 0))
        return 0;
    return int(std::clamp<double>(std::round(seconds * frameRate), 0.0, double(frameCount)));
}

// Both files are closed before anything opens the source again. A writer that failed has removed
// its own file; one left whole by a failing reader is finished here and its partial output removed.
void closeFailedTranscode(const FileServerParts& parts, const QString& output, bool outputOpened)
{
    try {
        parts.reader.CloseFile();
    } catch (const std::exception&) {
    }
    if (!outputOpened)
        return;
    try {
        parts.writer.CloseFile();
    } catch (const std::exception&) {
        return;
    }
    removeFile(output);
}

// The writer's container, codecs and sizes with the reader's source picture and chain.
PlanFacts withSourcePicture(PlanFacts output, const PlanFacts& source)
{
    output.sourceWidth = source.sourceWidth;
    output.sourceHeight = source.sourceHeight;
    output.pictureFilters = source.pictureFilters;
    return output;
}

} // namespace

TranscodeResult transcodeThroughFileServer(const FileServerParts& parts, const QString& source, const QString& output,
                                           const std::optional<SpanMarks>& marks,
                                           const std::function<bool()>& beforeRound,
                                           const std::function<void(int position, int lastFrame)>& showPosition,
                                           PlanFacts* facts)
{
    IVideoFile& reader = parts.reader;
    IVideoFile& writer = parts.writer;
    bool outputOpened = false;
    try {
        fromSource([&] { return reader.OpenFile(source); });
        if (facts)
            *facts = reader.planFacts();
        int first = 0;
        int last = reader.FrameCount();
        if (marks) {
            const double rate = reader.VideoFrameRate();
            if (marks->begin)
                first = frameAt(*marks->begin, rate, last);
            if (marks->end)
                last = frameAt(*marks->end, rate, last);
        }
        if (first >= last) {
            reader.CloseFile();
            return {Transcode::EmptySpan, QString::fromLatin1(kNothingToConvert), FailureKind::EmptySpan};
        }
        fromSource([&] { reader.SeekVideoFrame(first); });
        parts.setup.applyFormatSettings(source);
        const bool realMedia = parts.setup.formatIndex() == FormatRealMedia;
        writer.OpenOutput(output, realMedia ? IVideoFile::RealMediaOutput : IVideoFile::MpegOutput);
        outputOpened = true;
        if (facts)
            *facts = withSourcePicture(writer.planFacts(), *facts);
        bool cutShort = false;
        const auto round = [&] {
            cutShort = !beforeRound();
            return !cutShort;
        };
        copyInterleaved(reader, writer, last, round, [&](int position) { showPosition(position, last); });
        outputOpened = false; // a writer that fails to close removes its own file
        writer.CloseFile();
        reader.CloseFile();
        return {Transcode::Done, {}, FailureKind::None, cutShort};
    } catch (const SourceReadError& e) {
        closeFailedTranscode(parts, output, outputOpened);
        return {Transcode::SourceFailed, QString::fromUtf8(e.what()), e.kind()};
    } catch (const EngineError& e) {
        closeFailedTranscode(parts, output, outputOpened);
        return {Transcode::OutputFailed, QString::fromUtf8(e.what()), e.kind()};
    } catch (const std::exception& e) {
        closeFailedTranscode(parts, output, outputOpened);
        return {Transcode::OutputFailed, QString::fromUtf8(e.what()), FailureKind::Unknown};
    }
}

} // namespace kdo
