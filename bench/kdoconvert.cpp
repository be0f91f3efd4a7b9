// Converts one file through the FFmpeg engine, for benchmarks and tests (not for users):
//   kdoconvert <method> <input> <output> [Property=value ...] [begin=s] [end=s]
// <method> is File, MP3, WMA or WAV; the properties are the engine's (OutputType, VideoCompressor,
// iPodProfile, ...; VideoCodec, Crf, VideoBitrate, Speed, AudioCodec, AudioBitrate, FlacLevel, Keep of
// the encoding settings); MP3 takes rate= and kbps=, WAV channels=, rate= and bytes=. Prints progress
// and the outcome, with how the picture and the sound were made; exits 0 when the file was made.
#include "engine/editor/ffmpegvideoedit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

#include <functional>

namespace {

using Setter = std::function<void(kdo::FfmpegVideoEdit&, const QString&)>;

// The encoding settings are one engine property; each of their fields is set on its own here.
Setter encodingField(kdo::EncodingSettings& encoding, std::function<void(kdo::EncodingSettings&, int)> set)
{
    // The setter captures `encoding` by reference, so every field setter shares the one
    // EncodingSettings owned by main, which must outlive it. After each field change the whole
    // struct goes to the engine again: Crf=23 followed by Speed=2 leaves the engine with both
    // values, not just the last.
    return [&encoding, set](kdo::FfmpegVideoEdit& e, const QString& v) {
        set(encoding, v.toInt());
        e.setEncodingSettings(encoding);
    };
}

// Maps each property name accepted on the command line to its setter; names not in this map are
// not engine properties and end up in `extra` in main.
QHash<QString, Setter> propertySetters(kdo::EncodingSettings& encoding)
{
    using E = kdo::FfmpegVideoEdit;
    using S = kdo::EncodingSettings;
    const auto field = [&encoding](std::function<void(S&, int)> set) { return encodingField(encoding, set); };
    // Both wrap a member-function pointer and parse with toInt; flag treats any nonzero number as
    // true, so "Keep=2" is true and "abc" (toInt gives 0) is false.
    auto integer = [](void (E::*set)(int)) { return Setter([set](E& e, const QString& v) { (e.*set)(v.toInt()); }); };
    auto flag = [](void (E::*set)(bool)) {
        return Setter([set](E& e, const QString& v) { (e.*set)(v.toInt() != 0); });
    };
    return {
        {"OutputType", integer(&E::setOutputType)},
        {"UseVideoCompressor", flag(&E::setUseVideoCompressor)},
        {"VideoCompressor", integer(&E::setVideoCompressor)},
        {"UseAudioCompressor", flag(&E::setUseAudioCompressor)},
        {"AudioCompressor", integer(&E::setAudioCompressor)},
        {"OutputFileWidth", integer(&E::setOutputFileWidth)},
        {"OutputFileHeight", integer(&E::setOutputFileHeight)},
        {"AudioChannels", integer(&E::setAudioChannels)},
        {"iPodProfile", integer(&E::setiPodProfile)},
        {"WMVProfile", integer(&E::setWMVProfile)},
        {"WMVCustomFileName", [](E& e, const QString& v) { e.setWMVCustomFileName(v); }},
        {"Video3GPVideoCodec", integer(&E::setVideo3GPVideoCodec)},
        {"Video3GPAudioCodec", integer(&E::setVideo3GPAudioCodec)},
        {"Video3GPVideoBitrate", integer(&E::setVideo3GPVideoBitrate)},
        {"Video3GPAudioSampleRate", integer(&E::setVideo3GPAudioSampleRate)},
        {"FLVVideoBitrate", integer(&E::setFLVVideoBitrate)},
        {"FLVAudioBitrate", integer(&E::setFLVAudioBitrate)},
        {"FLVAudioSampleRate", integer(&E::setFLVAudioSampleRate)},
        {"FLVAudioChannels", integer(&E::setFLVAudioChannels)},
        {"VideoCodec", field([](S& s, int v) { s.videoCodec = kdo::VideoCodec(v); })},
        {"AudioCodec", field([](S& s, int v) { s.audioCodec = kdo::AudioCodec(v); })},
        {"Crf", field([](S& s, int v) {
             // Crf and VideoBitrate each flip constantQuality, so whichever comes later on the
             // command line picks the rate control; the other's number stays in the struct unused.
             s.constantQuality = true;
             s.crf = v;
         })},
        {"VideoBitrate", field([](S& s, int v) {
             s.constantQuality = false;
             s.videoBitrate = v;
         })},
        {"Speed", field([](S& s, int v) { s.speed = kdo::EncoderSpeed(v); })},
        {"AudioBitrate", field([](S& s, int v) { s.audioBitrate = v; })},
        {"FlacLevel", field([](S& s, int v) { s.flacLevel = v; })},
        {"Keep", field([](S& s, int v) { s.keepFitting = v != 0; })},
    };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // mid(1) drops the program name, so args[0] is the method, args[1] the input and args[2] the
    // output.
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        out << "usage: kdoconvert File|MP3|WMA|WAV <input> <output> [Property=value ...] [begin=s] [end=s]\n";
        return 2;
    }
    const QString method = args[0];
    const QString input = args[1];
    const QString output = args[2];

    kdo::FfmpegVideoEdit edit;
    kdo::EncodingSettings encoding;
    const auto setters = propertySetters(encoding);
    QHash<QString, QString> extra;
    for (const QString& a : args.mid(3)) {
        // section splits at the first '=' only: "WMVCustomFileName=a=b" gives the value "a=b", and
        // an argument without '=' becomes a key with an empty value.
        const QString key = a.section(QLatin1Char('='), 0, 0);
        const QString value = a.section(QLatin1Char('='), 1);
        // Setters run in argument order, so a repeated property keeps its last value; begin, end,
        // rate, kbps, channels and bytes fall through to `extra`.
        if (setters.contains(key))
            setters[key](edit, value);
        else
            extra.insert(key, value);
    }
    // A duration of zero or less is taken to mean the input could not be opened as media, and
    // nothing is converted.
    const double duration = edit.GetFileDuration(input);
    if (duration <= 0) {
        out << "failed: " << input << " is not readable media\n";
        return 1;
    }
    const double begin = extra.value("begin", "0").toDouble();
    // Without begin= and end= the clip spans the whole file, from 0 to the probed duration.
    const double end = extra.value("end", QString::number(duration)).toDouble();
    edit.ClearClips();
    // FLAC and Opus files take the audio clip only, as the program gives them.
    const QString typeArgument = args.filter(QRegularExpression(QStringLiteral("^OutputType="))).value(0);
    // OutputType is read again from the raw arguments (the first match), not from the engine; when
    // it is absent, value(0) is empty and toInt gives 0.
    const int outputType = typeArgument.section(QLatin1Char('='), 1).toInt();
    if (method == QLatin1String("File") && !kdo::isAudioOnlyOutputType(outputType))
        edit.AddVideoClip(input, begin, end, 0);
    edit.AddAudioClip(input, begin, end);

    int lastPercent = -1;
    QObject::connect(&edit, &kdo::DVideoEdit::OnProcessing, [&](double pos, double span) {
        // Progress for audio-only work is multiplied by 5: pos 2 of span 20 prints 50%, against
        // 10% for a video conversion.
        const double scale = method == QLatin1String("File") && !kdo::isAudioOnlyOutputType(outputType) ? 1.0 : 5.0;
        const int percent = span > 0 ? int(100 * pos * scale / span) : 0;
        // A line is printed only when the tens digit changes. Since -1/10 truncates to 0, a first
        // callback at 0–9% prints nothing; the first line comes at 10% or above, for example
        // "progress 12%".
        if (percent / 10 != lastPercent / 10)
            out << "progress " << percent << "%\n" << Qt::flush;
        lastPercent = percent;
    });
    // OnComplete ends app.exec below; if the conversion never starts, the event loop is not
    // entered at all.
    QObject::connect(&edit, &kdo::DVideoEdit::OnComplete, &app, &QCoreApplication::quit);

    QElapsedTimer timer;
    timer.start();
    // An unknown method leaves started false, so the run ends with whatever lastJobError reports.
    bool started = false;
    if (method == QLatin1String("File"))
        started = edit.ConvertToFile(output);
    else if (method == QLatin1String("MP3"))
        started = edit.ConvertToMP3(output, extra.value("rate", "44100").toInt(), extra.value("kbps", "128").toInt());
    else if (method == QLatin1String("WMA"))
        started = edit.ConvertToWMA(output);
    else if (method == QLatin1String("WAV"))
        started = edit.ConvertToWAV(output, extra.value("channels", "2").toInt(), extra.value("rate", "44100").toInt(),
                                    extra.value("bytes", "2").toInt());
    if (!started) {
        out << "failed: " << edit.lastJobError() << "\n";
        return 1;
    }
    // Blocks here until the engine signals OnComplete; success or failure is checked only
    // afterwards.
    app.exec();
    if (!edit.lastJobSucceeded()) {
        out << "failed: " << edit.lastJobError() << "\n";
        return 1;
    }
    const kdo::PlanFacts plan = edit.lastJobPlan();
    // Encoded streams print "encoded" with the engine's reason, Copied prints "copied", and any
    // other route prints "cut around the marks".
    const auto route = [](kdo::StreamRoute r, const QString& why) {
        return r == kdo::StreamRoute::Encoded
                 ? QStringLiteral("encoded ") + why
                 : QString(r == kdo::StreamRoute::Copied ? "copied" : "cut around the marks");
    };
    out << "video: " << route(plan.videoRoute, plan.videoWhy) << "; audio: " << route(plan.audioRoute, plan.audioWhy)
        << "\n";
    out << "done in " << timer.elapsed() << " ms: " << output << "\n";
    // Zero is returned only when the job both started and reported success.
    return 0;
}
