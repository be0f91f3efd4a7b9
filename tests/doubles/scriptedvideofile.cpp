/*
 * Scripted reader and writer for the engine tests. Each call is logged, positions advance by fixed
 * steps, and the script's switches raise EngineError at the chosen moment. OpenFile and OpenOutput
 * both reset the frame and audio positions, so one object can serve as either a reader or a
 * writer. OpenOutput records the output name, which CloseFile and the disk-full failure use to
 * remove a file that was left empty or broken.
 */
#include "doubles/scriptedvideofile.h"

#include <QFile>
#include <QFileInfo>

namespace kdo::test {

int ScriptedVideoFile::OpenFile(const QString& fileName)
{
    // Logged before any check, so refused and failing opens still appear in the call log.
    add("OpenFile(" + fileName + ")");
    if (onOpen)
        onOpen(fileName);
    // Forgets any output left open, so a later CloseFile treats the object as a reader and returns
    // without checks.
    m_output.clear();
    if (failOpenFile || refusedFiles.contains(fileName))
        throw EngineError("cannot open " + fileName.toStdString(), FailureKind::SourceUnreadable);
    m_framePosition = 0;
    m_audioPosition = 0;
    return 0;
}

QByteArray ScriptedVideoFile::ReadVideoFrame()
{
    // Checked before the end test, so a failReadAtFrame equal to frameCount still raises once
    // every frame has been read.
    if (m_framePosition == failReadAtFrame)
        throw EngineError("cannot decode frame " + std::to_string(m_framePosition), FailureKind::SourceDamaged);
    if (m_framePosition >= frameCount)
        return {};
    ++m_framePosition;
    return QByteArray(1, 'v');
}

QByteArray ScriptedVideoFile::ReadAudio(int)
{
    if (m_audioPosition >= audioLength)
        return {};
    m_audioPosition += audioPerChunk;
    return QByteArray(1, 'a');
}

void ScriptedVideoFile::SeekVideoFrame(int frame)
{
    add(QStringLiteral("SeekVideoFrame(%1)").arg(frame));
    m_framePosition = frame;
    // Audio follows the frame in proportion: frame 50 of 100 with audioLength 100 gives 50. The
    // qint64 product keeps frame * audioLength from overflowing int, and a zero frameCount gives 0
    // instead of a division by zero.
    m_audioPosition = frameCount > 0 ? int(qint64(frame) * audioLength / frameCount) : 0;
}

void ScriptedVideoFile::OpenOutput(const QString& fileName, int fileType)
{
    add(QStringLiteral("OpenOutput(%1,%2)").arg(fileName).arg(fileType));
    if (failOpenOutput)
        throw EngineError("cannot create " + fileName.toStdString(), FailureKind::OutputNotWritable);
    const QFileInfo existing(fileName);
    // isSymLink also catches a dangling link, which exists() reports as absent.
    if (existing.exists() || existing.isSymLink())
        throw EngineError("the output file already exists", FailureKind::NameTaken);
    if (createsOutput) {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly))
            throw EngineError("cannot create " + fileName.toStdString(), FailureKind::OutputNotWritable);
        file.write("scripted header");
    }
    m_framePosition = 0;
    m_audioPosition = 0;
    m_output = fileName;
}

void ScriptedVideoFile::WriteVideoFrame(const QByteArray&)
{
    // Removes the partial output before throwing, so the failed write leaves no file behind.
    if (m_framePosition == failWriteAtFrame) {
        dropOutput();
        throw EngineError("no space left on the device", FailureKind::DiskFull);
    }
    ++m_framePosition;
    if (onWrite)
        onWrite(m_framePosition);
}

void ScriptedVideoFile::CloseFile()
{
    add("CloseFile");
    if (m_output.isEmpty())
        return;
    // Both positions still at zero means that neither a frame nor audio was written since
    // OpenOutput reset them.
    if (m_framePosition == 0 && m_audioPosition == 0) {
        dropOutput();
        throw EngineError("nothing was written to the output", FailureKind::EmptySpan);
    }
    m_output.clear();
}

void ScriptedVideoFile::dropOutput()
{
    if (createsOutput)
        QFile::remove(m_output);
    m_output.clear();
}

} // namespace kdo::test
