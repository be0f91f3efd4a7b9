#pragma once

#include "engine/engineerror.h"

#include <QString>

namespace kdo {

// Why a job failed, in words a user understands, chosen by the failure's kind alone; the engine's
// technical text follows in brackets when there is one. Pure; any thread.
QString userFailureText(FailureKind kind, const QString& technical);

// The kind's name as the log and the batch command's JSON write it ("source damaged"); never
// translated. Any thread.
QString failureKindName(FailureKind kind);

} // namespace kdo
