// The tag reader module: TagLib behind the C interface of tag_reader_module.h.
#include "platform/bass/modules/tag_reader_module.h"

#include "platform/bass/file_read_bounds.h"

#include <taglib/fileref.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct Morvex4Tags {
    // Each property's first value, converted once when read so that looking one up cannot fail.
    std::map<std::string, std::string, std::less<>> values;
};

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
    unsigned long m_left = morvex::bass::kMaxFileTagBytes;
};

} // namespace

extern "C" int morvex4_tags_read(const char* fileName, Morvex4Tags** tags)
{
    *tags = nullptr;
    return morvex::modules::StatusOf([&] {
        auto read = std::make_unique<Morvex4Tags>();
        BoundedTagStream stream(fileName);
        if (stream.isOpen()) {
            TagLib::FileRef file(&stream, false);
            if (!file.isNull() && file.file()) {
                // The map's keys are upper case, as the layer asks for them.
                for (const auto& [key, values] : file.file()->properties())
                    if (!values.isEmpty())
                        read->values[key.to8Bit(true)] = values.front().to8Bit(true);
            }
        }
        *tags = read.release();
    });
}

extern "C" const char* morvex4_tags_value(const Morvex4Tags* tags, const char* property)
{
    const auto it = tags->values.find(property);
    return it == tags->values.end() ? "" : it->second.c_str();
}

extern "C" void morvex4_tags_free(Morvex4Tags* tags)
{
    const std::unique_ptr<Morvex4Tags> owned(tags);
}
