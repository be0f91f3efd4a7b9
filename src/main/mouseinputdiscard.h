#pragma once

#include <QObject>

namespace kdo {

// Drops the mouse input still waiting in the queue (moves, presses, releases, double-clicks,
// wheel turns), so that clicks made while the user interface was busy do not act afterwards.
// Other queued events are delivered as usual. GUI thread only.
void discardQueuedMouseInput();

// The application-wide filter that discardQueuedMouseInput() installs for one pass.
class MouseInputDiscard final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kdo
