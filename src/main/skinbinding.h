#pragma once

#include "engine/skin.h"

#include <QObject>
#include <QString>

#include <array>

class QWidget;

namespace kdo {

class ProgressDisplay;
struct MainState;

// The skin elements of the main window that the program writes to, bound once at start-up.
// An element the skin lacks is stood in for by an inert one, so the operations that write to it
// do nothing instead of failing. GUI thread only.
class BoundSkinElements {
public:
    static constexpr std::array<const char*, 7> kNames = {"time",  "begintime", "endtime",  "bar",
                                                          "pbpos", "pb",        "batchinfo"};

    // Looks each name up in the window's applied section, asking for the root anew for each.
    void bind(Skin& skin, QWidget* window);
    // Whether the skin had the element (its name from kNames).
    bool isBound(const QString& name) const;

    SkinElement& time() const { return element(0); }
    SkinElement& begintime() const { return element(1); }
    SkinElement& endtime() const { return element(2); }
    SkinElement& bar() const { return element(3); }
    SkinElement& pbpos() const { return element(4); }
    SkinElement& pb() const { return element(5); }
    // The batch's place, time left and outcome beside the progress bar.
    SkinElement& batchinfo() const { return element(6); }

private:
    class InertElement final : public SkinElement {
    public:
        QString elementName() const override { return {}; }
        SkinElement* findElement(const QString&) override { return nullptr; }
        void setText(const QString&) override {}
        QString text() const override { return {}; }
        SkinRect getRect() const override { return {}; }
        void setRect(const SkinRect&) override {}
        void setVisible(bool) override {}
        bool isVisible() const override { return false; }
        void redraw() override {}
        int getPosition() const override { return 0; }
        void setPosition(int) override {}
    };

    SkinElement& element(std::size_t index) const;

    std::array<SkinElement*, kNames.size()> m_elements{};
    mutable InertElement m_inert;
};

// A caption the skin paints beside an ordinary control (the frame-size radios' "Original" and
// "Custom") greys and comes back with the control. Owned by the control; the element must outlive
// it. GUI thread only.
class SkinCaptionLink final : public QObject {
public:
    SkinCaptionLink(QWidget* control, SkinElement& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QWidget* m_control;
    SkinElement& m_caption;
};

// The skin file beside the program.
QString skinFilePath();

// Loads the skin file, paints `window` with its section "ipod", binds the elements, reads the
// progress bar's rectangle and shows an empty progress. Raises EngineError when the skin cannot be
// loaded or lacks the section. GUI thread only.
void bindSkinElements(Skin& skin, QWidget* window, BoundSkinElements& elements, MainState& state,
                      ProgressDisplay& progress);

} // namespace kdo
