#pragma once

#include <QPixmap>

namespace kdo {

// The program's icon, a film frame with a play mark, painted as vector paths at `size` logical
// pixels for the device pixel ratio `ratio`. GUI thread only.
QPixmap paintAppIcon(int size, qreal ratio);

} // namespace kdo
