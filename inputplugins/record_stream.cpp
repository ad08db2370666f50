// The shipped plug-ins' item record stream; see record_stream.h.
#include "inputplugins/record_stream.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace morvex::inputplugins {

namespace {

// Offsets inside the fixed part of a record (after its six strings).
constexpr size_t kLengthAt = 12;
constexpr size_t kFileSizeAt = 16;
// Each slider takes four bytes from here, 14 in all, so they end at byte 84 of the fixed part.
constexpr size_t kSlidersAt = 28; // pitch, tempo, sample rate, pre-amplification, ten bands
constexpr int kSliderCount = 14;
constexpr int32_t kSliderMiddle = 50;
// Three of these are written, with file name, artist and title before them: six strings in all.
constexpr int kFurtherStrings = 5; // album, genre, year after file name, artist and title

// Least significant byte first; bits beyond `bytes` bytes are dropped.
void PutLittleEndian(uint8_t* at, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = uint8_t(value >> (8 * i));
}

uint64_t GetLittleEndian(const uint8_t* at, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= uint64_t(at[i]) << (8 * i);
    return value;
}

void AppendString(std::vector<uint8_t>& bytes, const std::string& text)
{
    // No playlist text comes near 2 GiB; a longer one is cut rather than given a false length.
    const size_t length = std::min<size_t>(text.size(), size_t(std::numeric_limits<int32_t>::max()));
    // The four-byte length prefix goes first, then the bytes themselves without a terminator.
    uint8_t prefix[4];
    PutLittleEndian(prefix, length, 4);
    bytes.insert(bytes.end(), prefix, prefix + 4);
    bytes.insert(bytes.end(), text.begin(), text.begin() + std::ptrdiff_t(length));
}

// Reads one length-prefixed string at `at`; false when it runs past the end.
bool TakeString(const std::vector<uint8_t>& bytes, size_t& at, std::string* text)
{
    // at is only ever moved within bounds by this function, so the subtraction cannot wrap.
    if (bytes.size() - at < 4)
        return false;
    // The prefix is read as signed, so a length of 2^31 or more comes out negative and is refused.
    const int32_t length = int32_t(uint32_t(GetLittleEndian(bytes.data() + at, 4)));
    at += 4;
    if (length < 0 || size_t(length) > bytes.size() - at)
        return false;
    // A null text skips the string without copying it.
    if (text)
        text->assign(reinterpret_cast<const char*>(bytes.data() + at), size_t(length));
    at += size_t(length);
    return true;
}

} // namespace

// The view carries this as its context, so a copy of the object would still point at the original.
RecordStream::RecordStream() : m_view{this, Size, Seek, Read, Write} {}

void RecordStream::Clear()
{
    m_bytes.clear();
    m_position = 0;
}

void RecordStream::Append(const ItemRecord& record)
{
    AppendString(m_bytes, record.fileName);
    AppendString(m_bytes, record.artist);
    AppendString(m_bytes, record.title);
    for (int i = 0; i < kFurtherStrings - 2; ++i)
        AppendString(m_bytes, {});
    // The fixed part is zeroed except for the length, the file size and the sliders.
    std::array<uint8_t, vxinput_ItemRecordFixedBytes> fixed{};
    PutLittleEndian(fixed.data() + kLengthAt, uint32_t(record.lengthSeconds), 4);
    PutLittleEndian(fixed.data() + kFileSizeAt, uint64_t(record.fileSize), 8);
    for (int i = 0; i < kSliderCount; ++i)
        PutLittleEndian(fixed.data() + kSlidersAt + 4 * size_t(i), kSliderMiddle, 4);
    m_bytes.insert(m_bytes.end(), fixed.begin(), fixed.end());
}

// Parses the whole buffer from byte 0, whatever the position is. On a record cut short it returns
// false, with the records parsed before it kept.
bool RecordStream::ReadAll(std::vector<ItemRecord>& records) const
{
    records.clear();
    size_t at = 0;
    while (at < m_bytes.size()) {
        ItemRecord record;
        if (!TakeString(m_bytes, at, &record.fileName) || !TakeString(m_bytes, at, &record.artist)
            || !TakeString(m_bytes, at, &record.title))
            return false;
        for (int i = 0; i < kFurtherStrings - 2; ++i)
            if (!TakeString(m_bytes, at, nullptr))
                return false;
        if (m_bytes.size() - at < vxinput_ItemRecordFixedBytes)
            return false;
        // Read as 32 unsigned bits and then as signed, so a written -1 comes back as -1.
        record.lengthSeconds = int32_t(uint32_t(GetLittleEndian(m_bytes.data() + at + kLengthAt, 4)));
        record.fileSize = int64_t(GetLittleEndian(m_bytes.data() + at + kFileSizeAt, 8));
        at += vxinput_ItemRecordFixedBytes;
        records.push_back(std::move(record));
    }
    return true;
}

// The player then reads from the start, as Open's records begin at byte 0.
Tvxinput_stream* RecordStream::Rewound()
{
    m_position = 0;
    return &m_view;
}

int64_t RecordStream::Size(void* context)
{
    return int64_t(static_cast<RecordStream*>(context)->m_bytes.size());
}

int64_t RecordStream::Seek(void* context, int64_t offset, int32_t origin)
{
    auto* self = static_cast<RecordStream*>(context);
    const int64_t size = int64_t(self->m_bytes.size());
    int64_t base = 0;
    if (origin == vxinput_SeekFromCurrent)
        base = self->m_position;
    else if (origin == vxinput_SeekFromEnd)
        base = size;
    else if (origin != vxinput_SeekFromBeginning)
        return -1;
    // Anywhere from the start to the end; a write there appends.
    if (offset < -base || offset > size - base)
        return -1;
    self->m_position = base + offset;
    return self->m_position;
}

int64_t RecordStream::Read(void* context, void* buffer, int64_t count)
{
    auto* self = static_cast<RecordStream*>(context);
    // Returns the number of bytes copied, 0 once the position is at the end.
    if (count < 0 || (count > 0 && !buffer))
        return -1;
    const int64_t left = int64_t(self->m_bytes.size()) - self->m_position;
    const int64_t n = std::min(count, left);
    if (n > 0)
        std::memcpy(buffer, self->m_bytes.data() + self->m_position, size_t(n));
    self->m_position += n;
    return n;
}

int64_t RecordStream::Write(void* context, const void* buffer, int64_t count)
{
    auto* self = static_cast<RecordStream*>(context);
    if (count < 0 || (count > 0 && !buffer))
        return -1;
    try {
        const auto* bytes = static_cast<const uint8_t*>(buffer);
        const size_t at = size_t(self->m_position);
        // Bytes up to the old end overwrite in place and the rest is appended: with size 10,
        // position 8 and count 5, two bytes overwrite, three are appended, and size and position
        // become 13.
        const size_t overlap = std::min(self->m_bytes.size() - at, size_t(count));
        std::copy(bytes, bytes + overlap, self->m_bytes.begin() + std::ptrdiff_t(at));
        self->m_bytes.insert(self->m_bytes.end(), bytes + overlap, bytes + count);
    } catch (...) {
        return -1; // out of memory: nothing more fits
    }
    // Seek keeps the position within the size, so at is never past the end.
    self->m_position += count;
    return count;
}

} // namespace morvex::inputplugins
