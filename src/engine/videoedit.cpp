#include "engine/videoedit.h"

namespace kdo {

DVideoEdit::~DVideoEdit() = default;

} // namespace kdo
