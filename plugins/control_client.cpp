// The external-control client; see control_client.h. Plain POSIX calls: the client starts no
// application object, so it costs next to nothing beside the player.
#include "plugins/control_client.h"

#include "plugins/control_socket_path.h"
#include "plugins/control_socket_server.h"

#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace morvex {

namespace {

bool ParseInt32(const char* text, int32_t& value)
{
    const char* end = text + std::strlen(text);
    const auto [rest, error] = std::from_chars(text, end, value);
    return error == std::errc() && rest == end && rest != text;
}

} // namespace

ControlClientConnection::~ControlClientConnection() { Close(); }

void ControlClientConnection::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool ControlClientConnection::Connect(const QString& SocketPath)
{
    const QByteArray path = QFile::encodeName(SocketPath);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    int result;
    do
        result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return false;
    }
    Close();
    m_fd = fd;
    return true;
}

bool ControlClientConnection::SendBytes(const void* Data, size_t Size)
{
    const char* bytes = static_cast<const char*>(Data);
    while (m_fd >= 0 && Size > 0) {
        const ssize_t sent = ::send(m_fd, bytes, Size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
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
    uchar request[ControlSocketServer::RequestSize];
    qToLittleEndian<int32_t>(Message, request);
    qToLittleEndian<int32_t>(WParam, request + 4);
    qToLittleEndian<int32_t>(LParam, request + 8);
    return SendBytes(request, sizeof request);
}

std::optional<int32_t> ControlClientConnection::ReadAnswer()
{
    uchar answer[ControlSocketServer::AnswerSize];
    size_t received = 0;
    while (m_fd >= 0 && received < sizeof answer) {
        const ssize_t n = ::recv(m_fd, answer + received, sizeof answer - received, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        received += size_t(n);
    }
    if (received < sizeof answer)
        return std::nullopt;
    return qFromLittleEndian<int32_t>(answer);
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
    pollfd waiting {m_fd, POLLIN, 0};
    if (::poll(&waiting, 1, TimeoutMs) <= 0)
        return false;
    char byte;
    return ::recv(m_fd, &byte, 1, MSG_DONTWAIT) == 0 || (waiting.revents & (POLLHUP | POLLERR)) != 0;
}

bool IsControlClientCall(int argc, char** argv)
{
    return argc >= 2 && std::strcmp(argv[1], "--control") == 0;
}

int RunControlClient(int argc, char** argv)
{
    int32_t message = 0;
    int32_t lParam = 0;
    if (argc < 3 || argc > 4 || !ParseInt32(argv[2], message) || (argc == 4 && !ParseInt32(argv[3], lParam))) {
        std::fprintf(stderr, "Usage: %s --control NUMBER [LPARAM]\n", argc > 0 ? argv[0] : "morvex4");
        return 2;
    }
    ControlClientConnection connection;
    if (!connection.Connect(ControlSocketPath())) {
        std::fprintf(stderr, "No player is running.\n");
        return 1;
    }
    const std::optional<int32_t> result = connection.Request(message, 0, lParam);
    if (!result) {
        std::fprintf(stderr, "The player did not answer.\n");
        return 1;
    }
    std::printf("%d\n", int(*result));
    return 0;
}

} // namespace morvex
