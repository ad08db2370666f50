// TAGS_Read: the tags of a file channel through TagLib's property map (read by the tag reader
// module, tag_reader_library.h), so that a field the file does not have reads as an empty text
// whatever the tag format (ID3, Vorbis comments, APE, RIFF INFO, MP4 atoms). Without the module
// every field reads as empty. The file is read once for a channel, however many fields are
// asked for one by one: TagLib takes in the whole tag each time, a cover picture of tens of
// megabytes included.
#include "platform/bass/bass.h"
#include "platform/bass/channel.h"
#include "platform/bass/errors.h"
#include "platform/bass/tag_reader_library.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace morvex::bass {

namespace {

struct TagsFree {
    void operator()(Morvex4Tags* tags) const { TagReader().morvex4_tags_free(tags); }
};
using Tags = std::unique_ptr<Morvex4Tags, TagsFree>;

struct Field {
    const char* code;
    const char* property;
};

constexpr Field kFields[] = {
    {"TITL", "TITLE"},     {"ARTI", "ARTIST"},   {"ALBM", "ALBUM"},       {"GNRE", "GENRE"},
    {"YEAR", "DATE"},      {"CMNT", "COMMENT"},  {"TRCK", "TRACKNUMBER"}, {"COMP", "COMPOSER"},
    {"COPY", "COPYRIGHT"}, {"SUBT", "SUBTITLE"}, {"AART", "ALBUMARTIST"}, {"DISC", "DISCNUMBER"},
};

// The file's tags; null (no tags) when it has no file name or the module is missing.
Tags Read(const char* fileName)
{
    if (!fileName || !LoadTagReader())
        return nullptr;
    Morvex4Tags* tags = nullptr;
    // What TagLib throws on a damaged file is thrown again here, for TAGS_Read to take.
    modules::ThrowOnFailure(TagReader().morvex4_tags_read(fileName, &tags));
    return Tags(tags);
}

// The tags of the channel read last on this thread, kept for the fields asked for after the
// first.
struct LastRead {
    uint32_t handle = 0;
    std::string fileName;
    Tags tags;
};

const Tags& TagsOf(uint32_t handle, const char* fileName)
{
    thread_local LastRead last;
    if (handle != last.handle || !fileName || fileName != last.fileName) {
        Tags tags = Read(fileName);
        last = LastRead{handle, fileName ? fileName : "", std::move(tags)};
    }
    return last.tags;
}

std::string Value(const Tags& tags, const char* property)
{
    if (!tags)
        return {};
    std::string value = TagReader().morvex4_tags_value(tags.get(), property);
    // Dates may be full ISO dates; the year field wants the year.
    if (std::strcmp(property, "DATE") == 0 && value.size() > 4 && value[4] == '-')
        value.resize(4);
    return value;
}

// Replaces each %XXXX code by its field; "%%" gives "%"; other text is kept.
std::string Expand(const char* fmt, const Tags& tags)
{
    std::string out;
    for (const char* p = fmt; *p; ++p) {
        if (*p == '%' && p[1] == '%') {
            out += '%';
            ++p;
            continue;
        }
        if (*p == '%') {
            bool matched = false;
            for (const Field& f : kFields)
                if (std::strncmp(p + 1, f.code, 4) == 0) {
                    out += Value(tags, f.property);
                    p += 4;
                    matched = true;
                    break;
                }
            if (matched)
                continue;
        }
        out += *p;
    }
    return out;
}

} // namespace

} // namespace morvex::bass

using namespace morvex::bass;

const char* TAGS_Read(uint32_t handle, const char* fmt)
{
    thread_local std::string result;
    result.clear();
    // TagLib is C++: whatever it throws on a damaged file ends as an empty text.
    return Guarded<const char*>("", [&] {
        if (!fmt)
            return result.c_str();
        auto channel = FindChannel(handle);
        if (!channel)
            return result.c_str();
        BASS_CHANNELINFO info{};
        channel->Info(info);
        result = Expand(fmt, TagsOf(handle, info.filename));
        SetError(BASS_OK);
        return result.c_str();
    });
}
