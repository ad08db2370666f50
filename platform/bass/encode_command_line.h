// Turning an encoder's command line into the argument vector of a program start. The line is
// split once, quote-aware, and placeholders are filled inside each argument afterwards, so a
// value holding blanks, quotes or shell syntax always stays one argument and is never parsed.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvex::bass {

// Splits at blanks and tabs. "..." and '...' group (the quotes are removed; "" gives an empty
// argument); outside single quotes a backslash before a double quote or a backslash makes
// that character literal, any other backslash stays as it is (so Windows-style paths survive).
std::vector<std::string> SplitCommandLine(std::string_view line);

// Replaces every placeholder (matched without regard to ASCII case) inside every argument.
using PlaceholderValues = std::vector<std::pair<std::string, std::string>>;
void FillPlaceholders(std::vector<std::string>& args, const PlaceholderValues& values);

} // namespace morvex::bass
