// The listening end of a local stream socket at a path in the file system, served on the event
// loop of the thread that makes it: each connection that comes is taken without blocking and
// handed to the owner, one per turn of the loop and only while the owner has room for it (until
// then it waits in the socket's queue in the kernel). The socket file is readable and writable
// by its user only, and it is removed when the listener goes unless something else has taken
// its place meanwhile.
#pragma once

#include "core/unique_fd.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <sys/types.h>

class QSocketNotifier;
class QTimer;

namespace morvex {

class LocalStreamListener {
public:
    // A connection taken: connected, non-blocking and closed on exec.
    using AcceptHandler = std::function<void(UniqueFd connection)>;
    // Asked before each connection is taken: true when the owner can take one now. While it
    // cannot, nothing is taken until Resume.
    using RoomCheck = std::function<bool()>;

    explicit LocalStreamListener(AcceptHandler accepted, RoomCheck room = {});
    ~LocalStreamListener();
    LocalStreamListener(const LocalStreamListener&) = delete;
    LocalStreamListener& operator=(const LocalStreamListener&) = delete;

    // Serves at path, where nothing may be yet. False when it cannot (then nothing is made).
    bool Listen(const QByteArray& path);
    bool IsListening() const { return m_fd.IsValid(); }
    // The owner may have room again: the connections waiting are looked at anew.
    void Resume();

private:
    void Accept();
    void Stop();

    AcceptHandler m_accepted;
    RoomCheck m_room;
    UniqueFd m_fd;
    QByteArray m_path;
    dev_t m_device = 0; // the socket file made, to know it is still ours at the end
    ino_t m_inode = 0;
    std::unique_ptr<QSocketNotifier> m_incoming;
    std::unique_ptr<QTimer> m_pause;
    bool m_waitingForRoom = false;
};

// True when something at path takes connections, or would once its full queue has room;
// false for nothing there, a socket file nobody listens on any more, or something else.
// Asks without blocking and leaves nothing behind.
bool LocalStreamPathAnswers(const QByteArray& path);

} // namespace morvex
