// The sound server's sources as recording inputs, listed through its own client library when
// the recording inputs are asked for before SDL's audio part runs (pulse_connection.h). The
// names and their order are the ones SDL gives the same sources: each source's description, in
// the server's order, its sinks' monitors ("what you hear") included.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvex::bass {

// The sources of the default server; nothing when it cannot be reached or does not answer.
std::optional<std::vector<std::string>> SoundServerSourceNames();

} // namespace morvex::bass
