#pragma once

#include <QIcon>
#include <QPixmap>

namespace kdo {

// The program's icon, a film frame with a play mark, painted as vector paths at `size` logical
// pixels for the device pixel ratio `ratio`. GUI thread only.
QPixmap paintAppIcon(int size, qreal ratio);

// The program's installed icon in every size found under iconThemeFolder(); the theme's icon of
// the application id when none is there. GUI thread only.
QIcon applicationIcon();

} // namespace kdo
