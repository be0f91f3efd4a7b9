#include "jobs/jobplan.h"

#include "engine/videoedit.h"
#include "main/outputnames.h"
#include "settings/outputformats.h"

#include <QDir>

namespace kdo {

namespace {

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator()) ? folder : folder + QLatin1Char('/');
}

JobRoad roadOf(int format)
{
    const OutputFormatInfo* info = outputFormatInfo(format);
    return info && info->road == FormatRoad::FileServer ? JobRoad::FileServer : JobRoad::Engine;
}

QString markText(const std::optional<double>& mark, const char* unset)
{
    return mark ? QString::number(*mark) + QLatin1Char('s') : QString::fromLatin1(unset);
}

} // namespace

QString jobOutputExtension(int format)
{
    if (roadOf(format) == JobRoad::FileServer)
        format = format == FormatRealMedia ? FormatRealMedia : FormatMpeg1;
    const OutputFormatInfo* info = outputFormatInfo(format);
    return info ? QString::fromLatin1(info->extension) : QString();
}

JobSpec planJob(const JobInput& input, const std::function<bool(const QString& name)>& taken)
{
    JobSpec spec;
    spec.source = input.source;
    spec.road = roadOf(input.format);
    spec.format = input.format;
    spec.marks = input.marks;
    spec.output = !input.output.isEmpty() ? input.output
                                          : freeOutputName(withSeparator(input.outputFolder), input.caption,
                                                           jobOutputExtension(input.format), taken);
    if (spec.road == JobRoad::FileServer)
        spec.temporaryAvi = input.temporaryAvi;
    const double begin = input.marks.begin.value_or(0.0);
    spec.engine = EngineJob{input.source, begin, input.marks.end.value_or(kClipToSourceEnd),
                            spec.road == JobRoad::FileServer ? spec.temporaryAvi : spec.output};
    if (input.marks.end && *input.marks.end <= begin)
        spec.problem = FailureKind::EmptySpan;
    else if (spec.output.isEmpty())
        spec.problem = FailureKind::NoFreeName;
    return spec;
}

QString describeJob(const JobSpec& spec)
{
    const OutputFormatInfo* info = outputFormatInfo(spec.format);
    return QStringLiteral("plan: %1 road, format %2, %3 -> %4, span %5..%6%7")
        .arg(spec.road == JobRoad::FileServer ? QStringLiteral("file-server") : QStringLiteral("engine"),
             info ? QString::fromLatin1(info->name) : QStringLiteral("none"), spec.source, spec.output,
             markText(spec.marks.begin, "start"), markText(spec.marks.end, "end"),
             spec.temporaryAvi.isEmpty() ? QString() : QStringLiteral(", two-pass fallback via ") + spec.temporaryAvi);
}

} // namespace kdo
