// A station that never sends its audio, for tests of giving up a connection: a loopback server
// that takes each request, sends at most the head of a reply it was given, then sends nothing
// more, and tells when a client has come and whether it went away again. Every wait of its own
// is bounded by a guard far shorter than the network time-outs the tests set, so a client that
// stays is reported rather than waited for.
#pragma once

#include "tests/support/loopback_http_server.h"

#include <QTimer>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace morvex::test {

class SilentStation {
public:
    // `head`: sent after the request is read (a status line and headers), or nothing at all.
    explicit SilentStation(std::string head = {});

    bool Listening() const { return m_server.Listening(); }
    // "<scheme>://127.0.0.1:<port>" + path
    std::string Address(const std::string& path = "/stream", const std::string& scheme = "http") const;
    // The paths requested so far, in order.
    std::vector<std::string> RequestedPaths() const;

    // True once a request has come (and the head, if any, was sent); never waits.
    bool Connected() const;
    // Waits (within the guard) until a request has come.
    bool WaitUntilConnected();
    // Waits (within the guard) until the client of the latest connection has closed it.
    bool WaitUntilClientLeft();

private:
    void Serve(int fd);

    const std::string m_head;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_connections = 0;
    int m_left = 0;
    LoopbackHttpServer m_server; // last: its thread uses the members above
};

// Runs an action once, on the calling thread's events, as soon as the station has a request:
// the player is then waiting inside its opening, which keeps handling events.
class OnceConnected {
public:
    OnceConnected(const SilentStation& station, std::function<void()> action);

private:
    QTimer m_timer;
};

} // namespace morvex::test
