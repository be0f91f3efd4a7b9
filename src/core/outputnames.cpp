/*
 * Picks an output name by trying the plain name first, then the numbered ones in order, with the
 * disk check as the default test.
 */
#include "core/outputnames.h"

#include "platform/filenames.h"

namespace kdo {

QString freeOutputName(const QString& folder, const QString& caption, const QString& ext)
{
    return freeOutputName(folder, caption, ext, [](const QString& name) { return fileExists(name); });
}

QString freeOutputName(const QString& folder, const QString& caption, const QString& ext,
                       const std::function<bool(const QString& name)>& taken)
{
    const QString plain = folder + caption + ext;
    if (!taken(plain))
        return plain;
    for (int k = 1; k <= kOutputNameSuffixes; ++k) {
        const QString numbered = folder + caption + QLatin1Char('_') + QString::number(k) + ext;
        if (!taken(numbered))
            return numbered;
    }
    // Reached only when all 101 names are taken, for example clip.avi and clip_1.avi to
    // clip_100.avi.
    return {};
}

} // namespace kdo
