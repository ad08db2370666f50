// A second start of the program while a player of the same user runs or is starting: it gives
// that player its command-line files (or, with none, asks it to come to the front) and ends, so
// that one player alone owns the settings, playlist and library files. Which start is the
// player the lock of player_lock.h decides. Plain POSIX calls only: the client program runs
// this before anything of the player is loaded.
#pragma once

#include "core/unique_fd.h"

#include <string>
#include <vector>

namespace morvex {

enum class HandOverResult {
    Taken,    // the running player has the files
    NoPlayer, // none runs: this start becomes the player
    NoAnswer, // one is there but did not take them in the wait
    TooLarge, // one is there, but the names are more than one hand-over carries
};

// How long a start waits for the player that holds the lock to take its files. A player that is
// still starting serves its socket only after its settings, windows and playlist, which a slow
// disk, a long playlist or a box waiting for the user (damaged settings) make take many
// seconds; a start that gave up would lose its files (the user who opened them from a file
// manager never sees why), while waiting costs nothing.
inline constexpr int PlayerStartWaitMs = 60000;

// Files as CommandLinePaths gives them (absolute, or addresses), for the player at SocketPath.
HandOverResult HandOverToRunningPlayer(const std::string& SocketPath, const std::vector<std::string>& Files,
                                       int WaitMs);

// The same for a start that found the player's lock (Lock, opened by this start) held: its
// player may not serve its socket yet, so this start waits for the socket as well, within
// WaitMs. When the lock comes free first (that player ended), this start takes it and the
// answer is NoPlayer.
HandOverResult HandOverToLockHolder(const UniqueFd& Lock, const std::string& SocketPath,
                                    const std::vector<std::string>& Files, int WaitMs);

} // namespace morvex
