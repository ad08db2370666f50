// A second start of the program while a player of the same user runs: it gives the running
// player its command-line files (or, with none, asks it to come to the front) and ends, so that
// one player alone owns the settings, playlist and library files. Plain POSIX calls only: the
// client program runs this before anything of the player is loaded.
#pragma once

#include <string>
#include <vector>

namespace morvex {

enum class HandOverResult {
    Taken,    // the running player has the files
    NoPlayer, // none runs: this start becomes the player
    NoAnswer, // one is there but did not take them in the wait
    TooLarge, // one is there, but the names are more than one hand-over carries
};

// Files as CommandLinePaths gives them (absolute, or addresses), for the player at SocketPath.
HandOverResult HandOverToRunningPlayer(const std::string& SocketPath, const std::vector<std::string>& Files,
                                       int WaitMs);

} // namespace morvex
