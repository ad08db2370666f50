// The external-control socket's server side; see control_socket_server.h.
#include "plugins/control_socket_server.h"

#include "core/command_line_names.h"
#include "core/quit_request.h"
#include "core/unique_fd.h"
#include "plugins/control_protocol.h"
#include "plugins/local_stream_listener.h"
#include "plugins/local_stream_socket.h"

#include <QFile>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <optional>
#include <string_view>

#include <sys/socket.h>
#include <unistd.h>

namespace morvex {

namespace {

// Answers the socket has not taken yet because the client has not read the ones before them;
// past this it is not reading them and is dropped.
constexpr qsizetype UnreadAnswersLimit = 64 * 1024;
// Bytes of requests taken from the socket at a time; a client sending faster waits.
constexpr qsizetype ReadBufferLimit = 64 * ControlRequestSize;
// How often a request held back by a modal dialog's event loop is looked at again.
constexpr int RetryIntervalMs = 50;

struct Header {
    int32_t message, wParam, lParam;
};

// The next request's 12 bytes, left where they were received; nothing until they have all come.
std::optional<Header> PeekHeader(const LocalStreamSocket& socket)
{
    if (socket.Received().size() < ControlRequestSize)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(socket.Received().constData());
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

// One client: its socket, the timer that ends a wait for it in vain, and the file names of a
// hand-over while they come.
class ControlSocketServer::Connection : public QObject {
public:
    // What the player waits for from the client.
    enum class Wait {
        Nothing, // it has a request of the client's to handle
        Request, // it has none, and nothing of the next has come
        Rest,    // part of a request has come
    };

    Connection(UniqueFd fd, ControlSocketServer& server, QObject* parent)
        : QObject(parent),
          socket(
              std::move(fd), ReadBufferLimit, [this, &server] { server.Arrived(this); },
              [this, &server] { server.Watch(this, true); })
    {
        clock.setSingleShot(true);
        clock.setInterval(HalfRequestTimeoutMs);
    }

    Wait Now() const
    {
        if (handOverBytes >= 0 || socket.Received().size() % ControlRequestSize != 0)
            return Wait::Rest;
        return socket.Received().isEmpty() && !queued && !inHandler ? Wait::Request : Wait::Nothing;
    }

    // Silent: the next connection may take its place.
    bool Silent() const { return wait == Wait::Request && socket.Unsent() == 0; }

    LocalStreamSocket socket; // ended once the client closed its end
    QTimer clock;
    bool clocked = true; // the timer ends a wait in vain (else only the server's owner)
    Wait wait = Wait::Nothing;
    uint64_t waitBegan = 0; // the server's count of waits for a request when this one began
    bool queued = false;
    bool dropped = false;
    bool inHandler = false;     // one of its messages is being handled: its answer comes first
    int32_t handOverBytes = -1; // the names of a hand-over being read: their size and number
    int32_t handOverCount = 0;
    QByteArray handOverNames;
};

ControlSocketServer::ControlSocketServer(Handler handler, HandOverHandler handOver)
    : m_handler(std::move(handler)),
      m_handOver(std::move(handOver)),
      m_connectionOwner(std::make_unique<QObject>()),
      m_retry(std::make_unique<QTimer>()),
      m_alive(std::make_shared<bool>(true))
{
    m_retry->setSingleShot(true);
    m_retry->setInterval(RetryIntervalMs);
    QObject::connect(m_retry.get(), &QTimer::timeout, [this] { Drain(); });
}

ControlSocketServer::~ControlSocketServer()
{
    *m_alive = false;
    m_listener.reset(); // removes the socket file
}

bool ControlSocketServer::Listen(const QString& SocketPath)
{
    const QByteArray path = QFile::encodeName(SocketPath);
    if (LocalStreamPathAnswers(path))
        return false;           // another player serves here
    ::unlink(path.constData()); // what a player that ended left, if anything
    auto listener = std::make_unique<LocalStreamListener>([this](UniqueFd socket) { Accept(std::move(socket)); },
                                                          [this] { return HasRoom(); });
    if (!listener->Listen(path))
        return false;
    m_listener = std::move(listener);
    return true;
}

bool ControlSocketServer::IsListening() const
{
    return m_listener && m_listener->IsListening();
}

std::vector<ControlSocketServer::Connection*> ControlSocketServer::OpenConnections() const
{
    std::vector<Connection*> open;
    for (QObject* child : m_connectionOwner->children())
        if (auto* connection = dynamic_cast<Connection*>(child); connection && !connection->dropped)
            open.push_back(connection);
    return open;
}

ControlSocketServer::Connection* ControlSocketServer::LongestSilent() const
{
    Connection* longest = nullptr;
    for (Connection* connection : OpenConnections())
        if (connection->Silent() && (!longest || connection->waitBegan < longest->waitBegan))
            longest = connection;
    return longest;
}

bool ControlSocketServer::HasRoom() const
{
    return m_connections < MaxConnections || LongestSilent();
}

int ControlSocketServer::UnfinishedRequestCount() const
{
    int count = 0;
    for (const Connection* connection : OpenConnections())
        count += connection->wait == Connection::Wait::Rest ? 1 : 0;
    return count;
}

int ControlSocketServer::SilentConnectionCount() const
{
    int count = 0;
    for (const Connection* connection : OpenConnections())
        count += connection->Silent() ? 1 : 0;
    return count;
}

void ControlSocketServer::ExpireTimeOuts()
{
    for (Connection* connection : OpenConnections())
        if (connection->wait != Connection::Wait::Nothing)
            Drop(connection);
}

void ControlSocketServer::Accept(UniqueFd Socket)
{
    if (!PeerIsCurrentUser(Socket.Get()))
        return; // closed as it goes
    if (m_connections >= MaxConnections) {
        // The listener asked HasRoom first: a silent connection gives its place.
        Connection* silent = LongestSilent();
        if (!silent)
            return;
        Drop(silent);
    }
    // Owned by m_connectionOwner; its bytes, and its end, come through Arrived.
    auto* connection = new Connection(std::move(Socket), *this, m_connectionOwner.get());
    connection->clocked = !m_timeOutByHand;
    ++m_connections;
    QObject::connect(&connection->clock, &QTimer::timeout, connection, [this, connection] { Drop(connection); });
    Watch(connection); // its time for a request runs from now
}

// Starts, keeps or stops the connection's time as what the player waits for from it changes.
// The time for a request runs on while its rest comes; a request done, or answers going out
// while the player waits for the next one, start it anew.
void ControlSocketServer::Watch(Connection* connection, bool answersWent)
{
    if (connection->dropped)
        return;
    const Connection::Wait before = connection->wait;
    connection->wait = connection->Now();
    if (connection->wait == Connection::Wait::Nothing) {
        connection->clock.stop();
        return;
    }
    const bool begins =
        before == Connection::Wait::Nothing
        || (connection->wait == Connection::Wait::Request && (before == Connection::Wait::Rest || answersWent));
    if (!begins)
        return;
    if (connection->wait == Connection::Wait::Request) {
        connection->waitBegan = ++m_waits;
        if (m_listener)
            m_listener->Resume(); // a connection waiting to be taken may have its place now
    }
    if (connection->clocked)
        connection->clock.start();
}

void ControlSocketServer::Arrived(Connection* connection)
{
    TakeHandOvers(connection);
    if (connection->dropped)
        return;
    Watch(connection);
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
    if (StartUpRunning()) {
        if (!m_handedOver.empty())
            m_retry->start(); // looked at again until the start-up is done
        return;
    }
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
// Its end is seen even while the bytes before it wait unread.
bool ControlSocketServer::ClientGone(Connection* connection) const
{
    return connection->socket.HasEnded() || connection->socket.PeerClosed();
}

// Handles the first whole request of the connection and queues it again when another waits,
// so clients take turns.
void ControlSocketServer::HandleOne(Connection* connection)
{
    const QPointer<Connection> guard(connection);
    LocalStreamSocket& socket = connection->socket;
    TakeHandOvers(connection);
    if (!guard || connection->dropped)
        return;
    const std::optional<Header> header = connection->handOverBytes < 0 ? PeekHeader(socket) : std::nullopt;
    if (!header) {
        if (socket.HasEnded())
            Drop(connection); // ended in the middle of a request, or with nothing left
        else
            Watch(connection);
        return;
    }
    // TakeHandOvers took every hand-over at the head, so what is left is a message or garbage.
    if (ClassifyControlRequest(header->message, header->wParam, header->lParam) != ControlRequestKind::Message
        || ClientGone(connection)) {
        Drop(connection); // garbage, or a request nobody waits for any more
        return;
    }
    socket.Skip(ControlRequestSize);
    connection->inHandler = true;
    Watch(connection); // its time stands while the player handles the request
    const std::shared_ptr<bool> alive = m_alive;
    const Handler handler = m_handler; // the handler may end the server, and with it m_handler
    int32_t result = 0;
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
    if (!connection->queued && (socket.Received().size() >= ControlRequestSize || socket.HasEnded())) {
        connection->queued = true;
        m_queue.emplace_back(connection);
    }
    Watch(connection);
}

// Reads the hand-overs at the head of what the client sent, at any time: they only pass files
// on, so a dialog open in the player or a message being handled does not hold them up.
void ControlSocketServer::TakeHandOvers(Connection* connection)
{
    LocalStreamSocket& socket = connection->socket;
    while (!connection->dropped && !connection->inHandler) {
        if (connection->handOverBytes < 0) {
            const std::optional<Header> header = PeekHeader(socket);
            if (!header)
                return;
            const ControlRequestKind kind = ClassifyControlRequest(header->message, header->wParam, header->lParam);
            if (kind == ControlRequestKind::Garbage) {
                Drop(connection);
                return;
            }
            if (kind != ControlRequestKind::HandOver)
                return; // a message: its turn comes in the queue
            socket.Skip(ControlRequestSize);
            connection->handOverBytes = header->wParam;
            connection->handOverCount = header->lParam;
            connection->handOverNames.clear();
        }
        connection->handOverNames += socket.Take(connection->handOverBytes - connection->handOverNames.size());
        if (connection->handOverNames.size() < connection->handOverBytes) {
            Watch(connection);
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
        m_handedOver.push_back(CommandLineFileNames(*files));
        if (!Answer(connection, connection->handOverCount))
            return;
        Watch(connection);
        m_retry->start(); // the player takes them once its own loop runs
    }
}

// False when the connection was dropped for answers it does not read. One whose client has
// gone is not answered; its next turn drops it.
bool ControlSocketServer::Answer(Connection* connection, int32_t Result)
{
    LocalStreamSocket& socket = connection->socket;
    if (socket.HasEnded())
        return true;
    unsigned char answer[ControlAnswerSize];
    PutLittleEndian32(Result, answer);
    socket.Write(reinterpret_cast<const char*>(answer), ControlAnswerSize);
    if (socket.Unsent() > UnreadAnswersLimit) {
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
    connection->clock.stop();
    connection->socket.Close(); // unsent answers go with it
    connection->deleteLater();  // it may be in its own socket's call
    if (m_listener)
        m_listener->Resume(); // its place is free for one waiting
}

} // namespace morvex
