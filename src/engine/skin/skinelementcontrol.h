#pragma once

#include <QWidget>

namespace kdo {

class SkinSurface;
class SkinSurfaceElement;

// The keyboard and screen-reader side of one named element: a transparent child of the surface
// lying over the element. Buttons and sliders are Tab stops; Space and Enter click a button as the
// mouse does, the arrow, Page and Home/End keys move a slider. Mouse input passes through to the
// surface, and the surface paints the focus ring. Owned by its element. GUI thread only.
class SkinElementControl final : public QWidget {
    Q_OBJECT
public:
    // What one arrow key and one Page key move a slider by.
    static constexpr int kSliderStep = 100;
    static constexpr int kSliderPage = 1000;

    SkinElementControl(SkinSurface& surface, SkinSurfaceElement& element);

    SkinSurface& surface() const { return m_surface; }
    SkinSurfaceElement& element() const { return m_element; }
    // Whether the element takes the keyboard focus.
    bool takesFocus() const;
    // A greyed command is left out of the Tab chain; one greyed while it has the focus passes the
    // focus on.
    void followEnabled();
    // Takes the element's place and visibility again after either changed.
    void follow();
    // Clicks the element as Space does, from the event loop rather than inside the caller, so a
    // screen reader's press returns before the command runs. Dropped if the element goes first.
    void postPress();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool moveSliderByKey(int key);

    SkinSurface& m_surface;
    SkinSurfaceElement& m_element;
};

} // namespace kdo
