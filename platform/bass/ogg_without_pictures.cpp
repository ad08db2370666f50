// Rebuilding the header pages of an Ogg Vorbis or Opus stream without its pictures; see
// ogg_without_pictures.h.
#include "platform/bass/ogg_without_pictures.h"

#include "platform/bass/file_read_bounds.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace morvex::bass {

namespace {

constexpr int64_t kPageHeaderBytes = 27;
constexpr uint8_t kContinued = 0x01;
constexpr uint8_t kFirstOfStream = 0x02;
constexpr int kMaxSegments = 255;
// What the rebuilt headers may hold: far more than the comments a tag editor writes besides
// pictures, and than a Vorbis setup header.
constexpr int64_t kMaxKeptBytes = kMaxBytesWithoutPacket;
// Pages the headers may span: a picture of more than a gigabyte in pages of 4 KB. A damaged
// file of tiny pages ends the walk there.
constexpr int kMaxPages = 1 << 18;
constexpr std::string_view kPictureKey = "METADATA_BLOCK_PICTURE=";

uint32_t Le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void PutLe(std::vector<uint8_t>& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

struct Page {
    int64_t at = 0;
    uint8_t flags = 0;
    uint32_t serial = 0;
    uint32_t sequence = 0;
    int segments = 0;
    std::array<uint8_t, kMaxSegments> lacing{};
    int64_t bodyAt = 0;
    int64_t bodyBytes = 0;
    int64_t End() const { return bodyAt + bodyBytes; }
};

// The page at `at`; false when there is none there, whole within the file.
bool ReadPage(int fd, int64_t fileSize, int64_t at, Page& page)
{
    uint8_t h[kPageHeaderBytes];
    if (!ReadExactly(fd, h, kPageHeaderBytes, at) || std::memcmp(h, "OggS", 4) != 0 || h[4] != 0)
        return false;
    page.at = at;
    page.flags = h[5];
    page.serial = Le32(h + 14);
    page.sequence = Le32(h + 18);
    page.segments = h[26];
    if (!ReadExactly(fd, page.lacing.data(), page.segments, at + kPageHeaderBytes))
        return false;
    page.bodyAt = at + kPageHeaderBytes + page.segments;
    page.bodyBytes = 0;
    for (int i = 0; i < page.segments; ++i)
        page.bodyBytes += page.lacing[size_t(i)];
    return page.End() <= fileSize;
}

// The packets of one logical stream, after its first page, read or skipped a few bytes at a
// time. A page of another stream, a page that does not go on where the one before left off, or
// a damaged one ends the reading: each call then fails.
class PacketReader {
public:
    PacketReader(int fd, int64_t fileSize, const Page& first) : m_fd(fd), m_fileSize(fileSize), m_page(first)
    {
        m_segment = first.segments;
        m_bodyPos = first.End();
    }

    // Moves to the next packet; the one before must have been read or skipped to its end.
    bool StartPacket() { return m_segLeft == 0 && m_endsPacket && NextSegment(); }

    // The next `bytes` bytes of the packet into `out`, or past them when `out` is null; false
    // when the packet ends before.
    bool Take(int64_t bytes, uint8_t* out)
    {
        while (bytes > 0) {
            if (m_segLeft == 0) {
                if (m_endsPacket || !NextSegment())
                    return false;
                continue;
            }
            const int64_t n = std::min(bytes, m_segLeft);
            if (out) {
                if (!LoadBody())
                    return false;
                std::memcpy(out, m_body.data() + (m_bodyPos - m_page.bodyAt), size_t(n));
                out += n;
            }
            m_bodyPos += n;
            m_segLeft -= n;
            bytes -= n;
        }
        return true;
    }

    // The rest of the packet appended to `out`; false when `out` would grow past `limit`.
    bool TakeRest(std::vector<uint8_t>& out, int64_t limit)
    {
        for (;;) {
            if (m_segLeft == 0) {
                if (m_endsPacket)
                    return true;
                if (!NextSegment())
                    return false;
                continue;
            }
            if (int64_t(out.size()) + m_segLeft > limit)
                return false;
            const size_t at = out.size();
            out.resize(at + size_t(m_segLeft));
            if (!Take(m_segLeft, out.data() + at))
                return false;
        }
    }

    // Whether the packet read last ended its page: the next one begins a page of its own, at
    // NextPageAt.
    bool AtEndOfPage() const { return m_segLeft == 0 && m_endsPacket && m_segment == m_page.segments; }
    int64_t NextPageAt() const { return m_page.End(); }

private:
    bool NextSegment()
    {
        while (m_segment == m_page.segments) {
            Page next;
            // A page begins in the middle of a packet exactly when the one before ended in it.
            if (++m_pages > kMaxPages || !ReadPage(m_fd, m_fileSize, m_page.End(), next) || next.serial != m_page.serial
                || ((next.flags & kContinued) != 0) == m_endsPacket)
                return false;
            m_page = next;
            m_segment = 0;
            m_bodyPos = next.bodyAt;
            m_body.clear();
        }
        const uint8_t lacing = m_page.lacing[size_t(m_segment++)];
        m_segLeft = lacing;
        m_endsPacket = lacing < kMaxSegments;
        return true;
    }

    // The current page's body, read the first time a byte of it is wanted: the pages that a
    // picture fills are only skipped, never read.
    bool LoadBody()
    {
        if (!m_body.empty())
            return true;
        // Comments of a few bytes each fill every page they span: past the bound on what the
        // layer's readers take in of tags, the stream is left as it is.
        m_loaded += m_page.bodyBytes;
        if (m_loaded > kMaxFileTagBytes)
            return false;
        m_body.resize(size_t(m_page.bodyBytes));
        return ReadExactly(m_fd, m_body.data(), m_page.bodyBytes, m_page.bodyAt);
    }

    int m_fd;
    int64_t m_fileSize;
    Page m_page;
    int m_segment = 0;     // the next segment of m_page
    int64_t m_segLeft = 0; // bytes of the current segment not yet taken
    bool m_endsPacket = true;
    int64_t m_bodyPos = 0; // the file's offset of the next byte
    std::vector<uint8_t> m_body;
    int m_pages = 0;
    int64_t m_loaded = 0; // bytes of the page bodies read
};

uint32_t OggCrc(const uint8_t* bytes, size_t size)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ bytes[i]) & 0xff];
    return crc;
}

// The packets laid out in pages of the stream `serial`, numbered from `sequence` on. A page
// on which a packet ends has the granule position 0 of header pages; one that a packet only
// passes through has none (-1).
std::vector<uint8_t> Paginate(const std::vector<std::vector<uint8_t>>& packets, uint32_t serial, uint32_t sequence)
{
    std::vector<uint8_t> lacing;
    std::vector<uint8_t> body;
    for (const auto& packet : packets) {
        lacing.insert(lacing.end(), packet.size() / kMaxSegments, uint8_t(kMaxSegments));
        lacing.push_back(uint8_t(packet.size() % kMaxSegments));
        body.insert(body.end(), packet.begin(), packet.end());
    }
    std::vector<uint8_t> pages;
    size_t bodyAt = 0;
    for (size_t first = 0; first < lacing.size(); first += kMaxSegments) {
        const size_t count = std::min<size_t>(kMaxSegments, lacing.size() - first);
        const bool continued = first > 0 && lacing[first - 1] == kMaxSegments;
        const bool packetEnds =
            std::any_of(lacing.begin() + std::ptrdiff_t(first), lacing.begin() + std::ptrdiff_t(first + count),
                        [](uint8_t l) { return l < kMaxSegments; });
        const size_t pageAt = pages.size();
        pages.insert(pages.end(), {'O', 'g', 'g', 'S', 0, uint8_t(continued ? kContinued : 0)});
        PutLe(pages, packetEnds ? 0 : ~uint64_t(0), 8);
        PutLe(pages, serial, 4);
        PutLe(pages, sequence++, 4);
        PutLe(pages, 0, 4); // the checksum, counted as zeros
        pages.push_back(uint8_t(count));
        size_t bytes = 0;
        for (size_t i = first; i < first + count; ++i) {
            pages.push_back(lacing[i]);
            bytes += lacing[i];
        }
        pages.insert(pages.end(), body.begin() + std::ptrdiff_t(bodyAt), body.begin() + std::ptrdiff_t(bodyAt + bytes));
        bodyAt += bytes;
        const uint32_t crc = OggCrc(pages.data() + pageAt, pages.size() - pageAt);
        for (int i = 0; i < 4; ++i)
            pages[pageAt + 22 + size_t(i)] = uint8_t(crc >> (8 * i));
    }
    return pages;
}

struct Codec {
    std::string_view identification; // how its first packet begins
    std::string_view comment;        // how its comment packet begins
    int headers;                     // header packets, the comment packet second
};

constexpr Codec kCodecs[] = {
    {std::string_view("\x01vorbis", 7), std::string_view("\x03vorbis", 7), 3},
    {"OpusHead", "OpusTags", 2},
};

bool StartsWith(const std::vector<uint8_t>& bytes, std::string_view prefix)
{
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

bool IsPictureKey(const uint8_t* key)
{
    for (size_t i = 0; i < kPictureKey.size(); ++i) {
        const uint8_t c = key[i];
        if ((c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c) != uint8_t(kPictureKey[i]))
            return false;
    }
    return true;
}

// Reads the comment packet into `kept` without its picture comments: the codec's word, the
// vendor, the number of comments kept, those comments, and whatever the packet holds after
// them (the framing bit of Vorbis, binary data of Opus). False when it is no comment packet
// of the codec or holds more than the layer keeps; `pictures` counts what was left out.
bool ReadComment(PacketReader& reader, const Codec& codec, std::vector<uint8_t>& kept, int& pictures)
{
    pictures = 0;
    kept.resize(codec.comment.size() + 4);
    uint8_t* head = kept.data();
    if (!reader.StartPacket() || !reader.Take(int64_t(kept.size()), head)
        || !std::equal(codec.comment.begin(), codec.comment.end(), head))
        return false;
    const int64_t vendor = Le32(head + codec.comment.size());
    if (vendor > kMaxKeptBytes)
        return false;
    kept.resize(kept.size() + size_t(vendor));
    uint8_t count[4];
    if (!reader.Take(vendor, kept.data() + kept.size() - size_t(vendor)) || !reader.Take(4, count))
        return false;
    const size_t countAt = kept.size();
    PutLe(kept, 0, 4);
    uint32_t keptCount = 0;
    for (uint32_t i = 0, n = Le32(count); i < n; ++i) {
        uint8_t length[4];
        if (!reader.Take(4, length))
            return false;
        const int64_t bytes = Le32(length);
        const int64_t keyBytes = std::min<int64_t>(bytes, int64_t(kPictureKey.size()));
        uint8_t key[kPictureKey.size()];
        if (!reader.Take(keyBytes, key))
            return false;
        if (keyBytes == int64_t(kPictureKey.size()) && IsPictureKey(key)) {
            if (!reader.Take(bytes - keyBytes, nullptr))
                return false;
            ++pictures;
            continue;
        }
        if (int64_t(kept.size()) + 4 + bytes > kMaxKeptBytes)
            return false;
        kept.insert(kept.end(), length, length + 4);
        kept.insert(kept.end(), key, key + keyBytes);
        kept.resize(kept.size() + size_t(bytes - keyBytes));
        if (!reader.Take(bytes - keyBytes, kept.data() + kept.size() - size_t(bytes - keyBytes)))
            return false;
        ++keptCount;
    }
    for (int i = 0; i < 4; ++i)
        kept[countAt + size_t(i)] = uint8_t(keptCount >> (8 * i));
    return reader.TakeRest(kept, kMaxKeptBytes);
}

} // namespace

bool AddOggWithoutPictures(FileView& view, int fd, int64_t fileSize, int64_t at)
{
    Page first;
    if (!ReadPage(fd, fileSize, at, first) || !(first.flags & kFirstOfStream) || first.segments == 0)
        return false;
    // The first page holds the identification header alone.
    for (int i = 0; i + 1 < first.segments; ++i)
        if (first.lacing[size_t(i)] != kMaxSegments)
            return false;
    if (first.lacing[size_t(first.segments - 1)] == kMaxSegments)
        return false;
    std::vector<uint8_t> identification(size_t(std::min<int64_t>(first.bodyBytes, 8)));
    if (!ReadExactly(fd, identification.data(), int64_t(identification.size()), first.bodyAt))
        return false;
    const Codec* codec = nullptr;
    for (const Codec& c : kCodecs)
        if (StartsWith(identification, c.identification))
            codec = &c;
    if (!codec)
        return false;

    PacketReader reader(fd, fileSize, first);
    std::vector<std::vector<uint8_t>> headers(1);
    int pictures = 0;
    if (!ReadComment(reader, *codec, headers[0], pictures) || pictures == 0)
        return false;
    int64_t keptBytes = int64_t(headers[0].size());
    for (int i = 2; i < codec->headers; ++i) {
        headers.emplace_back();
        if (!reader.StartPacket() || !reader.TakeRest(headers.back(), kMaxKeptBytes - keptBytes))
            return false;
        keptBytes += int64_t(headers.back().size());
    }
    // The audio begins on a page of its own, as both codecs have it.
    if (!reader.AtEndOfPage())
        return false;
    view.AddFile(at, first.End() - at);
    view.AddOwn(Paginate(headers, first.serial, first.sequence + 1));
    view.AddRestOfFile(reader.NextPageAt());
    return true;
}

} // namespace morvex::bass
