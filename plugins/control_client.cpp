// The external-control client; see control_client.h.
#include "plugins/control_client.h"

#include "plugins/control_protocol.h"
#include "plugins/control_socket_place.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace morvex {

namespace {

using Clock = std::chrono::steady_clock;

// The whole text must be a decimal 32-bit number: "-5" parses, while "12x", "" and a value out of
// range fail, and from_chars also refuses a leading "+" or space.
bool ParseInt32(const char* text, int32_t& value)
{
    const char* end = text + std::strlen(text);
    const auto [rest, error] = std::from_chars(text, end, value);
    return error == std::errc() && rest == end && rest != text;
}

// Seconds, with a fraction when wanted; at most an hour.
bool ParseWait(const char* text, int& milliseconds)
{
    // errno is cleared so that a range error from this call can be told apart from older ones;
    // "1.5" gives 1500 and "0.0004" rounds to 0, while trailing text, inf, nan, a negative value
    // or more than 3600 are refused.
    char* end = nullptr;
    errno = 0;
    const double seconds = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !std::isfinite(seconds) || seconds < 0 || seconds > 3600)
        return false;
    milliseconds = int(std::lround(seconds * 1000));
    return true;
}

} // namespace

ControlClientConnection::~ControlClientConnection()
{
    Close();
}

void ControlClientConnection::Close()
{
    // m_fd is reset after closing, so a second Close, including the destructor's, closes nothing.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void ControlClientConnection::LimitWait(int Milliseconds)
{
    // A negative wait counts as 0; the deadline starts at this call and is shared by connect, send
    // and receive.
    m_deadline = Clock::now() + std::chrono::milliseconds(std::max(Milliseconds, 0));
}

int ControlClientConnection::PollTimeout() const
{
    if (!m_deadline)
        return -1;
    // The time left is rounded up, so 2.3 ms left gives 3 and poll does not wake too early; a
    // deadline already past gives 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*m_deadline - Clock::now()).count();
    return int(std::max<int64_t>(left, 0));
}

bool ControlClientConnection::WaitFor(short Events)
{
    // A signal restarts the poll with the time now left; a timeout or an error returns false.
    for (;;) {
        pollfd waiting{m_fd, Events, 0};
        const int ready = ::poll(&waiting, 1, PollTimeout());
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0;
    }
}

ControlReach ControlClientConnection::Reach(const std::string& SocketPath)
{
    Close();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path plus a terminating zero, which the zeroed address already
    // provides after the copy.
    if (SocketPath.empty() || SocketPath.size() >= sizeof address.sun_path)
        return ControlReach::NoPlayer;
    std::memcpy(address.sun_path, SocketPath.data(), SocketPath.size());
    // Without blocking: a player that takes no connections fills its queue, and a blocking
    // connect would then wait for it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return ControlReach::NoPlayer;
    // On a non-blocking Unix socket, EAGAIN means the player's queue is full: the connect is
    // retried every 5 ms until the deadline, which ends in NoAnswer, while other errors such as no
    // socket file end in NoPlayer.
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            m_fd = fd;
            return ControlReach::Connected;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN || PollTimeout() == 0) {
            // errno is read before close, which may change it.
            const bool full = errno == EAGAIN;
            ::close(fd);
            return full ? ControlReach::NoAnswer : ControlReach::NoPlayer;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool ControlClientConnection::SendBytes(const void* Data, size_t Size)
{
    const char* bytes = static_cast<const char*>(Data);
    while (m_fd >= 0 && Size > 0) {
        // MSG_NOSIGNAL turns a player that has gone away into an error here instead of a SIGPIPE;
        // a partial send continues with the rest.
        const ssize_t sent = ::send(m_fd, bytes, Size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        // The socket is non-blocking, so a full buffer waits until it is writable or the deadline
        // passes.
        if (sent < 0 && errno == EAGAIN && WaitFor(POLLOUT))
            continue;
        if (sent <= 0)
            return false;
        bytes += sent;
        Size -= size_t(sent);
    }
    return m_fd >= 0;
}

bool ControlClientConnection::SendRequest(int32_t Message, int32_t WParam, int32_t LParam)
{
    unsigned char request[ControlRequestSize];
    // Message, WParam and LParam go out as little-endian 32-bit values at offsets 0, 4 and 8.
    PutLittleEndian32(Message, request);
    PutLittleEndian32(WParam, request + 4);
    PutLittleEndian32(LParam, request + 8);
    return SendBytes(request, sizeof request);
}

std::optional<int32_t> ControlClientConnection::ReadAnswer()
{
    unsigned char answer[ControlAnswerSize];
    size_t received = 0;
    while (m_fd >= 0 && received < sizeof answer) {
        const ssize_t n = ::recv(m_fd, answer + received, sizeof answer - received, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN && WaitFor(POLLIN))
            continue;
        // recv returning 0 means the player closed the connection before the whole answer came.
        if (n <= 0)
            return std::nullopt;
        received += size_t(n);
    }
    if (received < sizeof answer)
        return std::nullopt;
    return GetLittleEndian32(answer);
}

std::optional<int32_t> ControlClientConnection::Request(int32_t Message, int32_t WParam, int32_t LParam)
{
    if (!SendRequest(Message, WParam, LParam))
        return std::nullopt;
    return ReadAnswer();
}

bool ControlClientConnection::ClosedByPlayer(int TimeoutMs)
{
    if (m_fd < 0)
        return true;
    // No readiness within TimeoutMs counts as still open.
    pollfd waiting{m_fd, POLLIN, 0};
    if (::poll(&waiting, 1, TimeoutMs) <= 0)
        return false;
    char byte;
    // A readable socket with nothing left to read (recv gives 0) is an orderly close.
    return ::recv(m_fd, &byte, 1, MSG_DONTWAIT) == 0 || (waiting.revents & (POLLHUP | POLLERR)) != 0;
}

int RunControlClient(int argc, char** argv)
{
    int32_t message = 0;
    int32_t lParam = 0;
    int waitMs = ControlDefaultWaitMs;
    // argv[1] is not read here; argv[2] is the message, then an optional lParam, then an optional
    // "--wait <seconds>".
    bool usable = argc >= 3 && ParseInt32(argv[2], message);
    int at = 3;
    if (usable && at < argc && std::strcmp(argv[at], "--wait") != 0)
        usable = ParseInt32(argv[at++], lParam);
    if (usable && at < argc) {
        // "--wait" without a number, or a number it refuses, makes the call unusable.
        usable = std::strcmp(argv[at], "--wait") == 0 && at + 1 < argc && ParseWait(argv[at + 1], waitMs);
        at += 2;
    }
    // Arguments left over, as in "--wait 2 x", also give the usage text.
    if (!usable || at < argc) {
        std::fputs(CommandLineUsage(argc > 0 ? argv[0] : "").c_str(), stderr);
        return ControlUsage;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ControlClientConnection connection;
    // The deadline is set before Reach, so the wait covers connecting, sending and the answer.
    connection.LimitWait(waitMs);
    const ControlReach reach = connection.Reach(ControlSocketPathFor(runtime, ExecutableFolder()));
    if (reach == ControlReach::NoPlayer) {
        std::fprintf(stderr, "No player is running.\n");
        return ControlNoPlayer;
    }
    std::optional<int32_t> result;
    if (reach == ControlReach::Connected)
        result = IsPlayerApiMessage(message) ? connection.Request(message, 0, lParam) : 0;
    // NoAnswer also lands here, since result stays empty.
    if (!result) {
        std::fprintf(stderr, "The player did not answer.\n");
        return ControlNoAnswer;
    }
    // The answer is printed as a decimal number with a newline.
    std::printf("%d\n", int(*result));
    return ControlPrinted;
}

} // namespace morvex
