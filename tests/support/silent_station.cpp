// The silent station; see silent_station.h.
#include "tests/support/silent_station.h"

#include <poll.h>
#include <sys/socket.h>

#include <chrono>

namespace morvex::test {

namespace {

// Shorter than the tests' network time-outs (60 s), so a client still connected when it runs
// out stayed because nothing gave its connection up.
constexpr auto kGuard = std::chrono::seconds(30);

} // namespace

SilentStation::SilentStation(std::string head)
    : m_head(std::move(head)), m_server([this](int fd, const LoopbackRequest&) { Serve(fd); })
{
}

std::string SilentStation::Address(const std::string& path, const std::string& scheme) const
{
    return scheme + "://127.0.0.1:" + std::to_string(m_server.Port()) + path;
}

std::vector<std::string> SilentStation::RequestedPaths() const
{
    std::vector<std::string> paths;
    for (const LoopbackRequest& request : m_server.Requests())
        paths.push_back(request.path);
    return paths;
}

// On the server's thread: one connection, held open and silent until the client leaves or the
// guard runs out.
void SilentStation::Serve(int fd)
{
    if (!m_head.empty())
        LoopbackHttpServer::Send(fd, m_head);
    {
        std::lock_guard lock(m_mutex);
        ++m_connections;
    }
    m_changed.notify_all();
    const auto deadline = std::chrono::steady_clock::now() + kGuard;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        pollfd in{fd, POLLIN, 0};
        if (poll(&in, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[512];
        if (recv(fd, buffer, sizeof buffer, 0) <= 0)
            break; // the client closed the connection
    }
    {
        std::lock_guard lock(m_mutex);
        ++m_left;
    }
    m_changed.notify_all();
}

OnceConnected::OnceConnected(const SilentStation& station, std::function<void()> action)
{
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout, [this, &station, action = std::move(action)] {
        if (!station.Connected())
            return;
        m_timer.stop();
        action();
    });
    m_timer.start();
}

bool SilentStation::Connected() const
{
    std::lock_guard lock(m_mutex);
    return m_connections > 0;
}

bool SilentStation::WaitUntilConnected()
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, kGuard, [this] { return m_connections > 0; });
}

bool SilentStation::WaitUntilClientLeft()
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, kGuard, [this] { return m_connections > 0 && m_left == m_connections; });
}

} // namespace morvex::test
