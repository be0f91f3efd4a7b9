/*
 * Fails every conversion request with a message saying conversion is unavailable.
 */
#include "engine/ffmpeg/conversionjob.h"

namespace kdo {

JobResult runConversion(const JobRequest&, const JobControl&)
{
    return {false, QStringLiteral("Conversion is not available in this build yet.")};
}

} // namespace kdo
