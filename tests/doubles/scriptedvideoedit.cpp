/*
 * Gives the engine double its recorded behaviour. Probes log the call and answer from the script
 * tables. Accepted clips are counted, and each Convert* call logs itself through started(), which
 * begins a run only when conversionsStart is set and at least one clip was accepted. started()
 * then keeps the output path and runs onConvert. The run ends when OnComplete is emitted, either
 * by the test or queued by StopConvert. ended() then leaves a small file at the output path if the
 * job is scripted to succeed and write.
 */
#include "doubles/scriptedvideoedit.h"

#include <QFile>

namespace kdo::test {

ScriptedVideoEdit::ScriptedVideoEdit(CallLog& log, QObject* parent)
    : DVideoEdit(parent)
    , m_log(log)
    , m_video(videoCompressorNames, log)
    , m_audio(audioCompressorNames, log)
    , m_wmv(wmvProfiles)
{
    // Every completion passes through ended(), which ignores it when nothing is running, so a
    // second OnComplete does nothing.
    connect(this, &DVideoEdit::OnComplete, this, [this] { ended(); });
}

double ScriptedVideoEdit::GetFileDuration(const QString& fileName)
{
    m_log.add("GetFileDuration(" + fileName + ")");
    if (onProbe)
        onProbe();
    // A file with no scripted error gives an empty QString, so an earlier probe's error does not
    // linger.
    m_lastProbeError = probeErrors.value(fileName);
    return durations.value(fileName, 0.0);
}

int ScriptedVideoEdit::GetVideoWidth(const QString& fileName)
{
    m_log.add("GetVideoWidth(" + fileName + ")");
    return sizes.value(fileName).width();
}

int ScriptedVideoEdit::GetVideoHeight(const QString& fileName)
{
    m_log.add("GetVideoHeight(" + fileName + ")");
    return sizes.value(fileName).height();
}

double ScriptedVideoEdit::GetFrameRate(const QString& fileName)
{
    m_log.add("GetFrameRate(" + fileName + ")");
    return frameRates.value(fileName, 25.0);
}

// The real engine refuses a clip without a file or a positive span.
bool ScriptedVideoEdit::acceptsClip(const QString& fileName, double begin, double end)
{
    // For example, begin 1.0 and end 2.5 is accepted, while begin 2.5 and end 2.5, or begin -1, is
    // refused.
    return !fileName.isEmpty() && end > begin && begin >= 0;
}

bool ScriptedVideoEdit::AddVideoClip(const QString& fileName, double begin, double end, int option)
{
    m_log.add(QStringLiteral("AddVideoClip(%1,%2,%3,%4)").arg(fileName).arg(begin).arg(end).arg(option));
    if (!acceptsClip(fileName, begin, end))
        return false;
    ++m_clips;
    return true;
}

bool ScriptedVideoEdit::AddAudioClip(const QString& fileName, double begin, double end)
{
    m_log.add(QStringLiteral("AddAudioClip(%1,%2,%3)").arg(fileName).arg(begin).arg(end));
    if (!acceptsClip(fileName, begin, end))
        return false;
    ++m_clips;
    return true;
}

// Like the real engine, an empty clip list starts nothing.
bool ScriptedVideoEdit::started(const QString& call, const QString& out)
{
    m_log.add(call);
    // The call was logged above, so a refused start still shows in the log.
    const bool starts = conversionsStart && m_clips > 0;
    if (!starts)
        return false;
    m_running = true;
    m_output = out;
    // This runs synchronously with m_running already set, so any signal it emits directly arrives
    // before the Convert* call returns.
    if (onConvert)
        onConvert();
    return true;
}

void ScriptedVideoEdit::ended()
{
    if (!m_running)
        return;
    m_running = false;
    if (!writesOutput || !jobSucceeds)
        return;
    QFile file(m_output);
    // NewOnly fails the open if a file already exists, so an existing file is left untouched.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        file.write("scripted output");
}

void ScriptedVideoEdit::StopConvert()
{
    m_log.add("StopConvert");
    // Only a running conversion is completed. The completion is queued, so it arrives after
    // StopConvert returns.
    if (m_running && completesOnStop)
        QMetaObject::invokeMethod(
            this, [this] { emit OnComplete(); }, Qt::QueuedConnection);
}

bool ScriptedVideoEdit::ConvertToFile(const QString& out)
{
    return started("ConvertToFile(" + out + ")", out);
}

bool ScriptedVideoEdit::ConvertToMP3(const QString& out, int sampleRate, int kbit)
{
    return started(QStringLiteral("ConvertToMP3(%1,%2,%3)").arg(out).arg(sampleRate).arg(kbit), out);
}

bool ScriptedVideoEdit::ConvertToWMA(const QString& out)
{
    return started("ConvertToWMA(" + out + ")", out);
}

bool ScriptedVideoEdit::ConvertToWAV(const QString& out, int channels, int sampleRate, int bytesPerSample)
{
    return started(
        QStringLiteral("ConvertToWAV(%1,%2,%3,%4)").arg(out).arg(channels).arg(sampleRate).arg(bytesPerSample), out);
}

} // namespace kdo::test
