// An internet stream's server side: the response header lines as the transport delivers them,
// then the body split into audio and ICY metadata at an interval taken from the input, in
// chunks of the sizes a network gives, each metadata text handed to the stream-title parser.
#include "fuzz/fuzz_target.h"

#include "engine/stream_tag_parsers.h"
#include "platform/bass/net_headers.h"
#include "platform/bass/net_icy_meta.h"

#include <algorithm>
#include <string>
#include <string_view>

MORVEX_FUZZ_TARGET(icy)
{
    using namespace morvex;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The headers end at the first empty line.
    bass::NetHeaders headers;
    size_t at = 0;
    while (at < input.size()) {
        const size_t end = input.find('\n', at);
        const std::string_view line =
            input.substr(at, end == std::string_view::npos ? std::string_view::npos : end + 1 - at);
        at = end == std::string_view::npos ? input.size() : end + 1;
        if (!headers.AddLine(line) || line == "\r\n" || line == "\n")
            break;
    }
    headers.IsIcy();
    std::string value;
    headers.Value("icy-name", value);
    const std::string block = headers.TagBlock();
    StreamTextFields fields;
    ParseICYHeaders(block.c_str(), fields);
    long interval = headers.MetaInterval();
    if (interval <= 0)
        interval = 16 + (size > 0 ? data[0] % 64 : 0);

    size_t audioBytes = 0;
    bass::IcyMetaSplitter splitter(
        interval, [&](const uint8_t*, size_t bytes) { audioBytes += bytes; },
        [&](const std::string& text) { ParseStreamTitle(text.c_str(), fields); });
    const uint8_t* body = data + at;
    size_t left = size - at;
    for (size_t chunk = 1; left > 0; chunk = chunk * 3 % 97 + 1) {
        const size_t n = std::min(chunk, left);
        splitter.Feed(body, n);
        body += n;
        left -= n;
    }
    return 0;
}
