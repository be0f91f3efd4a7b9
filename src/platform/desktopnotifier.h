#pragma once

#include <QString>

namespace kdo {

// Desktop notifications through the freedesktop notification service on the session bus
// (org.freedesktop.Notifications). Where no session bus or no such service runs, nothing is sent.
// The notification is sent without waiting for the service's answer. GUI thread only.
class DesktopNotifier {
public:
    // Whether a notification service runs on the session bus now.
    static bool serviceRunning();
    // Shows a notification with that summary line and body; false when none could be sent.
    static bool notify(const QString& summary, const QString& body);
};

} // namespace kdo
