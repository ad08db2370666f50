// The loopback server of the internet-stream tests.
#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace morvex::test {

namespace {

// Binds to port 0 so the kernel picks a free port, then reads it back into `port` with
// getsockname. Returns the listening descriptor, or -1 with `port` untouched on any failure, after
// closing the socket if it was created.
int ListenOnLoopback(uint16_t& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    // The || chain stops at the first failing step, and a failed socket skips the rest.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

} // namespace

// The listener exists before the thread starts. If listening failed, run sees m_listen below 0 and
// returns at once.
LoopbackServer::LoopbackServer(Handler handler) : m_handler(std::move(handler))
{
    m_listen = ListenOnLoopback(m_port);
    m_thread = std::thread([this] { run(); });
}

// run notices m_stop within one 20 ms poll, but a handler already running must return before the
// join completes.
LoopbackServer::~LoopbackServer()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listen >= 0)
        ::close(m_listen);
}

std::string LoopbackServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

// The port is free only when it is closed here. It is 0 if nothing could be bound.
uint16_t LoopbackServer::UnusedPort()
{
    uint16_t port = 0;
    const int fd = ListenOnLoopback(port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

bool LoopbackServer::Send(int fd, const void* data, size_t bytes)
{
    const auto* p = static_cast<const char*>(data);
    while (bytes > 0) {
        // MSG_NOSIGNAL turns a closed peer into a failed send instead of SIGPIPE.
        const ssize_t n = ::send(fd, p, bytes, MSG_NOSIGNAL);
        // An interrupted send is retried. Zero or any other error means the peer is gone.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        bytes -= static_cast<size_t>(n);
    }
    return true;
}

void LoopbackServer::run()
{
    while (!m_stop && m_listen >= 0) {
        pollfd pfd{m_listen, POLLIN, 0};
        // The short timeout lets the loop recheck m_stop. A timeout or poll error just loops.
        if (::poll(&pfd, 1, 20) <= 0)
            continue;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::string request;
        char c;
        // Reading one byte at a time leaves everything after the blank line in the socket for the
        // handler. Reading stops at the blank line, at 65536 bytes, or when the peer closes or
        // errs.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 && ::recv(fd, &c, 1, 0) == 1)
            request += c;
        // Connections are served one at a time, and the next accept waits for this handler.
        m_handler(fd, request);
        ::close(fd);
    }
}

std::string MetaBlock(const std::string& text, size_t padTo)
{
    std::string body = text;
    body.resize(std::max(padTo, (body.size() + 15) / 16 * 16), '\0');
    return std::string(1, static_cast<char>(body.size() / 16)) + body;
}

// The flag is set under the mutex before notifying, so a waiter cannot miss it between its check
// and its sleep.
void Gate::open()
{
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
    }
    m_cv.notify_all();
}

void Gate::wait()
{
    std::unique_lock lock(m_mutex);
    // Returns after 30 seconds even if never opened, and the caller cannot tell which happened.
    m_cv.wait_for(lock, std::chrono::seconds(30), [this] { return m_open; });
}

} // namespace morvex::test
