// The player's lock file; see player_lock.h.
#include "plugins/player_lock.h"

#include "plugins/control_socket_place.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace morvex {

namespace {

constexpr const char* LockFileName = "player.lock";

} // namespace

UniqueFd OpenPlayerLock(const std::string& SocketPath)
{
    const size_t slash = SocketPath.rfind('/');
    if (slash == std::string::npos)
        return {};
    const UniqueFd folder = OpenPrivateFolder(SocketPath.substr(0, slash));
    if (!folder.IsValid())
        return {};
    // Only this user can place anything in the folder; a link or other kind of file of the
    // lock's name is still not followed or locked.
    UniqueFd lock(::openat(folder.Get(), LockFileName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
    struct stat info {};
    if (!lock.IsValid() || ::fstat(lock.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return lock;
}

PlayerLockTake TakePlayerLock(const UniqueFd& Lock)
{
    if (!Lock.IsValid())
        return PlayerLockTake::Unavailable;
    // A lock of the open file, not of the process: every other opening of the file, in this
    // process too, is refused while it holds, and the children that inherit the opening are
    // none (it is closed on exec).
    for (;;) {
        if (::flock(Lock.Get(), LOCK_EX | LOCK_NB) == 0)
            return PlayerLockTake::Taken;
        if (errno == EWOULDBLOCK)
            return PlayerLockTake::Held;
        if (errno != EINTR)
            return PlayerLockTake::Unavailable;
    }
}

} // namespace morvex
