/*
 * Reserves a temporary path beside the final name and moves it into place on commit, or removes it
 * if never committed.
 */
#include "engine/fileserver/videofiletarget.h"

#include "engine/engineerror.h"
#include "engine/av/avtempfile.h"

#include <QFile>
#include <QFileInfo>

namespace kdo {

VideoFileTarget::VideoFileTarget(const QString& finalName)
    : m_finalName(finalName)
{
    const QFileInfo info(finalName);
    if (finalName.isEmpty() || info.exists() || info.isSymLink())
        throw EngineError("Output file " + finalName.toStdString() + " already exists or has no name");
    m_tempName = av::createTemporaryBeside(finalName);
}

VideoFileTarget::~VideoFileTarget()
{
    if (!m_committed)
        QFile::remove(m_tempName);
}

void VideoFileTarget::commit()
{
    // Set before renaming so the destructor leaves the path alone either way: after a rename the
    // temporary has moved, and after a failure the handler below has removed it.
    m_committed = true;
    try {
        av::renameWithoutReplacing(m_tempName, m_finalName);
    } catch (...) {
        QFile::remove(m_tempName);
        throw;
    }
}

} // namespace kdo
