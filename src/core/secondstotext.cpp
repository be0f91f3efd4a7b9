/*
 * Formats seconds as zero-padded hh:mm:ss with hours unbounded.
 */
#include "core/secondstotext.h"

namespace kdo {

QString secondsToText(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = (seconds - 3600 * hours) / 60;
    const int rest = seconds % 60;
    // For example, 3725 s gives "01:02:05".
    return QString::asprintf("%.2d:%.2d:%.2d", hours, minutes, rest);
}

} // namespace kdo
