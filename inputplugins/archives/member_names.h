// Which archive members may be written, and under what name: a member is only ever written
// under its base name, directly inside the folder it is extracted into.
#pragma once

#include <string_view>

namespace morvex::inputplugins {

// True for a relative name ("/" or "\" separated) without a ".." component whose base name
// (after the last "/") is a usable file name: not empty, ".", or "..".
bool IsSafeMemberName(std::string_view name);

// The part after the last "/".
std::string_view MemberBaseName(std::string_view name);

} // namespace morvex::inputplugins
