/*
 * Returns the first path that does not exist: caption plus ext, then caption_1 plus ext and so on
 * up to kOutputNameSuffixes, else an empty string.
 */
#include "main/outputnames.h"

#include <QFileInfo>

namespace kdo {

QString freeOutputName(const QString& folder, const QString& caption, const QString& ext)
{
    // The parts are joined as given, so `folder` must end with its own separator.
    const QString plain = folder + caption + ext;
    if (!QFileInfo::exists(plain))
        return plain;
    for (int k = 1; k <= kOutputNameSuffixes; ++k) {
        const QString numbered = folder + caption + QLatin1Char('_') + QString::number(k) + ext;
        if (!QFileInfo::exists(numbered))
            return numbered;
    }
    return {};
}

} // namespace kdo
