// The tag reader module: TagLib behind the C interface of tag_reader_module.h.
#include "platform/bass/modules/tag_reader_module.h"

#include "platform/bass/file_read_bounds.h"
#include "platform/bass/picture_free_view.h"

#include <taglib/fileref.h>
#include <taglib/tiostream.h>
#include <taglib/tpropertymap.h>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

struct Morvex4Tags {
    // Each property's first value, converted once when read so that looking one up cannot fail.
    std::map<std::string, std::string, std::less<>> values;
};

namespace {

// The file as TagLib reads it: through the layer's view without the pictures of a FLAC or
// Ogg stream, which the player never shows (picture_free_view.h), and after kMaxFileTagBytes
// no more bytes, as at the end of the file. TagLib would otherwise take in every picture
// whole, walk a damaged MPEG file to its end looking for the first frame, and take in an ID3v2
// tag whole at the size its header claims. Read only: TagLib writes nothing here.
class ViewTagStream : public TagLib::IOStream {
public:
    explicit ViewTagStream(TagLib::FileName name) : m_name(name)
    {
        // Not blocking: a named pipe under an audio file's name must not hang the reading.
        m_fd = ::open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat st {};
        if (m_fd >= 0 && (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (m_fd >= 0)
            m_view = morvex::bass::PictureFreeView(m_fd, int64_t(st.st_size), morvex::bass::StreamTags::Kept);
    }
    ~ViewTagStream() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ViewTagStream(const ViewTagStream&) = delete;
    ViewTagStream& operator=(const ViewTagStream&) = delete;

    TagLib::FileName name() const override { return m_name.c_str(); }
    bool isOpen() const override { return m_fd >= 0; }
    bool readOnly() const override { return true; }

    TagLib::ByteVector readBlock(unsigned long length) override
    {
        const int64_t allowed = std::min<int64_t>(int64_t(std::min<unsigned long>(length, INT32_MAX)), m_left);
        if (allowed <= 0 || m_fd < 0)
            return {};
        TagLib::ByteVector bytes(static_cast<unsigned int>(allowed), 0);
        const int64_t n = m_view.Read(m_fd, m_position, reinterpret_cast<uint8_t*>(bytes.data()), allowed);
        if (n <= 0)
            return {};
        bytes.resize(static_cast<unsigned int>(n));
        m_position += n;
        m_left -= n;
        return bytes;
    }

    void seek(long offset, Position p) override
    {
        const int64_t from = p == Beginning ? 0 : p == Current ? m_position : Size();
        int64_t at;
        if (!__builtin_add_overflow(from, int64_t(offset), &at) && at >= 0)
            m_position = at;
    }
    long tell() const override { return long(m_position); }
    long length() override { return long(Size()); }

    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
    void removeBlock(unsigned long, unsigned long) override {}
    void truncate(long) override {}

private:
    int64_t Size() const
    {
        struct stat st {};
        return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? m_view.Size(int64_t(st.st_size)) : 0;
    }

    std::string m_name;
    int m_fd = -1;
    morvex::bass::FileView m_view;
    int64_t m_position = 0;
    int64_t m_left = morvex::bass::kMaxFileTagBytes;
};

} // namespace

extern "C" int morvex4_tags_read(const char* fileName, Morvex4Tags** tags)
{
    *tags = nullptr;
    return morvex::modules::StatusOf([&] {
        auto read = std::make_unique<Morvex4Tags>();
        ViewTagStream stream(fileName);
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
