#include "batch/outputreservation.h"

#include "main/outputnames.h"
#include "platform/filenames.h"

namespace kdo {

QString OutputReservation::reserve(const QString& folder, const QString& caption, const QString& ext)
{
    const QString name = freeOutputName(folder, caption, ext, [this](const QString& candidate) {
        return m_reserved.contains(candidate) || fileExists(candidate);
    });
    if (!name.isEmpty())
        m_reserved.insert(name);
    return name;
}

void OutputReservation::release(const QString& name)
{
    m_reserved.remove(name);
}

} // namespace kdo
