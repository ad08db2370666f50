// Archive member names; see member_names.h.
#include "inputplugins/archives/member_names.h"

namespace morvex::inputplugins {

// Splits only at "/": "music/a.mp3" gives "a.mp3", and "music/" gives an empty name, which
// IsSafeMemberName turns down.
std::string_view MemberBaseName(std::string_view name)
{
    const size_t slash = name.find_last_of('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

bool IsSafeMemberName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return false;
    // Components are split at both separators, so "a\..\b" is refused; "at <= size" also checks
    // the part after the last separator.
    for (size_t at = 0; at <= name.size();) {
        size_t end = name.find_first_of("/\\", at);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(at, end - at) == "..")
            return false;
        at = end + 1;
    }
    const std::string_view base = MemberBaseName(name);
    return !base.empty() && base != "." && base != "..";
}

} // namespace morvex::inputplugins
