/*
 * Turns a job's input into a PlannedJob (road, output name, engine span, temporary AVI and any
 * problem that blocks it). It also renders plans and their results as single log lines. The road
 * comes from the format's table entry. The engine span feeds either the engine's final output or,
 * on the file-server road, a first pass into the temporary AVI. The PlanFacts helpers build the
 * video and audio parts separately, and describePlan joins them.
 */
#include "jobs/jobplan.h"

#include "engine/videoedit.h"
#include "core/outputnames.h"
#include "settings/outputformats.h"

#include <QDir>

namespace kdo {

namespace {

QString withSeparator(const QString& folder)
{
    // A folder already ending in '/' or the native separator is kept as it is; any other folder
    // gets '/' appended before names are built onto it.
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()) ? folder : folder + QLatin1Char('/');
}

JobRoad roadOf(int format)
{
    const OutputFormatInfo* info = outputFormatInfo(format);
    // A format with no table entry takes the engine road.
    return info && info->road == FormatRoad::FileServer ? JobRoad::FileServer : JobRoad::Engine;
}

QString markText(const std::optional<double>& mark, const char* unset)
{
    return mark ? QString::number(*mark) + QLatin1Char('s') : QString::fromLatin1(unset);
}

QString bitRateText(qint64 bitsPerSecond)
{
    // Zero or negative rates print nothing; 192500 prints " 192 kbit/s" because of integer
    // division.
    return bitsPerSecond > 0 ? QStringLiteral(" %1 kbit/s").arg(bitsPerSecond / 1000) : QString();
}

QString sizeText(int width, int height)
{
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

// How a stream came to the output: copied, cut around the marks, or encoded and why.
QString routeText(StreamRoute route, const QString& why)
{
    switch (route) {
    case StreamRoute::Copied:
        return QStringLiteral(" copied");
    case StreamRoute::CutAroundMarks:
        return QStringLiteral(" copied between key frames, encoded at the marks");
    case StreamRoute::Encoded:
        break;
    }
    // An encoded stream with no reason adds nothing to the line.
    return why.isEmpty() ? QString() : QStringLiteral(" encoded (%1)").arg(why);
}

QString videoText(const PlanFacts& facts)
{
    if (facts.videoCodec.isEmpty())
        return QStringLiteral("no video");
    QString text = QStringLiteral("video ") + facts.videoCodec + bitRateText(facts.videoBitRate)
                 + routeText(facts.videoRoute, facts.videoWhy) + QStringLiteral(", ")
                 + sizeText(facts.width, facts.height);
    // The source size is shown only when it is known, that is, when its width is above zero.
    if (facts.sourceWidth > 0)
        text += QStringLiteral(" from ") + sizeText(facts.sourceWidth, facts.sourceHeight);
    return text
         + (facts.pictureFilters.isEmpty() ? QStringLiteral(", no filters")
                                           : QStringLiteral(", filters ") + facts.pictureFilters);
}

QString audioText(const PlanFacts& facts)
{
    if (facts.audioCodec.isEmpty())
        return QStringLiteral("no audio");
    // The first arg call fills %1 to %3 with the three strings at once; each later call fills the
    // lowest marker still remaining.
    return QStringLiteral("audio %1%2%3, %4 Hz, %5 ch, %6 track(s)")
        .arg(facts.audioCodec, bitRateText(facts.audioBitRate), routeText(facts.audioRoute, facts.audioWhy))
        .arg(facts.sampleRate)
        .arg(facts.channels)
        .arg(facts.audioTracks);
}

} // namespace

QString describePlan(const PlanFacts& facts)
{
    // With no container nothing was planned, and runJob skips logging the empty line.
    if (facts.container.isEmpty())
        return {};
    QString line = QStringLiteral("planned: container %1; %2; %3")
                       .arg(facts.container, videoText(facts), audioText(facts));
    if (facts.subtitleTracks > 0)
        line += QStringLiteral("; %1 subtitle track(s)").arg(facts.subtitleTracks);
    if (facts.chapters)
        line += QStringLiteral("; chapters");
    if (facts.coverArt)
        line += QStringLiteral("; cover picture");
    return line;
}

QStringList keptStreams(const PlanFacts& facts)
{
    QStringList kept;
    // A stream counts as kept when it is present and was either copied or cut around the marks,
    // not re-encoded.
    if (!facts.videoCodec.isEmpty() && facts.videoRoute != StreamRoute::Encoded)
        kept << QStringLiteral("video");
    if (!facts.audioCodec.isEmpty() && facts.audioRoute != StreamRoute::Encoded)
        kept << QStringLiteral("audio");
    return kept;
}

QString jobOutputExtension(int format)
{
    // File-server formats write MPEG-1 unless they are RealMedia, which matches the two outputs
    // the transcoder can open.
    if (roadOf(format) == JobRoad::FileServer)
        format = format == FormatRealMedia ? FormatRealMedia : FormatMpeg1;
    const OutputFormatInfo* info = outputFormatInfo(format);
    return info ? QString::fromLatin1(info->extension) : QString();
}

PlannedJob planJob(const JobInput& input, const std::function<bool(const QString& name)>& taken)
{
    PlannedJob planned;
    planned.source = input.source;
    planned.road = roadOf(input.format);
    planned.format = input.format;
    planned.marks = input.marks;
    planned.output = !input.output.isEmpty() ? input.output
                                             : freeOutputName(withSeparator(input.outputFolder), input.caption,
                                                              jobOutputExtension(input.format), taken);
    if (planned.road == JobRoad::FileServer)
        planned.temporaryAvi = input.temporaryAvi;
    const double begin = input.marks.begin.value_or(0.0);
    // On the file-server road the engine writes the temporary AVI of the first pass; otherwise it
    // writes the final output. Unset marks become 0 and kClipToSourceEnd.
    planned.engine = EngineJob{input.source, begin, input.marks.end.value_or(kClipToSourceEnd),
                               planned.road == JobRoad::FileServer ? planned.temporaryAvi : planned.output};
    // The span check takes precedence over the name check. With no begin mark, an end of 0 gives
    // EmptySpan, as does a begin of 5 with an end of 5.
    if (input.marks.end && *input.marks.end <= begin)
        planned.problem = FailureKind::EmptySpan;
    else if (planned.output.isEmpty())
        planned.problem = FailureKind::NoFreeName;
    return planned;
}

QString describeJob(const PlannedJob& planned)
{
    const OutputFormatInfo* info = outputFormatInfo(planned.format);
    return QStringLiteral("plan: %1 road, format %2, %3 -> %4, span %5..%6%7")
        .arg(planned.road == JobRoad::FileServer ? QStringLiteral("file-server") : QStringLiteral("engine"),
             info ? QString::fromLatin1(info->name) : QStringLiteral("none"), planned.source, planned.output,
             markText(planned.marks.begin, "start"), markText(planned.marks.end, "end"),
             planned.temporaryAvi.isEmpty() ? QString()
                                            : QStringLiteral(", two-pass fallback via ") + planned.temporaryAvi);
}

} // namespace kdo
