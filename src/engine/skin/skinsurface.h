#pragma once

#include "engine/skin/skinmodel.h"
#include "engine/skin/skinsurfaceelement.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace kdo {

// The painted skin of one window: a child widget that fills the window's client area beneath the
// ordinary controls, paints the applied section and turns mouse actions into element names. A
// press on no named element reports the empty name. GUI thread only.
class SkinSurface final : public QWidget {
    Q_OBJECT
public:
    // Becomes a child of `window`, fills it and stays beneath its other children.
    explicit SkinSurface(QWidget* window);
    ~SkinSurface() override;

    // Replaces what the surface paints; every element of the previous section is destroyed.
    void applySection(const SkinSection& section);
    const QString& sectionName() const { return m_section.name; }
    const SkinSection& section() const { return m_section; }
    // The root of the applied section, null before one is applied.
    SkinSurfaceRoot* root() const { return m_root.get(); }
    // The element of exactly that name, or null.
    SkinSurfaceElement* element(const QString& name) const;
    // The topmost visible element under `point` that mouse events name, or null.
    SkinSurfaceElement* elementAt(QPoint point) const;

    // How much larger than the applied section the window is (never less than nothing).
    QSize growth() const;

    // Called by the elements when their look changed within `rect` (window pixels).
    void repaintArea(const SkinRect& rect);

    // A click from the keyboard or a screen reader: the press, the release and the click a left
    // mouse click in the element's middle makes.
    void pressElement(SkinSurfaceElement& element);
    // A slider moved from the keyboard or a screen reader: the press, the move to `position` and
    // the release a mouse drag makes.
    void moveSlider(SkinSurfaceElement& slider, int position);
    // Whether the element is held down by the mouse.
    bool isPressed(const SkinSurfaceElement& element) const { return m_pressed == &element; }

signals:
    void mouseDown(const QString& name, int button, int x, int y);
    void mouseUp(const QString& name, int button, int x, int y);
    void clicked(const QString& name);
    void scrollTrack(const QString& name, int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHover(SkinSurfaceElement* element);
    void trackSlider(SkinSurfaceElement* slider, int x);
    bool showToolTip(QPoint point, QPoint globalPoint);
    static QString nameOf(const SkinSurfaceElement* element);

    SkinSection m_section;
    std::vector<std::unique_ptr<SkinSurfaceElement>> m_elements;
    std::unique_ptr<SkinSurfaceRoot> m_root;
    // Raised by applySection, so a handler that re-applies the section mid-event is noticed.
    unsigned m_generation = 0;
    SkinSurfaceElement* m_hover = nullptr;
    SkinSurfaceElement* m_pressed = nullptr;
    bool m_dragging = false;
};

} // namespace kdo
