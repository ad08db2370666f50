// TAGS_Read: the tags of a file channel through TagLib's property map, so that a field the
// file does not have reads as an empty text whatever the tag format (ID3, Vorbis comments,
// APE, RIFF INFO, MP4 atoms).
#include "platform/bass/bass.h"
#include "platform/bass/channel.h"
#include "platform/bass/errors.h"
#include "platform/bass/file_read_bounds.h"

#include <taglib/fileref.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace morvex::bass {

namespace {

// The file as TagLib reads it: after kMaxFileTagBytes it gives no more bytes, as at the end
// of the file. TagLib would otherwise walk a damaged MPEG file to its end looking for the
// first frame, and take in an ID3v2 tag whole at the size its header claims.
class BoundedTagStream : public TagLib::FileStream {
public:
    explicit BoundedTagStream(TagLib::FileName name) : TagLib::FileStream(name, true) {}

    TagLib::ByteVector readBlock(unsigned long length) override
    {
        const unsigned long allowed = std::min<unsigned long>(length, m_left);
        if (allowed == 0)
            return {};
        TagLib::ByteVector bytes = TagLib::FileStream::readBlock(allowed);
        m_left -= std::min<unsigned long>(bytes.size(), m_left);
        return bytes;
    }

private:
    unsigned long m_left = kMaxFileTagBytes;
};

struct Field {
    const char* code;
    const char* property;
};

constexpr Field kFields[] = {
    {"TITL", "TITLE"},       {"ARTI", "ARTIST"},      {"ALBM", "ALBUM"},     {"GNRE", "GENRE"},
    {"YEAR", "DATE"},        {"CMNT", "COMMENT"},     {"TRCK", "TRACKNUMBER"}, {"COMP", "COMPOSER"},
    {"COPY", "COPYRIGHT"},   {"SUBT", "SUBTITLE"},    {"AART", "ALBUMARTIST"}, {"DISC", "DISCNUMBER"},
};

std::string Value(const TagLib::PropertyMap& properties, const char* property)
{
    auto it = properties.find(property);
    if (it == properties.end() || it->second.isEmpty())
        return {};
    std::string value = it->second.front().to8Bit(true);
    // Dates may be full ISO dates; the year field wants the year.
    if (std::strcmp(property, "DATE") == 0 && value.size() > 4 && value[4] == '-')
        value.resize(4);
    return value;
}

// Replaces each %XXXX code by its field; "%%" gives "%"; other text is kept.
std::string Expand(const char* fmt, const TagLib::PropertyMap& properties)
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
                    out += Value(properties, f.property);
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
        channel->info(info);
        TagLib::PropertyMap properties;
        if (info.filename) {
            BoundedTagStream stream(info.filename);
            if (stream.isOpen()) {
                TagLib::FileRef file(&stream, false);
                if (!file.isNull() && file.file())
                    properties = file.file()->properties();
            }
        }
        result = Expand(fmt, properties);
        SetError(BASS_OK);
        return result.c_str();
    });
}
