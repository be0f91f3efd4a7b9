/*
 * Turns an engine's reported position into the share of its pass done.
 */
#include "core/progressscale.h"

#include "settings/outputformats.h"

#include <algorithm>
#include <cmath>

namespace kdo {

bool reportsOnFifthScale(int format)
{
    const OutputFormatInfo* info = outputFormatInfo(format);
    return info && info->audioOnly && format != FormatM4a;
}

double enginePassFraction(int format, double position, double duration)
{
    if (!(duration > 0) || !std::isfinite(position) || !std::isfinite(duration))
        return 0;
    const int speedUp = reportsOnFifthScale(format) ? kFifthScaleSpeedUp : 1;
    // An MP3 job at 20 s of 100 gives 0.2 × 5 = 1.0, and the clamp holds any later position at 1.
    return std::clamp(position / duration * speedUp, 0.0, 1.0);
}

} // namespace kdo
