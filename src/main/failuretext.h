#pragma once

#include <QString>

namespace kdo {

// Why a job failed, in words a user understands, from the engine's or the file server's error
// text; the technical text follows in brackets when it says more. Pure; any thread.
QString userFailureText(const QString& technical);

} // namespace kdo
