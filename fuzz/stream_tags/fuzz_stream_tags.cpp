// The engine's stream tag parsers: the input as a tag block for the ICY, HTTP, Ogg and WMA
// parsers, and as the one meta text the stream-title parser reads.
#include "fuzz/fuzz_target.h"

#include "engine/stream_tag_parsers.h"

#include <vector>

MORVEX_FUZZ_TARGET(stream_tags)
{
    using namespace morvex;
    // A block ends with an empty text; the meta text is one text and nothing more (held in a
    // buffer of exactly its size, so reading past it is caught).
    std::vector<char> block(data, data + size);
    block.insert(block.end(), {'\0', '\0'});
    std::vector<char> meta(data, data + size);
    meta.push_back('\0');
    StreamTextFields fields;
    ParseICYHeaders(block.data(), fields);
    ParseHTTPHeaders(block.data(), fields);
    ParseOggComments(block.data(), fields);
    ParseWMATags(block.data(), fields);
    ParseStreamTitle(meta.data(), fields);
    return 0;
}
