#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace kdo {

// Sliders run from 0 to this position.
inline constexpr int kSkinSliderMaximum = 10000;

// Window pixels, right and bottom exclusive as the skin file gives them.
struct SkinRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const SkinRect&) const = default;
};

// A named element of an applied skin section with its text, placement and slider facets. It stays
// valid until its window's section is applied again. GUI thread only; results are not checked by
// the callers, so a facet an element lacks does nothing.
class SkinElement {
public:
    virtual ~SkinElement() = default;

    virtual QString elementName() const = 0;
    // The child of this element with exactly that name (case-sensitive), or null.
    virtual SkinElement* findElement(const QString& name) = 0;

    // Text facet.
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
    // Placement facet.
    virtual SkinRect getRect() const = 0;
    virtual void setRect(const SkinRect& rect) = 0;
    // The rectangle the skin file gives the element, laid out for the window's present size (what
    // getRect gives until the program moves the element).
    virtual SkinRect layoutRect() const { return getRect(); }
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    virtual void redraw() = 0;
    // Slider facet, 0..kSkinSliderMaximum.
    virtual int getPosition() const = 0;
    virtual void setPosition(int position) = 0;
    // Keyboard facet: the widget that takes the focus for this element (a Tab stop acting on Space
    // and Enter as a click does), or null when the element takes none.
    virtual QWidget* keyboardWidget() const { return nullptr; }
    // Availability facet: a disabled element is drawn greyed and without hover, to show that its
    // command cannot act now; its mouse events are still reported. Elements start enabled.
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const;
};

// How a skin section sizes its window: a fixed section is its window's exact client size; a
// resizable one is its smallest, and its anchored elements follow the window as it grows.
struct SkinSizing {
    int width = 0; // 0: no section applied
    int height = 0;
    bool resizable = false;
};

// The skin component: paints windows from a skin file, beneath their ordinary controls, and
// reports mouse actions by element name. GUI thread only. The operations raise EngineError on
// failure (a missing or malformed file, an unknown section), naming the file and the line.
class Skin : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Skin() override;

    virtual void loadSkinFile(const QString& path) = 0;
    virtual void attachWindow(QWidget* window) = 0;
    // Paints `window` with the named section (attaching it first when needed).
    virtual void applySection(QWidget* window, const QString& section) = 0;
    // The root of the section applied to `window`; null before a section is applied.
    virtual SkinElement* windowRoot(QWidget* window) = 0;
    // How the section applied to `window` sizes it; a component without anchors sizes nothing.
    virtual SkinSizing sizing(QWidget* window);
    // The loaded file's colour of that name ("window", "text", "accent") as "#aarrggbb", for the
    // ordinary windows to take the skin's look; empty when the file names none.
    virtual QString namedColor(const QString& name) const;

signals:
    // A press and a release with the left button on the same element.
    void OnClick(const QString& source);
    void OnMouseDown(const QString& source, int button, int x, int y);
    void OnMouseUp(const QString& source, int button, int x, int y);
    // A slider element dragged with the left button; newPos on 0..10000.
    void OnScrollTrack(const QString& source, int newPos);
};

} // namespace kdo
