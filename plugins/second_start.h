// A second start of the program while a player of the same user runs: it gives the running
// player its command-line files (or, with none, asks it to come to the front) and ends, so that
// one player alone owns the settings, playlist and library files. Plain POSIX calls only: the
// client program runs this before anything of the player is loaded.
#pragma once

#include <string>
#include <vector>

namespace morvex {

// The files of a command line as the running player must see them, by the rule its own start
// follows (CommandLinePaths): a path relative to WorkingFolder made absolute, an address as it
// is, empty arguments left out, bytes kept. Nothing when the command line holds an option (an
// argument beginning with '-'): that start asked for a player of its own.
bool HandOverArguments(int argc, char** argv, const std::string& WorkingFolder, std::vector<std::string>& Files);

enum class HandOverResult {
    Taken,    // the running player has the files
    NoPlayer, // none runs: this start becomes the player
    NoAnswer, // one is there but did not take them in the wait
};

HandOverResult HandOverToRunningPlayer(const std::string& SocketPath, const std::vector<std::string>& Files,
                                       int WaitMs);

} // namespace morvex
