#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace kdo {

// The vector icons a skin file may name with icon=NAME. Drawn with painter paths on a 24-unit
// grid scaled to the box, so they stay sharp at every device pixel ratio.

// Whether `name` is one of the icons. Any thread.
bool isSkinIcon(const QString& name);
// Every icon name, for documentation and tests. Any thread.
QStringList skinIconNames();
// Paints icon `name` centred in `box`, as large as fits, in `color`. GUI thread (or any thread
// painting on a QImage).
void paintSkinIcon(QPainter& painter, const QString& name, const QRectF& box, const QColor& color);

} // namespace kdo
