// The other end of the external-control socket: `morvex4 --control NUMBER [LPARAM]` sends one
// request to the running player and prints its answer, without a window or audio. Also the
// connection that tests and the benchmark use.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace morvex {

class ControlClientConnection {
public:
    ControlClientConnection() = default;
    ~ControlClientConnection();
    ControlClientConnection(const ControlClientConnection&) = delete;
    ControlClientConnection& operator=(const ControlClientConnection&) = delete;

    // False when no player serves at SocketPath.
    bool Connect(const QString& SocketPath);
    // Sends one request and waits for its answer; nothing when the player closed the
    // connection instead (it refused this user, or ended).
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
    int m_fd = -1;
};

// True when the command line asks for the client (its first argument is --control).
bool IsControlClientCall(int argc, char** argv);
// Runs the client: prints the Result and returns 0; prints a plain message and returns 1 when no
// player runs or it does not answer, 2 for a wrong command line.
int RunControlClient(int argc, char** argv);

} // namespace morvex
