#pragma once

#include "engine/skin.h"

#include <QColor>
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

// One element as the skin file describes it.
struct SkinElementSpec {
    QString name;
    SkinKind kind = SkinKind::Panel;
    SkinRect rect;
    QString text;
    QString tip;
    bool visible = true;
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
};

struct SkinDocument {
    QString path;
    QList<SkinSection> sections;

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
