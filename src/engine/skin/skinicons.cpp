/*
 * Draws a fixed set of named line-art icons with Qt painter paths on a 24 by 24 unit grid.
 * paintSkinIcon looks the name up in a static table of name-to-function entries. It maps the grid
 * onto the largest centred square in the box, sets a round-capped pen and a solid brush in the
 * requested colour, and calls that icon's function. Each icon builds its paths from small shared
 * helpers and draws them with strokePath (outline only) or fillPath (interior only), so one icon
 * can mix both. isSkinIcon and skinIconNames read the same table, so a table entry is all a new
 * icon needs to be found and listed.
 */
#include "engine/skin/skinicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>
#include <map>

namespace kdo {

namespace {

// Pen width in grid units, scaled with the icon: in a 48-pixel box it draws about 3.6 pixels wide.
constexpr qreal kStroke = 1.8;

// Each icon paints itself on the 24 x 24 grid with a pen and brush already set to its colour.
using IconPainter = std::function<void(QPainter&)>;

// Clears the brush only for this call and restores it afterwards, so a later fillPath in the same
// icon still has the caller's brush.
void strokePath(QPainter& p, const QPainterPath& path)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// Removes the pen so a filled shape is not enlarged by half the stroke width; the pen comes back
// on restore.
void fillPath(QPainter& p, const QPainterPath& path)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

// Joins the points in order with straight lines, and `closed` adds the segment back to the first
// point. The first point is dereferenced without a check, so the list must hold at least one
// point.
QPainterPath polygonPath(std::initializer_list<QPointF> points, bool closed)
{
    QPainterPath path;
    auto it = points.begin();
    path.moveTo(*it);
    for (++it; it != points.end(); ++it)
        path.lineTo(*it);
    if (closed)
        path.closeSubpath();
    return path;
}

// Two separate subpaths crossing at `centre`, each 2 * half long: for {12, 14.5} with half 3.5,
// the bars span x 8.5..15.5 and y 11..18.
QPainterPath plusPath(QPointF centre, qreal half)
{
    QPainterPath path;
    path.moveTo(centre.x() - half, centre.y());
    path.lineTo(centre.x() + half, centre.y());
    path.moveTo(centre.x(), centre.y() - half);
    path.lineTo(centre.x(), centre.y() + half);
    return path;
}

// A page whose top-right corner is cut from (14,3) to (19,8), plus the open fold line marking that
// corner; the file, add-file and remove icons all start from it.
QPainterPath documentPath()
{
    QPainterPath path = polygonPath({{5, 3}, {14, 3}, {19, 8}, {19, 21}, {5, 21}}, true);
    path.addPath(polygonPath({{14, 3}, {14, 8}, {19, 8}}, false));
    return path;
}

QPainterPath folderPath()
{
    return polygonPath({{3, 5.5}, {9.5, 5.5}, {11.5, 8}, {21, 8}, {21, 19.5}, {3, 19.5}}, true);
}

// A horizontal shaft from fromX to toX at height y, with an open head whose two barbs reach 4
// units back and 4 units up and down from the tip at toX.
QPainterPath rightArrowPath(qreal fromX, qreal toX, qreal y)
{
    QPainterPath path;
    path.moveTo(fromX, y);
    path.lineTo(toX, y);
    path.addPath(polygonPath({{toX - 4, y - 4}, {toX, y}, {toX - 4, y + 4}}, false));
    return path;
}

void paintPlay(QPainter& p)
{
    fillPath(p, polygonPath({{7.5, 4.5}, {19.5, 12}, {7.5, 19.5}}, true));
}

void paintPause(QPainter& p)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(6, 5, 4.2, 14), 1, 1);
    path.addRoundedRect(QRectF(13.8, 5, 4.2, 14), 1, 1);
    fillPath(p, path);
}

void paintStop(QPainter& p)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(6, 6, 12, 12), 2, 2);
    fillPath(p, path);
}

void paintStepBack(QPainter& p)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(5, 6, 2.6, 12), 0.8, 0.8);
    path.addPath(polygonPath({{19, 6}, {9.5, 12}, {19, 18}}, true));
    fillPath(p, path);
}

void paintStepForward(QPainter& p)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(16.4, 6, 2.6, 12), 0.8, 0.8);
    path.addPath(polygonPath({{5, 6}, {14.5, 12}, {5, 18}}, true));
    fillPath(p, path);
}

void paintAddFile(QPainter& p)
{
    strokePath(p, documentPath());
    strokePath(p, plusPath({12, 14.5}, 3.5));
}

void paintAddFolder(QPainter& p)
{
    strokePath(p, folderPath());
    strokePath(p, plusPath({12, 13.8}, 3.3));
}

void paintFolder(QPainter& p)
{
    strokePath(p, folderPath());
}

void paintRemove(QPainter& p)
{
    strokePath(p, documentPath());
    QPainterPath minus;
    minus.moveTo(8.5, 14.5);
    minus.lineTo(15.5, 14.5);
    strokePath(p, minus);
}

// An open bin body, a lid line across y 7, a handle above the lid and two slots inside, all
// stroked as one path.
void paintClear(QPainter& p)
{
    QPainterPath path = polygonPath({{6, 7}, {7.2, 20.5}, {16.8, 20.5}, {18, 7}}, false);
    path.moveTo(3.5, 7);
    path.lineTo(20.5, 7);
    path.addPath(polygonPath({{9.5, 7}, {9.5, 3.8}, {14.5, 3.8}, {14.5, 7}}, false));
    path.moveTo(10, 10.5);
    path.lineTo(10, 17);
    path.moveTo(14, 10.5);
    path.lineTo(14, 17);
    strokePath(p, path);
}

void paintBegin(QPainter& p)
{
    QPainterPath path = polygonPath({{8.5, 4}, {4.5, 4}, {4.5, 20}, {8.5, 20}}, false);
    path.addPath(rightArrowPath(9.5, 19.5, 12));
    strokePath(p, path);
}

// Mirrors paintBegin: the bracket sits on the right, and the arrow tip at x 14.5 stops one unit
// short of the bracket at 15.5.
void paintEnd(QPainter& p)
{
    QPainterPath path = polygonPath({{15.5, 4}, {19.5, 4}, {19.5, 20}, {15.5, 20}}, false);
    path.addPath(rightArrowPath(4.5, 14.5, 12));
    strokePath(p, path);
}

// A right-pointing arrow at y 8 above a left-pointing one at y 16; the lower head is built by hand
// as a mirror of rightArrowPath's head.
void paintConvert(QPainter& p)
{
    QPainterPath path = rightArrowPath(4, 20, 8);
    path.moveTo(20, 16);
    path.lineTo(4, 16);
    path.addPath(polygonPath({{8, 12}, {4, 16}, {8, 20}}, false));
    strokePath(p, path);
}

void paintSettings(QPainter& p)
{
    constexpr int kTeeth = 8;
    QPainterPath gear;
    for (int i = 0; i < kTeeth * 4; ++i) {
        // Each tooth: two points on the outer radius, then two on the inner one.
        const qreal angle = (i - 0.5) * M_PI * 2 / (kTeeth * 4);
        const qreal radius = (i % 4 < 2) ? 10.0 : 7.6;
        const QPointF point(12 + radius * qCos(angle), 12 + radius * qSin(angle));
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(12, 12), 3.2, 3.2);
    // The odd-even rule turns the inner circle into a hole, because it lies wholly inside the gear
    // outline.
    gear.setFillRule(Qt::OddEvenFill);
    fillPath(p, gear);
}

void paintHelp(QPainter& p)
{
    QPainterPath circle;
    circle.addEllipse(QPointF(12, 12), 9.2, 9.2);
    strokePath(p, circle);
    QPainterPath hook;
    // Starting at 160 degrees (upper left) on a circle centred at (12, 9.2) and sweeping 250
    // degrees clockwise ends at 270 degrees, the bottom point (12, 12.2), from which the stem
    // drops to 14.2.
    hook.arcMoveTo(QRectF(9, 6.2, 6, 6), 160);
    hook.arcTo(QRectF(9, 6.2, 6, 6), 160, -250);
    hook.lineTo(12, 14.2);
    strokePath(p, hook);
    QPainterPath dot;
    dot.addEllipse(QPointF(12, 17.4), 1.25, 1.25);
    fillPath(p, dot);
}

void paintFile(QPainter& p)
{
    QPainterPath path = documentPath();
    for (qreal y : {12.0, 15.0, 18.0}) {
        path.moveTo(8.5, y);
        path.lineTo(15.5, y);
    }
    strokePath(p, path);
}

void paintWeb(QPainter& p)
{
    QPainterPath path;
    path.addEllipse(QPointF(12, 12), 9.2, 9.2);
    path.addEllipse(QPointF(12, 12), 4, 9.2);
    path.moveTo(2.8, 12);
    path.lineTo(21.2, 12);
    path.moveTo(4.4, 7.2);
    path.lineTo(19.6, 7.2);
    path.moveTo(4.4, 16.8);
    path.lineTo(19.6, 16.8);
    strokePath(p, path);
}

void paintDropdown(QPainter& p)
{
    // The wider pen is never restored here; it stays set until paintSkinIcon's painter.restore().
    QPen pen = p.pen();
    pen.setWidthF(2.4);
    p.setPen(pen);
    strokePath(p, polygonPath({{6.5, 9.5}, {12, 15}, {17.5, 9.5}}, false));
}

void paintFilm(QPainter& p)
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2.5, 4.5, 19, 15), 2, 2);
    strokePath(p, frame);
    QPainterPath holes;
    for (qreal x : {5.0, 9.5, 14.0, 18.5}) {
        holes.addRect(QRectF(x - 0.9, 6.2, 1.8, 1.6));
        holes.addRect(QRectF(x - 0.9, 16.2, 1.8, 1.6));
    }
    holes.addPath(polygonPath({{10, 9.5}, {15, 12}, {10, 14.5}}, true));
    fillPath(p, holes);
}

void paintHourglass(QPainter& p)
{
    QPainterPath path = polygonPath(
        {{6, 3.5}, {18, 3.5}, {18, 6}, {13.2, 12}, {18, 18}, {18, 20.5}, {6, 20.5}, {6, 18}, {10.8, 12}, {6, 6}}, true);
    strokePath(p, path);
    fillPath(p, polygonPath({{8.5, 18.8}, {15.5, 18.8}, {12, 15}}, true));
}

void paintLogo(QPainter& p)
{
    // A film frame with a play mark and a turning arrow, cut out of a rounded square.
    QPainterPath body;
    body.addRoundedRect(QRectF(1.5, 1.5, 21, 21), 5.5, 5.5);
    for (qreal x : {6.0, 10.0, 14.0, 18.0}) {
        body.addRoundedRect(QRectF(x - 1, 3.8, 2, 2), 0.5, 0.5);
        body.addRoundedRect(QRectF(x - 1, 18.2, 2, 2), 0.5, 0.5);
    }
    body.addPath(polygonPath({{9, 8}, {16.5, 12}, {9, 16}}, true));
    // Odd-even filling cuts the sprocket holes and the play triangle out of the square, because
    // each lies inside it, so the background shows through them.
    body.setFillRule(Qt::OddEvenFill);
    fillPath(p, body);
}

const std::map<QString, IconPainter>& iconTable()
{
    // Built on the first call; function-local static initialisation is thread-safe in C++, which
    // the header's "any thread" relies on. std::map keeps its keys sorted, so skinIconNames lists
    // them in QString order.
    static const std::map<QString, IconPainter> table = {
        {QStringLiteral("play"), paintPlay},
        {QStringLiteral("pause"), paintPause},
        {QStringLiteral("stop"), paintStop},
        {QStringLiteral("stepback"), paintStepBack},
        {QStringLiteral("stepforward"), paintStepForward},
        {QStringLiteral("addfile"), paintAddFile},
        {QStringLiteral("addfolder"), paintAddFolder},
        {QStringLiteral("folder"), paintFolder},
        {QStringLiteral("remove"), paintRemove},
        {QStringLiteral("clear"), paintClear},
        {QStringLiteral("begin"), paintBegin},
        {QStringLiteral("end"), paintEnd},
        {QStringLiteral("convert"), paintConvert},
        {QStringLiteral("settings"), paintSettings},
        {QStringLiteral("help"), paintHelp},
        {QStringLiteral("file"), paintFile},
        {QStringLiteral("web"), paintWeb},
        {QStringLiteral("dropdown"), paintDropdown},
        {QStringLiteral("film"), paintFilm},
        {QStringLiteral("hourglass"), paintHourglass},
        {QStringLiteral("logo"), paintLogo},
    };
    return table;
}

} // namespace

bool isSkinIcon(const QString& name)
{
    return iconTable().count(name) != 0;
}

QStringList skinIconNames()
{
    QStringList names;
    for (const auto& entry : iconTable())
        names.append(entry.first);
    return names;
}

void paintSkinIcon(QPainter& painter, const QString& name, const QRectF& box, const QColor& color)
{
    const auto icon = iconTable().find(name);
    // An unknown name or an empty box draws nothing; the empty-box check also keeps the scale from
    // reaching zero.
    if (icon == iconTable().end() || box.isEmpty())
        return;
    // Uniform scale from the shorter side: a 48 x 32 box gives 32 / 24 ≈ 1.33, and the icon
    // becomes 32 units square, centred horizontally in the box.
    const qreal scale = qMin(box.width(), box.height()) / 24.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The order matters: move the origin to the box centre, then scale, then shift by half the
    // grid, so grid point (12, 12) lands exactly on the centre.
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-12, -12);
    QPen pen(color, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(color);
    // The restore that follows undoes the transform, pen, brush and render hint, including any
    // change the icon itself made to them.
    icon->second(painter);
    painter.restore();
}

} // namespace kdo
