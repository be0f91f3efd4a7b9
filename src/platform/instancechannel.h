#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

namespace kdo {

// One running program per user: the first start listens on a local socket in the user's runtime
// folder; a later start hands its paths over that socket and ends. GUI thread only.
class InstanceChannel final : public QObject {
    Q_OBJECT
public:
    explicit InstanceChannel(QObject* parent = nullptr);
    ~InstanceChannel() override;

    // The socket's path: keyed by the application id in the user's runtime folder.
    static QString socketPath();

    // Sends `paths` to a program already listening; false when none answers in time.
    static bool handOver(const QStringList& paths);
    // Starts listening, replacing a socket file left by a program that ended without removing it.
    // False when the socket cannot be made (the program then runs alone, unreachable).
    bool listen();
    // Stops listening and removes the socket, so a later start runs on its own.
    void stopListening();

signals:
    // Paths a later start handed over, in the order it was given them; empty when it had none.
    void pathsReceived(const QStringList& paths);

private:
    void acceptConnection();

    QLocalServer* m_server;
};

} // namespace kdo
