// Seed inputs of every target, made by the tests' own fixture generators (audio files and
// modules, skins, disc images) and from the cases the tests name, so the fuzzer starts from
// valid input of each kind. The seed program writes them at build time; the replay test runs
// them too, so every target is exercised by the normal test suite.
#pragma once

#include <QByteArray>
#include <string>
#include <utility>
#include <vector>

namespace morvex::fuzz {

using Seeds = std::vector<std::pair<std::string, QByteArray>>; // file name, bytes

// The seeds of the named target (empty for an unknown name).
Seeds SeedsFor(const std::string& target);

} // namespace morvex::fuzz
