#pragma once

#include "engine/skin.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

namespace kdo {

// What an element is: decorations (panel, label, icon) are painted but never named in mouse
// events; the others are hit-tested.
enum class SkinKind { Panel, Label, Icon, Text, Button, Slider, Progress };

// How an element looks in its normal, hover and pressed states. An invalid colour paints nothing.
struct SkinLook {
    QColor fill;
    QColor fill2; // lower end of a vertical gradient, when valid
    QColor border;
    QColor color; // text, icon, slider thumb and filled part
    QColor hoverFill;
    QColor hoverBorder;
    QColor hoverColor;
    QColor pressFill;
    QColor pressColor;
    int radius = 0;
    int fontSize = 11;
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QString icon;
    int iconSize = 0; // 0: fits the element
};

// How far each edge of an element follows the window when it is larger than its section: the share
// (0..1) of the extra width (left, right) or height (top, bottom) by which the edge moves right or
// down. All zero keeps the element where the file puts it; left 0 and right 1 stretches it with the
// window; left 1 and right 1 moves it with the window's right edge.
struct SkinAnchors {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(const SkinAnchors&) const = default;
    bool any() const { return *this != SkinAnchors{}; }
};

// `rect` of a section laid out in a window `growth` pixels wider and taller than the section.
// Any thread.
inline SkinRect anchoredRect(const SkinRect& rect, const SkinAnchors& anchors, int growWidth, int growHeight)
{
    const auto shift = [](double share, int growth) { return int(share * growth + 0.5); };
    return SkinRect{rect.left + shift(anchors.left, growWidth), rect.top + shift(anchors.top, growHeight),
                    rect.right + shift(anchors.right, growWidth), rect.bottom + shift(anchors.bottom, growHeight)};
}

// One element as the skin file describes it.
struct SkinElementSpec {
    QString name;
    SkinKind kind = SkinKind::Panel;
    SkinRect rect;
    QString text;
    QString tip;
    bool visible = true;
    SkinAnchors anchors;
    SkinLook look;
    int line = 0; // where the file defines it
};

// A section paints one window; later elements lie above earlier ones.
struct SkinSection {
    QString name;
    int width = 0;
    int height = 0;
    SkinLook look; // the window's background
    QList<SkinElementSpec> elements;
    int line = 0;

    // A section with anchored elements paints a window that may grow beyond its size; one without
    // paints a window of exactly its size. Any thread.
    bool resizable() const
    {
        for (const SkinElementSpec& e : elements)
            if (e.anchors.any())
                return true;
        return false;
    }
};

struct SkinDocument {
    QString path;
    QList<SkinSection> sections;
    QHash<QString, QColor> colors; // the file's named colours

    // The section of exactly that name (case-sensitive), or null. Any thread.
    const SkinSection* section(const QString& name) const
    {
        for (const SkinSection& s : sections)
            if (s.name == name)
                return &s;
        return nullptr;
    }
};

// Element kinds that mouse events name. Any thread.
inline bool isHitTestable(SkinKind kind)
{
    return kind != SkinKind::Panel && kind != SkinKind::Label && kind != SkinKind::Icon;
}

} // namespace kdo
