// The listening end of a local stream socket; see local_stream_listener.h.
#include "plugins/local_stream_listener.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace morvex {

namespace {

// The length of the queue of connections not yet taken.
constexpr int Backlog = 50;
// How long taking connections rests when the process is out of descriptors or memory: the
// listener stays readable meanwhile, and taking at once again would only spin.
constexpr int PauseMs = 100;

std::optional<sockaddr_un> AddressOf(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path || path.contains('\0'))
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

UniqueFd StreamSocket()
{
    return UniqueFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

} // namespace

LocalStreamListener::LocalStreamListener(AcceptHandler accepted, RoomCheck room)
    : m_accepted(std::move(accepted)), m_room(std::move(room)), m_pause(std::make_unique<QTimer>())
{
    m_pause->setSingleShot(true);
    m_pause->setInterval(PauseMs);
    QObject::connect(m_pause.get(), &QTimer::timeout, [this] {
        if (m_incoming)
            m_incoming->setEnabled(true);
    });
}

LocalStreamListener::~LocalStreamListener()
{
    Stop();
}

bool LocalStreamListener::Listen(const QByteArray& path)
{
    Stop();
    const std::optional<sockaddr_un> address = AddressOf(path);
    UniqueFd fd = StreamSocket();
    if (!address || !fd.IsValid())
        return false;
    if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return false; // something is there
    // Read and write for the user is all a socket needs; its folder keeps everyone else out
    // until then.
    struct stat made {};
    if (::chmod(path.constData(), 0600) != 0 || ::lstat(path.constData(), &made) != 0
        || ::listen(fd.Get(), Backlog) != 0) {
        ::unlink(path.constData());
        return false;
    }
    m_fd = std::move(fd);
    m_path = path;
    m_device = made.st_dev;
    m_inode = made.st_ino;
    m_incoming = std::make_unique<QSocketNotifier>(m_fd.Get(), QSocketNotifier::Read);
    QObject::connect(m_incoming.get(), &QSocketNotifier::activated, m_incoming.get(), [this] { Accept(); });
    return true;
}

// One connection per turn of the event loop: what those taken before have sent is read between
// two, so an owner that makes room by ending a connection that has sent nothing does not end
// one whose bytes have already come.
void LocalStreamListener::Accept()
{
    if (m_room && !m_room()) {
        m_incoming->setEnabled(false);
        m_waitingForRoom = true;
        return;
    }
    for (;;) {
        UniqueFd connection(::accept4(m_fd.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (connection.IsValid()) {
            m_accepted(std::move(connection)); // last: the owner may end the listener
            return;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            m_incoming->setEnabled(false);
            m_pause->start();
        }
        return;
    }
}

void LocalStreamListener::Resume()
{
    if (!m_waitingForRoom)
        return;
    m_waitingForRoom = false;
    if (m_incoming && !m_pause->isActive())
        m_incoming->setEnabled(true);
}

void LocalStreamListener::Stop()
{
    if (!m_fd.IsValid())
        return;
    m_pause->stop();
    m_waitingForRoom = false;
    m_incoming.reset();
    // Another socket file in its place (a player that replaced one it found dead) is left alone.
    struct stat now {};
    if (::lstat(m_path.constData(), &now) == 0 && now.st_dev == m_device && now.st_ino == m_inode)
        ::unlink(m_path.constData());
    m_fd.Reset();
}

bool LocalStreamPathAnswers(const QByteArray& path)
{
    const std::optional<sockaddr_un> address = AddressOf(path);
    const UniqueFd probe = StreamSocket();
    if (!address || !probe.IsValid())
        return false;
    int result;
    do
        result = ::connect(probe.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    while (result != 0 && errno == EINTR);
    // A listener whose queue is full refuses a non-blocking connect with EAGAIN: it is there.
    return result == 0 || errno == EAGAIN;
}

} // namespace morvex
