// What makes a name an internet address: one of three markers anywhere in it, in any letter
// case. Plain C++ without the toolkit, so that the small front program, which has none, tells
// addresses from paths as the player does (IsURL).
#pragma once

#include <algorithm>
#include <string_view>

namespace morvex {

inline constexpr std::string_view InternetAddressMarkers[] = {"http://", "ftp://", "mms://"};

// True when Bytes hold one of the markers, its ASCII letters in any case.
inline bool HoldsInternetAddressMarker(std::string_view Bytes)
{
    const auto sameLetter = [](char a, char b) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    };
    for (std::string_view marker : InternetAddressMarkers)
        if (std::search(Bytes.begin(), Bytes.end(), marker.begin(), marker.end(), sameLetter) != Bytes.end())
            return true;
    return false;
}

} // namespace morvex
