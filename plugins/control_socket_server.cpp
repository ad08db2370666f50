// The external-control socket's server side; see control_socket_server.h.
#include "plugins/control_socket_server.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvex {

namespace {

// Answers a client has not read yet; past this it is not reading them and is dropped.
constexpr qint64 UnreadAnswersLimit = 64 * 1024;
// Bytes of requests taken from the socket at a time; a client sending faster waits.
constexpr qint64 ReadBufferLimit = 64 * ControlSocketServer::RequestSize;
// How often a request held back by a modal dialog's event loop is looked at again.
constexpr int RetryIntervalMs = 50;

} // namespace

bool PeerIsCurrentUser(int SocketDescriptor)
{
    struct ucred peer {};
    socklen_t size = sizeof peer;
    if (::getsockopt(SocketDescriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer)
        return false;
    return peer.uid == ::geteuid();
}

// One client: its socket and the timer that ends half a request.
class ControlSocketServer::Connection : public QObject {
public:
    Connection(QLocalSocket* socket, QObject* parent) : QObject(parent), socket(socket)
    {
        socket->setParent(this);
        socket->setReadBufferSize(ReadBufferLimit);
        halfRequest.setSingleShot(true);
        halfRequest.setInterval(HalfRequestTimeoutMs);
    }

    // The timer runs while the bytes waiting end in part of a request.
    void WatchHalfRequest()
    {
        if (socket->bytesAvailable() % RequestSize == 0)
            halfRequest.stop();
        else if (!halfRequest.isActive())
            halfRequest.start();
    }

    QLocalSocket* socket;
    QTimer halfRequest;
    bool queued = false;
    bool dropped = false;
    bool ended = false; // the client closed its end; what it sent whole is still answered
};

ControlSocketServer::ControlSocketServer(Handler handler)
    : m_handler(std::move(handler)), m_retry(std::make_unique<QTimer>()), m_alive(std::make_shared<bool>(true))
{
    m_retry->setSingleShot(true);
    m_retry->setInterval(RetryIntervalMs);
    QObject::connect(m_retry.get(), &QTimer::timeout, [this] { Drain(); });
}

ControlSocketServer::~ControlSocketServer()
{
    *m_alive = false;
    if (m_server)
        m_server->close(); // removes the socket file
}

bool ControlSocketServer::Listen(const QString& SocketPath)
{
    if (QFile::exists(SocketPath)) {
        QLocalSocket probe;
        probe.connectToServer(SocketPath);
        if (probe.waitForConnected(500)) {
            probe.abort();
            return false; // another player serves here
        }
        QLocalServer::removeServer(SocketPath);
    }
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(SocketPath))
        return false;
    // The toolkit leaves the socket 0700; read and write for the user is all a socket needs.
    ::chmod(QFile::encodeName(SocketPath).constData(), 0600);
    QObject::connect(server.get(), &QLocalServer::newConnection, [this] { Accept(); });
    m_server = std::move(server);
    return true;
}

bool ControlSocketServer::IsListening() const { return m_server && m_server->isListening(); }

void ControlSocketServer::Accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!PeerIsCurrentUser(int(socket->socketDescriptor()))) {
            ++m_refused;
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* connection = new Connection(socket, m_server.get()); // owned by the server
        ++m_connections;
        QObject::connect(socket, &QLocalSocket::readyRead, connection, [this, connection] {
            connection->WatchHalfRequest();
            Schedule(connection);
        });
        QObject::connect(socket, &QLocalSocket::disconnected, connection, [this, connection] {
            connection->ended = true;
            Schedule(connection);
        });
        QObject::connect(&connection->halfRequest, &QTimer::timeout, connection, [this, connection] {
            Drop(connection);
        });
        // Bytes that came with the connection.
        if (socket->bytesAvailable() > 0)
            Schedule(connection);
    }
}

void ControlSocketServer::Schedule(Connection* connection)
{
    if (connection->dropped)
        return;
    if (!connection->queued) {
        connection->queued = true;
        m_queue.emplace_back(connection);
    }
    Drain();
}

void ControlSocketServer::Drain()
{
    if (m_busy)
        return; // the request being handled comes first; the loop below takes this one after it
    if (QThread::currentThread()->loopLevel() > 1) {
        m_retry->start(); // a modal dialog or menu runs its own loop: not inside it
        return;
    }
    m_busy = true;
    const std::shared_ptr<bool> alive = m_alive;
    while (!m_queue.empty()) {
        const QPointer<Connection> connection = m_queue.front();
        m_queue.pop_front();
        if (!connection || connection->dropped)
            continue;
        connection->queued = false;
        HandleOne(connection);
        if (!*alive)
            return; // the handler ended the server
    }
    m_busy = false;
}

// Answers the first whole request of the connection and queues it again when another waits,
// so clients take turns.
void ControlSocketServer::HandleOne(Connection* connection)
{
    const QPointer<Connection> guard(connection);
    QLocalSocket* socket = connection->socket;
    if (socket->bytesAvailable() < RequestSize) {
        if (connection->ended || socket->state() != QLocalSocket::ConnectedState) {
            Drop(connection); // ended in the middle of a request, or with nothing left
        } else {
            connection->WatchHalfRequest();
        }
        return;
    }
    uchar request[RequestSize];
    if (socket->read(reinterpret_cast<char*>(request), RequestSize) != RequestSize) {
        Drop(connection);
        return;
    }
    connection->WatchHalfRequest();
    const std::shared_ptr<bool> alive = m_alive;
    const Handler handler = m_handler; // the handler may end the server, and with it m_handler
    int32_t result = 0;
    try {
        result = handler(qFromLittleEndian<int32_t>(request), qFromLittleEndian<int32_t>(request + 4),
                           qFromLittleEndian<int32_t>(request + 8));
    } catch (...) {
        // The handler reports its own faults; one that still escapes must not stop the serving.
    }
    if (!*alive || !guard)
        return; // the handler ended the server, or the connection went meanwhile
    if (socket->state() == QLocalSocket::ConnectedState) {
        uchar answer[AnswerSize];
        qToLittleEndian<int32_t>(result, answer);
        socket->write(reinterpret_cast<const char*>(answer), AnswerSize);
        socket->flush();
        if (socket->bytesToWrite() > UnreadAnswersLimit) {
            Drop(connection);
            return;
        }
    }
    if (!connection->queued && (socket->bytesAvailable() >= RequestSize || connection->ended)) {
        connection->queued = true;
        m_queue.emplace_back(connection);
    }
}

void ControlSocketServer::Drop(Connection* connection)
{
    if (connection->dropped)
        return;
    connection->dropped = true; // a queued turn of it is skipped
    --m_connections;
    connection->halfRequest.stop();
    QObject::disconnect(connection->socket, nullptr, connection, nullptr);
    connection->socket->abort();
    connection->deleteLater();
}

} // namespace morvex
