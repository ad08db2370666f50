// Reading a playlist file whole and replacing one safely: the new text goes to a temporary
// file in the same folder, which is renamed over the old list only once it is complete.
#pragma once

#include <string>

namespace morvex::inputplugins {

// Largest list read: far beyond any real playlist, and a bound on what a wrong file costs.
constexpr size_t kMaximumListBytes = size_t(64) << 20;

// The bytes of a regular file of at most kMaximumListBytes; false otherwise.
bool ReadListFile(const std::string& path, std::string& bytes);

// Writes the bytes as the file path. An existing file keeps its permissions; false, with the
// old file untouched, when anything fails.
bool ReplaceListFile(const std::string& path, const std::string& bytes);

// The folder of a list file as an absolute path (a relative name counts from the current
// folder), without a trailing "/".
std::string ListFolder(const std::string& path);

} // namespace morvex::inputplugins
