#pragma once

#include <QRadioButton>

namespace kdo {

// A radio button without a caption of its own (the skin paints it beside the button) that reacts to
// a click anywhere in its bounds, not only on the small indicator. GUI thread only.
class BoundsRadioButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace kdo
