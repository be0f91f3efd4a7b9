// Stands in for a desktop's notification daemon that the session bus starts on demand: it takes
// the service's name, answers Notify, repeats each notification as a Received signal (which the
// tests listen for) and ends a moment later.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

namespace {

const QString kName = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// Long enough for the bus to deliver the signal; the service never outlives its test by much.
constexpr int kLingerMs = 1000;
constexpr int kLongestLifeMs = 30000;

class OnDemandService final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public slots:
    uint Notify(const QString& application, uint, const QString& icon, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap& hints, int)
    {
        QDBusMessage received = QDBusMessage::createSignal(kPath, kName, QStringLiteral("Received"));
        received << application << icon << summary << body << hints.value(QStringLiteral("desktop-entry")).toString();
        QDBusConnection::sessionBus().send(received);
        QTimer::singleShot(kLingerMs, qApp, &QCoreApplication::quit);
        return 1;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    OnDemandService service;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is there before the name, so the call the bus held for the name finds it.
    if (!bus.registerObject(kPath, &service, QDBusConnection::ExportAllSlots) || !bus.registerService(kName))
        return 1;
    QTimer::singleShot(kLongestLifeMs, &app, &QCoreApplication::quit);
    return app.exec();
}

#include "notificationservice.moc"
