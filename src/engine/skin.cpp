#include "engine/skin.h"

namespace kdo {

Skin::~Skin() = default;

} // namespace kdo
