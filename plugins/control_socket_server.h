// The player's end of the external-control socket: a local stream socket served on the thread
// that creates it (the GUI thread in the program). A request is 12 bytes, little-endian int32
// message number, WParam and LParam; the answer is the handler's int32 Result, 4 bytes.
//
// Only the user who runs the player is served (the peer's uid is checked on every connection).
// Requests are handled one at a time: one that arrives while another is being handled, or while
// a modal dialog or menu runs its own event loop, waits until the program's own event loop takes
// it. A connection is closed when it leaves half a request for 2 s, ends in the middle of one,
// or does not read its answers; the other connections go on.
#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

class QLocalServer;
class QTimer;

namespace morvex {

class ControlSocketServer {
public:
    using Handler = std::function<int32_t(int32_t Message, int32_t WParam, int32_t LParam)>;

    static constexpr int RequestSize = 12;
    static constexpr int AnswerSize = 4;
    static constexpr int HalfRequestTimeoutMs = 2000;

    explicit ControlSocketServer(Handler handler);
    // Stops serving, closes every connection and removes the socket file.
    ~ControlSocketServer();
    ControlSocketServer(const ControlSocketServer&) = delete;
    ControlSocketServer& operator=(const ControlSocketServer&) = delete;

    // Serves at SocketPath, whose folder must exist and be private. A socket file left by a
    // player that ended is replaced; one that a running player answers is left to it (false).
    bool Listen(const QString& SocketPath);
    bool IsListening() const;

    // Connections open now, and connections refused for their peer since the start.
    int ConnectionCount() const { return m_connections; }
    int RefusedCount() const { return m_refused; }

private:
    class Connection;
    void Accept();
    void Schedule(Connection* connection);
    void Drain();
    void HandleOne(Connection* connection);
    void Drop(Connection* connection);

    Handler m_handler;
    std::unique_ptr<QLocalServer> m_server;
    std::unique_ptr<QTimer> m_retry;
    std::deque<QPointer<Connection>> m_queue;
    std::shared_ptr<bool> m_alive;
    bool m_busy = false;
    int m_refused = 0;
    int m_connections = 0;
};

// True when the process at the other end of the connected local socket runs as the current
// user (SO_PEERCRED); false when it does not or cannot be told.
bool PeerIsCurrentUser(int SocketDescriptor);

} // namespace morvex
