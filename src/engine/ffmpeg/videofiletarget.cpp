/*
 * Reserves a hidden temporary file beside the final name, renames it to that name on commit, and
 * removes it if it is never committed.
 */
#include "engine/ffmpeg/videofiletarget.h"

#include "engine/engineerror.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace kdo {

VideoFileTarget::VideoFileTarget(const QString& finalName)
    : m_finalName(finalName)
{
    const QFileInfo info(finalName);
    // isSymLink also catches a dangling link, for which exists is false.
    if (finalName.isEmpty() || info.exists() || info.isSymLink())
        throw EngineError("Output file " + finalName.toStdString() + " already exists or has no name");
    // QTemporaryFile creates the name exclusively, so two writers never share a temporary file.
    QTemporaryFile reserve(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX.part"));
    // The reserved file must outlive this QTemporaryFile; the destructor of this class removes it
    // instead.
    reserve.setAutoRemove(false);
    if (!reserve.open())
        throw EngineError("Cannot create a file in " + info.absolutePath().toStdString() + ": "
                          + reserve.errorString().toStdString());
    m_tempName = reserve.fileName();
}

VideoFileTarget::~VideoFileTarget()
{
    if (!m_committed)
        QFile::remove(m_tempName);
}

void VideoFileTarget::commit()
{
    // QFile::rename refuses to replace an existing file.
    if (!QFile::rename(m_tempName, m_finalName)) {
        // A failed rename removes the temporary file here and marks it committed, so the
        // destructor does not try to remove it again.
        QFile::remove(m_tempName);
        m_committed = true;
        throw EngineError("Cannot name the output " + m_finalName.toStdString());
    }
    m_committed = true;
}

} // namespace kdo
