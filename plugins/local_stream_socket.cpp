// A connected local stream socket on the event loop; see local_stream_socket.h.
#include "plugins/local_stream_socket.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>

#include <poll.h>
#include <sys/socket.h>

namespace morvex {

// The read limit is raised to at least 1. With 0, UpdateReading would keep the read notifier off
// from the start, and nothing would ever be read.
LocalStreamSocket::LocalStreamSocket(UniqueFd fd, qsizetype readLimit, std::function<void()> changed,
                                     std::function<void()> sent)
    : m_fd(std::move(fd)),
      m_readLimit(std::max<qsizetype>(readLimit, 1)),
      m_changed(std::move(changed)),
      m_sent(std::move(sent)),
      m_readable(std::make_unique<QSocketNotifier>(m_fd.Get(), QSocketNotifier::Read)),
      m_writable(std::make_unique<QSocketNotifier>(m_fd.Get(), QSocketNotifier::Write))
{
    // A connected socket is nearly always writable, so this notifier would fire on every turn of
    // the loop. Flush turns it on only while bytes wait unsent.
    m_writable->setEnabled(false);
    // Each notifier is also the context of its own connection, so the lambdas are disconnected
    // when the notifiers are destroyed.
    QObject::connect(m_readable.get(), &QSocketNotifier::activated, m_readable.get(), [this] { ReadReady(); });
    QObject::connect(m_writable.get(), &QSocketNotifier::activated, m_writable.get(), [this] { WriteReady(); });
}

LocalStreamSocket::~LocalStreamSocket()
{
    Close();
}

bool LocalStreamSocket::PeerClosed() const
{
    if (!m_fd.IsValid())
        return true;
    pollfd peer{m_fd.Get(), 0, 0};
    // No events are asked for: hang-up, error and an invalid descriptor are reported in revents
    // anyway. The zero timeout keeps the check from blocking.
    return ::poll(&peer, 1, 0) > 0 && (peer.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

QByteArray LocalStreamSocket::Take(qsizetype count)
{
    // A negative count takes nothing and a large one takes everything: with 10 bytes received,
    // Take(25) returns those 10. Removing bytes may turn reading back on below the limit.
    const qsizetype taken = std::clamp<qsizetype>(count, 0, m_received.size());
    QByteArray front = m_received.left(taken);
    m_received.remove(0, taken);
    UpdateReading();
    return front;
}

void LocalStreamSocket::Skip(qsizetype count)
{
    m_received.remove(0, std::clamp<qsizetype>(count, 0, m_received.size()));
    UpdateReading();
}

void LocalStreamSocket::Write(const char* bytes, qsizetype size)
{
    if (m_ended || size <= 0)
        return;
    m_unsent.append(bytes, size);
    if (!Flush())
        End(); // the caller learns it from HasEnded; changed is for the event loop only
}

void LocalStreamSocket::Close()
{
    End();
}

void LocalStreamSocket::ReadReady()
{
    bool arrived = false;
    bool ended = false;
    char chunk[4096];
    while (m_received.size() < m_readLimit) {
        // Each recv asks for no more than the room left under the limit, capped by the chunk size.
        // With a limit of 10000 and 8000 bytes held, it asks for 2000.
        const size_t room = size_t(std::min<qsizetype>(m_readLimit - m_received.size(), qsizetype(sizeof chunk)));
        const ssize_t got = ::recv(m_fd.Get(), chunk, room, 0);
        if (got > 0) {
            m_received.append(chunk, qsizetype(got));
            arrived = true;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // Zero bytes is the peer's orderly close, and any error other than would-block is a
        // failure. Would-block only means the kernel queue is drained for now.
        ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    if (ended)
        End();
    else
        UpdateReading(); // a full buffer waits until it is taken from
    if (arrived || ended)
        m_changed(); // last: it may end this socket
}

void LocalStreamSocket::WriteReady()
{
    const qsizetype unsent = m_unsent.size();
    if (Flush()) {
        m_writable->setEnabled(!m_unsent.isEmpty());
        // The callback fires only when this flush took some of the kept bytes.
        if (m_sent && m_unsent.size() < unsent)
            m_sent(); // last: it may end this socket
        return;
    }
    End();
    m_changed(); // last: it may end this socket
}

bool LocalStreamSocket::Flush()
{
    qsizetype sent = 0;
    while (sent < m_unsent.size()) {
        const ssize_t n = ::send(m_fd.Get(), m_unsent.constData() + sent, size_t(m_unsent.size() - sent),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += qsizetype(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // The kernel buffer is full, so the rest stays kept and the write notifier is turned on
        // below for WriteReady to retry.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        return false;
    }
    m_unsent.remove(0, sent);
    m_writable->setEnabled(!m_unsent.isEmpty());
    return true;
}

void LocalStreamSocket::End()
{
    m_ended = true;
    m_unsent.clear();
    // No notifier may stay enabled on a closed descriptor: its number may be reused at once.
    m_readable->setEnabled(false);
    m_writable->setEnabled(false);
    m_fd.Reset();
}

// Once ended, the notifier stays off; turning it on here would watch a closed descriptor.
void LocalStreamSocket::UpdateReading()
{
    if (!m_ended)
        m_readable->setEnabled(m_received.size() < m_readLimit);
}

} // namespace morvex
