/*
 * Paints the program's icon as vector paths into a pixmap sized for a device pixel ratio, and
 * gathers the installed icon files into one QIcon. The theme's icon for the application id is the
 * fallback when no file is found.
 */
#include "dialogs/appicon.h"

#include "platform/paths.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace kdo {

QPixmap paintAppIcon(int size, qreal ratio)
{
    // The backing store is sized in device pixels, rounded up: size 36 at ratio 1.5 gives 54 x 54,
    // which the ratio set next presents as 36 logical pixels.
    QPixmap pixmap(qCeil(size * ratio), qCeil(size * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);

    // Drawn on a 24-unit grid: a rounded square with film holes and a play mark cut out.
    QPainterPath body;
    body.addRoundedRect(QRectF(1.5, 1.5, 21, 21), 5.5, 5.5);
    // Four holes along the top edge and four along the bottom, each a 2-unit square centred on its
    // x.
    for (qreal x : {6.0, 10.0, 14.0, 18.0}) {
        body.addRoundedRect(QRectF(x - 1, 3.8, 2, 2), 0.5, 0.5);
        body.addRoundedRect(QRectF(x - 1, 18.2, 2, 2), 0.5, 0.5);
    }
    QPainterPath play;
    play.moveTo(9, 8);
    play.lineTo(16.5, 12);
    play.lineTo(9, 16);
    play.closeSubpath();
    body.addPath(play);
    // With odd-even filling, each hole and the triangle lie inside the square and inside one shape
    // of their own, so they stay unpainted.
    body.setFillRule(Qt::OddEvenFill);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 24-unit grid onto `size` logical pixels; size 36 gives 1.5 pixels per unit.
    painter.scale(size / 24.0, size / 24.0);
    QLinearGradient gradient(0, 1.5, 0, 22.5);
    gradient.setColorAt(0, QColor(0x4d, 0x9c, 0xff));
    gradient.setColorAt(1, QColor(0x25, 0x63, 0xc4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(body);
    return pixmap;
}

QIcon applicationIcon()
{
    const QString fileName = QString::fromLatin1(kApplicationId) + QLatin1String(".png");
    QIcon icon;
    QDirIterator sizes(iconThemeFolder(), QDir::Dirs | QDir::NoDotAndDotDot);
    while (sizes.hasNext()) {
        // Each subfolder of the theme folder is tried as one size, with the file under its apps
        // folder.
        const QString file = sizes.next() + QLatin1String("/apps/") + fileName;
        if (QFileInfo::exists(file))
            icon.addFile(file);
    }
    return icon.isNull() ? QIcon::fromTheme(QString::fromLatin1(kApplicationId)) : icon;
}

} // namespace kdo
