/*
 * Records in each codec context's opaque which thread opened it, and recovers that record from a
 * libav logging context.
 */
#include "engine/av/codecowner.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QThread>

namespace kdo::av {

void setCodecOwner(AVCodecContext* context, void* bufferSource)
{
    // A second call replaces the earlier owner instead of leaking it.
    delete static_cast<CodecOwner*>(context->opaque);
    context->opaque = new CodecOwner{QThread::currentThreadId(), bufferSource};
}

// Every libav logging object begins with its class.
const CodecOwner* codecOwner(const void* loggingContext)
{
    if (!loggingContext || *static_cast<const AVClass* const*>(loggingContext) != avcodec_get_class())
        return nullptr;
    return static_cast<const CodecOwner*>(static_cast<const AVCodecContext*>(loggingContext)->opaque);
}

} // namespace kdo::av
