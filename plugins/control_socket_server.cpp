// The external-control socket's server side; see control_socket_server.h.
#include "plugins/control_socket_server.h"

#include "plugins/control_protocol.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <optional>
#include <string_view>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvex {

namespace {

// Answers a client has not read yet; past this it is not reading them and is dropped.
constexpr qint64 UnreadAnswersLimit = 64 * 1024;
// Bytes of requests taken from the socket at a time; a client sending faster waits.
constexpr qint64 ReadBufferLimit = 64 * ControlRequestSize;
// How often a request held back by a modal dialog's event loop is looked at again.
constexpr int RetryIntervalMs = 50;

struct Header {
    int32_t message, wParam, lParam;
};

// The next request's 12 bytes, left in the socket; nothing while they have not all come.
std::optional<Header> PeekHeader(QLocalSocket& socket)
{
    unsigned char bytes[ControlRequestSize];
    if (socket.peek(reinterpret_cast<char*>(bytes), ControlRequestSize) != ControlRequestSize)
        return std::nullopt;
    return Header{GetLittleEndian32(bytes), GetLittleEndian32(bytes + 4), GetLittleEndian32(bytes + 8)};
}

} // namespace

bool PeerIsCurrentUser(int SocketDescriptor)
{
    struct ucred peer {};
    socklen_t size = sizeof peer;
    if (::getsockopt(SocketDescriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer)
        return false;
    return peer.uid == ::geteuid();
}

// One client: its socket, the timer that ends an unfinished request, and the file names of a
// hand-over while they come.
class ControlSocketServer::Connection : public QObject {
public:
    Connection(QLocalSocket* socket, QObject* parent) : QObject(parent), socket(socket)
    {
        socket->setParent(this);
        socket->setReadBufferSize(ReadBufferLimit);
        halfRequest.setSingleShot(true);
        halfRequest.setInterval(HalfRequestTimeoutMs);
    }

    // The time runs while what has come ends in part of a request.
    void WatchHalfRequest()
    {
        unfinished = handOverBytes >= 0 || socket->bytesAvailable() % ControlRequestSize != 0;
        if (!unfinished)
            halfRequest.stop();
        else if (clocked && !halfRequest.isActive())
            halfRequest.start();
    }

    QLocalSocket* socket;
    QTimer halfRequest;
    bool clocked = true;     // the timer ends an unfinished request (else only the server's owner)
    bool unfinished = false; // what has come ends in part of a request
    bool queued = false;
    bool dropped = false;
    bool ended = false;     // the client closed its end
    bool inHandler = false; // one of its messages is being handled: its answer comes first
    int32_t handOverBytes = -1; // the names of a hand-over being read: their size and number
    int32_t handOverCount = 0;
    QByteArray handOverNames;
};

ControlSocketServer::ControlSocketServer(Handler handler, HandOverHandler handOver)
    : m_handler(std::move(handler)), m_handOver(std::move(handOver)), m_retry(std::make_unique<QTimer>()),
      m_takeOver(std::make_unique<QTimer>()), m_alive(std::make_shared<bool>(true))
{
    m_retry->setSingleShot(true);
    m_retry->setInterval(RetryIntervalMs);
    QObject::connect(m_retry.get(), &QTimer::timeout, [this] { Drain(); });
    m_takeOver->setInterval(TakeOverIntervalMs);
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
    m_takeOver->stop();
    return true;
}

bool ControlSocketServer::Serve(const QString& SocketPath)
{
    if (Listen(SocketPath))
        return true;
    QObject::disconnect(m_takeOver.get(), nullptr, nullptr, nullptr);
    QObject::connect(m_takeOver.get(), &QTimer::timeout, [this, SocketPath] { Listen(SocketPath); });
    m_takeOver->start();
    return false;
}

bool ControlSocketServer::IsListening() const { return m_server && m_server->isListening(); }

std::vector<ControlSocketServer::Connection*> ControlSocketServer::OpenConnections() const
{
    std::vector<Connection*> open;
    if (m_server)
        for (QObject* child : m_server->children())
            if (auto* connection = dynamic_cast<Connection*>(child); connection && !connection->dropped)
                open.push_back(connection);
    return open;
}

int ControlSocketServer::UnfinishedRequestCount() const
{
    int count = 0;
    for (const Connection* connection : OpenConnections())
        count += connection->unfinished ? 1 : 0;
    return count;
}

void ControlSocketServer::ExpireUnfinishedRequests()
{
    for (Connection* connection : OpenConnections())
        if (connection->unfinished)
            Drop(connection);
}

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
        connection->clocked = !m_timeOutByHand;
        ++m_connections;
        QObject::connect(socket, &QLocalSocket::readyRead, connection, [this, connection] { Arrived(connection); });
        QObject::connect(socket, &QLocalSocket::disconnected, connection, [this, connection] {
            connection->ended = true;
            Schedule(connection);
        });
        QObject::connect(&connection->halfRequest, &QTimer::timeout, connection, [this, connection] {
            Drop(connection);
        });
        // Bytes that came with the connection.
        if (socket->bytesAvailable() > 0)
            Arrived(connection);
    }
}

void ControlSocketServer::Arrived(Connection* connection)
{
    TakeHandOvers(connection);
    if (connection->dropped)
        return;
    connection->WatchHalfRequest();
    Schedule(connection);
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
    DeliverHandOvers();
    if (!*alive)
        return;
    while (!m_queue.empty()) {
        const QPointer<Connection> connection = m_queue.front();
        m_queue.pop_front();
        if (!connection || connection->dropped)
            continue;
        connection->queued = false;
        HandleOne(connection);
        if (!*alive)
            return; // the handler ended the server
        DeliverHandOvers();
        if (!*alive)
            return;
    }
    m_busy = false;
}

void ControlSocketServer::DeliverHandOvers()
{
    const std::shared_ptr<bool> alive = m_alive;
    while (*alive && !m_handedOver.empty()) {
        const QStringList files = std::move(m_handedOver.front());
        m_handedOver.pop_front();
        if (!m_handOver)
            continue;
        const HandOverHandler handOver = m_handOver;
        try {
            handOver(files);
        } catch (...) {
            // The player reports its own faults; one that still escapes must not stop the serving.
        }
    }
}

// A client that closed its end no longer waits for anything; one that only stopped sending does.
bool ControlSocketServer::ClientGone(Connection* connection) const
{
    if (connection->ended || connection->socket->state() != QLocalSocket::ConnectedState)
        return true;
    pollfd peer {int(connection->socket->socketDescriptor()), 0, 0};
    return ::poll(&peer, 1, 0) > 0 && (peer.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// Handles the first whole request of the connection and queues it again when another waits,
// so clients take turns.
void ControlSocketServer::HandleOne(Connection* connection)
{
    const QPointer<Connection> guard(connection);
    QLocalSocket* socket = connection->socket;
    TakeHandOvers(connection);
    if (!guard || connection->dropped)
        return;
    const std::optional<Header> header = connection->handOverBytes < 0 ? PeekHeader(*socket) : std::nullopt;
    if (!header) {
        if (connection->ended || socket->state() != QLocalSocket::ConnectedState)
            Drop(connection); // ended in the middle of a request, or with nothing left
        else
            connection->WatchHalfRequest();
        return;
    }
    // TakeHandOvers took every hand-over at the head, so what is left is a message or garbage.
    if (ClassifyControlRequest(header->message, header->wParam, header->lParam) != ControlRequestKind::Message
        || ClientGone(connection)) {
        Drop(connection); // garbage, or a request nobody waits for any more
        return;
    }
    socket->skip(ControlRequestSize);
    connection->WatchHalfRequest();
    const std::shared_ptr<bool> alive = m_alive;
    const Handler handler = m_handler; // the handler may end the server, and with it m_handler
    int32_t result = 0;
    connection->inHandler = true;
    try {
        result = handler(header->message, header->wParam, header->lParam);
    } catch (...) {
        // The handler reports its own faults; one that still escapes must not stop the serving.
    }
    if (!*alive || !guard)
        return; // the handler ended the server, or the connection went meanwhile
    connection->inHandler = false;
    if (!Answer(connection, result))
        return;
    TakeHandOvers(connection);
    if (!guard || connection->dropped)
        return;
    if (!connection->queued && (socket->bytesAvailable() >= ControlRequestSize || connection->ended)) {
        connection->queued = true;
        m_queue.emplace_back(connection);
    }
}

// Reads the hand-overs at the head of what the client sent, at any time: they only pass files
// on, so a dialog open in the player or a message being handled does not hold them up.
void ControlSocketServer::TakeHandOvers(Connection* connection)
{
    QLocalSocket* socket = connection->socket;
    while (!connection->dropped && !connection->inHandler) {
        if (connection->handOverBytes < 0) {
            const std::optional<Header> header = PeekHeader(*socket);
            if (!header)
                return;
            const ControlRequestKind kind = ClassifyControlRequest(header->message, header->wParam, header->lParam);
            if (kind == ControlRequestKind::Garbage) {
                Drop(connection);
                return;
            }
            if (kind != ControlRequestKind::HandOver)
                return; // a message: its turn comes in the queue
            socket->skip(ControlRequestSize);
            connection->handOverBytes = header->wParam;
            connection->handOverCount = header->lParam;
            connection->handOverNames.clear();
        }
        connection->handOverNames += socket->read(connection->handOverBytes - connection->handOverNames.size());
        if (connection->handOverNames.size() < connection->handOverBytes) {
            connection->WatchHalfRequest();
            return; // the rest is on its way
        }
        const auto files = DecodeHandOverFiles(
            std::string_view(connection->handOverNames.constData(), size_t(connection->handOverNames.size())),
            connection->handOverCount);
        connection->handOverBytes = -1;
        connection->handOverNames.clear();
        if (!files) {
            Drop(connection);
            return;
        }
        QStringList names;
        for (const std::string& file : *files)
            names.append(QFile::decodeName(QByteArray::fromStdString(file)));
        m_handedOver.push_back(std::move(names));
        if (!Answer(connection, connection->handOverCount))
            return;
        connection->WatchHalfRequest();
        m_retry->start(); // the player takes them once its own loop runs
    }
}

bool ControlSocketServer::Answer(Connection* connection, int32_t Result)
{
    QLocalSocket* socket = connection->socket;
    if (socket->state() != QLocalSocket::ConnectedState)
        return true;
    unsigned char answer[ControlAnswerSize];
    PutLittleEndian32(Result, answer);
    socket->write(reinterpret_cast<const char*>(answer), ControlAnswerSize);
    socket->flush();
    if (socket->bytesToWrite() > UnreadAnswersLimit) {
        Drop(connection);
        return false;
    }
    return true;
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
