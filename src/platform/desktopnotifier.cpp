#include "platform/desktopnotifier.h"

#include "platform/paths.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QVariantMap>

namespace kdo {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// The service chooses how long the notification stays.
constexpr int kServiceDefaultTimeout = -1;

// A session bus is only looked for where one was announced, so that no bus daemon is ever started
// on the program's behalf (libdbus would try an X11 autolaunch otherwise).
bool sessionBusAnnounced()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

// The bus starts the service when no one owns its name yet; asking whether one runs first would
// lose the notification on desktops whose daemon starts on demand.
bool DesktopNotifier::notify(const QString& summary, const QString& body)
{
    if (!sessionBusAnnounced())
        return false;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    call.setAutoStartService(true);
    const QString appId = QString::fromLatin1(kApplicationId);
    // The desktop entry lets the desktop group the notice with the program and apply its settings.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), appId}};
    call << QStringLiteral("Kiv Dezud Oriduzaze") << 0u << appId << summary << body << QStringList() << hints
         << kServiceDefaultTimeout;
    return bus.send(call);
}

} // namespace kdo
