// The sound server's sources as recording inputs, listed through its own client library when
// the recording inputs are asked for before SDL's audio part runs (pulse_connection.h). The
// names and their order are the ones SDL gives the same sources: each source's description, in
// the server's order, its sinks' monitors ("what you hear") included.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvex::bass {

class PulseConnection;

// The sources of the default server; nothing when it cannot be reached or does not answer.
std::optional<std::vector<std::string>> SoundServerSourceNames();
// The same through a connection already open, whose main loop the caller runs.
std::optional<std::vector<std::string>> SoundServerSourceNames(PulseConnection& connection);

// The engine's start lists the recording inputs right after it opened the output: the output
// lists the sources on its own connection as it opens (pulse_output.h) and keeps them here, and
// the next listing takes them instead of connecting once more. Later listings ask the server
// anew; closing the output drops what was not taken.
void KeepSourceNamesForNextListing(std::optional<std::vector<std::string>> names);
std::optional<std::vector<std::string>> TakeKeptSourceNames();

} // namespace morvex::bass
