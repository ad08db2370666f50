// An encoder's command-line template from the encoder list, split quote-aware into arguments
// and filled with placeholder values; the input's first line is the template, the rest the
// values of the output file and the tags.
#include "fuzz/fuzz_target.h"

#include "platform/bass/encode_command_line.h"

#include <string_view>

MORVEX_FUZZ_TARGET(encoder_command_line)
{
    using namespace morvex::bass;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const std::string_view line = input.substr(0, newline);
    const std::string value(newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1));
    std::vector<std::string> args = SplitCommandLine(line);
    const PlaceholderValues values = {{"%o", value}, {"%OUTPUT%", value}, {"%t", value + value}, {"%%", "%"}};
    FillPlaceholders(args, values);
    return 0;
}
