// The player's end of the external-control socket (the bytes are control_protocol.h's): a local
// stream socket served on the thread that creates it (the GUI thread in the program), which it
// never makes wait: answers a client is slow to read are kept and sent as it reads them.
//
// Only the user who runs the player is served (the peer's uid is checked on every connection).
// The hundred messages are handled one at a time: one that arrives while another is being
// handled, or while a modal dialog or menu runs its own event loop, waits until the program's
// own event loop takes it, and runs only if its client still waits for the answer then (a
// client that gave up takes its requests with it). A hand-over of files is taken and answered
// at once, even while a dialog is open, and given to the player when its own loop is back and
// its start-up is done (StartUpRunning): the files come after the playlist the start loads and
// the player's own command-line files, once the file types they are checked against are known.
// A connection is closed when it sends a request that is neither, ends in the middle of one,
// or does not read its answers, and when the player has waited for it 2 s in vain: for a
// request (from its start or its last answer on, and anew whenever it reads answers kept for it)
// or for the rest of one. The others go on.
//
// Every connection costs the player a descriptor, which it also needs for its files, its sound
// server and its toolkit, so it holds only a few at once. At that number, the next connection
// takes the place of the one that has been silent longest (connected, or answered, with nothing
// sent since and nothing left to read); when none is, further connections wait in the socket's
// queue until one ends. A client that leaves connections open without a word therefore neither
// runs the player out of descriptors nor keeps others out.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace morvex {

class LocalStreamListener;
class UniqueFd;

class ControlSocketServer {
public:
    using Handler = std::function<int32_t(int32_t Message, int32_t WParam, int32_t LParam)>;
    // The files a second start handed over (none: it asks the player to come to the front).
    using HandOverHandler = std::function<void(const QStringList& Files)>;

    // How long the player waits for a request, or for the rest of one.
    static constexpr int HalfRequestTimeoutMs = 2000;
    // Connections held at once. Requests are handled one at a time anyway, so more would only
    // wait longer; eight let a second start and a few controlling scripts overlap.
    static constexpr int MaxConnections = 8;

    explicit ControlSocketServer(Handler handler, HandOverHandler handOver = {});
    // Stops serving, closes every connection and removes the socket file.
    ~ControlSocketServer();
    ControlSocketServer(const ControlSocketServer&) = delete;
    ControlSocketServer& operator=(const ControlSocketServer&) = delete;

    // Serves at SocketPath, whose folder must exist and be private. A socket file left by a
    // player that ended is replaced; one that a running player answers is left to it (false).
    bool Listen(const QString& SocketPath);
    bool IsListening() const;

    // Connections open now.
    int ConnectionCount() const { return m_connections; }

    // For tests and the fuzz harness, before the first connection: a connection is ended for
    // waiting in vain only by ExpireTimeOuts, never by the clock, so that how long a busy
    // machine takes between two pieces of a request, or two requests, changes nothing. The
    // player keeps its 2 s.
    void DriveTimeOutByHand() { m_timeOutByHand = true; }
    // Connections that have sent part of a request and wait for the rest (whose time runs).
    int UnfinishedRequestCount() const;
    // Connections silent since their start or their last answer: the ones whose place the next
    // connection takes (their time runs too).
    int SilentConnectionCount() const;
    // Ends the connections whose time runs, as their time-out does.
    void ExpireTimeOuts();

private:
    class Connection;
    std::vector<Connection*> OpenConnections() const;
    Connection* LongestSilent() const;
    bool HasRoom() const;
    void Accept(UniqueFd Socket);
    void Watch(Connection* connection, bool answersWent = false);
    void Arrived(Connection* connection);
    void Schedule(Connection* connection);
    void Drain();
    void DeliverHandOvers();
    void HandleOne(Connection* connection);
    void TakeHandOvers(Connection* connection);
    bool ClientGone(Connection* connection) const;
    bool Answer(Connection* connection, int32_t Result);
    void Drop(Connection* connection);

    Handler m_handler;
    HandOverHandler m_handOver;
    std::unique_ptr<LocalStreamListener> m_listener;
    std::unique_ptr<QObject> m_connectionOwner; // parent of every Connection
    std::unique_ptr<QTimer> m_retry;
    std::deque<QPointer<Connection>> m_queue;
    std::deque<QStringList> m_handedOver;
    std::shared_ptr<bool> m_alive;
    bool m_busy = false;
    bool m_timeOutByHand = false;
    int m_connections = 0;
    uint64_t m_waits = 0; // the waits for a request begun: their order
};

// True when the process at the other end of the connected local socket runs as the current
// user (SO_PEERCRED); false when it does not or cannot be told.
bool PeerIsCurrentUser(int SocketDescriptor);

} // namespace morvex
