// The lock that makes one start of the program per user (per socket place) the player: an
// exclusive advisory lock on a file beside the control socket, in its private folder. The start
// that takes it is the player and holds it for its whole life; the kernel drops it with the
// process, so no lock outlives its player, and no program the player starts (an encoder) ever
// holds it. A start that cannot take it knows that a player runs, is starting or is ending, and
// hands its files to that one (second_start.h). Plain POSIX calls only: the front takes it
// before anything of the player is loaded.
#pragma once

#include "core/unique_fd.h"

#include <string>

namespace morvex {

enum class PlayerLockTake {
    Taken,       // this process holds it now
    Held,        // another process holds it
    Unavailable, // there is no lock to be had here (see OpenPlayerLock)
};

// The lock file of the socket at SocketPath, opened (made when missing) in the socket's folder;
// none when that folder cannot be made private (OpenPrivateFolder) or holds something else
// under the lock's name.
UniqueFd OpenPlayerLock(const std::string& SocketPath);

// Takes the lock without waiting. Unavailable also on a file system that has no locks.
PlayerLockTake TakePlayerLock(const UniqueFd& Lock);

} // namespace morvex
