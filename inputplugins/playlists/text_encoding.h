// Telling UTF-8 text from text in the Windows Latin code page (1252), in which lists from
// other systems often come, and converting the latter.
#pragma once

#include <string>
#include <string_view>

namespace morvex::inputplugins {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points
// beyond U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The text read as code page 1252 and written as UTF-8; the five bytes that code page leaves
// undefined keep their Latin-1 meaning.
std::string Cp1252ToUtf8(std::string_view text);

} // namespace morvex::inputplugins
