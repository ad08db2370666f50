// Loopback HTTP server for tests; see loopback_http_server.h.
#include "tests/support/loopback_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <strings.h>

namespace morvex::test {

namespace {

// The head limit is checked before each recv(), so a head may pass it by up to one buffer (4096
// bytes); a larger Content-Length reads at most 4 MiB.
constexpr size_t kMaxHeadBytes = 64 * 1024;
constexpr size_t kMaxBodyBytes = 4 * 1024 * 1024;

// sin_port stays 0, so bind() lets the kernel pick a free port, which getsockname() reads back
// into `port`.
int BindLoopback(uint16_t& port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(addr.sin_port);
    return fd;
}

// Gives the reason phrase for the status line; statuses not listed get "Status".
const char* Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Reads the head up to the blank line, then the body its Content-Length announces.
bool ReadRequest(int client, LoopbackRequest& request)
{
    std::string data;
    char buffer[4096];
    size_t headEnd;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kMaxHeadBytes)
            return false;
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        data.append(buffer, size_t(n));
    }
    // Bytes received past the blank line already belong to the body, so they start it.
    request.head = data.substr(0, headEnd + 4);
    request.body = data.substr(headEnd + 4);
    const size_t firstBlank = request.head.find(' ');
    const size_t secondBlank = request.head.find(' ', firstBlank + 1);
    // Without two spaces in the request line, method and path stay empty.
    if (firstBlank != std::string::npos && secondBlank != std::string::npos) {
        request.method = request.head.substr(0, firstBlank);
        request.path = request.head.substr(firstBlank + 1, secondBlank - firstBlank - 1);
    }
    // A missing Content-Length header reads as "", which strtoull turns into 0, so no body is
    // awaited.
    const size_t length =
        std::min(size_t(std::strtoull(request.Header("Content-Length").c_str(), nullptr, 10)), kMaxBodyBytes);
    while (request.body.size() < length) {
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        // A peer that closes early leaves a short body, and the request still counts as read.
        if (n <= 0)
            break;
        request.body.append(buffer, size_t(n));
    }
    return true;
}

} // namespace

std::string LoopbackRequest::Header(const std::string& name) const
{
    // Starts after the first CRLF to skip the request line, and stops at the blank line.
    size_t at = head.find("\r\n");
    while (at != std::string::npos && at + 2 < head.size()) {
        const size_t lineStart = at + 2;
        const size_t lineEnd = head.find("\r\n", lineStart);
        if (lineEnd == std::string::npos || lineEnd == lineStart)
            break;
        const std::string line = head.substr(lineStart, lineEnd - lineStart);
        const size_t colon = line.find(':');
        // The colon must sit right after the name, so "Content-Length :" does not match; leading
        // spaces of the value are dropped, trailing ones kept.
        if (colon == name.size() && strncasecmp(line.c_str(), name.c_str(), name.size()) == 0) {
            const size_t value = line.find_first_not_of(' ', colon + 1);
            return value == std::string::npos ? std::string() : line.substr(value);
        }
        at = lineEnd;
    }
    return {};
}

LoopbackHttpServer::LoopbackHttpServer()
{
    Start();
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : m_handler(std::move(handler))
{
    Start();
}

void LoopbackHttpServer::Start()
{
    m_listen = BindLoopback(m_port);
    // On any failure the server has no thread and Listening() answers false; the destructor then
    // does nothing.
    if (m_listen < 0 || listen(m_listen, 8) != 0 || pipe2(m_wake, O_CLOEXEC) != 0) {
        if (m_listen >= 0)
            close(m_listen);
        m_listen = -1;
        return;
    }
    m_thread = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    if (m_listen < 0)
        return;
    // The byte on the wake pipe makes poll() in Run() return; the thread is joined before any
    // descriptor is closed, so it never polls a closed one. Waiting clients are closed without a
    // reply.
    const char stop = 1;
    (void)!write(m_wake[1], &stop, 1);
    m_thread.join();
    for (const Waiting& waiting : m_waiting)
        close(waiting.client);
    close(m_listen);
    close(m_wake[0]);
    close(m_wake[1]);
}

void LoopbackHttpServer::Serve(const QByteArray& path, const Response& response)
{
    std::lock_guard lock(m_mutex);
    // A second Serve() for the same path replaces the first response.
    m_routes[path] = response;
}

QString LoopbackHttpServer::Url(const QByteArray& path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + QString::fromLatin1(path);
}

std::string LoopbackHttpServer::Address(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<QByteArray> LoopbackHttpServer::RequestedPaths() const
{
    std::lock_guard lock(m_mutex);
    std::vector<QByteArray> paths;
    for (const LoopbackRequest& request : m_requests)
        paths.emplace_back(QByteArray::fromStdString(request.path));
    return paths;
}

std::vector<LoopbackRequest> LoopbackHttpServer::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void LoopbackHttpServer::Hold(const QByteArray& path)
{
    std::lock_guard lock(m_mutex);
    m_held.push_back(path);
}

void LoopbackHttpServer::Release()
{
    std::lock_guard lock(m_mutex);
    m_held.clear();
    for (const Waiting& waiting : m_waiting) {
        // Held requests are answered from the routes even when the server was built with a
        // handler; Route() needs m_mutex, held here.
        Reply(waiting.client, Route(waiting.path));
        close(waiting.client);
    }
    m_waiting.clear();
}

size_t LoopbackHttpServer::WaitingCount() const
{
    std::lock_guard lock(m_mutex);
    return m_waiting.size();
}

bool LoopbackHttpServer::Send(int fd, const void* data, size_t bytes)
{
    const auto* p = static_cast<const char*>(data);
    while (bytes > 0) {
        // MSG_NOSIGNAL turns a vanished peer into an EPIPE error instead of SIGPIPE; EINTR is
        // retried, and 0 bytes sent counts as failure.
        const ssize_t n = send(fd, p, bytes, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        bytes -= size_t(n);
    }
    return true;
}

bool LoopbackHttpServer::Reply(int fd, const Response& response)
{
    // Example: status 404 with body "not here" gives "HTTP/1.1 404 Not Found\r\nContent-Length:
    // 8\r\nConnection: close\r\n\r\nnot here"; extra headers go before the blank line.
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + Reason(response.status) + "\r\n";
    reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    reply += "Connection: close\r\n" + response.headers + "\r\n" + response.body;
    return Send(fd, reply.constData(), size_t(reply.size()));
}

uint16_t LoopbackHttpServer::UnusedPort()
{
    uint16_t port = 0;
    // The socket is closed right after binding, so nothing listens on the port it got.
    const int fd = BindLoopback(port); // bound but never listening: connections are refused
    if (fd >= 0)
        close(fd);
    return port;
}

QString LoopbackHttpServer::RefusedUrl(const QByteArray& path)
{
    return QStringLiteral("http://127.0.0.1:%1").arg(UnusedPort()) + QString::fromLatin1(path);
}

void LoopbackHttpServer::Run()
{
    for (;;) {
        // poll() waits without a timeout, and a failed poll is retried; the wake pipe is checked
        // before accept(), so a stop request wins over a pending connection.
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents)
            return;
        const int client = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        // Connections are served one at a time on this thread: while a handler runs, no other
        // client is accepted.
        if (client >= 0 && Answer(client))
            close(client);
    }
}

bool LoopbackHttpServer::Answer(int client)
{
    LoopbackRequest request;
    // Unreadable requests are not recorded, and Run() closes their connection.
    if (!ReadRequest(client, request))
        return true;
    const QByteArray path = QByteArray::fromStdString(request.path);
    Response response;
    {
        std::lock_guard lock(m_mutex);
        // The request is recorded before the held check, so waiting requests show up in
        // Requests().
        m_requests.push_back(request);
        if (std::find(m_held.begin(), m_held.end(), path) != m_held.end()) {
            m_waiting.push_back({client, path});
            return false;
        }
        response = Route(path);
    }
    // The handler runs outside the mutex, so it may block for long while the test still calls
    // Hold(), Release() and the like.
    if (m_handler)
        m_handler(client, request);
    else
        Reply(client, response);
    return true;
}

LoopbackHttpServer::Response LoopbackHttpServer::Route(const QByteArray& path) const
{
    if (auto it = m_routes.find(path); it != m_routes.end())
        return it->second;
    // Unknown paths get status 404 with body "not here".
    return Response{404, "not here", {}};
}

void Gate::Open()
{
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
    }
    // All waiters are notified after the lock is dropped.
    m_cv.notify_all();
}

void Gate::Wait()
{
    std::unique_lock lock(m_mutex);
    // Returns after 30 seconds even if the gate never opened, and the caller cannot tell which of
    // the two happened.
    m_cv.wait_for(lock, std::chrono::seconds(30), [this] { return m_open; });
}

} // namespace morvex::test
