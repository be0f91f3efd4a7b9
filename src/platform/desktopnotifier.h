#pragma once

#include <QString>

namespace kdo {

// Desktop notifications through the freedesktop notification service on the session bus
// (org.freedesktop.Notifications), with the program's installed icon. The call goes to the bus,
// which starts the service when none runs yet (as desktops start their notification daemon on
// demand); it is sent without waiting for the service's answer. Where no session bus was
// announced, nothing is sent. GUI thread only.
class DesktopNotifier {
public:
    // Shows a notification with that summary line and body; false when no bus took it.
    static bool notify(const QString& summary, const QString& body);
};

} // namespace kdo
