#include "platform/desktopnotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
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

bool DesktopNotifier::serviceRunning()
{
    if (!sessionBusAnnounced())
        return false;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    return daemon && daemon->isServiceRegistered(kService).value();
}

bool DesktopNotifier::notify(const QString& summary, const QString& body)
{
    if (!serviceRunning())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    call << QStringLiteral("Kiv Dezud Oriduzaze") << 0u << QStringLiteral("kivdezud") << summary << body
         << QStringList() << QVariantMap() << kServiceDefaultTimeout;
    return QDBusConnection::sessionBus().send(call);
}

} // namespace kdo
