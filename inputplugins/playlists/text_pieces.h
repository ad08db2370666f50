// Small text helpers of the playlist reader, on bytes: blanks, and ASCII letters compared
// without regard to case.
#pragma once

#include <string_view>

namespace morvex::inputplugins {

inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

inline std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

inline char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// True when text begins with head (given in lower case), ASCII letters in any case.
inline bool StartsWithIgnoringCase(std::string_view text, std::string_view head)
{
    if (text.size() < head.size())
        return false;
    for (size_t i = 0; i < head.size(); ++i)
        if (AsciiLower(text[i]) != head[i])
            return false;
    return true;
}

inline bool EqualsIgnoringCase(std::string_view text, std::string_view lower)
{
    return text.size() == lower.size() && StartsWithIgnoringCase(text, lower);
}

} // namespace morvex::inputplugins
