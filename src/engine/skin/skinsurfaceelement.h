#pragma once

#include "engine/skin.h"
#include "engine/skin/skinmodel.h"

#include <memory>

namespace kdo {

class SkinElementControl;
class SkinSurface;

// An element of the section applied to a SkinSurface: its facets change what the surface paints
// and schedule the repaint of the area they touch. Owned by the surface. GUI thread only.
class SkinSurfaceElement final : public SkinElement {
public:
    // Elements that mouse events name get a control for the keyboard and screen readers.
    SkinSurfaceElement(SkinSurface& surface, const SkinElementSpec& def);
    ~SkinSurfaceElement() override;

    QString elementName() const override;
    // Elements have no children; only the root finds elements.
    SkinElement* findElement(const QString& name) override;
    void setText(const QString& text) override;
    QString text() const override;
    SkinRect getRect() const override;
    void setRect(const SkinRect& rect) override;
    SkinRect layoutRect() const override;
    void setVisible(bool visible) override;
    bool isVisible() const override;
    void redraw() override;
    int getPosition() const override;
    // Clamped to 0..10000.
    void setPosition(int position) override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override;
    QWidget* keyboardWidget() const override;

    const SkinElementSpec& def() const { return m_spec; }
    // The element's control, null for decorations.
    SkinElementControl* control() const { return m_control.get(); }

private:
    SkinSurface& m_surface;
    std::unique_ptr<SkinElementControl> m_control;
    SkinElementSpec m_spec;
    SkinRect m_rect; // where the element lies in a window of the section's size
    QString m_text;
    bool m_visible;
    int m_position = 0;
    bool m_enabled = true;
};

// The root of an applied section: named after the section, it finds the section's elements by
// exact name. Its own facets stand for the whole window. Owned by the surface. GUI thread only.
class SkinSurfaceRoot final : public SkinElement {
public:
    SkinSurfaceRoot(SkinSurface& surface, const QString& sectionName);

    QString elementName() const override;
    SkinElement* findElement(const QString& name) override;
    void setText(const QString&) override {}
    QString text() const override { return {}; }
    SkinRect getRect() const override;
    void setRect(const SkinRect&) override {}
    void setVisible(bool) override {}
    bool isVisible() const override { return true; }
    void redraw() override;
    int getPosition() const override { return 0; }
    void setPosition(int) override {}

private:
    SkinSurface& m_surface;
    QString m_sectionName;
};

} // namespace kdo
