#include "platform/instancechannel.h"

#include "platform/paths.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace kdo {

namespace {

constexpr int kTimeoutMs = 3000;
// Caps what a peer may send, so a stray client cannot make the program buffer without end.
constexpr qint64 kMessageLimit = 4 * 1024 * 1024;

} // namespace

InstanceChannel::InstanceChannel(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::acceptConnection);
}

InstanceChannel::~InstanceChannel() = default;

QString InstanceChannel::socketPath()
{
    // The runtime folder belongs to the user alone; Qt falls back to a private folder in /tmp
    // named after the user when XDG_RUNTIME_DIR is not set.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QLatin1Char('/')
         + QLatin1String(kApplicationId) + QLatin1String(".socket");
}

bool InstanceChannel::handOver(const QStringList& paths)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << paths;
    socket.write(message);
    if (!socket.waitForBytesWritten(kTimeoutMs))
        return false;
    socket.disconnectFromServer();
    return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(kTimeoutMs);
}

bool InstanceChannel::listen()
{
    const QString path = socketPath();
    if (m_server->listen(path))
        return true;
    // Nobody answered on it (handOver failed before this), so the file is a leftover.
    QLocalServer::removeServer(path);
    return m_server->listen(path);
}

void InstanceChannel::stopListening()
{
    m_server->close();
}

// The peer writes one list and disconnects; the list is read once the connection has ended.
void InstanceChannel::acceptConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            if (socket->bytesAvailable() > kMessageLimit)
                socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            QDataStream stream(socket->readAll());
            QStringList paths;
            stream >> paths;
            socket->deleteLater();
            if (stream.status() == QDataStream::Ok)
                emit pathsReceived(paths);
        });
    }
}

} // namespace kdo
