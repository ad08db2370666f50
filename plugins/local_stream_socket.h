// One connected end of a local stream socket, served on the event loop of the thread that makes
// it without ever blocking that thread. What arrives is read into a buffer of bounded size: a
// peer that sends faster than the bytes are taken waits in the kernel. What the socket cannot
// take at once is kept and sent when it can, so writing never waits for a peer that is slow to
// read; the owner decides from Unsent() when a peer is not reading at all.
#pragma once

#include "core/unique_fd.h"

#include <QByteArray>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace morvex {

class LocalStreamSocket {
public:
    // The descriptor is connected and non-blocking. `changed` is called from the event loop
    // when bytes have arrived or the connection has ended (the peer closed its end, or it
    // failed); the socket does nothing after the call, so `changed` may close it or end its
    // owner. `sent`, when given, is called from the event loop when the socket has taken some
    // of the bytes kept unsent (the peer reads again); it may do the same.
    LocalStreamSocket(UniqueFd fd, qsizetype readLimit, std::function<void()> changed, std::function<void()> sent = {});
    ~LocalStreamSocket();
    LocalStreamSocket(const LocalStreamSocket&) = delete;
    LocalStreamSocket& operator=(const LocalStreamSocket&) = delete;

    // Nothing more comes or goes: the peer closed, the connection failed, or Close was called.
    // What was received before stays to be taken.
    bool HasEnded() const { return m_ended; }
    // True when the peer has closed its end, even while its last bytes still wait to be read.
    bool PeerClosed() const;

    const QByteArray& Received() const { return m_received; }
    // Removes and returns up to count bytes from the front of what was received.
    QByteArray Take(qsizetype count);
    void Skip(qsizetype count);

    // Sends at once as much as the socket takes and keeps the rest for later.
    void Write(const char* bytes, qsizetype size);
    // Bytes written but not yet taken by the socket.
    qsizetype Unsent() const { return m_unsent.size(); }

    // Ends the connection at once; unsent bytes are dropped.
    void Close();

private:
    void ReadReady();
    void WriteReady();
    // False when the connection failed.
    bool Flush();
    void End();
    void UpdateReading();

    UniqueFd m_fd;
    qsizetype m_readLimit;
    std::function<void()> m_changed;
    std::function<void()> m_sent;
    std::unique_ptr<QSocketNotifier> m_readable;
    std::unique_ptr<QSocketNotifier> m_writable;
    QByteArray m_received;
    QByteArray m_unsent;
    bool m_ended = false;
};

} // namespace morvex
