// The end-of-batch notice through the freedesktop notification service, on the private session bus
// that dbus-run-session gives this executable, with a small listener standing in for the desktop's
// notification daemon.
#include "widgets/scriptedservices.h"
#include "main/joblist.h"
#include "main/tfm_main.h"
#include "platform/desktopnotifier.h"
#include "settings/inifile.h"
#include "widgets/batchwait.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>

namespace kdo {

// Owns the notification service's name on a connection of its own, so the program's calls travel
// through the bus daemon as they would to a desktop's daemon.
class NotificationListener final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList received; // "application|summary|body"

    bool start()
    {
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("listener")));
        return m_bus->isConnected()
            && m_bus->registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                     QDBusConnection::ExportAllSlots)
            && m_bus->registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    ~NotificationListener() override
    {
        if (m_bus) {
            m_bus->unregisterService(QStringLiteral("org.freedesktop.Notifications"));
            QDBusConnection::disconnectFromBus(QStringLiteral("listener"));
        }
    }

public slots:
    uint Notify(const QString& application, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int)
    {
        received << application + "|" + summary + "|" + body;
        return uint(received.size());
    }

private:
    std::unique_ptr<QDBusConnection> m_bus;
};

namespace {

// Hears the Received signal of the service the bus starts on demand.
class OnDemandWitness final : public QObject {
    Q_OBJECT
public:
    QStringList received; // "application|icon|summary|body|desktop entry"

    bool listen()
    {
        return QDBusConnection::sessionBus().connect(QString(), QStringLiteral("/org/freedesktop/Notifications"),
                                                     QStringLiteral("org.freedesktop.Notifications"),
                                                     QStringLiteral("Received"), this,
                                                     SLOT(onReceived(QString, QString, QString, QString, QString)));
    }

public slots:
    void onReceived(const QString& application, const QString& icon, const QString& summary, const QString& body,
                    const QString& entry)
    {
        received << QStringList{application, icon, summary, body, entry}.join('|');
    }
};

// Desktops start their notification daemon when the first notice is sent: the notice must go to
// the bus even though no one owns the service's name yet.
TEST(DesktopNotifier, ReachesAServiceTheBusStartsOnDemandWithTheInstalledIconsName)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) << "run inside dbus-run-session";
    QDBusConnectionInterface* daemon = QDBusConnection::sessionBus().interface();
    ASSERT_TRUE(daemon);
    ASSERT_FALSE(daemon->isServiceRegistered("org.freedesktop.Notifications").value()) << "none runs yet";
    OnDemandWitness witness;
    ASSERT_TRUE(witness.listen());

    EXPECT_TRUE(DesktopNotifier::notify("Conversion finished", "Done: 5 files converted"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !witness.received.isEmpty(); }, 10000));
    EXPECT_EQ(witness.received, QStringList{"Kiv Dezud Oriduzaze|org.example.kivdezud|Conversion finished|"
                                            "Done: 5 files converted|org.example.kivdezud"});
}

TEST(DesktopNotifier, SendsNothingWithoutAnAnnouncedBus)
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", "/nonexistent");
    EXPECT_FALSE(DesktopNotifier::notify("nobody", "listens"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    qputenv("XDG_RUNTIME_DIR", runtime);
}

// The real main window, conversion driver included, over scripted engine, dialogs and skin.
class BatchEnd : public ::testing::Test, protected test::ScriptedServices {
protected:
    QTemporaryDir out;
    std::unique_ptr<Tfm_main> window;
    NotificationListener listener;

    void SetUp() override
    {
        addBoundSkinElements();
        ASSERT_TRUE(listener.start());
        window = std::make_unique<Tfm_main>(services());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->state().settings.outputFolder = out.path();
        for (const QString path : {"/src/a.avi", "/src/b.avi"})
            videoEdit.durations[path] = 10;
        dialogs.fileSelections << QStringList{"/src/a.avi", "/src/b.avi"};
        window->jobList().addFiles();
        window->state().settings.settingsIni->writeBool("Video", "Open", false);
    }
    // Converts both rows, the second failing, with `whileConverting` run during the first job.
    void convert(std::function<void()> whileConverting)
    {
        int job = 0;
        videoEdit.onConvert = [this, &job, whileConverting] {
            videoEdit.jobSucceeds = job++ == 0;
            videoEdit.jobError = "write the output: No space left on device";
            QTimer::singleShot(0, &videoEdit, [this, whileConverting, first = job == 1] {
                if (first && whileConverting)
                    whileConverting();
                emit videoEdit.OnComplete();
            });
        };
        ASSERT_TRUE(test::runBatchToEnd(window->conversionDriver(), [this] { window->convertWithEngine(); }));
    }
};

TEST_F(BatchEnd, AWindowThatIsNotActiveGetsOneNoticeWithTheCounts)
{
    QWidget other;
    convert([&] {
        other.show();
        QApplication::setActiveWindow(&other);
    });
    ASSERT_FALSE(window->isActiveWindow());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listener.received.isEmpty(); }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(listener.received,
              QStringList{"Kiv Dezud Oriduzaze|Conversion finished|Done: 1 file converted, 1 failed"});
}

TEST_F(BatchEnd, TheActiveWindowGetsNoNotice)
{
    convert([&] { QApplication::setActiveWindow(window.get()); });
    ASSERT_TRUE(window->isActiveWindow());
    QTest::qWait(300);
    EXPECT_TRUE(listener.received.isEmpty());
}

} // namespace
} // namespace kdo

#include "notification_test.moc"
