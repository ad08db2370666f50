// Loopback HTTP server for tests; see loopback_http_server.h.
#include "tests/support/loopback_http_server.h"

#include <QList>

#include <algorithm>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace morvex::test {

namespace {

int BindLoopback(unsigned short& port)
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

bool SendAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    m_listen = BindLoopback(m_port);
    if (m_listen < 0 || listen(m_listen, 8) != 0 || pipe2(m_wake, O_CLOEXEC) != 0) {
        if (m_listen >= 0)
            close(m_listen);
        m_listen = -1;
        return;
    }
    m_thread = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    if (m_listen < 0)
        return;
    const char stop = 1;
    (void)!write(m_wake[1], &stop, 1);
    m_thread.join();
    for (const Waiting& waiting : m_waiting)
        close(waiting.client);
    close(m_listen);
    close(m_wake[0]);
    close(m_wake[1]);
}

void LoopbackHttpServer::serve(const QByteArray& path, const Response& response)
{
    std::lock_guard lock(m_mutex);
    m_routes[path] = response;
}

QString LoopbackHttpServer::url(const QByteArray& path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + QString::fromLatin1(path);
}

std::vector<QByteArray> LoopbackHttpServer::requestedPaths() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void LoopbackHttpServer::hold(const QByteArray& path)
{
    std::lock_guard lock(m_mutex);
    m_held.push_back(path);
}

void LoopbackHttpServer::release()
{
    std::lock_guard lock(m_mutex);
    m_held.clear();
    for (const Waiting& waiting : m_waiting) {
        SendAll(waiting.client, reply(waiting.path));
        close(waiting.client);
    }
    m_waiting.clear();
}

size_t LoopbackHttpServer::waiting() const
{
    std::lock_guard lock(m_mutex);
    return m_waiting.size();
}

QString LoopbackHttpServer::refusedUrl(const QByteArray& path)
{
    unsigned short port = 0;
    const int fd = BindLoopback(port);   // bound but never listening: connections are refused
    if (fd >= 0)
        close(fd);
    return QStringLiteral("http://127.0.0.1:%1").arg(port) + QString::fromLatin1(path);
}

void LoopbackHttpServer::run()
{
    for (;;) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents)
            return;
        const int client = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0 && answer(client))
            close(client);
    }
}

bool LoopbackHttpServer::answer(int client)
{
    QByteArray request;
    char buffer[4096];
    while (!request.contains("\r\n\r\n") && request.size() < 65536) {
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return true;
        request.append(buffer, n);
    }
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    const QByteArray path = line.size() >= 2 ? line[1] : QByteArray();
    QByteArray bytes;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(path);
        if (std::find(m_held.begin(), m_held.end(), path) != m_held.end()) {
            m_waiting.push_back({client, path});
            return false;
        }
        bytes = reply(path);
    }
    SendAll(client, bytes);
    return true;
}

QByteArray LoopbackHttpServer::reply(const QByteArray& path) const
{
    Response response{404, "not here", {}};
    if (auto it = m_routes.find(path); it != m_routes.end())
        response = it->second;
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + Reason(response.status) + "\r\n";
    bytes += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    bytes += "Connection: close\r\n" + response.headers + "\r\n" + response.body;
    return bytes;
}

} // namespace morvex::test
