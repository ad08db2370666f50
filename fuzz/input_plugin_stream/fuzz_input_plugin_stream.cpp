// The record stream an input plug-in hands over (a playlist's rows, an archive's members),
// read as the player reads it: copied out through the plug-in's own procedures, then taken as
// playlist rows and as member names. The first byte chooses how the plug-in's procedures
// misbehave (a size that lies, reads that deliver more than asked or fail); the rest is the
// stream.
#include "fuzz/fuzz_target.h"

#include "playlist/playlist_stream.h"
#include "plugins/archive_helpers.h"
#include "plugins/input_plugin_data.h"

#include <algorithm>
#include <cstring>

namespace {

struct PluginStream {
    const uint8_t* bytes = nullptr;
    int64_t size = 0;
    int64_t position = 0;
    uint8_t faults = 0; // 1 size too large, 2 size too small, 4 overlong reads, 8 failed reads
};

int64_t Size(void* context)
{
    const auto& s = *static_cast<PluginStream*>(context);
    return s.size + ((s.faults & 1) ? 7 : 0) - ((s.faults & 2) ? 3 : 0);
}

int64_t Seek(void* context, int64_t offset, int32_t origin)
{
    auto& s = *static_cast<PluginStream*>(context);
    const int64_t base = origin == 0 ? 0 : origin == 1 ? s.position : s.size;
    if (offset > s.size || offset < -s.size || base + offset < 0 || base + offset > s.size)
        return -1;
    s.position = base + offset;
    return s.position;
}

int64_t Read(void* context, void* buffer, int64_t count)
{
    auto& s = *static_cast<PluginStream*>(context);
    if ((s.faults & 8) && s.position > 16)
        return -1;
    const int64_t n = std::min(count, s.size - s.position);
    if (n <= 0)
        return 0;
    std::memcpy(buffer, s.bytes + s.position, size_t(n));
    s.position += n;
    // Claims one byte more than it was asked for, without writing it.
    return (s.faults & 4) && n == count ? n + 1 : n;
}

} // namespace

MORVEX_FUZZ_TARGET(input_plugin_stream)
{
    using namespace morvex;
    if (size == 0)
        return 0;
    PluginStream context{data + 1, int64_t(size - 1), 0, data[0]};
    const Tvxinput_stream stream{&context, Size, Seek, Read, nullptr};
    QByteArray bytes;
    if (!ReadInputPluginStream(&stream, bytes))
        return 0;
    PlaylistModel list;
    ReadPlaylistFromStream(list, bytes, true);
    ItemStreamFileNames(bytes);
    return 0;
}
