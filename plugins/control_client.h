// The other end of the external-control socket: `morvex4 --control NUMBER [LPARAM] [--wait
// SECONDS]` sends one request to the running player and prints its answer, without a window or
// audio, and never waits longer than it was told. Also the connection that the second start,
// tests and the benchmark use. Plain POSIX calls only: the client program carries this file
// without the toolkit.
#pragma once

#include "core/command_line_options.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace morvex {

// How long `--control` waits for the player unless told otherwise.
inline constexpr int ControlDefaultWaitMs = 3000;

enum class ControlReach {
    Connected,
    NoPlayer, // nothing serves there (no socket, or one a player left behind)
    NoAnswer, // a player is there but takes no connection within the wait
};

// Exit codes of `morvex4 --control`.
enum ControlClientExit {
    ControlPrinted = 0,
    ControlNoPlayer = 1,
    ControlUsage = CommandLineWrongExit,
    ControlNoAnswer = 3
};

class ControlClientConnection {
public:
    ControlClientConnection() = default;
    ~ControlClientConnection();
    ControlClientConnection(const ControlClientConnection&) = delete;
    ControlClientConnection& operator=(const ControlClientConnection&) = delete;

    // From now on every step (connecting, sending, waiting for an answer) together takes at
    // most Milliseconds; without it they wait as long as they must.
    void LimitWait(int Milliseconds);

    ControlReach Reach(const std::string& SocketPath);
    // False when no player serves at SocketPath (or none takes the connection in the wait).
    bool Connect(const std::string& SocketPath) { return Reach(SocketPath) == ControlReach::Connected; }
    // Sends one request and waits for its answer; nothing when the player closed the
    // connection instead (it refused this user or the request, or ended) or the wait ran out.
    std::optional<int32_t> Request(int32_t Message, int32_t WParam, int32_t LParam);
    // The two halves of Request: several requests may be sent before their answers are read.
    bool SendRequest(int32_t Message, int32_t WParam, int32_t LParam);
    std::optional<int32_t> ReadAnswer();
    // Sends raw bytes as they are (tests of malformed requests); false when they could not go.
    bool SendBytes(const void* Data, size_t Size);
    void Close();
    // True once the player has closed the connection (waits at most TimeoutMs for it).
    bool ClosedByPlayer(int TimeoutMs);

private:
    // What is left of the wait for poll(): -1 without a limit.
    int PollTimeout() const;
    bool WaitFor(short Events);

    int m_fd = -1;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
};

// Runs the client for a command line whose first argument is --control (ReadCommandLine) and
// returns one of ControlClientExit, with a plain message on the error stream for each but the
// first (for a wrong command line, the program's usage). A number outside the hundred messages is answered 0, as the
// player answers what it has no action for, once a player is known to run.
int RunControlClient(int argc, char** argv);

} // namespace morvex
